/*
 * Hands delayed one-shots to the controller's queue and drops plays that follow an accepted one
 * too closely.
 */
#include "framework/sfx_simple.h"

#include "framework/sfx_controller.h"

namespace qvt {

void sfx_simple::playDelayed_volRel_pitch_pan_from(int delayMs, int volRel, float pitch, float pan, int fromMs) {
  if (G_sfxC) G_sfxC->playDelayed(this, sfx_controller::SC_gameMs() + delayMs, volRel, pitch, pan, fromMs);
}

eng::AudioChannel sfx_msPlayPlay::play_volRel_pitch_pan_from(int volRel, float pitch, float pan, int fromMs) {
  const int32_t now = sfx_controller::SC_gameMs();
  // With minMs 50 and the last accepted play at 1000, 1050 is refused and 1051 plays.
  if (now <= lastPlayMs + minMs) return {};
  lastPlayMs = now;
  return sfx_simple::play_volRel_pitch_pan_from(volRel, pitch, pan, fromMs);
}

}  // namespace qvt
