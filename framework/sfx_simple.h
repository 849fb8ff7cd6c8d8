#pragma once
// One-shot sounds, played now or queued for a later game time; sfx_msPlayPlay ignores plays that
// come within a few ms of the last one it accepted.
#include "framework/sfx_base.h"

namespace qvt {

class sfx_simple : public sfx_base {
 public:
  explicit sfx_simple(const char* name) : sfx_base(name, SFX_ONESHOT) {}

  eng::AudioChannel play() { return play_volRel_pitch_pan_from(255, 1, 0, 0); }
  eng::AudioChannel play_pitch(float p) { return play_volRel_pitch_pan_from(255, p, 0, 0); }
  eng::AudioChannel play_pan(float p) { return play_volRel_pitch_pan_from(255, 1, p, 0); }

  void playDelayed_volRel_pitch_pan_from(int delayMs, int volRel, float pitch, float pan, int fromMs);
  void playDelayed(int delayMs) { playDelayed_volRel_pitch_pan_from(delayMs, 255, 1, 0, 0); }
  void playDelayed_volRel(int delayMs, int volRel) { playDelayed_volRel_pitch_pan_from(delayMs, volRel, 1, 0, 0); }
  void playDelayed_pitch(int delayMs, float pitch) { playDelayed_volRel_pitch_pan_from(delayMs, 255, pitch, 0, 0); }
  void playDelayed_pan(int delayMs, float pan) { playDelayed_volRel_pitch_pan_from(delayMs, 255, 1, pan, 0); }
};

class sfx_msPlayPlay : public sfx_simple {
 public:
  sfx_msPlayPlay(const char* name, int minMs_) : sfx_simple(name), minMs(minMs_) {}
  eng::AudioChannel play_volRel_pitch_pan_from(int volRel, float pitch, float pan, int fromMs) override;

  int minMs;
  int32_t lastPlayMs = 0;
};

}  // namespace qvt
