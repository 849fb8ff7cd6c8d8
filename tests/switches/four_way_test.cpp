// The four-way crossing: every move of its cycle with the links of both internal rails, the
// fallback on the twin and the refusal, reversed rails carrying their balls, timing, sides.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "switches_fixture.h"

namespace qvt::test {
namespace {

using S = go_railSwitch_n4;

// The sides each internal rail joins, by state (lower side first).
constexpr int PAIRS[6][2][2] = {{{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}, {{0, 1}, {2, 3}},
                                {{1, 3}, {0, 2}}, {{1, 2}, {0, 3}}, {{2, 3}, {0, 1}}};
// Free moves that lead from the crossing to each state.
const std::vector<S::go_railSwitch_n4_state> PATH_TO[6] = {
    {}, {S::ST_CORNERS_A}, {S::ST_CORNERS_A, S::ST_CORNERS_B}, {S::ST_CORNERS_A, S::ST_CORNERS_B, S::ST_CROSS_TWIN},
    {S::ST_CORNERS_A_TWIN}, {S::ST_CORNERS_A, S::ST_CORNERS_B_TWIN}};

class FourWay : public SwitchesFixture {
 protected:
  S* inState(int state) {
    S* s = fourWay({500, 300});
    for (S::go_railSwitch_n4_state step : PATH_TO[state]) {
      EXPECT_TRUE(s->try_switchToNextState(step));
      runMove(s);
    }
    EXPECT_EQ(s->state, state);
    return s;
  }
  // Every link and join flag at the switch as the state's pairing gives them.
  static void expectLinks(S* s, int state) {
    const bool cornersB = state == 2 || state == 5;
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE("internal rail " + std::to_string(i));
      const int a = PAIRS[state][i][0], b = PAIRS[state][i][1];
      ut_railSpline* r = s->internal[i]->rail;
      EXPECT_EQ(r->prev, s->adjacent[a]);
      EXPECT_EQ(r->next, s->adjacent[b]);
      for (int side : {a, b}) EXPECT_EQ(side < 2 ? s->adjacent[side]->next : s->adjacent[side]->prev, r);
      EXPECT_EQ(r->reverseAtEnd, a == 0 && b == 1);
      EXPECT_EQ(r->reverseAtBegin, a == 2 && b == 3);
    }
    EXPECT_EQ(s->adjacent[1]->reverseAtEnd, cornersB);
    EXPECT_EQ(s->adjacent[2]->reverseAtBegin, cornersB);
  }
  static void expectRestShape(S* s, int state) {
    for (int i = 0; i < 2; ++i) {
      const sh_spline& c = s->internal[i]->shape->spline;
      EXPECT_NEAR(dist(c.cp[0], s->sidePoints[PAIRS[state][i][0]]), 0, 1e-3) << "rail " << i;
      EXPECT_NEAR(dist(c.cp[3], s->sidePoints[PAIRS[state][i][1]]), 0, 1e-3) << "rail " << i;
    }
  }
};

TEST_F(FourWay, EveryMoveOfTheCycleRelinksAtOnceAndEndsInItsPairing) {
  struct Case {
    int from, to, ms;
  } cases[] = {{0, 1, 220}, {0, 4, 220}, {3, 1, 220}, {3, 4, 220}, {1, 2, 325}, {1, 5, 325},
               {4, 2, 325}, {4, 5, 325}, {2, 0, 220}, {2, 3, 220}, {5, 0, 220}, {5, 3, 220}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    S* s = inState(c.from);
    ASSERT_TRUE(s->try_switchToNextState(static_cast<S::go_railSwitch_n4_state>(c.to)));
    EXPECT_EQ(s->state, c.to);
    expectLinks(s, c.to);
    // Part-way the moving ends are off the sides; the move lasts its table time.
    runFrames(s, (c.ms - 1) / 16);
    EXPECT_NE(s->ramps[0], nullptr);
    runMove(s);
    EXPECT_FALSE(s->isSwitching);
    expectLinks(s, c.to);
    expectRestShape(s, c.to);
  }
}

TEST_F(FourWay, BusySidesPickTheTwinOrRefuse) {
  // A ball near side 0 on rail 0 (0 to 2): the random request of state 4 (sides 0 and 1) falls
  // back on state 1 (sides 2 and 3).
  S* s = fourWay({500, 300});
  addBall(s->internal[0]->rail, 0.2f, 0);
  ASSERT_TRUE(s->try_switchToNextState(S::ST_CORNERS_A_TWIN));
  EXPECT_EQ(s->state, S::ST_CORNERS_A);
  runMove(s);
  clearBalls();

  // Balls on both rails near opposite sides (side 0 and side 3): both twins are blocked.
  S* t = fourWay({200, 300});
  addBall(t->internal[0]->rail, 0.2f, 0);
  addBall(t->internal[1]->rail, 0.7f, 0);
  EXPECT_FALSE(t->try_baseSwitchToNextState());
  EXPECT_EQ(t->state, S::ST_CROSS);
  EXPECT_FALSE(t->isSwitching);
  expectLinks(t, S::ST_CROSS);
}

TEST_F(FourWay, TheTapPicksATwinByTheRandomNumber) {
  for (long seed : {1L, 2L, 3L, 4L}) {
    S* s = fourWay({500, 300});
    srand48(seed);
    const bool odd = lrand48() % 2 == 1;
    srand48(seed);
    ASSERT_TRUE(s->try_baseSwitchToNextState());
    EXPECT_EQ(s->state, odd ? S::ST_CORNERS_A_TWIN : S::ST_CORNERS_A);
    // The sprite shows the marks of the new group.
    EXPECT_EQ(s->sprite->counter.frame, 1);
    runMove(s);
  }
}

TEST_F(FourWay, ReversedRailsCarryTheirBallsAndFastModeIsIgnored) {
  // Move 2 to 3 turns both rails before their ends move; a ball keeps its place and its way.
  S* s = inState(2);
  go_ball* b = addBall(s->internal[0]->rail, 0.5f, 0.05f);
  const vecf2 before = b->position();
  ut_railSpline* rail0 = s->internal[0]->rail;
  const vecf2 ahead = *rail0->shape->getTCoords(0.6f);
  ASSERT_TRUE(s->try_switchToNextState(S::ST_CROSS_TWIN));
  EXPECT_EQ(b->rail, rail0);
  EXPECT_NEAR(b->t, 0.5f, 1e-6);
  EXPECT_NEAR(dist(b->position(), before), 0, 1e-3);
  EXPECT_LT(b->desiredSpeed, 0);
  // Moving towards t = 0 now is moving the same way in space as before.
  EXPECT_NEAR(dist(*rail0->shape->getTCoords(0.4f), ahead), 0, 1e-3);
  runMove(s);

  S* f = fourWay({200, 300});
  f->fastMode = true;
  ASSERT_TRUE(f->try_switchToNextState(S::ST_CORNERS_A));
  runFrames(f, 1);
  EXPECT_TRUE(f->isSwitching);
}

TEST_F(FourWay, SidesOutlineAndFrames) {
  S* s = fourWay({100, 100});
  EXPECT_TRUE(s->getIsAtInitialPosOrCompatible());
  EXPECT_EQ(s->sprite->counter.frame, 2);
  EXPECT_EQ(s->outlineShape->getNumVertex(), 5);
  s->place.setOrient(std::numbers::pi_v<float> / 2);
  s->reInit();
  const vecf2 side0 = s->getSidePosition_atOrig(0);
  EXPECT_NEAR(side0.x, 0, 1e-4);
  EXPECT_NEAR(side0.y, -24, 1e-4);
  // The outline's corners lie between the sides.
  const vecf2 corner = s->outlineShape->getVertex(0) - vecf2(100, 100);
  EXPECT_NEAR(corner.x, -32 * std::numbers::sqrt2_v<float> / 2, 1e-3);
  EXPECT_NEAR(corner.y, 32 * std::numbers::sqrt2_v<float> / 2, 1e-3);
  EXPECT_EQ(s->internal[1]->rail->type, RAIL_TYPE_SWITCH_A);
}

TEST_F(FourWay, ASwitchSetBackFromCornersBDropsItsEndToEndJoins) {
  S* s = inState(5);
  s->reInit();
  expectLinks(s, S::ST_CROSS);
  expectRestShape(s, S::ST_CROSS);
}

}  // namespace
}  // namespace qvt::test
