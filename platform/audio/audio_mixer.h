#pragma once
// The software mixer behind the audio system: a fixed set of channels mixed into stereo floats.
// The output device's thread pulls mixed audio through mix(); every other call comes from the game
// thread. One mutex guards the channels and the clock; nothing else is shared.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_voice.h"

namespace qvt::eng {

class AudioSound;

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  AudioMixer(int channels, int rate);

  int rate() const { return rate_; }
  int channelCount() const { return int(voices_.size()); }

  // Mixes the next frames (interleaved stereo, overwritten) and advances the mixer clock.
  // While suspended it gives silence and the clock stands still.
  void mix(float* out, int frames);
  void setSuspended(bool s);
  uint64_t clock();

  // Starts s on a free channel (or the oldest one-shot when all are taken). -1 when none is free.
  // A stream plays on one channel at a time: starting it again stops its earlier channel.
  int play(AudioSound* s, bool paused, uint32_t& generation);
  // Generation of channel index now (for handles asked for by index).
  uint32_t generationOf(int index);
  int countPlaying();
  // Stops every channel that plays s (the sound is going away).
  void forgetSound(AudioSound* s);

  // Runs f on the channel when it is still the one the handle was made for; false otherwise.
  template <class F>
  bool withVoice(int index, uint32_t generation, F&& f) {
    std::lock_guard<std::mutex> lk(mu_);
    if (index < 0 || index >= int(voices_.size())) return false;
    AudioVoice& v = voices_[size_t(index)];
    if (!v.active || v.generation != generation) return false;
    f(v, clock_);
    return true;
  }

 private:
  std::mutex mu_;
  std::vector<AudioVoice> voices_;
  int rate_;
  uint64_t clock_ = 0;
  uint64_t playCount_ = 0;
  bool suspended_ = false;
};

}  // namespace qvt::eng
