#pragma once
// The play fixture with a scene in play (the special balls end differently outside play), balls
// placed from every kind, and counters of what a step leaves behind.
#include "framework/sc_base.h"
#include "framework/sc_controller.h"
#include "play/go_flyBall.h"
#include "play/go_multiBallFx.h"
#include "play/go_rayBall.h"
#include "play/go_stoneBall.h"
#include "play_fixture.h"

namespace qvt::test {

class SpecialBallsFixture : public PlayFixture {
 public:
  // The kinds of balls the tests place.
  enum kind { N, R, F, S, B, U, M };

 protected:
  // A scene that reports play, put in front of the controller's own while a test runs.
  struct playingScene : sc_base {
    int getSceneType() override { return 0; }
    int getSceneMode() override { return mode; }
    int mode = 3;
  };
  void SetUp() override {
    PlayFixture::SetUp();
    for (int id : {ball_specs::BALL_RED, ball_specs::BALL_BLUE, ball_specs::BALL_GREEN}) balls->addAvailableBall(id);
    saved = G_scC->currentScene;
    G_scC->currentScene = &scene;
    G_gaC->gameMs = 10000;
    line = rail({100, 340}, {900, 340});
  }
  void TearDown() override {
    G_scC->currentScene = saved;
    PlayFixture::TearDown();
  }
  // A ball of a kind; colour picks red (0) or blue (1) for the coloured kinds.
  go_ball* place(int k, float t, float speed, int colour = 0) {
    ball_specs* c = kind_(colour ? ball_specs::BALL_BLUE : ball_specs::BALL_RED);
    go_ball* b = nullptr;
    switch (k) {
      case N: b = balls->addBall(line, t, speed, c, false); break;
      case R: b = balls->addBall(line, t, speed, kind_(ball_specs::BALL_RAINBOW), false); break;
      case F: b = balls->addBall(line, t, speed, kind_(ball_specs::BALL_FIRE), false); break;
      case S:
        balls->nextStoneMode = go_stoneBall::MODE_ROLLING;
        b = balls->spawnBall_final_ii(line, speed, ball_specs::TYPE_STONE);
        break;
      case B: b = balls->addBombBall(line, t, speed, c); break;
      case U: b = balls->addUnstableBall(line, t, speed, c); break;
      case M: b = balls->addMultiHitBall(line, t, speed, c, 3); break;
    }
    if (b) {
      b->forceInstantRailChange(line, t, speed);
      b->graceEndMs = 0;
    }
    balls->forcedNextSpecs = nullptr;
    return b;
  }
  static ball_specs* kind_(int id) { return ball_specs::SC_getBall(id); }
  // Frames of 16 ms for the balls, the blasts and every other object.
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      stepObjects();
      G_goC->doDeleteAtFrameEnd();
    }
  }
  // One frame's steps, leaving what it queued for deletion in place until the frame ends.
  void stepObjects() {
    G_gaC->frameMs = 16;
    G_gaC->gameMs += 16;
    G_gaC->frameCount += 1;
    G_goC->prePaint();
    balls->prePaint();
  }

  playingScene scene;
  sc_base* saved = nullptr;
  ut_railSpline* line = nullptr;
};

}  // namespace qvt::test
