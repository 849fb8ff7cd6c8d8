// The hexagonal rotating switch: default and twin moves from each rest state with the links of
// every internal rail, the twin's end in the rest layout, busy sides and approaching balls, tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "switches_fixture.h"

namespace qvt::test {
namespace {

using S = go_railSwitch_n6a;

// The internal rail each adjacent rail enters, by state.
constexpr int ENTRIES[6][6] = {{0, 2, 3, 1, 4, 5}, {2, 4, 5, 3, 0, 1}, {5, 2, 0, 1, 3, 4},
                               {1, 4, 2, 3, 5, 0}, {2, 3, 4, 0, 1, 5}, {4, 5, 0, 2, 3, 1}};

class HexRotating : public SwitchesFixture {
 protected:
  static void expectLinks(S* s, int state) {
    for (int j = 0; j < 6; ++j) {
      ut_railSpline* r = s->internal[ENTRIES[state][j]]->rail;
      EXPECT_EQ(s->adjacent[j]->next, r) << "adjacent " << j;
      EXPECT_EQ(r->prev, s->adjacent[j]) << "adjacent " << j;
    }
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(s->internal[i]->rail->next, s->internal[i ^ 1]->rail) << "internal " << i;
      EXPECT_TRUE(s->internal[i]->rail->reverseAtEnd);
    }
  }
  // At rest every internal rail begins at the side whose adjacent rail enters it, and the straight
  // lane (rails 0 and 1, 2 and 3, or 4 and 5) runs through the centre.
  static void expectRestLayout(S* s, int state) {
    for (int j = 0; j < 6; ++j) {
      const vecf2 begin = s->internal[ENTRIES[state][j]]->shape->spline.cp[0];
      EXPECT_NEAR(dist(begin, s->getSidePosition(j)), 0, 0.05f) << "side " << j;
    }
    const int straightLane = state / 2;
    for (int half = 0; half < 2; ++half) {
      EXPECT_NEAR(dist(s->internal[2 * straightLane + half]->shape->spline.cp[3], s->place.getPos()), 0, 0.05f);
    }
  }
};

TEST_F(HexRotating, DefaultAndTwinMovesFromEachRestState) {
  struct Case {
    int from;
    std::vector<int> busySides;  // sides with a ball on the internal rail that begins there
    int target, rest;
  } cases[] = {
      {0, {}, 2, 2}, {2, {}, 4, 4}, {4, {}, 0, 0},     // the even sides are free
      {0, {0}, 3, 2}, {2, {2}, 5, 4}, {4, {4}, 1, 0},  // one of them is busy: the twin
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.target));
    S* s = hexRotating({500, 300});
    while (s->state != c.from) {
      ASSERT_TRUE(s->try_baseSwitchToNextState());
      runMove(s);
    }
    for (int side : c.busySides) addBall(s->internal[ENTRIES[c.from][side]]->rail, 0.3f, 0);
    ASSERT_TRUE(s->try_baseSwitchToNextState());
    EXPECT_EQ(s->state, c.target);
    expectLinks(s, c.target);
    runFrames(s, 8);
    EXPECT_NE(s->ramps[0], nullptr);
    runMove(s);
    EXPECT_EQ(s->state, c.rest);
    EXPECT_EQ(s->getIsAtInitialPosOrCompatible(), c.rest == 0);
    expectLinks(s, c.rest);
    expectRestLayout(s, c.rest);
    clearBalls();
  }
}

TEST_F(HexRotating, TheStraightLaneTurnsRoundWithTheMarks) {
  S* s = hexRotating({500, 300});
  EXPECT_EQ(s->sprite->counter.frame, 1);
  for (int frame : {2, 0, 1}) {
    ASSERT_TRUE(s->try_baseSwitchToNextState());
    EXPECT_EQ(s->sprite->counter.frame, frame);
    runMove(s);
    s->updateNextStepMarksBmp();
    EXPECT_EQ(s->sprite->counter.frame, frame);
  }
  EXPECT_EQ(s->state, S::ST_0);
}

TEST_F(HexRotating, BusySidesAndApproachingBalls) {
  // Balls at sides 0 and 3 (both halves of the straight lane): neither move is free.
  S* s = hexRotating({500, 300});
  addBall(s->internal[0]->rail, 0.3f, 0);
  addBall(s->internal[1]->rail, 0.3f, 0);
  EXPECT_FALSE(s->try_baseSwitchToNextState());
  EXPECT_EQ(s->state, S::ST_0);
  expectLinks(s, 0);
  clearBalls();

  // One ball approaching side 4 and nothing else: side 4 is marked, the ball goes on, the twin.
  S* t = hexRotating({200, 300});
  go_ball* alone = approach(t, 4);
  ASSERT_TRUE(t->try_baseSwitchToNextState());
  EXPECT_FALSE(balls->isBallDelayed(alone));
  EXPECT_EQ(t->state, S::ST_TWIN_TO_2);
  runMove(t);
  clearBalls();

  // Balls approaching sides 1 and 2: the first is let through, the second held; the even sides
  // stay free, so the default move.
  S* u = hexRotating({800, 300});
  go_ball* first = approach(u, 1);
  go_ball* second = approach(u, 2);
  ASSERT_TRUE(u->try_baseSwitchToNextState());
  EXPECT_FALSE(balls->isBallDelayed(first));
  EXPECT_TRUE(balls->isBallDelayed(second));
  EXPECT_EQ(u->state, S::ST_2);
  runMove(u);
  EXPECT_FALSE(balls->isBallDelayed(second));
}

TEST_F(HexRotating, TheDefaultMoveKeepsTheBallsOfTheSwappedLane) {
  // From 0 the straight halves start on each other's places: a ball on the half at side 3 (an
  // odd side, so the default move) trades logical rails with the other half and stays put.
  S* s = hexRotating({500, 300});
  go_ball* b = addBall(s->internal[1]->rail, 0.4f, 0);
  const vecf2 before = b->position();
  gu_railSpline* other = s->internal[0];
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  EXPECT_EQ(s->state, S::ST_2);
  EXPECT_EQ(s->internal[1], other);
  EXPECT_EQ(b->rail, other->rail);
  EXPECT_NEAR(dist(b->position(), before), 0, 1e-3);
}

TEST_F(HexRotating, FastModeTablesAndOutline) {
  S* s = hexRotating({500, 300});
  s->fastMode = true;
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  runFrames(s, 1);
  EXPECT_FALSE(s->isSwitching);
  EXPECT_EQ(s->outlineShape->getNumVertex(), 7);

  EXPECT_NEAR(S::ba_c1_01[0].x, 29.0985f, 1e-3);
  EXPECT_NEAR(S::ba_c1_01[0].y, -16.8f, 1e-3);
  EXPECT_NEAR(S::ba_r0_03[1].y, -22.4f, 1e-3);
  EXPECT_NEAR(S::mv_cc0_c01_c12[0][2].x, 8.4265f, 1e-3);
  EXPECT_NEAR(S::mv_cc0_c01_c12[0][2].y, 52.6049f, 1e-3);
  // Scaling again starts from the design values.
  S::SC_init_fillControlPoints();
  EXPECT_NEAR(S::ba_r0_03[1].y, -22.4f, 1e-3);
}

}  // namespace
}  // namespace qvt::test
