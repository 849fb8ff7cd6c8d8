// The wandering point: oscillator sums, speed drift, spring moves of the base and the area.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mask_fixture.h"
#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"
#include "play/ut_kineMover.h"

namespace qvt::test {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Every oscillator at one phase and one steady speed.
void setOscillators(ut_kineMover& k, float phase, float speed) {
  for (int i = 0; i < ut_kineMover::NUM_OSCILLATORS; ++i) {
    k.phase[i] = phase;
    // The target is set along with the speed; if they differed, each step would pull the speed
    // towards the target and the phases below could not be predicted.
    k.speed[i] = k.targetSpeed[i] = speed;
  }
}

TEST(KineMover, OutputIsTheBasePlusTheOscillatorSumsOverTime) {
  // The base is never set here, so (300, 300) is what a new mover starts with. In the steady case
  // x is 300 + 90 x sin 0.4 = 335.05 and y is 300 + 180 x cos 0.4 = 465.79.
  struct Case {
    const char* name;
    vecf2 area;
    float phase, speed;
    int steps, ms;
    vecf2 expected;  // game units, base (300, 300)
  } cases[] = {
      // Five cosines of 1 swing y by 5 x 0.18 x 100; the sines are 0.
      {"at rest, phase 0", {100, 100}, 0, 0, 3, 16, {300, 300 + 5 * 0.18f * 100}},
      {"no area: the base whatever the phases", {0, 0}, 1.0f, 0.0004f, 50, 16, {300, 300}},
      // 1000 ms at 0.0004 rad/ms turns every phase to 0.4.
      {"steady speed", {100, 200}, 0, 0.0004f, 10, 100,
       {300 + 5 * std::sin(0.4f) * 18, 300 + 5 * std::cos(0.4f) * 36}},
      {"a quarter turn puts the swing on x", {100, 100}, PI / 2, 0, 1, 16, {300 + 5 * 18.0f, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ut_kineMover k;
    k.setPatrolArea(c.area);
    setOscillators(k, c.phase, c.speed);
    for (int i = 0; i < c.steps; ++i) k.step(c.ms);
    EXPECT_NEAR(k.getPos().x, c.expected.x, 0.01f);
    EXPECT_NEAR(k.getPos().y, c.expected.y, 0.01f);
  }
}

TEST(KineMover, SpeedsDriftTowardsTheirTargetsAFixedAmountPerStep) {
  ut_kineMover k;
  setOscillators(k, 0, -0.0004f);
  for (float& t : k.targetSpeed) t = 0.0004f;
  int steps = 0;
  // The exact comparison can end the loop because a speed lands on its target instead of swinging
  // around it. From -0.0004 to 0.0004 in 200 steps is 0.000004 per step.
  while (k.speed[0] != k.targetSpeed[0] && steps < 1000) {
    k.step(1000);  // the step's length does not matter
    ++steps;
  }
  EXPECT_EQ(steps, 200);
}

TEST(KineMover, SettingTheBaseTwiceAdvancesTheOscillatorsAMillisecondEach) {
  ut_kineMover k;
  setOscillators(k, 0, 0.0004f);
  // Each call steps the phases by 1 ms even when the base stays the same: 2 x 0.0004 = 0.0008.
  k.setBasePos({100, 100});
  k.setBasePos({100, 100});
  EXPECT_FLOAT_EQ(k.phase[0], 0.0008f);
  EXPECT_NEAR(k.getBasePos().x, 100, 1e-4f);
}

TEST(KineMover, SeedingDrawsPhasesAndSpeedsInTheirRanges) {
  ut_kineMover k;
  k.setPatrolSpeed(2);
  k.seedKinePos();
  for (int i = 0; i < ut_kineMover::NUM_OSCILLATORS; ++i) {
    EXPECT_GE(k.phase[i], 0);
    EXPECT_LT(k.phase[i], PI + 0.01f);
    EXPECT_LE(std::fabs(k.speed[i]), 0.0008f);
    // A seeded speed is its own target, so the drift has nothing to do right after seeding.
    EXPECT_EQ(k.speed[i], k.targetSpeed[i]);
  }
}

using KineMoverSprings = MaskFixture;

TEST_F(KineMoverSprings, ASpringMoveLandsOnItsTargetAndDropsItsCurve) {
  ut_kineMover k;
  // With no area the oscillators add nothing, so getPos() is the moving base itself and can be
  // compared with the target exactly.
  k.setPatrolArea({0, 0});
  k.setBasePos({100, 100});
  k.springMoveToPos({400, 250}, 2.0f, 0.9f, -1);
  ASSERT_TRUE(k.isMoving());
  k.step(500);
  EXPECT_GT(k.getPos().x, 100);
  for (int i = 0; i < 2000 && k.isMoving(); ++i) k.step(16);
  EXPECT_FALSE(k.isMoving());
  EXPECT_NEAR(k.getPos().x, 400, 1e-3f);
  EXPECT_NEAR(k.getPos().y, 250, 1e-3f);
}

TEST_F(KineMoverSprings, TheAreaSpringsToItsNewSizeAlongASharedCurve) {
  ut_springFx_speedLimited* curve = G_springFx->addSpringFxSpeedLimited();
  curve->computeSteps(2.0f, 1.0f, 1.0f, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
  ut_kineMover k;
  k.springSetPatrolArea({40, 300}, curve);
  // areaCurve turns null when the area has arrived. The curve may be removed only after that,
  // because the mover reads it until then.
  for (int i = 0; i < 2000 && k.areaCurve; ++i) k.step(16);
  EXPECT_NEAR(k.getPatrolAreaX(), 40, 1e-3f);
  EXPECT_NEAR(k.getPatrolAreaY(), 300, 1e-3f);
  G_springFx->removeSpringFx(curve);  // the caller's curve stays the caller's
}

}  // namespace
}  // namespace qvt::test
