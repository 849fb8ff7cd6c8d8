// A ball rolls by distance across rail ends, reversed joins and portals.
#include <cmath>

#include "play_fixture.h"
#include "rails/go_railPortal.h"

namespace qvt::test {
namespace {

using BallWalk = PlayFixture;

TEST_F(BallWalk, CrossesARailEndAndAReversedJoinKeepingDistanceAndHeading) {
  struct caseT {
    bool reversed;
  } cases[] = {{false}, {true}};
  for (const caseT& c : cases) {
    ut_railSpline* a = rail({0, 100}, {100, 100});
    // The second rail runs on from x = 100 to 300, or, reversed, is drawn from 300 back to 100.
    ut_railSpline* b = c.reversed ? rail({300, 100}, {100, 100}) : rail({100, 100}, {300, 100});
    a->next = b;
    if (c.reversed) {
      b->next = a;
      a->setReverseAtEnd(true);
    } else {
      b->prev = a;
    }
    go_ball* ball = add(a, 0.5f, 0.1f);
    frames(50);  // 800 ms at 0.1 units per ms: 80 units on from x = 50
    EXPECT_EQ(ball->rail, b) << c.reversed;
    EXPECT_NEAR(ball->dy.getPos().x, 130, 0.5f) << c.reversed;
    EXPECT_NEAR(ball->t, c.reversed ? 0.85f : 0.15f, 0.01f) << c.reversed;
    // On the reversed rail it heads for t = 0: its speeds changed sign, its heading on screen did not.
    EXPECT_EQ(ball->desiredSpeed < 0, c.reversed);
    EXPECT_EQ(ball->currentSpeed < 0, c.reversed);
    EXPECT_EQ(ball->targetSpeed < 0, c.reversed);
    EXPECT_NEAR(ball->dy.getCos(), 1, 1e-3);
    balls->removeAllBalls(false);
    G_goC->doDeleteAtFrameEnd();
  }
}

TEST_F(BallWalk, PassesAPortalToTheFarRailAndShowsItsCopyNearThePortals) {
  ut_railSpline* a = rail({0, 100}, {100, 100});
  ut_railSpline* far = rail({500, 400}, {700, 400});
  join(a, far);
  auto* in = new go_railPortal({100, 100}, 0, a, go_railSwitch::MODE_PLAY);
  auto* out = new go_railPortal({500, 400}, 0, far, go_railSwitch::MODE_PLAY);
  in->setAdjacentRail(a, false);
  out->setAdjacentRail(far, true);
  in->setOtherPortal(out);
  out->setOtherPortal(in);
  a->portalAtEnd = in;
  far->portalAtBegin = out;

  go_ball* ball = add(a, 0.2f, 0.1f);
  EXPECT_EQ(ball->portal, in);  // born on a portal rail: the crossing starts
  EXPECT_TRUE(ball->portalEntering);
  frames(45);  // 72 units: 8 before the portal
  EXPECT_TRUE(ball->portalCopyShown);
  // The copy stands as far out of the other portal as the ball is from this one.
  EXPECT_NEAR(ball->dyPortal.getPos().x, 508, 0.5f);
  frames(10);  // 16 units on: 8 past the far portal
  EXPECT_EQ(ball->rail, far);
  EXPECT_NEAR(ball->dy.getPos().x, 508, 0.5f);
  EXPECT_NEAR(ball->t * far->shape->getLength(), 8, 0.5f);
  EXPECT_GT(ball->desiredSpeed, 0);
  EXPECT_FALSE(ball->portalEntering);
  frames(20);  // beyond the portal's reach: the copy goes
  EXPECT_FALSE(ball->portalCopyShown);
  in->deleteAtFrameEnd();
  out->deleteAtFrameEnd();
}

TEST_F(BallWalk, SpeedEasesThroughZeroAndEndsExactlyOnTheTarget) {
  ut_railSpline* a = rail({0, 100}, {1000, 100});
  go_ball* ball = add(a, 0.5f, 0.01f);
  ball->targetSpeed = -0.01f;
  const float headingBefore = ball->dy.getCos();
  frames(6);  // 0.0016 a frame: still positive
  EXPECT_FALSE(ball->rollReversed);
  frames(2);  // past zero: the picture keeps its heading and rolls backwards
  EXPECT_TRUE(ball->rollReversed);
  EXPECT_NEAR(ball->dy.getCos(), headingBefore, 1e-4);
  frames(20);
  EXPECT_FLOAT_EQ(ball->currentSpeed, -0.01f);
}

}  // namespace
}  // namespace qvt::test
