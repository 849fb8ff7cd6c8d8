#pragma once
// The multi-hit attack: the mask swells, breathes in and fires one laser from its mouth that
// turns a random ball into a ball that takes several hits. It shares the one eye laser of the
// level with the unstable attack (go_mat_base::SC_anyLaserActive).
#include <cstdint>

#include "play/go_mat_base.h"
#include "play/ut_matLaser.h"

namespace qvt {

class go_ball;
class sfx_simple;

class go_mat_multiHitBall : public go_mat_base {
 public:
  enum e_mode { MODE_WAIT = 0, MODE_SEARCH, MODE_SWELL, MODE_AIM, MODE_FADE, MODE_REFADE, MODE_OFF, MODE_END,
                MODE_DONE };
  static constexpr int SEARCH_AFTER_MS = 1500, AIM_MS = 3200, REFADE_AFTER_MS = 100;
  static constexpr float SWELL = 0.35f;

  static inline sfx_simple* SC_sfx_breath = nullptr;
  static inline sfx_simple* SC_sfx_hit = nullptr;  // played by the multi-hit ball
  static void SC_init();
  static void SC_finish();

  go_mat_multiHitBall(go_mask* mask, int hits);

  void prePaint() override;
  void preDelete() override;

  int mode = MODE_WAIT;
  int32_t modeMs;
  int hits;
  go_ball* target = nullptr;    // not owned
  go_ball* multiHit = nullptr;  // not owned
  ut_matLaser laser;
  bool hasLaserFlag = false;

 private:
  void setMode(int m);
  int32_t inMode() const { return nowMs() - modeMs; }
  bool alive(const go_ball* b) const;
  void setMaskZoom(float z);
  // The swelling along its spring; false once the curve has ended.
  bool growMask();
  void shrinkMask();
  void breathe(int delayMs, float pitch, float pan);
  void makeMultiHitBall();
  // Laser, sparks, mouth specks and the eyes on the ball.
  void burn(int sparks, int sparkLife);
  void pfx_laser(int count, int life, float speed);
};

}  // namespace qvt
