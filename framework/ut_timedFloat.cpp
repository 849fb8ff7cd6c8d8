/*
 * fireUP turns durations into four absolute times, and getVal tests a time against them in order
 * to pick a constant or a linear blend.
 */
#include "framework/ut_timedFloat.h"

namespace qvt {

void ut_timedFloat::fireUP(float base_, float peak_, int nowMs, int delayMs, int riseMs,
                           int holdMs, int fallMs) {
  base = base_;
  peak = peak_;
  int rs = nowMs + delayMs, re = rs + riseMs, fs = re + holdMs, fe = fs + fallMs;
  riseStart = static_cast<float>(rs);
  riseEnd = static_cast<float>(re);
  fallStart = static_cast<float>(fs);
  fallEnd = static_cast<float>(fe);
}

float ut_timedFloat::getVal(int ms) const {
  float t = static_cast<float>(ms);
  if (t <= riseStart) return base;
  // A riseMs of 0 makes riseEnd equal riseStart, so no time reaches this division by zero.
  if (t <= riseEnd) return base + (peak - base) * (t - riseStart) / (riseEnd - riseStart);
  if (t <= fallStart) return peak;
  if (t <= fallEnd) return peak + (base - peak) * (t - fallStart) / (fallEnd - fallStart);
  return base;
}

}  // namespace qvt
