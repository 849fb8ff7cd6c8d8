#pragma once
// A grey stone that crushes the balls it meets (the collision rules score a bad hit and remove
// them) and trails dust; at its end time it crumbles for 3000 ms and goes.
#include "play/go_ball.h"

namespace qvt {

class go_stoneBall : public go_ball {
 public:
  enum e_mode { MODE_HIDDEN = 0, MODE_ROLLING = 1, MODE_CRUSHED = 2, MODE_CRUMBLING = 3, MODE_GONE = 4 };
  static constexpr int SAME_BALL_MS = 499, CRUSH_DUST_MS = 1800, CRUMBLE_MS = 3000;

  go_stoneBall(int materialId, int startLook, float speed, ut_railSpline* rail, float t, int lifetimeMs);

  void prePaint() override;
  void unhide();
  void try_crushedABall(go_ball* b);
  void finishMe();
  void finishMe_finishCollisions();
  void pfx_step();
  void pfx_effect(float alpha);
  void pfx_end(int count);

  int materialId;
  int mode;
  int endMs;
  int effectStartMs = 0;
  const go_ball* lastCrushed = nullptr;
  int lastCrushedMs = 0;

 private:
  void smoke(int delayMs);
};

}  // namespace qvt
