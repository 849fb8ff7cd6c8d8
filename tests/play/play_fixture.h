#pragma once
// The game controller on a virtual clock with a ball controller (no atlas) and helpers that lay
// straight rails, join them and run the balls' frames.
#include <memory>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "levels/ga_controller_ii.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "rails/gu_railSpline.h"
#include "rails/ut_railSpline.h"
#include "support/game_fixture.h"

namespace qvt::test {

class PlayFixture : public ControllerFixture {
 protected:
  void SetUp() override {
    ControllerFixture::SetUp();
    settle();
    ball_specs::SC_fillBallSpecs(true);
    balls = std::make_unique<ball_controller>(false);
    G_gaC->frameMs = 16;
  }
  void TearDown() override {
    balls->finish();
    G_goC->doDeleteAtFrameEnd();
    balls.reset();
    for (gu_railSpline* r : rails) delete r;
    ControllerFixture::TearDown();
  }
  ut_railSpline* rail(vecf2 p0, vecf2 p1) {
    rails.push_back(new gu_railSpline(SH_SPLINE_CUBIC, RAIL_TYPE_PATH, 20, gu_railSpline::RAILCOLOR_NORMAL, p0, p1, 1, 1));
    return rails.back()->rail;
  }
  // a's end leads into b's begin.
  static void join(ut_railSpline* a, ut_railSpline* b) {
    a->next = b;
    b->prev = a;
  }
  // A closed ring of n straight rails round a square.
  std::vector<ut_railSpline*> ring() {
    const vecf2 c[4] = {{200, 200}, {800, 200}, {800, 500}, {200, 500}};
    std::vector<ut_railSpline*> r;
    for (int i = 0; i < 4; ++i) r.push_back(rail(c[i], c[(i + 1) % 4]));
    for (int i = 0; i < 4; ++i) join(r[i], r[(i + 1) % 4]);
    return r;
  }
  static ball_specs* kind(int id) { return ball_specs::SC_getBall(id); }
  go_ball* add(ut_railSpline* r, float t, float speed, int id = ball_specs::BALL_RED) {
    return balls->addBall(r, t, speed, kind(id), false);
  }
  // Steps every ball and the controller for n frames of 16 ms on the game clock.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      G_gaC->frameMs = 16;
      G_gaC->gameMs += 16;
      for (go_ball* b : std::vector<go_ball*>(balls->balls)) b->prePaint();
      balls->prePaint();
      G_goC->doDeleteAtFrameEnd();
    }
  }

  std::unique_ptr<ball_controller> balls;
  std::vector<gu_railSpline*> rails;
};

}  // namespace qvt::test
