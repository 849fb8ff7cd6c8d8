#pragma once
// The game-specific game controller: fills the game's tables and class resources around the
// framework's controller, answers its room hooks with the rails, the balls and the level's score,
// and holds the player's economy (checked and created at start, stepped every frame).
#include "framework/ga_controller.h"

namespace qvt {

class ga_controller_ii : public ga_controller {
 public:
  ga_controller_ii(int fixedStepMs, const char* firstScene, float gameW, float gameH, float menuPct);
  ~ga_controller_ii() override;
  void postPaint() override;
  void sceneStart() override {}
  void economyStep() override;
  economySummary getEconomySummary() const override;

 protected:
  void initRails() override;
  void finishRails() override;
  void initClassResources() override;
  void finishClassResources() override;
  void pausedGamePrePaint() override;
  void gamePauseChanged(bool paused) override;
  void hiSpeedChanged(bool on) override;
  void startSceneScore(sc_base* scene) override;
  void finishSceneScore() override;
  void finishSceneRails() override;
};

extern ga_controller_ii* G_gaC_ii;

}  // namespace qvt
