// The three-way loop switch: the six states of its cycle with the links of every internal rail
// end, the choice between the default move, its twin and the partial move, the ramp tables and the
// exact-angle tables, fast mode.
#include <gtest/gtest.h>

#include <algorithm>

#include <numbers>
#include <string>
#include <vector>

#include "switches_fixture.h"

namespace qvt::test {
namespace {

using S = go_railSwitch_n3;

// Links of each target: the internal rail adjacent rails 0 to 2 enter, and the adjacent rail each
// internal rail's prev leads to; one entry differs for a move from a given state.
struct Links {
  int enters[3];
  int prev[4];
  int exceptSide, exceptRail, exceptFrom;
};
constexpr Links LINKS[6] = {
    {{0, 3, 2}, {0, 0, 2, 1}, 0, 1, 3}, {{2, 1, 0}, {2, 1, 0, 0}, 0, 3, 2}, {{2, 0, 3}, {1, 1, 0, 2}, 1, 1, 5},
    {{0, 2, 1}, {0, 2, 1, 1}, 1, 3, 4}, {{3, 2, 1}, {2, 2, 1, 0}, 2, 0, 3}, {{1, 0, 3}, {1, 0, 2, 2}, 2, 2, 2},
};

class ThreeWay : public SwitchesFixture {
 protected:
  static void expectLinks(S* s, int target, int from) {
    const Links& l = LINKS[target];
    for (int side = 0; side < 3; ++side) {
      const int rail = side == l.exceptSide && from == l.exceptFrom ? l.exceptRail : l.enters[side];
      EXPECT_EQ(s->adjacent[side]->next, s->internal[rail]->rail) << "adjacent " << side;
    }
    for (int i = 0; i < 4; ++i) {
      ut_railSpline* r = s->internal[i]->rail;
      EXPECT_EQ(r->prev, s->adjacent[l.prev[i]]) << "internal " << i;
      // The partner pairs never change.
      EXPECT_EQ(r->next, s->internal[i ^ 1]->rail) << "internal " << i;
      EXPECT_TRUE(r->reverseAtEnd);
      // The rail's curve is the one of the internal rail that holds it.
      EXPECT_EQ(r->shape, &s->internal[i]->shape->spline);
    }
  }
  // Rest layout of a state: internal rail r lies on b_cp rail r XOR 2P of the loop side, so it
  // begins at the side its prev leads to.
  static void expectRestLayout(S* s, int state) {
    for (int r = 0; r < 4; ++r) {
      const sh_spline& c = s->internal[r]->shape->spline;
      for (int k = 0; k < S::CP; ++k) {
        const vecf2 want = s->toWorld(S::b_cp[state / 2][r ^ (2 * (state % 2))][k]);
        EXPECT_NEAR(dist(c.cp[k], want), 0, 0.25f) << "rail " << r << " point " << k;
      }
      EXPECT_NEAR(dist(c.cp[0], s->getSidePosition(LINKS[state].prev[r])), 0, 0.25f) << "rail " << r;
    }
  }
};

TEST_F(ThreeWay, TheCycleVisitsAllSixStatesWithTheirLinks) {
  S* s = threeWay({500, 300});
  EXPECT_EQ(s->sprite->counter.frame, 1);
  EXPECT_TRUE(s->getIsAtInitialPosOrCompatible());
  expectLinks(s, 0, -1);
  // After each tap the marks show where the loop goes next: 2 after the loop reached side 2,
  // 0 after side 1, 1 after side 0.
  const int order[6] = {3, 4, 1, 2, 5, 0};
  const int frames[6] = {0, 2, 1, 0, 2, 1};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("tap " + std::to_string(i));
    const int from = s->state;
    ASSERT_TRUE(s->try_baseSwitchToNextState());
    EXPECT_EQ(s->state, order[i]);
    EXPECT_FALSE(s->partialSwap);
    EXPECT_EQ(s->sprite->counter.frame, frames[i]);
    expectLinks(s, order[i], from);
    runFrames(s, 5);
    EXPECT_NE(s->ramps[0], nullptr);
    runMove(s);
    EXPECT_FALSE(s->isSwitching);
    expectLinks(s, order[i], from);
    expectRestLayout(s, order[i]);
    EXPECT_EQ(s->sprite->counter.frame, frames[i]);
  }
  EXPECT_TRUE(s->getIsAtInitialPosOrCompatible());
}

TEST_F(ThreeWay, QuadrantsChooseTheDefaultTheTwinOrThePartialMove) {
  struct Case {
    const char* name;
    std::vector<int> onRails;      // internal rails with a ball
    std::vector<float> toSide[3];  // distances before the switch of balls heading in, per side
    bool refused;
    int target;
    bool partial;
    std::vector<int> heldSides;
  } cases[] = {
      {"nothing near", {}, {}, false, 3, false, {}},
      {"C busy: the default move", {3}, {}, false, 3, false, {}},
      {"D busy: the twin", {2}, {}, false, 2, false, {}},
      {"A busy: the partial move", {0}, {}, false, 3, true, {}},
      {"A and D busy: refused", {0, 2}, {}, true, 0, false, {}},
      {"two balls before side 0", {}, {{20, 40}, {}, {}}, false, 3, true, {}},
      {"balls before sides 0 and 2", {}, {{20}, {}, {30}}, false, 3, true, {2}},
      {"a ball 80 units before side 1", {}, {{}, {80}, {}}, false, 3, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S* s = threeWay({500, 300});
    for (int r : c.onRails) addBall(s->internal[r]->rail, 0.5f, 0);
    std::vector<std::pair<int, go_ball*>> coming;
    for (int side = 0; side < 3; ++side) {
      for (float d : c.toSide[side]) {
        ut_railSpline* a = s->adjacent[side];
        coming.push_back({side, addBall(a, 1 - d / a->shape->getLength(), 0.1f)});
      }
    }
    const bool moved = s->try_baseSwitchToNextState();
    EXPECT_EQ(moved, !c.refused);
    if (moved) {
      EXPECT_EQ(s->state, c.target);
      EXPECT_EQ(s->partialSwap, c.partial);
      for (auto& [side, b] : coming) {
        const bool shouldHold = std::find(c.heldSides.begin(), c.heldSides.end(), side) != c.heldSides.end();
        EXPECT_EQ(balls->isBallDelayed(b), shouldHold) << "side " << side;
      }
      runMove(s);
      expectRestLayout(s, c.target);
    } else {
      EXPECT_EQ(s->state, 0);
      expectLinks(s, 0, -1);
    }
    for (auto& [side, b] : coming) EXPECT_FALSE(balls->isBallDelayed(b));
    clearBalls();
  }
}

TEST_F(ThreeWay, BallsStayPutWhenTheMoveBegins) {
  // Default and partial moves from state 0: every ball on an internal rail keeps its place at the
  // tap, although the logical rails trade curves.
  for (bool partial : {false, true}) {
    SCOPED_TRACE(partial ? "partial" : "default");
    S* s = threeWay({500, 300});
    ut_railSpline* rail0 = s->internal[0]->rail;
    go_ball* b = addBall(partial ? rail0 : s->internal[3]->rail, 0.3f, 0);
    const vecf2 before = b->position();
    ASSERT_TRUE(s->try_baseSwitchToNextState());
    EXPECT_EQ(s->partialSwap, partial);
    EXPECT_NEAR(dist(b->position(), before), 0, 0.25f);
    // With the partial move internal rail 0 keeps its logical rail and its end stays at side 0.
    if (partial) EXPECT_EQ(s->internal[0]->rail, rail0);
    runMove(s);
    EXPECT_NEAR(dist(s->internal[0]->shape->spline.cp[0], s->getSidePosition(0)), 0, 0.25f);
    clearBalls();
  }
}

TEST_F(ThreeWay, TablesFromTheirWrittenThirds) {
  auto expectPoint = [](const vecf2& p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-3);
    EXPECT_NEAR(p.y, y, 1e-3);
  };
  expectPoint(S::r_lp1_01__lp2_23[2][2][2], -12.8256f, -13.5632f);
  expectPoint(S::r_lp0_01__lp2_01[1][0][3], 0.0237f, 39.3744f);
  expectPoint(S::r_lp2_01__lp1_01_180[3][4][4], 5.0591f, 2.8054f);
  expectPoint(S::r_lp0_01__lp2_23_ap[0][0][1], -34.2222f, -19.8889f);
  expectPoint(S::b_cp[1][0][0], 20.8346f, 11.9134f);
  // Filling them again gives the same values.
  const vecf2 before = S::r_lp2_01__lp1_23_ap[1][3][2];
  S::SC_init_fillControlPoints();
  EXPECT_EQ(S::r_lp2_01__lp1_23_ap[1][3][2], before);
}

TEST_F(ThreeWay, ExactAnglesUseTheirTablesAndMatchTheTurnedOnes) {
  // A switch at exactly 0 (or 180) degrees and one a hair off move their rails the same way.
  for (float angle : {0.0f, std::numbers::pi_v<float>}) {
    SCOPED_TRACE(angle);
    S* exact = threeWay({300, 300});
    S* turned = threeWay({700, 300});
    for (S* s : {exact, turned}) {
      s->place.setOrient(s == exact ? angle : angle + 1e-4f);
      s->reInit();
    }
    ASSERT_TRUE(exact->place.getCos() == 1.0f || exact->place.getCos() == -1.0f);
    ASSERT_TRUE(exact->try_baseSwitchToNextState());
    ASSERT_TRUE(turned->try_baseSwitchToNextState());
    for (int frame = 0; frame < 30; ++frame) {
      for (int r = 0; r < 4; ++r) {
        for (int k = 0; k < S::CP; ++k) {
          const vecf2 a = exact->internal[r]->shape->spline.cp[k] - vecf2(300, 300);
          const vecf2 b = turned->internal[r]->shape->spline.cp[k] - vecf2(700, 300);
          ASSERT_NEAR(dist(a, b), 0, 0.02f) << "frame " << frame << " rail " << r << " point " << k;
        }
      }
      exact->prePaint();
      turned->prePaint();
    }
  }
}

TEST_F(ThreeWay, FastModeEndsTheMoveInTheNextFrame) {
  S* s = threeWay({500, 300});
  s->fastMode = true;
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  runFrames(s, 1);
  EXPECT_FALSE(s->isSwitching);
  expectRestLayout(s, 3);
}

}  // namespace
}  // namespace qvt::test
