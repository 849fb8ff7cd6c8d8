#pragma once
// Moves one point along a small cubic or quartic curve, linearly in time, after a delay.
#include <cstdint>

#include "framework/sh_spline.h"
#include "framework/ut_objectPool.h"

namespace qvt {

class ut_ramp_spline : public ut_pooled {
 public:
  static constexpr int COMPUTELENGTH_STEPS = 15;

  // Cubic path p0..p3; the point is put at p0 at once. `out` is not owned.
  ut_ramp_spline(vecf2* out, const vecf2& p0, const vecf2& p1, const vecf2& p2, const vecf2& p3,
                 int delayMs, int durationMs);
  // Quartic path p0..p4.
  ut_ramp_spline(vecf2* out, const vecf2& p0, const vecf2& p1, const vecf2& p2, const vecf2& p3,
                 const vecf2& p4, int delayMs, int durationMs);

  void setRampTimeMs(int ms);
  // Advances the ramp's clock by dtMs and moves the point: 1 while waiting or moving, 0 once the
  // point rests on the path's last control point.
  int step(int dtMs);

  float getT() const { return t; }

 private:
  void start();

  sh_spline curve;
  vecf2* out;
  int32_t delayMs;
  int32_t durationMs;
  int32_t elapsedMs = 0;
  float t = 0;
  float invDuration = 0;
};

}  // namespace qvt
