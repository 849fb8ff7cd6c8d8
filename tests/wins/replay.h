#pragma once
// What the replaying tests share: the level scene on screen, and a replay run until play is decided.
#include "framework/sc_controller.h"
#include "levels/sc_level.h"
#include "support/game_fixture.h"
#include "support/recorded_run.h"

namespace qvt::test {

inline sc_level* levelScene() {
  return G_scC && G_scC->currentName == "level" ? dynamic_cast<sc_level*>(G_scC->currentScene) : nullptr;
}

// Runs until play is decided (at most the win's frame count); the scene's final mode.
inline int runToEnd(host::HeadlessGame& game, const RecordedRun& w) {
  for (int f = 0; f < w.frames; ++f) {
    game.runFrame();
    const sc_level* l = levelScene();
    if (l && (l->mode == sc_level::MODE_WON || l->mode == sc_level::MODE_LOST)) return l->mode;
  }
  return levelScene() ? levelScene()->mode : -1;
}

}  // namespace qvt::test
