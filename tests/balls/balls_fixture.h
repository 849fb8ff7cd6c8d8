#pragma once
// The whole game in a headless view, showing a bare scene that records the events posted to it.
#include <utility>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/sc_base.h"
#include "framework/sc_controller.h"
#include "support/game_fixture.h"

namespace qvt::test {

class sc_ballsProbe : public sc_base {
 public:
  explicit sc_ballsProbe(int type) : type(type) {}
  int getSceneType() override { return type; }
  void doEvent(e_scEvent event, int value, void* sender) override { events.emplace_back(event, value); }
  int type;
  std::vector<std::pair<int, int>> events;
};

class BallsFixture : public HeadlessFixture {
 protected:
  // A game scene (type 0) gets the game controller's score counter.
  void startProbe(int sceneType = 2) {
    sc_controller::SC_addScene("test_ballsProbe", [sceneType] { return new sc_ballsProbe(sceneType); });
    options.scene = "test_ballsProbe";
    start();
    settle();
  }
  sc_ballsProbe* probe() { return static_cast<sc_ballsProbe*>(G_scC->currentScene); }
  // Runs frames until the game clock has advanced by at least ms.
  void runMs(int ms) {
    const int end = G_gaC->gameMs + ms;
    while (G_gaC->gameMs < end) game->runFrame();
  }
};

}  // namespace qvt::test
