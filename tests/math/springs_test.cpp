// Spring curves simulated in the controller's private world, and how they are played.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"

namespace qvt {
namespace {

// Checks the spring curves a controller builds, from sampling through to timed playback. Curves
// are read by elapsed milliseconds: a position inside the duration is interpolated from samples,
// and one past it gives the out-of-range value held here. The fixture's controller must exist
// before a preset is read or a curve is computed, because the presets are static pointers tied to
// its lifetime. The speed-limited kind also remembers its last position and a delay, so the order
// of queries matters there.
constexpr float OUT = ut_springFx::MS_OUT_OF_RANGE;

class Springs : public ::testing::Test {
 protected:
  // Built afresh for each test, which also fills the static presets, so tests that never name it
  // still depend on it.
  ut_springFxController controller;
};


TEST_F(Springs, PresetsRiseFromZeroSettleAtOneAndThenReportOutOfRange) {
  ut_springFx* presets[] = {
      ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq15_damp09,
      ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq15_damp05,
      ut_springFx::SC_spr_freq20_damp03, ut_springFx::SC_spr_freq075_damp095,
      ut_springFx::SC_spr_freq15_damp035_POSTGAMESTARS};
  for (ut_springFx* c : presets) {
    ASSERT_NE(c, nullptr);
    int n = c->getNumSamples();
    ASSERT_GT(n, 2);
    ASSERT_LE(n, 2001);
    int end = c->getDuration();
    // Samples lie 5 ms apart and the first is at 0, so the 2001 allowed above span at most 10000
    // ms.
    EXPECT_EQ(end, (n - 1) * 5);
    EXPECT_EQ(c->getPos_zoomOn(0), 0);
    // 3 ms is three fifths of the way from sample 0, which is 0, to sample 1, hence the factor
    // 0.6.
    EXPECT_FLOAT_EQ(c->getPos_zoomOn(3), 0.6f * c->getSample(1));
    EXPECT_NEAR(c->getPos_zoomOn(end), 1, 0.01f);
    EXPECT_EQ(c->getPos_zoomOn(end), c->getSample(n - 1));
    // The duration itself still plays the last sample; one millisecond later is out of range.
    EXPECT_EQ(c->getPos_zoomOn(end + 1), OUT);
    EXPECT_EQ(c->getPos_zoomOff(end + 1), OUT);
    EXPECT_EQ(c->getPos_zoomRange(end + 1, 2, 4), OUT);
    EXPECT_FLOAT_EQ(c->getPos_zoomOff(end), 1 - c->getSample(n - 1));
    EXPECT_FLOAT_EQ(c->getPos_zoomRange(end, 2, 4), 2 + 2 * c->getSample(n - 1));
    // An uncomputed curve holds -1 here, so this also proves that the preset reached one.
    EXPECT_GE(c->getFirstReachMs(), 0);
    EXPECT_LE(c->getFirstReachMs(), end);
  }
}

TEST_F(Springs, LighterDampingOvershootsFurther) {
  auto peak = [](ut_springFx* c) {
    float m = 0;
    for (int k = 0; k < c->getNumSamples(); ++k) m = std::fmax(m, c->getSample(k));
    return m;
  };
  EXPECT_GT(peak(ut_springFx::SC_spr_freq20_damp03), 1.2f);
  EXPECT_GT(peak(ut_springFx::SC_spr_freq20_damp03), peak(ut_springFx::SC_spr_freq15_damp05));
  EXPECT_LT(peak(ut_springFx::SC_spr_freq15_damp09), 1.01f);
}

TEST_F(Springs, SwitchPositionBelowOneReachesOneWhereTheMassPassedIt) {
  ut_springFx* c = controller.addSpringFx();
  c->computeSteps(1.5f, 0.9f, 0.8f, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
  int reach = c->getFirstReachMs();
  ASSERT_GT(reach, 0);
  ASSERT_LT(reach, c->getDuration());
  // One sample interval after the reported time, where the curve must still be close to one.
  EXPECT_NEAR(c->getPos_zoomOn(reach + 5), 1, 0.02f);
  EXPECT_NEAR(c->getPos_zoomOn(c->getDuration()), 1, 0.01f);
  controller.removeSpringFx(c);
}

TEST_F(Springs, SpeedLimitedWithoutLimitPlaysLikeThePlainCurve) {
  ut_springFx_speedLimited* c = controller.addSpringFxSpeedLimited();
  c->computeSteps(1.5f, 0.5f, 1, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
  // The value before any playback query, well outside the curve's range.
  EXPECT_EQ(c->getLastD(), -20.0f);
  // Steps of 7 ms land both on and between the 5 ms samples. The loop stops short of the duration
  // because this kind is already out of range there, unlike the plain curve.
  for (int ms = 0; ms < c->getDuration(); ms += 7) {
    EXPECT_FLOAT_EQ(c->getPos_zoomOn(ms), c->ut_springFx::getPos_zoomOn(ms)) << ms;
    // Asking again at the same time must not move playback on.
    EXPECT_EQ(c->getLastD(), c->getPos_zoomOn(ms));
  }
  EXPECT_EQ(c->getPos_zoomOn(c->getDuration()), OUT);
  controller.removeSpringFx(c);
}

TEST_F(Springs, SpeedLimitHoldsPlaybackBackUntilReset) {
  ut_springFx_speedLimited* c = controller.addSpringFxSpeedLimited();
  c->computeSteps(2.0f, 0.3f, 1, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
  c->maxSpeed = 0.0005f;  // half the curve's starting speed
  // Time advances in 16 ms frames; the cap ends the loop if playback never finishes.
  int ms = 0;
  while (c->getPos_zoomOn(ms) != OUT && ms < 100000) ms += 16;
  // Rounding to frames adds at most 16 ms, so a surplus above 100 must come from the limit.
  EXPECT_GT(ms, c->getDuration() + 100);
  EXPECT_LT(ms, 100000);
  EXPECT_GT(c->getLastD(), 0.9f);
  // Clears the delay gathered above, so the next playback starts from zero.
  c->resetAccumDelay();
  EXPECT_EQ(c->getPos_zoomOn(0), 0);
  controller.removeSpringFx(c);
}

// Lets a test give a curve exact samples.
struct fixedCurve : ut_springFx_speedLimited {
  explicit fixedCurve(std::vector<float> s) {
    samples = std::move(s);
    // Matches the time of sample 1, the first at or above one in the mirrored curve's test.
    firstReachMs = 5;
  }
};

TEST(SpringCurve, TwoSidedMirrorsTheRisingCurve) {
  fixedCurve c({0, 1.2f, 1});
  EXPECT_EQ(c.getDuration(), 10);
  c.makeTwoSided();
  // First half is (1 - s) / 2 read backwards, second half (1 + s) / 2: 1.2 gives -0.1 and 1.1.
  // Both halves share the middle 0.5, so 3 samples become 5.
  const float expected[] = {0, -0.1f, 0.5f, 1.1f, 1.0f};
  ASSERT_EQ(c.getNumSamples(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(c.getSample(i), expected[i], 1e-6f) << i;
  EXPECT_EQ(c.getDuration(), 20);
  // The old 5 ms moves back by the 10 ms of the added half.
  EXPECT_EQ(c.getFirstReachMs(), 15);
}

TEST(SpringCurve, EmptyOrEarlyQueriesAreSafe) {
  ut_springFx empty;  // no controller: stays empty
  empty.computeSteps(1, 0.9f, 1, 0.002f, 0.002f, 0);
  EXPECT_EQ(empty.getNumSamples(), 0);
  EXPECT_EQ(empty.getPos_zoomOn(0), OUT);
  EXPECT_EQ(empty.getPos_zoomOff(0), OUT);
  fixedCurve one({0});
  one.makeTwoSided();
  EXPECT_EQ(one.getNumSamples(), 1);
  fixedCurve c({0, 1, 2});
  // Times before the start give the first sample, not the out-of-range value.
  EXPECT_EQ(c.ut_springFx::getPos_zoomOn(-50), 0);
}

TEST_F(Springs, ControllerOwnsCurvesAndIgnoresUnknownOnes) {
  EXPECT_EQ(G_springFx, &controller);
  controller.removeSpringFx(nullptr);
  // Lives on the stack, so a controller that deleted it would corrupt memory.
  fixedCurve stranger({0, 1});
  controller.removeSpringFx(&stranger);  // not ours: not deleted
  EXPECT_EQ(stranger.getNumSamples(), 2);
  ut_springFx* c = controller.addSpringFx();
  EXPECT_EQ(c->getNumSamples(), 0);
  EXPECT_EQ(c->getFirstReachMs(), -1);
  controller.removeSpringFx(c);
  controller.removeSpringFx(c);  // a second removal is harmless
}

// Uses no fixture, since a second controller would blur whose lifetime the global pointer and the
// presets follow.
TEST(SpringController, PresetsLiveAsLongAsTheController) {
  {
    ut_springFxController controller;
    EXPECT_NE(ut_springFx::SC_spr_freq10_damp09, nullptr);
  }
  EXPECT_EQ(G_springFx, nullptr);
  EXPECT_EQ(ut_springFx::SC_spr_freq10_damp09, nullptr);
  EXPECT_EQ(ut_springFx::SC_spr_freq15_damp035_POSTGAMESTARS, nullptr);
}

}  // namespace
}  // namespace qvt
