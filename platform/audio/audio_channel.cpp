#include "platform/audio/audio_channel.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_sound.h"

namespace qvt::eng {

template <class F>
bool AudioChannel::with(F&& f) const {
  auto m = mixer_.lock();
  return m && m->withVoice(index_, generation_, std::forward<F>(f));
}

bool AudioChannel::isPlaying() const {
  return with([](AudioVoice&, uint64_t) {});
}

bool AudioChannel::isPaused() const {
  bool p = false;
  with([&](AudioVoice& v, uint64_t) { p = v.paused; });
  return p;
}

float AudioChannel::volume() const {
  float vol = 0;
  with([&](AudioVoice& v, uint64_t) { vol = v.volume; });
  return vol;
}

void AudioChannel::setVolume(float vol) {
  if (!std::isfinite(vol)) return;
  with([&](AudioVoice& v, uint64_t) { v.volume = std::max(0.0f, vol); });
}

void AudioChannel::setPitch(float p) {
  if (!std::isfinite(p)) return;
  with([&](AudioVoice& v, uint64_t) { v.pitch = std::clamp(p, 0.0f, 16.0f); });
}

void AudioChannel::setPan(float p) {
  if (!std::isfinite(p)) return;
  with([&](AudioVoice& v, uint64_t) { v.pan = std::clamp(p, -1.0f, 1.0f); });
}

void AudioChannel::setPaused(bool paused) {
  with([&](AudioVoice& v, uint64_t) { v.paused = paused; });
}

void AudioChannel::stop() {
  with([](AudioVoice& v, uint64_t) { v.stop(); });
}

void AudioChannel::setUserData(void* d) {
  with([&](AudioVoice& v, uint64_t) { v.userData = d; });
}

void* AudioChannel::userData() const {
  void* d = nullptr;
  with([&](AudioVoice& v, uint64_t) { d = v.userData; });
  return d;
}

void AudioChannel::setPosition(unsigned ms) {
  with([&](AudioVoice& v, uint64_t) {
    int64_t len = v.sound->frames();
    int64_t at = int64_t(ms) * v.sound->rate() / 1000;
    if (len <= 0) return;
    v.pos = double(v.loop ? at % len : std::min(at, len - 1));
  });
}

unsigned AudioChannel::position() const {
  unsigned ms = 0;
  with([&](AudioVoice& v, uint64_t) { ms = unsigned(v.pos * 1000.0 / v.sound->rate()); });
  return ms;
}

uint64_t AudioChannel::parentDspClock() const {
  uint64_t c = 0;
  with([&](AudioVoice&, uint64_t clock) { c = clock; });
  return c;
}

void AudioChannel::addFadePoint(uint64_t clock, float volume) {
  if (!std::isfinite(volume)) return;
  with([&](AudioVoice& v, uint64_t) { v.addFadePoint(clock, std::max(0.0f, volume)); });
}

}  // namespace qvt::eng
