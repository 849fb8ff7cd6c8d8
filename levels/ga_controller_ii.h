#pragma once
// The game-specific game controller: fills the game's tables and class resources around the
// framework's controller.
#include "framework/ga_controller.h"

namespace qvt {

class ga_controller_ii : public ga_controller {
 public:
  ga_controller_ii(int fixedStepMs, const char* firstScene, float gameW, float gameH, float menuPct);
  ~ga_controller_ii() override;
  void postPaint() override;
  void sceneStart() override {}
};

extern ga_controller_ii* G_gaC_ii;

}  // namespace qvt
