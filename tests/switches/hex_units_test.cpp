// The hexagonal switch of three two-way units: all units move together with the two-way links on
// their own sides, a unit that cannot move blocks the tap, each unit picks its own way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "switches_fixture.h"

namespace qvt::test {
namespace {

using S = go_railSwitch_n6b;

constexpr int THROUGH_PREV[4] = {0, 1, 1, 0};
constexpr int LOOPBACK_PREV[4] = {0, 0, 1, 1};
constexpr int TO_LOOPBACK_PREV[4] = {1, 1, 0, 0};

class HexUnits : public SwitchesFixture {
 protected:
  // The two-way links of every unit: prevSides name the unit's side 0 (adjacent u) or 1
  // (adjacent u + 3); its sides enter rails enters0 and enters1 of the unit.
  static void expectUnitLinks(S* s, int u, const int prevSides[4], int enters0, int enters1) {
    SCOPED_TRACE("unit " + std::to_string(u));
    for (int k = 0; k < 4; ++k) {
      ut_railSpline* r = s->internal[4 * u + k]->rail;
      EXPECT_EQ(r->prev, s->adjacent[u + 3 * prevSides[k]]) << "rail " << k;
      EXPECT_EQ(r->next, s->internal[4 * u + (k ^ 1)]->rail) << "rail " << k;
      EXPECT_TRUE(r->reverseAtEnd);
    }
    EXPECT_EQ(s->adjacent[u]->next, s->internal[4 * u + enters0]->rail);
    EXPECT_EQ(s->adjacent[u + 3]->next, s->internal[4 * u + enters1]->rail);
  }
  static void expectRest(S* s, bool through) {
    for (int u = 0; u < 3; ++u) {
      EXPECT_EQ(s->unitStates[u], through ? S::ST_THROUGH : S::ST_LOOPBACK);
      const int* prev = through ? THROUGH_PREV : LOOPBACK_PREV;
      expectUnitLinks(s, u, prev, 0, through ? 1 : 2);
      for (int k = 0; k < 4; ++k) {
        const vecf2 begin = s->internal[4 * u + k]->shape->spline.cp[0];
        EXPECT_NEAR(dist(begin, s->getSidePosition(u + 3 * prev[k])), 0, 1e-3) << "unit " << u << " rail " << k;
      }
    }
  }
  S* toLoopBack(S* s) {
    EXPECT_TRUE(s->try_baseSwitchToNextState());
    runMove(s);
    expectRest(s, false);
    return s;
  }
};

TEST_F(HexUnits, ThroughToLoopBackIsNeverRefusedAndCarriesEachUnitsBalls) {
  S* s = hexUnits({500, 300});
  expectRest(s, true);
  std::vector<go_ball*> onRail0;
  for (int i = 0; i < 12; ++i) {
    go_ball* b = addBall(s->internal[i]->rail, 0.5f, 0);
    if (i % 4 == 0) onRail0.push_back(b);
  }
  std::vector<vecf2> before;
  for (go_ball* b : onRail0) before.push_back(b->position());
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  for (int u = 0; u < 3; ++u) {
    EXPECT_EQ(s->unitStates[u], S::ST_T_TO_LB);
    // The rails that stay at the sides, the entries of the move.
    expectUnitLinks(s, u, TO_LOOPBACK_PREV, 3, 1);
    // Rail 3 has rail 0's shape: the balls keep their place and stay at the unit's side 0.
    EXPECT_EQ(onRail0[u]->rail, s->internal[4 * u + 3]->rail);
    EXPECT_NEAR(dist(onRail0[u]->position(), before[u]), 0, 1e-3);
  }
  runMove(s);
  expectRest(s, false);
  for (int u = 0; u < 3; ++u) EXPECT_EQ(onRail0[u]->rail->prev, s->adjacent[u]);
  EXPECT_EQ(s->sprite->counter.frame, 0);
}

TEST_F(HexUnits, EachUnitFindsItsOwnWayBackOrBlocksTheTap) {
  // Unit 0 with rail 1 taken goes by target 1, unit 1 with rails 0 and 3 by target 2, unit 2 with
  // rails 1 and 2 by target 3; all end in through.
  S* s = toLoopBack(hexUnits({500, 300}));
  for (int r : {1, 4, 7, 9, 10}) addBall(s->internal[r]->rail, 0.5f, 0);
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  EXPECT_EQ(s->unitStates[0], S::ST_LB_TO_T1);
  EXPECT_EQ(s->unitStates[1], S::ST_LB_TO_T2);
  EXPECT_EQ(s->unitStates[2], S::ST_LB_TO_T3);
  const int prev1[4] = {1, 0, 0, 1}, prev2[4] = {0, 1, 0, 1}, prev3[4] = {1, 0, 1, 0};
  expectUnitLinks(s, 0, prev1, 1, 0);
  expectUnitLinks(s, 1, prev2, 0, 1);
  expectUnitLinks(s, 2, prev3, 1, 0);
  EXPECT_FALSE(s->getIsAtInitialPosOrCompatible());
  runMove(s);
  expectRest(s, true);
  clearBalls();

  // One unit with balls on both rails of one loop blocks the whole tap.
  S* t = toLoopBack(hexUnits({200, 300}));
  addBall(t->internal[8 + 2]->rail, 0.5f, 0);
  addBall(t->internal[8 + 3]->rail, 0.5f, 0);
  EXPECT_FALSE(t->try_baseSwitchToNextState());
  EXPECT_FALSE(t->isSwitching);
  expectRest(t, false);
}

TEST_F(HexUnits, ApproachingBallsAreDecidedUnitByUnit) {
  // In loop-back with every rail free, balls before sides 1 and 3: unit 0's side 1 (side 3) comes
  // first and is let through; the ball at side 1 (unit 1's side 0) is held.
  S* s = toLoopBack(hexUnits({500, 300}));
  go_ball* atSide1 = approach(s, 1);
  go_ball* atSide3 = approach(s, 3);
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  EXPECT_FALSE(balls->isBallDelayed(atSide3));
  EXPECT_TRUE(balls->isBallDelayed(atSide1));
  // Side 3 enters unit 0's rail 2 in loop-back, which the move must keep in place.
  EXPECT_FALSE(s->freeFlags[2]);
  EXPECT_EQ(s->unitStates[0], S::ST_THROUGH);
  runMove(s);
  EXPECT_FALSE(balls->isBallDelayed(atSide1));
}

TEST_F(HexUnits, FastModeSidesAndTables) {
  S* s = hexUnits({0, 0});
  const vecf2 side1 = s->getSidePosition(1);
  EXPECT_NEAR(side1.x, 29.098f, 1e-3);
  EXPECT_NEAR(side1.y, -16.8f, 1e-3);
  EXPECT_NEAR(S::b_r01_a[1].y, -25.2f, 1e-4);
  EXPECT_NEAR(S::b_c00_a[2].x, -9.8935f, 1e-3);
  EXPECT_NEAR(S::b_c00_a[3].y, -10.8652f, 1e-3);
  EXPECT_EQ(s->outlineShape->getNumVertex(), 7);
  s->fastMode = true;
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  runFrames(s, 1);
  EXPECT_FALSE(s->isSwitching);
  expectRest(s, false);
}

}  // namespace
}  // namespace qvt::test
