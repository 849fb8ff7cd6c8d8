#pragma once
// Debug scene of play: the rails scene's network with balls generated onto it, both flasks and the
// score counter. Tap the switches to route the balls: same colours meeting make good hits (score
// pop-ups, the mask's flask drains), others bad hits (the hero's flask drains). An empty flask
// fills up again. Back or space returns to the first menu.
#include <memory>

#include "framework/sc_base.h"

namespace qvt {

class ut_levelLoad;
class ball_controller;
class go_flask;

class sc_dev_play : public sc_base {
 public:
  sc_dev_play();
  ~sc_dev_play() override;
  // Plays like a level: the game controller gives it a score counter.
  int getSceneType() override { return 0; }
  int getSceneMode() override { return 3; }
  void makeBackground() override;
  void sceneStart() override;
  void preSceneEnd() override;
  void sceneEnd() override;
  void prePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;

  std::unique_ptr<ut_levelLoad> loader;
  std::unique_ptr<ball_controller> balls;
  go_flask* heroFlask = nullptr;
  go_flask* maskFlask = nullptr;
};

}  // namespace qvt
