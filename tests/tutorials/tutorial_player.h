#pragma once
// A tutorial scene started headless as its factory name starts it, and two players: one taps what
// the tutorial asks for (the continue button, the switch the finger points at, the switch a lesson
// tells to turn, the switches of the short games), the other taps where nothing is.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSplineController.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_ut_bmpColored_material.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"
#include "story/sc_tutorial.h"
#include "story/sc_tutorial_base.h"
#include "story/sc_tutorial_ii.h"
#include "support/game_fixture.h"

namespace qvt::test {

class TutorialPlayer : public HeadlessFixture {
 protected:
  static constexpr int SWITCH_TAP_EVERY = 25;  // frames between the player's switch taps

  void startScene(const std::string& name, int language = la_controller::e_language_en, int stepMs = 33) {
    options.stepMs = stepMs;
    start();
    settle();
    G_langC->setLanguage(la_controller::e_language(language));
    loadScene(name);
  }
  void loadScene(const std::string& name) {
    scene = name;
    G_gaC->loadScene(name.c_str());
    ASSERT_TRUE(runUntil([&] { return G_scC->currentName == name && G_gaC->state == ga_controller::ST_RUNNING; }));
  }
  bool runUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      game->runFrame();
    }
    return done();
  }
  sc_tutorial_base* tutorial() const { return dynamic_cast<sc_tutorial_base*>(G_scC->currentScene); }
  bool inTutorial() const { return G_scC->currentName == scene && tutorial(); }

  void tapGame(const vecf2& at) {
    const vecf2 p = G_drC->getGameAreaCoordinatesToScreen(at);
    game->touchDown(p.x, p.y);
    game->runFrame();
    game->touchUp(p.x, p.y);
  }
  bool continueShown() const {
    return G_storyChapter && G_storyChapter->isButtonShown() && G_gaC->state == ga_controller::ST_RUNNING;
  }
  bool fingerShown() const {
    const sc_tutorial_base* t = tutorial();
    return t && t->fingerPointer && t->fingerPointer->bmp && t->fingerPointer->bmp->color.a > 0;
  }
  bool fingerFullyShown() const { return fingerShown() && tutorial()->fingerPointer->bmp->color.a == 255; }
  // The switch the finger points at (it stands at the switch plus (36, 40)), once it has come in.
  go_railSwitch* pointedSwitch() const {
    if (!fingerFullyShown() || !G_storyChapter || !G_railSplineC) return nullptr;
    const vecf2 tip = G_storyChapter->getPersonage(go_cast::RIOT)->getBodyPos() - vecf2{36, 40};
    go_railSwitch* best = nullptr;
    float bestD = 1e9f;
    for (go_railSwitch* s : G_railSplineC->switches) {
      const float d = (s->place.getPos() - tip).length();
      if (s->isClickable && d < bestD) best = s, bestD = d;
    }
    return best;
  }
  // A switch the lesson's text tells the player to turn without a finger: the second colour
  // lesson of the first tutorial, and any switch during the short games of the second.
  go_railSwitch* askedSwitch() const {
    if (!G_railSplineC || G_railSplineC->switches.empty()) return nullptr;
    const auto* first = dynamic_cast<const sc_tutorial*>(tutorial());
    if (first && first->getState() == sc_tutorial::TU06b_FIRSTSECONDCOLOR) return G_railSplineC->switches.front();
    const auto* second = dynamic_cast<const sc_tutorial_ii*>(tutorial());
    if (second && second->isGamePlaying()) {
      auto it = G_railSplineC->switches.begin();
      std::advance(it, lrand48() % long(G_railSplineC->switches.size()));
      return *it;
    }
    return nullptr;
  }
  // A point of the board no switch, button or dialog is near.
  static vecf2 emptyPlace() { return {990, 20}; }

  // One frame of the player who follows the tutorial.
  void followFrame(int frame) {
    if (continueShown()) {
      tapGame(G_storyChapter->getContinueButton()->holder.getPos());
      presses += 1;
    } else if (frame % SWITCH_TAP_EVERY == 0) {
      go_railSwitch* s = pointedSwitch();
      if (!s) s = askedSwitch();
      if (s) {
        tapGame(s->place.getPos());
        switchTaps += 1;
      }
    }
    game->runFrame();
  }
  // Follows until the tutorial has gone (true) or the frames ran out.
  bool followToEnd(int maxFrames) {
    for (int f = 0; f < maxFrames && inTutorial(); ++f) {
      if (onFrame) onFrame();
      followFrame(f);
    }
    return !inTutorial();
  }

  std::function<void()> onFrame;
  std::string scene;
  int presses = 0, switchTaps = 0;
};

}  // namespace qvt::test
