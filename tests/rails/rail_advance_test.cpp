// Advancing along rails and across their ends, the join flags, turning rails with balls on them.
#include <gtest/gtest.h>

#include <cmath>

#include "rails/gu_railSplineController.h"
#include "rails_fixture.h"

namespace qvt::test {
namespace {

class RailAdvance : public RailsFixture {};

// Two straight rails of length 100 along x: A from (0, 0) to (100, 0), B beyond it, joined by the
// kind of join of each case.
TEST_F(RailAdvance, CrossingAnEndFollowsTheLinkAndTheJoinKind) {
  struct Case {
    const char* name;
    bool bReversed;   // B runs from (200, 0) back to (100, 0): an end-to-end join
    float t0, dist;   // on A
    bool onB;
    float t;          // expected parameter on the resulting rail
    bool flipped;
  } cases[] = {
      {"stays inside", false, 0.5f, 20, false, 0.7f, false},
      {"ends exactly at the end", false, 0.9f, 10, false, 1.0f, false},
      {"crosses end to begin", false, 0.9f, 30, true, 0.2f, false},
      {"tiny overshoot lands on the begin", false, 0.9f, 10.0005f, true, 0.0f, false},
      {"crosses end to end", true, 0.9f, 30, true, 0.8f, true},
      {"tiny overshoot lands on the far end", true, 0.9f, 10.0005f, true, 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gu_railSpline* a = rail({0, 0}, {100, 0});
    gu_railSpline* b = c.bReversed ? rail({200, 0}, {100, 0}) : rail({100, 0}, {200, 0});
    a->rail->next = b->rail;
    if (c.bReversed) {
      b->rail->next = a->rail;
      a->rail->setReverseAtEnd(true);
    } else {
      b->rail->prev = a->rail;
    }
    vecf2 pos;
    float t = -1;
    bool flipped = false;
    ut_railSpline* r = a->rail->advanceDist(pos, t, flipped, c.dist, c.t0);
    EXPECT_EQ(r, c.onB ? b->rail : a->rail);
    EXPECT_NEAR(t, c.t, 1e-3);
    EXPECT_EQ(flipped, c.flipped);
  }
}

TEST_F(RailAdvance, BackwardsAcrossABeginToBeginJoinAndAFreeEnd) {
  gu_railSpline* a = rail({100, 0}, {200, 0});
  gu_railSpline* b = rail({100, 0}, {0, 0});
  a->rail->prev = b->rail;
  b->rail->prev = a->rail;
  a->rail->setReverseAtBegin(true);
  EXPECT_TRUE(b->rail->reverseAtBegin);
  vecf2 pos;
  float t;
  bool flipped;
  EXPECT_EQ(a->rail->advanceDist(pos, t, flipped, -30, 0.1f), b->rail);
  EXPECT_NEAR(t, 0.2f, 1e-3);
  EXPECT_TRUE(flipped);
  // A free end stops the position on the end point.
  EXPECT_EQ(a->rail->advanceDist(pos, t, flipped, 50, 0.9f), a->rail);
  EXPECT_FLOAT_EQ(t, 1.0f);
  EXPECT_NEAR(pos.x, 200, 1e-3);

  a->rail->setReverseAtBegin(false);
  EXPECT_FALSE(b->rail->reverseAtBegin);
}

TEST_F(RailAdvance, TurningARailTurnsItsBallsInPlace) {
  gu_railSpline* a = rail({0, 0}, {100, 0});
  go_ball* ball = addBall(a->rail, 0.25f, 0.1f);
  const vecf2 before = railPoint(ball);
  a->rail->switchDirection();
  EXPECT_FLOAT_EQ(ball->t, 0.75f);
  EXPECT_LT(ball->desiredSpeed, 0);
  EXPECT_NEAR(railPoint(ball).x, before.x, 1e-3);
}

TEST_F(RailAdvance, RegistryKeepsOrderAndRemovesByValue) {
  gu_railSpline* a = rail({0, 0}, {1, 0});
  gu_railSpline* b = rail({0, 0}, {1, 0});
  ASSERT_EQ(G_railSplineC->rails.size(), 2u);
  EXPECT_EQ(G_railSplineC->rails.front(), a);
  EXPECT_EQ(G_railSplineC->getRandomRailSwitch(), nullptr);
  go_railSwitch* s = twoWay({500, 300});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(G_railSplineC->getRandomRailSwitch(), s);
  // The switch's four internal rails and its two adjacent rails joined the registry.
  EXPECT_EQ(G_railSplineC->rails.size(), 8u);
  rails.erase(rails.begin() + 1);
  delete b;
  EXPECT_EQ(G_railSplineC->rails.size(), 7u);
  EXPECT_EQ(G_railSplineC->rails.front(), a);
}

}  // namespace
}  // namespace qvt::test
