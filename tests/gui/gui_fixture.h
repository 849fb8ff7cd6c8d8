#pragma once
// Fixtures of the GUI tests.
//  - GuiFixture: the game controller running its first scene (fonts, shared GUI lists and spring
//    presets made), stepped frame by frame without a GL view.
//  - HeadlessGui: the whole game in a headless view on the "test_gui" scene, which records the
//    events its buttons post and runs a hook every frame; touches are given in game units.
#include <functional>
#include <utility>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/sc_base.h"
#include "framework/sc_controller.h"
#include "levels/ga_controller_ii.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"

namespace qvt::test {

class GuiFixture : public ControllerFixture {
 protected:
  void SetUp() override {
    firstScene = "test1";  // no widgets of a menu of its own among the ones the tests count
    ControllerFixture::SetUp();
    settle();
  }
  void frames(int n, int ms = 16) {
    for (int i = 0; i < n; ++i) frame(ms);
  }
};

class sc_testGui : public sc_base {
 public:
  int getSceneType() override { return 2; }
  void sceneStart() override { G_drC->setColClear({0, 0, 0, 255}); }
  void prePaint() override {
    if (onFrame) onFrame();
  }
  void doEvent(e_scEvent event, int value, void*) override { events.emplace_back(event, value); }
  std::vector<std::pair<int, int>> events;  // (event, value)
  std::function<void()> onFrame;
};

class HeadlessGui : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    sc_controller::SC_addScene("test_gui", [] { return new sc_testGui(); });
    options.scene = "test_gui";
    options.width = 1020;
    options.height = 680;
    start();
    settle();
  }
  void TearDown() override {
    if (scene()) scene()->onFrame = nullptr;
    HeadlessFixture::TearDown();
  }
  sc_testGui* scene() const { return G_scC ? static_cast<sc_testGui*>(G_scC->currentScene) : nullptr; }
  vecf2 screen(const vecf2& g) const { return G_drC->getGameAreaCoordinatesToScreen(g); }
  void down(const vecf2& g, int id = 0) { game->touchDown(screen(g).x, screen(g).y, id); }
  void move(const vecf2& g, int id = 0) { game->touchMove(screen(g).x, screen(g).y, id); }
  void up(const vecf2& g, int id = 0) { game->touchUp(screen(g).x, screen(g).y, id); }
  void frames(int n) { game->runFrames(n); }
};

}  // namespace qvt::test
