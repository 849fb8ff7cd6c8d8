#pragma once
// The gas attack's ball: it rolls, shakes, puffs gas and every 400 ms leaves a gas point behind
// it. A point lives 4000 ms; a plain ball that comes within 24 units of a live point, or that
// touches the gasing ball, turns into a gased ball of its colour. It never collides itself.
#include "play/go_ball.h"
#include "play/ut_ballShake.h"

namespace qvt {

class go_gasingBall : public go_ball {
 public:
  enum e_mode { MODE_HIDDEN = 0, MODE_VISIBLE = 1, MODE_START = 2, MODE_ACTIVE = 3, MODE_FADING = 4, MODE_ENDED = 5,
                MODE_IDLE = 6 };
  static constexpr int NUM_POINTS = 20;
  static constexpr int DROP_EVERY_MS = 400;
  static constexpr int POINT_LIFE_MS = 4000;
  static constexpr float DETECT_RADIUS_SQUARED = 576;  // 24 units
  static constexpr int FADE_MS = 8000, SHRINK_MS = 5000;
  static constexpr int YOUNG_BALL_MS = 100;

  go_gasingBall(int materialId, int startLook, float speed, ut_railSpline* rail, float t, int lifetimeMs);

  void prePaint() override;
  bool intersecting_start(go_ball* other) override;
  void unhide();
  void setMode(int m);
  void intersecting_started(go_ball* other);

  void dropBallDetector();
  void checkBallDetectors();
  void detectBalls(const vecf2& p);
  void pfx_gas();
  void pfx_step(int n);
  int liveGasPoints() const;

  int materialId;
  int mode = MODE_START;
  int modeMs;
  int endMs;
  ut_ballShake shake;
  int dropMs[NUM_POINTS] = {};
  vecf2 dropPos[NUM_POINTS];
  int nextDropMs;
  int nextPuffMs;

 private:
  // A frame of the active and fading modes: gas points, a puff, the shake and sparkles.
  void gasStep(int sparkleOneIn);
  float spriteZoom() const;
  void setSpriteZoom(float z);
};

}  // namespace qvt
