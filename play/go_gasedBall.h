#pragma once
// A plain ball caught by gas: it shakes and gives off green sparkles; when its time runs out it
// becomes a bad-hit ray against the hero. It collides like a plain ball of its colour.
#include "play/go_ball.h"
#include "play/ut_ballShake.h"

namespace qvt {

class ps_container;

class go_gasedBall : public go_ball {
 public:
  enum e_mode { MODE_START = 0, MODE_GASED = 1, MODE_LAST = 2, MODE_RAY = 3, MODE_IDLE = 4 };
  static constexpr int LAST_MS = 5000;

  go_gasedBall(ball_specs* colour, float speed, ut_railSpline* rail, float t, int lifetimeMs, float frame);

  void prePaint() override;
  void gameLevel_playFinished() override;
  void setMode(int m);
  void pfx_step(int n);
  // A green sparkle of a gas ball: its base life and alpha, when it shrinks, its container.
  static void SC_pfx_sparkle(go_ball& b, int life, int alpha, bool shrinkBeforeDeath, ps_container* into);

  int mode = MODE_START;
  int modeMs;
  int endMs;
  ut_ballShake shake;
};

}  // namespace qvt
