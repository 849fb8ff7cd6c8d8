#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/audio_sound.h"

namespace qvt::eng {

AudioMixer::AudioMixer(int channels, int rate) : voices_(size_t(std::max(channels, 1))), rate_(rate) {}

void AudioMixer::mix(float* out, int frames) {
  std::memset(out, 0, sizeof(float) * 2 * size_t(frames));
  std::lock_guard<std::mutex> lk(mu_);
  if (suspended_) return;
  for (AudioVoice& v : voices_) {
    if (v.active && !v.paused) v.mixInto(out, frames, clock_, rate_);
  }
  clock_ += uint64_t(frames);
}

void AudioMixer::setSuspended(bool s) {
  std::lock_guard<std::mutex> lk(mu_);
  suspended_ = s;
}

uint64_t AudioMixer::clock() {
  std::lock_guard<std::mutex> lk(mu_);
  return clock_;
}

int AudioMixer::play(AudioSound* s, bool paused, uint32_t& generation) {
  std::lock_guard<std::mutex> lk(mu_);
  int pick = -1;
  for (size_t i = 0; i < voices_.size(); ++i) {
    AudioVoice& v = voices_[i];
    if (v.active && s->isStream() && v.sound == s) v.stop();
    if (!v.active && pick < 0) pick = int(i);
  }
  if (pick < 0) {
    for (size_t i = 0; i < voices_.size(); ++i) {
      const AudioVoice& v = voices_[i];
      if (!v.loop && (pick < 0 || v.startOrder < voices_[size_t(pick)].startOrder)) pick = int(i);
    }
    if (pick < 0) return -1;
    voices_[size_t(pick)].stop();
  }
  AudioVoice& v = voices_[size_t(pick)];
  v.start(s, paused, ++playCount_);
  generation = v.generation;
  return pick;
}

uint32_t AudioMixer::generationOf(int index) {
  std::lock_guard<std::mutex> lk(mu_);
  return index >= 0 && index < int(voices_.size()) ? voices_[size_t(index)].generation : 0;
}

int AudioMixer::countPlaying() {
  std::lock_guard<std::mutex> lk(mu_);
  return int(std::count_if(voices_.begin(), voices_.end(), [](const AudioVoice& v) { return v.active; }));
}

void AudioMixer::forgetSound(AudioSound* s) {
  std::lock_guard<std::mutex> lk(mu_);
  for (AudioVoice& v : voices_) {
    if (v.active && v.sound == s) v.stop();
  }
}

}  // namespace qvt::eng
