#pragma once
// A radial blast: an invisible circle that grows from a point and, every frame of its life,
// explodes the balls inside it. The good blast sends them to the mask as good-hit projectiles and
// scores each; the bad one sends them to the hero's flask as rays. Its look is its creator's.
#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class go_ball;

class go_multiBallFx_radial_base : public go_base {
 public:
  static constexpr int YOUNG_BALL_MS = 100;
  static inline int SC_objectsCount = 0;  // live blasts

  // The radius grows by `growth` from growthStartMs to endMs after creation, then the blast ends.
  go_multiBallFx_radial_base(const vecf2& centre, float startRadius, float growth, int growthStartMs, int endMs);
  ~go_multiBallFx_radial_base() override { --SC_objectsCount; }

  void prePaint() override;
  void preSceneEnd() override { finishMe(); }
  virtual void explodeBall(go_ball* b) = 0;

  void computeCurrRadi();
  void explodeBallsInside();
  void finishMe();

  vecf2 centre;
  float startRadius, growth;
  int createdMs, growthStartMs, endMs;
  int exploded = 0;
  float radius;
};

class go_multiBallFx_goodExp : public go_multiBallFx_radial_base {
 public:
  using go_multiBallFx_radial_base::go_multiBallFx_radial_base;
  void explodeBall(go_ball* b) override;
  // The score of the next ball: 1000, 1500, 2000, ... (times the more-score charm), to 25.
  int nextScore() const;
};

class go_multiBallFx_badExp : public go_multiBallFx_radial_base {
 public:
  using go_multiBallFx_radial_base::go_multiBallFx_radial_base;
  void explodeBall(go_ball* b) override;
};

}  // namespace qvt
