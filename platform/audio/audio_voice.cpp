/*
 * Keeps the settings of a channel and mixes its sound into a shared stereo buffer. Commands set
 * the targets, and mixInto() steps through the source at the pitched rate, interpolates between
 * neighbouring frames and multiplies by the gliding gains and the fade curve. It adds to the
 * buffer, so the caller clears it before the first voice. Fade points are kept in clock order,
 * which the binary searches and the dropping of old points rely on.
 */
#include "platform/audio/audio_voice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"

namespace qvt::eng {

namespace {
// Volume and pan changes glide over this many frames instead of jumping (no zipper clicks).
constexpr int kRampFrames = 64;
}  // namespace

void AudioVoiceState::start(const AudioCommand& play) {
  source = play.source;
  generation = play.generation;
  active = true;
  paused = play.flag;
  loop = play.loop;
  pos = 0;
  volume = 1;
  pitch = 1;
  pan = 0;
}

void AudioVoiceState::apply(const AudioCommand& c) {
  switch (c.kind) {
    case AudioCommand::Kind::Paused: paused = c.flag; break;
    case AudioCommand::Kind::Volume: volume = c.value; break;
    case AudioCommand::Kind::Pitch: pitch = c.value; break;
    case AudioCommand::Kind::Pan: pan = c.value; break;
    case AudioCommand::Kind::Position: pos = c.pos; break;
    default: break;
  }
}

void AudioVoice::start(const AudioCommand& play) {
  AudioVoiceState::start(play);
  fades.clear();
  // Makes the first mix start at the target gains instead of gliding from those of the previous
  // sound.
  gainsSet_ = false;
}

void AudioVoice::stop() {
  active = false;
  source = nullptr;
  fades.clear();
}

void AudioVoice::addFadePoint(uint64_t clock, float vol) {
  // A point with the same clock goes after the existing ones, so two points at one clock make a
  // step between the ramps around them.
  auto at = std::upper_bound(fades.begin(), fades.end(), clock,
                             [](uint64_t c, const AudioFadePoint& p) { return c < p.clock; });
  fades.insert(at, AudioFadePoint{clock, vol});
}

float AudioVoice::fadeAt(uint64_t clock) const {
  if (fades.empty()) return 1;
  if (clock <= fades.front().clock) return fades.front().volume;
  if (clock >= fades.back().clock) return fades.back().volume;
  auto hi = std::upper_bound(fades.begin(), fades.end(), clock,
                             [](uint64_t c, const AudioFadePoint& p) { return c < p.clock; });
  // The clock lies strictly between the first and last points here, so hi has a predecessor and a
  // later clock, and the division is never by zero. From volume 1 at 1000 to 0 at 2000, clock 1250
  // gives 0.75.
  auto lo = hi - 1;
  double t = double(clock - lo->clock) / double(hi->clock - lo->clock);
  return float(lo->volume + (hi->volume - lo->volume) * t);
}

void AudioVoice::dropPassedFades(uint64_t clock) {
  // A point is no longer needed once the next one has been reached too.
  size_t keep = 0;
  while (keep + 1 < fades.size() && fades[keep + 1].clock <= clock) ++keep;
  fades.erase(fades.begin(), fades.begin() + keep);
}

void AudioVoice::targetGains(float& l, float& r) const {
  // Pan only lowers the side turned away from: pan 0.5 gives half volume on the left and full on
  // the right.
  l = volume * std::min(1.0f, 1.0f - pan);
  r = volume * std::min(1.0f, 1.0f + pan);
}

void AudioVoice::mixInto(float* out, int frames, uint64_t clock, int outRate) {
  const int64_t len = source->frames();
  if (len <= 0) {
    stop();
    return;
  }
  float tl, tr;
  targetGains(tl, tr);
  if (!gainsSet_) {
    gainL_ = tl;
    gainR_ = tr;
    gainsSet_ = true;
  }
  // Sound frames per output frame: 44100 Hz at pitch 1 into 48000 Hz steps by 0.91875.
  const double step = double(pitch) * source->rate() / outRate;
  const int ramp = std::min(frames, kRampFrames);
  const float dl = (tl - gainL_) / ramp, dr = (tr - gainR_) / ramp;
  const bool fading = !fades.empty();
  for (int f = 0; f < frames; ++f) {
    if (f < ramp) {
      gainL_ += dl;
      gainR_ += dr;
    }
    int64_t i0 = int64_t(pos);
    float frac = float(pos - double(i0));
    float l0, r0, l1 = 0, r1 = 0;
    source->frameAt(i0, l0, r0);
    int64_t i1 = i0 + 1;
    // The last frame blends towards frame 0 in a loop and towards silence in a one-shot sound.
    if (i1 >= len && loop) i1 = 0;
    if (i1 < len) source->frameAt(i1, l1, r1);
    float g = fading ? fadeAt(clock + uint64_t(f)) : 1.0f;
    out[2 * f] += (l0 + (l1 - l0) * frac) * gainL_ * g;
    out[2 * f + 1] += (r0 + (r1 - r0) * frac) * gainR_ * g;
    pos += step;
    if (pos >= double(len)) {
      if (!loop) {
        stop();
        return;
      }
      // The remainder keeps the overshoot, and holds even when one step is longer than the sound.
      pos = std::fmod(pos, double(len));
    }
  }
  gainL_ = tl;
  gainR_ = tr;
  if (fading) dropPassedFades(clock + uint64_t(frames));
}

}  // namespace qvt::eng
