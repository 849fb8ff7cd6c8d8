// Swipe areas: a flick glides on and stops, a two-finger pinch zooms, the picture returns into
// its limits without overshooting, and vertical snap positions.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/dy_base.h"
#include "framework/ut_swipper.h"
#include "gui_fixture.h"

namespace qvt::test {

class GuiSwipe : public HeadlessGui {
 protected:
  void SetUp() override {
    HeadlessGui::SetUp();
    swipper = std::make_unique<ut_swipper>(&target, vecf2(-10000, -10000), vecf2(10000, 10000));
    scene()->onFrame = [this] {
      swipper->step();
      trail.push_back(target.getPos());
    };
    frames(1);  // a drag starts only after a step without touches
  }
  dy_base target;
  std::unique_ptr<ut_swipper> swipper;
  std::vector<vecf2> trail;
};

TEST_F(GuiSwipe, AFlickGlidesOnLosingSpeedAndStops) {
  vecf2 finger{300, 300};
  down(finger);
  frames(1);
  for (int i = 0; i < 5; ++i) {
    finger.x += 20;
    move(finger);
    frames(1);
  }
  EXPECT_EQ(swipper->state, ut_swipper::STATE_DRAGGING);
  // The picture follows the finger.
  EXPECT_NEAR(target.getX(), 100, 6);
  up(finger);
  trail.clear();
  frames(120);
  ASSERT_GT(trail.size(), 10u);
  // Still moving right after the release, by less and less, then at rest.
  EXPECT_GT(trail[1].x - trail[0].x, 10.f);
  for (size_t i = 2; i < 10; ++i) EXPECT_LE(trail[i].x - trail[i - 1].x, trail[i - 1].x - trail[i - 2].x + 1e-3f);
  EXPECT_EQ(swipper->velocity, vecf2(0, 0));
  EXPECT_FLOAT_EQ(trail.back().x, trail[trail.size() - 2].x);
  EXPECT_GT(trail.back().x, 150.f);
  EXPECT_EQ(swipper->state, ut_swipper::STATE_IDLE);
}

TEST_F(GuiSwipe, TwoFingersPinchTheZoom) {
  swipper->setZoomLimits(1, 0.5f, 2);
  down({400, 300}, 0);
  down({600, 300}, 1);
  frames(2);
  EXPECT_EQ(swipper->state, ut_swipper::STATE_PINCHING);
  for (int i = 1; i <= 5; ++i) {
    move({400 - 10.f * i, 300}, 0);
    move({600 + 10.f * i, 300}, 1);
    frames(1);
  }
  // 100 units further apart: 0.2 more zoom (within a pixel's rounding).
  EXPECT_NEAR(swipper->zoom, 1.2f, 0.01f);
  EXPECT_EQ(target.getPos(), vecf2(0, 0));  // a pinch does not move the picture
  // Lifting one finger ends the pinch and does not start a drag.
  up({650, 300}, 1);
  frames(2);
  EXPECT_EQ(swipper->state, ut_swipper::STATE_IDLE);
  move({300, 300}, 0);
  frames(2);
  EXPECT_EQ(swipper->state, ut_swipper::STATE_IDLE);
  up({300, 300}, 0);
  frames(1);
  // Zooming stops at its limit.
  down({500, 300}, 0);
  down({520, 300}, 1);
  frames(2);
  move({1000, 300}, 1);
  frames(2);
  EXPECT_FLOAT_EQ(swipper->zoom, 2);
}

TEST_F(GuiSwipe, OutsideTheDeviceAreaNothingStarts) {
  swipper->disableSwipping();
  down({300, 300});
  frames(1);
  move({400, 300});
  frames(2);
  EXPECT_EQ(swipper->state, ut_swipper::STATE_IDLE);
  EXPECT_EQ(target.getPos(), vecf2(0, 0));
}

using GuiSwipeLimits = GuiFixture;

TEST_F(GuiSwipeLimits, PictureSlidesBackInsideWithoutOvershoot) {
  dy_base target;
  ut_swipper s(&target, {-2000, -1000}, {0, 0});
  frames(10);  // past the first instant return
  const float lowerX = G_drC->viewMaxX - 2000, upperY = G_drC->viewMinY;
  s.position = {lowerX - 300, upperY + 200};
  float lastDx = 1e9f;
  for (int i = 0; i < 300; ++i) {
    s.step();
    frame(16);
    const float dx = lowerX - s.position.x;
    EXPECT_GE(dx, 0.f);  // never beyond the limit
    EXPECT_LE(dx, lastDx);
    lastDx = dx;
    EXPECT_GE(s.position.y, upperY - 1e-3f) << i;
  }
  EXPECT_LT(lastDx, 1.f);
  EXPECT_EQ(target.getPos(), s.position);
}

TEST_F(GuiSwipeLimits, YSnapMovesToTheNextPosition) {
  dy_base target;
  ut_swipper s(&target, {-5000, -5000}, {5000, 5000});
  s.setYSnapPositions(0, 200, 3);
  s.position.y = -150;  // released 150 below snap 0
  for (int i = 0; i < 400; ++i) {
    s.step();
    frame(16);
  }
  EXPECT_EQ(s.snapIndex, -1);
  EXPECT_FLOAT_EQ(s.position.y, -200);
  // The last snap is as far as it goes.
  s.position.y = -900;
  for (int i = 0; i < 400; ++i) {
    s.step();
    frame(16);
  }
  EXPECT_EQ(s.snapIndex, -2);
  s.setPosToYSnap(1);
  EXPECT_EQ(s.snapIndex, -1);
  EXPECT_FLOAT_EQ(s.position.y, -200);
}

}  // namespace qvt::test
