#pragma once
// The ball-speed attack: the mask holds one ball after the other in a laser and makes it faster
// (or slower); each treated ball leaves a fading trail and is never treated again.
#include "play/go_mat_ballLaser.h"

namespace qvt {

class sfx_loop;
class sfx_sharedLoop;

class go_mat_ballsSpeed : public go_mat_ballLaser {
 public:
  enum e_mode { MODE_WAIT = 0, MODE_START, MODE_PICK, MODE_AIM, MODE_CHANGE, MODE_HOLD, MODE_NEXT, MODE_FADE,
                MODE_END, MODE_DONE };
  static constexpr int32_t GLOW_MARKER = MARKER_BASE + MAT_BALLSSPEED;
  static constexpr float FACTORS[3] = {0.6f, 1.5f, 2.0f};
  static constexpr float PITCHES[3] = {0.6f, 1.0f, 1.3f};

  static inline sfx_loop* SC_sfx_laserLoop = nullptr;
  static inline sfx_sharedLoop* SC_sfx_backLoop = nullptr;
  static void SC_init();
  static void SC_finish();
  static int SC_ballsFor(int level);

  go_mat_ballsSpeed(go_mask* mask, int level);

  void prePaint() override;
  void preDelete() override { release(SC_sfx_backLoop); }
  void gameLevel_playFinished() override { deleteAtFrameEnd(); }

 private:
  void changeSpeed();
};

}  // namespace qvt
