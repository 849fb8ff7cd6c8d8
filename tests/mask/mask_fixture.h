#pragma once
// The game controller on a virtual clock with the mask's sounds, the level's two flasks of ten
// hits and a way to make the current scene report level play (mode 3).
#include <gtest/gtest.h>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/sc_controller.h"
#include "levels/ga_controller_ii.h"
#include "play/go_flyBall.h"
#include "play/ball_specs.h"
#include "play/go_flask.h"
#include "play/go_mask.h"
#include "play/go_rayBall.h"
#include "support/game_fixture.h"

namespace qvt::test {

// A level scene as far as the mask can tell.
class sc_playProbe : public sc_base {
 public:
  int getSceneType() override { return 0; }
  int getSceneMode() override { return mode; }
  int mode = 3;
};

class MaskFixture : public ControllerFixture {
 protected:
  void SetUp() override {
    ControllerFixture::SetUp();
    settle();
    go_mask::SC_initSfx(go_mask::MASK_01);
    go_flyBall::SC_init();
    go_rayBall::SC_initSfx();
    ball_specs::SC_fillBallSpecs(true);
    maskFlask = new go_flask(go_flask::FLASK_MASK, 10);
    heroFlask = new go_flask(go_flask::FLASK_HERO, 10);
  }
  void TearDown() override {
    if (G_scC->currentScene == &play) G_scC->currentScene = menu;
    for (go_base* o : G_goC->objects) o->deleteAtFrameEnd();
    G_goC->doDeleteAtFrameEnd();
    go_mask::SC_finishSfx();
    go_flyBall::SC_finish();
    go_rayBall::SC_finishSfx();
    ControllerFixture::TearDown();
  }
  void playing() {
    menu = G_scC->currentScene;
    G_scC->currentScene = &play;
  }
  void frames(int n, int ms = 16) {
    for (int i = 0; i < n; ++i) frame(ms);
  }

  go_flask* maskFlask = nullptr;
  go_flask* heroFlask = nullptr;
  sc_playProbe play;
  sc_base* menu = nullptr;
};

}  // namespace qvt::test
