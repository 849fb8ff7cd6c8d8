// Ramps and timed values reach their targets at exactly the stated times.
#include <gtest/gtest.h>

#include "framework/ut_ramp_spline.h"
#include "framework/ut_timedFloat.h"

namespace qvt {
namespace {

TEST(Ramp, WaitsMovesAndEndsOnItsLastControlPoint) {
  struct stepCase {
    int afterMs;
    int result;
    float t;  // -1: the point has not moved yet
  };
  // Steps of 50 ms add up to afterMs. The first 100 ms are the delay, so t = (afterMs - 100) /
  // 200: at 150 it is 0.25. A further step after the end changes nothing.
  const stepCase steps[] = {{50, 1, -1}, {100, 1, -1}, {150, 1, 0.25f}, {200, 1, 0.5f},
                            {250, 1, 0.75f}, {300, 0, 1}, {350, 0, 1}};
  vecf2 point(-1, -1);
  const vecf2 p0(0, 0), p1(10, 0), p2(20, 10), p3(30, 30);
  // The ramp writes through this pointer, so the point must outlive it. The constructor already
  // places it on p0, before any step.
  ut_ramp_spline ramp(&point, p0, p1, p2, p3, 100, 200);
  EXPECT_EQ(point, p0);
  sh_spline path(SH_SPLINE_CUBIC);
  path.cp[0] = p0; path.cp[1] = p1; path.cp[2] = p2; path.cp[3] = p3;
  for (const stepCase& s : steps) {
    SCOPED_TRACE(s.afterMs);
    EXPECT_EQ(ramp.step(50), s.result);
    if (s.t < 0) {
      EXPECT_EQ(point, p0);
    } else if (s.result == 0) {
      EXPECT_EQ(point, p3);  // exactly, not a nearby evaluation
    } else {
      EXPECT_FLOAT_EQ(ramp.getT(), s.t);
      EXPECT_EQ(point, *path.getTCoords(s.t));
    }
  }
}

// Passing a fifth point selects the quartic curve.
TEST(Ramp, QuarticEndsExactlyOnItsFifthPointEvenWithOddSteps) {
  vecf2 point;
  const vecf2 end(7.25f, -3.5f);
  ut_ramp_spline ramp(&point, {0, 0}, {1, 5}, {2, -5}, {3, 5}, end, 0, 220);
  int elapsed = 0;
  while (ramp.step(17) == 1) elapsed += 17;
  // 13 steps of 17 ms make 221. The loop leaves on the step that returns 0 without adding it, so
  // elapsed stops at 204.
  EXPECT_EQ(elapsed + 17, 221);  // the step that crosses 220 ms ends the ramp
  EXPECT_EQ(point, end);
}

TEST(Ramp, ChangedOrZeroDurationEndsOnTime) {
  vecf2 point;
  ut_ramp_spline ramp(&point, {0, 0}, {1, 0}, {2, 0}, {3, 0}, 0, 1000);
  // The new duration replaces the 1000 ms, so the ramp ends at 99 + 1 ms.
  ramp.setRampTimeMs(100);
  EXPECT_EQ(ramp.step(99), 1);
  EXPECT_EQ(ramp.step(1), 0);
  EXPECT_EQ(point, vecf2(3, 0));

  ut_ramp_spline instant(&point, {5, 5}, {6, 5}, {7, 5}, {8, 5}, 0, 0);
  EXPECT_EQ(point, vecf2(5, 5));
  // With zero duration the point still starts on the first control point and jumps to the last at
  // the first step.
  EXPECT_EQ(instant.step(1), 0);
  EXPECT_EQ(point, vecf2(8, 5));
}

TEST(TimedFloat, RisesHoldsAndFallsBackByTime) {
  ut_timedFloat v;
  EXPECT_EQ(v.getVal(12345), 0);
  // Low and high value, start time, delay, then rise, hold and fall times. The value climbs from
  // 1000 to 1100, holds until 1300 and is back at 1400; at 1050 it is half of 3.
  v.fireUP(0, 3, 1000, 0, 100, 200, 100);
  const std::pair<int, float> table[] = {{900, 0},    {1000, 0},    {1050, 1.5f}, {1100, 3},
                                         {1200, 3},   {1300, 3},    {1350, 1.5f}, {1400, 0},
                                         {1500, 0}};
  for (auto [ms, expected] : table) EXPECT_FLOAT_EQ(v.getVal(ms), expected) << ms;

  v.fireUP(2, 4, 0, 50, 0, 0, 0);  // no rise or fall time: a step, never a division by zero
  EXPECT_EQ(v.getVal(50), 2);
  EXPECT_EQ(v.getVal(51), 2);
  v.fireUP(0, 3, 1000, 0, 100, 200, 100);
  // The rise still plays as before, but at 1350, where the table above has 1.5, the value is
  // already 0.
  v.finish();
  EXPECT_FLOAT_EQ(v.getVal(1050), 1.5f);
  EXPECT_EQ(v.getVal(1350), 0);
}

}  // namespace
}  // namespace qvt
