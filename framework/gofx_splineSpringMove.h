#pragma once
// Moves a position holder along a cubic curve p0..p3 with the progress of a speed-limited spring
// curve; the holder ends exactly at p3.
#include <cstdint>

#include "framework/gofx_base.h"
#include "framework/sh_spline.h"

namespace qvt {

class dy_base;
class ut_springFx_speedLimited;

class gofx_splineSpringMove : public gofx_base {
 public:
  // Makes its own curve; a two-sided one eases in as well as out. The flag after p3 is kept for
  // the callers' argument order and changes nothing.
  gofx_splineSpringMove(go_base* owner, dy_base& holder, vecf2 p0, vecf2 p1, vecf2 p2, vecf2 p3, bool unusedFlag,
                        bool twoSided, float frequencyHz, float dampingRatio, float switchPos, float maxSpeed,
                        float posTolerance, float speedTolerance);
  // On a shared curve.
  gofx_splineSpringMove(go_base* owner, dy_base& holder, vecf2 p0, vecf2 p1, vecf2 p2, vecf2 p3, bool unusedFlag,
                        ut_springFx_speedLimited* curve);
  ~gofx_splineSpringMove() override;
  void step(int frameMs) override;

  sh_spline spline{SH_SPLINE_CUBIC};
  ut_springFx_speedLimited* curve;
  int32_t elapsed = 0;
  dy_base* holder;
  bool ownsCurve = false;
};

}  // namespace qvt
