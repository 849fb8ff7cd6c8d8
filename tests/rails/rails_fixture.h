#pragma once
// The game controller on a virtual clock with the switch resources of a scene and the ball
// controller without a ball atlas; helpers add and move balls, build rails and two-way switches
// and run a switch's move to its end.
#include <memory>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "levels/ga_controller_ii.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_switchLocker.h"
#include "rails/go_railSwitch_n2.h"
#include "rails/gu_railSpline.h"
#include "support/game_fixture.h"

namespace qvt::test {

class RailsFixture : public ControllerFixture {
 protected:
  void SetUp() override {
    ControllerFixture::SetUp();
    settle();
    go_railSwitch::SC_init();
    balls = std::make_unique<ball_controller>(false);
    G_gaC->frameMs = 16;
  }
  void TearDown() override {
    if (balls) balls->finish();
    G_goC->doDeleteAtFrameEnd();
    balls.reset();
    for (go_base* o : objects) o->deleteAtFrameEnd();
    G_goC->doDeleteAtFrameEnd();
    for (gu_railSpline* r : rails) delete r;
    go_railSwitch::SC_finish();
    ControllerFixture::TearDown();
  }

  go_ball* addBall(ut_railSpline* r, float t, float speed) {
    return balls->addBall(r, t, speed, ball_specs::SC_getBall(ball_specs::BALL_RED), false);
  }
  // The point of the ball's rail at its t.
  static vecf2 railPoint(go_ball* b) { return *b->rail->shape->getTCoords(b->t); }
  // Moves a ball by one frame of ms milliseconds.
  static void move(go_ball* b, int ms) {
    G_gaC->frameMs = ms;
    b->prePaint();
  }
  gu_railSpline* rail(vecf2 p0, vecf2 p1) {
    rails.push_back(new gu_railSpline(SH_SPLINE_CUBIC, RAIL_TYPE_PATH, 20, gu_railSpline::RAILCOLOR_NORMAL, p0, p1, 1, 1));
    return rails.back();
  }
  // A two-way switch along y at c, with one path rail ending at each side.
  go_railSwitch_n2* twoWay(vecf2 c, go_railSwitch::e_mode mode = go_railSwitch::MODE_PLAY) {
    gu_railSpline* a0 = rail(c + vecf2(0, -124), c + vecf2(0, -24));
    gu_railSpline* a1 = rail(c + vecf2(0, 124), c + vecf2(0, 24));
    auto* s = new go_railSwitch_n2(c, 0, a0->rail, a1->rail, mode);
    objects.push_back(s);
    return s;
  }
  // Runs the switch's frames until its move and its chain's have finished.
  static void runMove(go_railSwitch* s, int maxFrames = 200) {
    for (int i = 0; i < maxFrames && s->isSwitching; ++i) s->prePaint();
  }
  static void runFrames(go_railSwitch* s, int n) {
    for (int i = 0; i < n; ++i) s->prePaint();
  }

  std::unique_ptr<ball_controller> balls;
  std::vector<gu_railSpline*> rails;
  std::vector<go_base*> objects;
};

}  // namespace qvt::test
