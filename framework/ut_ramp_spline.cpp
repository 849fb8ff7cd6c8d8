/*
 * Walks a point along a curve by a clock that the caller advances; the constructors set the
 * control points, then start computes the length and places the point.
 */
#include "framework/ut_ramp_spline.h"

namespace qvt {

ut_ramp_spline::ut_ramp_spline(vecf2* out_, const vecf2& p0, const vecf2& p1, const vecf2& p2,
                               const vecf2& p3, int delay, int duration)
    : curve(SH_SPLINE_CUBIC), out(out_), delayMs(delay), durationMs(duration) {
  curve.cp[0] = p0; curve.cp[1] = p1; curve.cp[2] = p2; curve.cp[3] = p3;
  start();
}

ut_ramp_spline::ut_ramp_spline(vecf2* out_, const vecf2& p0, const vecf2& p1, const vecf2& p2,
                               const vecf2& p3, const vecf2& p4, int delay, int duration)
    : curve(SH_SPLINE_QUARTIC), out(out_), delayMs(delay), durationMs(duration) {
  curve.cp[0] = p0; curve.cp[1] = p1; curve.cp[2] = p2; curve.cp[3] = p3; curve.cp[4] = p4;
  start();
}

void ut_ramp_spline::start() {
  setRampTimeMs(durationMs);
  curve.computeLength(COMPUTELENGTH_STEPS);
  *out = curve.cp[0];
}

void ut_ramp_spline::setRampTimeMs(int ms) {
  durationMs = ms;
  // The 0 is never used as a factor: without a positive duration, step goes straight from waiting
  // to the end.
  invDuration = ms > 0 ? 1.0f / static_cast<float>(ms) : 0.0f;
}

// With a delay of 100 and a duration of 200, a clock at 100 still waits, 200 gives t = 0.5, and
// 300 puts the point exactly on the last control point and returns 0.
int ut_ramp_spline::step(int dtMs) {
  elapsedMs += dtMs;
  if (elapsedMs <= delayMs) return 1;
  if (elapsedMs >= delayMs + durationMs) {
    t = 1;
    *out = curve.cp[curve.getNumControlPoints_LessOne()];
    return 0;
  }
  t = static_cast<float>(elapsedMs - delayMs) * invDuration;
  *out = *curve.getTCoords(t);
  return 1;
}

}  // namespace qvt
