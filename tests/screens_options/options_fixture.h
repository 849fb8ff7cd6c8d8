#pragma once
// The whole game in a headless view, started on one of the menu scenes; touches in game units.
#include <string>

#include "framework/dy_base.h"
#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/sc_controller.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"

namespace qvt::test {

class MenuSceneFixture : public HeadlessFixture {
 protected:
  // Starts on the scene and lets its buttons spring in.
  void startOn(const std::string& scene, int width = 1020, int height = 680) {
    options.scene = scene;
    options.width = width;
    options.height = height;
    start();
    settle();
    frames(SPRING_IN_FRAMES);
  }
  template <typename T>
  T* current() const {
    return G_scC ? dynamic_cast<T*>(G_scC->currentScene) : nullptr;
  }
  std::string currentName() const { return G_scC ? G_scC->currentName : std::string(); }
  vecf2 screen(const vecf2& g) const { return G_drC->getGameAreaCoordinatesToScreen(g); }
  void down(const vecf2& g) { game->touchDown(screen(g).x, screen(g).y); }
  void move(const vecf2& g) { game->touchMove(screen(g).x, screen(g).y); }
  void up(const vecf2& g) { game->touchUp(screen(g).x, screen(g).y); }
  void frames(int n) { game->runFrames(n); }
  void tap(const vecf2& g) {
    down(g);
    frames(2);
    up(g);
    frames(2);
  }
  void tap(goGui_button* b) {
    ASSERT_NE(b, nullptr);
    tap(b->holder.getPos());
  }
  // Runs frames until the scene of that name runs (a scene change fades out and in).
  void waitForScene(const std::string& name, int maxFrames = 400) {
    for (int i = 0; i < maxFrames && !(currentName() == name && G_gaC->state == ga_controller::ST_RUNNING); ++i)
      game->runFrame();
    ASSERT_EQ(currentName(), name);
    frames(SPRING_IN_FRAMES);
  }

  static constexpr int SPRING_IN_FRAMES = 120;
};

}  // namespace qvt::test
