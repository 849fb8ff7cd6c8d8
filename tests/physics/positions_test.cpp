// Position holders: the lazily refreshed orientation, a holder that follows another one, and one
// that reads a physics body.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>

#include "framework/dy_base.h"
#include "framework/dy_controller.h"
#include "framework/dy_displaced.h"
#include "framework/dy_dynamic.h"

namespace {

TEST(Positions, OrientationFromAngleOrFromSineAndCosine) {
  qvt::dy_base h;
  h.setOrient(4.0f);
  EXPECT_TRUE(h.stale);
  EXPECT_NEAR(h.getOrient(), 4.0f - 2.0f * float(M_PI), 1e-5f);
  EXPECT_FALSE(h.stale);
  EXPECT_NEAR(h.getSin(), std::sin(4.0f), 1e-6f);
  EXPECT_NEAR(h.getCos(), std::cos(4.0f), 1e-6f);

  h.setOrient(0.6f, 0.8f);
  EXPECT_NEAR(h.getOrient_deg(), 36.87f, 0.01f);
  EXPECT_FLOAT_EQ(h.orientation, 4.0f);  // the stored angle is left as it was
}

TEST(Positions, DisplacedHolderFollowsItsParent) {
  qvt::dy_base parent;
  parent.setPos(100, 50);
  qvt::dy_displaced d;
  d.parent = &parent;
  d.offset = {10, -5};
  d.setPos(900, 900);  // stored, never read
  EXPECT_EQ(d.getPos(), qvt::vecf2(110, 45));
  parent.setPos(200, 60);
  EXPECT_FLOAT_EQ(d.getX(), 210);
  EXPECT_FLOAT_EQ(d.getY(), 55);
  EXPECT_EQ(d.getPos(), qvt::vecf2(210, 55));
}

TEST(Positions, DynamicHolderReadsItsBodyInGameUnits) {
  qvt::dy_controller world;
  b2BodyDef bd;
  bd.type = b2_dynamicBody;
  bd.position = {2.5f, -1.0f};
  bd.angle = 7.0f;  // not wrapped
  qvt::dy_dynamic h;
  h.body = world.CreateBody(&bd);

  EXPECT_FLOAT_EQ(h.getX(), 100);
  EXPECT_FLOAT_EQ(h.getY(), -40);
  EXPECT_EQ(h.getPos(), qvt::vecf2(100, -40));
  EXPECT_EQ(h.getPos_constFn(), qvt::vecf2(100, -40));
  EXPECT_EQ(h.getPos_physics(), qvt::vecf2(2.5f, -1.0f));
  EXPECT_FLOAT_EQ(h.getOrient(), 7.0f);
  EXPECT_FLOAT_EQ(h.getSin(), std::sin(7.0f));

  h.setPos(1, 1);  // the holder's own fields only
  EXPECT_FLOAT_EQ(h.getX(), 100);

  h.forcePos({400, 80});
  EXPECT_FLOAT_EQ(h.body->GetPosition().x, 10);
  EXPECT_FLOAT_EQ(h.body->GetPosition().y, 2);
  EXPECT_FLOAT_EQ(h.getOrient(), 0.0f);  // the angle is reset too
  h.forceAngle(1.25f);
  EXPECT_FLOAT_EQ(h.getOrient_deg(), 1.25f * 57.295776f);
  EXPECT_FLOAT_EQ(h.getX(), 400);
}

}  // namespace
