// All four kinds: a token that enters by any side leaves by the side the state pairs it with,
// following only the rails' links; and the base's refusals (locked, moving) hold for every kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "render/dr_offsetPoly.h"
#include "switches_fixture.h"

namespace qvt::test {
namespace {

class Routes : public SwitchesFixture {
 protected:
  // Sends a token in by every side in turn and checks the side it leaves by.
  void expectRoutes(go_railSwitch* s, const std::vector<int>& exitOfSide) {
    for (int side = 0; side < s->nAdjacent; ++side) {
      SCOPED_TRACE("enters by side " + std::to_string(side));
      go_ball* b = approach(s, side);
      EXPECT_EQ(rideThrough(s, b), exitOfSide[side]);
      EXPECT_TRUE(leaving(s, b));
      clearBalls();
    }
  }
};

TEST_F(Routes, FourWayCrossingRoutesByItsPairings) {
  using S = go_railSwitch_n4;
  struct Case {
    std::vector<S::go_railSwitch_n4_state> steps;
    std::vector<int> exits;
  } cases[] = {
      {{}, {2, 3, 0, 1}},                                                  // crossing
      {{S::ST_CORNERS_A}, {3, 2, 1, 0}},                                   // corners A
      {{S::ST_CORNERS_A, S::ST_CORNERS_B}, {1, 0, 3, 2}},                  // corners B, with its joins
      {{S::ST_CORNERS_A, S::ST_CORNERS_B_TWIN}, {1, 0, 3, 2}},             // its twin
      {{S::ST_CORNERS_A, S::ST_CORNERS_B, S::ST_CROSS_TWIN}, {2, 3, 0, 1}},  // the crossing's twin
  };
  for (const Case& c : cases) {
    S* s = fourWay({500, 300});
    for (S::go_railSwitch_n4_state step : c.steps) {
      ASSERT_TRUE(s->try_switchToNextState(step));
      runMove(s);
    }
    SCOPED_TRACE("state " + std::to_string(s->state));
    expectRoutes(s, c.exits);
  }
}

TEST_F(Routes, ThreeWayLoopTurnsItsSideBackAndJoinsTheOtherTwo) {
  go_railSwitch_n3* s = threeWay({500, 300});
  // By state: the loop side sends tokens back, the other two sides lead into each other.
  const std::vector<int> exits[6] = {{0, 2, 1}, {0, 2, 1}, {2, 1, 0}, {2, 1, 0}, {1, 0, 2}, {1, 0, 2}};
  for (int tap = 0; tap < 6; ++tap) {
    SCOPED_TRACE("state " + std::to_string(s->state));
    expectRoutes(s, exits[s->state]);
    ASSERT_TRUE(s->try_baseSwitchToNextState());
    runMove(s);
  }
  // The twin and the partial move route like the default.
  addBall(s->internal[2]->rail, 0.5f, 0);
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  EXPECT_EQ(s->state, 2);
  runMove(s);
  clearBalls();
  expectRoutes(s, exits[2]);
  addBall(s->internal[0]->rail, 0.5f, 0);  // quadrant B, the loop's side: partial
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  EXPECT_TRUE(s->partialSwap);
  runMove(s);
  clearBalls();
  expectRoutes(s, exits[s->state]);
}

TEST_F(Routes, HexagonalRotatingRoutesByItsLanes) {
  go_railSwitch_n6a* s = hexRotating({500, 300});
  const std::vector<int> byRest[3] = {{3, 2, 1, 0, 5, 4}, {5, 4, 3, 2, 1, 0}, {1, 0, 5, 4, 3, 2}};
  for (int tap = 0; tap < 3; ++tap) {
    SCOPED_TRACE("state " + std::to_string(s->state));
    expectRoutes(s, byRest[s->state / 2]);
    ASSERT_TRUE(s->try_baseSwitchToNextState());
    runMove(s);
  }
  // After a twin move the layout is the rest state's.
  addBall(s->internal[0]->rail, 0.3f, 0);
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  runMove(s);
  clearBalls();
  EXPECT_EQ(s->state, go_railSwitch_n6a::ST_2);
  expectRoutes(s, byRest[1]);
}

TEST_F(Routes, HexagonalUnitsCrossOrTurnBack) {
  go_railSwitch_n6b* s = hexUnits({500, 300});
  expectRoutes(s, {3, 4, 5, 0, 1, 2});
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  runMove(s);
  expectRoutes(s, {0, 1, 2, 3, 4, 5});
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  runMove(s);
  expectRoutes(s, {3, 4, 5, 0, 1, 2});
}

TEST_F(Routes, LockedAndMovingSwitchesRefuseForEveryKind) {
  const std::vector<std::pair<std::string, std::function<go_railSwitch*()>>> kinds = {
      {"four-way", [this] { return fourWay({500, 300}); }},
      {"three-way", [this] { return threeWay({500, 300}); }},
      {"hexagonal rotating", [this] { return hexRotating({500, 300}); }},
      {"hexagonal units", [this] { return hexUnits({500, 300}); }},
  };
  for (const auto& [name, make] : kinds) {
    SCOPED_TRACE(name);
    go_railSwitch* s = make();
    auto* locker = new go_switchLocker(s, 30000, 0, {0, 0}, 0);
    objects.push_back(locker);
    s->prelockSwitchByAttack(locker);
    s->lockSwitchByAttack();
    EXPECT_EQ(s->internal[0]->drawing->color, gu_railSpline::RAILCOLOR_INTERNAL_LOCKED);
    s->simulateMouseClick();
    EXPECT_FALSE(s->isSwitching);
    EXPECT_EQ(locker->clicksWhileLocked, 1);
    EXPECT_TRUE(s->getIsAtInitialPosOrCompatible());
    s->unlockSwitchByAttack(false);

    // Taps during a move are remembered once and replayed when it ends.
    s->simulateMouseClick();
    ASSERT_TRUE(s->isSwitching);
    s->simulateMouseClick();
    s->simulateMouseClick();
    EXPECT_TRUE(s->clickedWhileSwitching);
    for (int i = 0; i < 100 && s->clickedWhileSwitching; ++i) s->prePaint();
    EXPECT_TRUE(s->isSwitching);
    runMove(s);
    EXPECT_FALSE(s->isSwitching);
    s->deleteAtFrameEnd();
    std::erase(objects, s);
    G_goC->doDeleteAtFrameEnd();
  }
}

}  // namespace
}  // namespace qvt::test
