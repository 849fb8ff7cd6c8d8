/*
 * Turns calls on a handle into work on the mixer's channel, found by index and generation. Getters
 * read the game's view through with(), while setters that affect the sound go through change(),
 * which also posts a command to the mixing thread.
 */
#include "platform/audio/audio_channel.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"

namespace qvt::eng {

using Kind = AudioCommand::Kind;

// The locked pointer keeps the mixer alive while f runs. When this returns false f has not run, so
// getters keep their preset defaults.
template <class F>
bool AudioChannel::with(F&& f) const {
  auto m = mixer_.lock();
  return m && m->withChannel(index_, generation_, [&](auto& c) { f(*m, c); });
}

bool AudioChannel::change(const AudioCommand& c) const {
  auto m = mixer_.lock();
  return m && m->change(index_, generation_, c);
}

// The empty function is enough, since with() itself tells whether the channel still plays. A
// paused channel counts as playing.
bool AudioChannel::isPlaying() const {
  return with([](AudioMixer&, auto&) {});
}

bool AudioChannel::isPaused() const {
  bool p = false;
  with([&](AudioMixer&, auto& c) { p = c.paused; });
  return p;
}

float AudioChannel::volume() const {
  float vol = 0;
  with([&](AudioMixer&, auto& c) { vol = c.volume; });
  return vol;
}

// NaN and infinity are dropped, leaving the last volume in place.
void AudioChannel::setVolume(float vol) {
  if (std::isfinite(vol)) change({.kind = Kind::Volume, .value = std::max(0.0f, vol)});
}

void AudioChannel::setPitch(float p) {
  if (std::isfinite(p)) change({.kind = Kind::Pitch, .value = std::clamp(p, 0.0f, 16.0f)});
}

void AudioChannel::setPan(float p) {
  if (std::isfinite(p)) change({.kind = Kind::Pan, .value = std::clamp(p, -1.0f, 1.0f)});
}

void AudioChannel::setPaused(bool paused) { change({.kind = Kind::Paused, .flag = paused}); }

void AudioChannel::stop() { change({.kind = Kind::Stop}); }

// Kept in the game's view only, so no command is posted. It is lost when the channel ends.
void AudioChannel::setUserData(void* d) {
  with([&](AudioMixer&, auto& c) { c.userData = d; });
}

void* AudioChannel::userData() const {
  void* d = nullptr;
  with([&](AudioMixer&, auto& c) { d = c.userData; });
  return d;
}

// At 44100 Hz, 2500 ms is frame 110250; in a sound of 100000 frames that wraps to 10250 when
// looping and otherwise stops at 99999. A pos still at -1 means a stale handle or an empty sound.
void AudioChannel::setPosition(unsigned ms) {
  double pos = -1;
  with([&](AudioMixer&, auto& c) {
    int64_t len = c.source->frames();
    int64_t at = int64_t(ms) * c.source->rate() / 1000;
    if (len > 0) pos = double(c.loop ? at % len : std::min(at, len - 1));
  });
  if (pos >= 0) change({.kind = Kind::Position, .pos = pos});
}

unsigned AudioChannel::position() const {
  unsigned ms = 0;
  with([&](AudioMixer& m, auto& c) { ms = unsigned(m.position(index_) * 1000.0 / c.source->rate()); });
  return ms;
}

uint64_t AudioChannel::parentDspClock() const {
  uint64_t clock = 0;
  with([&](AudioMixer& m, auto&) { clock = m.clock(); });
  return clock;
}

void AudioChannel::addFadePoint(uint64_t clock, float volume) {
  if (std::isfinite(volume)) change({.kind = Kind::FadePoint, .clock = clock, .value = std::max(0.0f, volume)});
}

}  // namespace qvt::eng
