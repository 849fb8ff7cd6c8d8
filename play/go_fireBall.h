#pragma once
// A fire ball: it burns the balls it meets (the collision rules score and remove them), trails
// sparks, dims in its last 4000 ms and then bursts and goes. Two fire balls, or fire and a bomb,
// make a mega hit: a large good blast.
#include "play/go_ball.h"

namespace qvt {

class go_fireBall : public go_ball {
 public:
  static constexpr int DIM_MS = 4000;

  go_fireBall(float speed, ut_railSpline* rail, float t, int lifetimeMs);

  void prePaint() override;
  void preDelete() override;
  void pfx_start() override { pfx_start_hollowGlow(); }

  // A fresh full life (two fire balls met).
  void rechargeTime();
  void megaHit();

  void pfx_step();
  void pfx_dimStart();
  void pfx_end();
  void pfx_megaHit();

  int endMs;
  int lifetimeMs;
  bool dimmingStarted = false;
};

}  // namespace qvt
