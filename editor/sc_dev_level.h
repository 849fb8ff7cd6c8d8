#pragma once
// Debug scene of the level files: one level's rail network, loaded by the game's loader, over the
// background of its mask chapter. Left and right arrows step through the catalogue's levels, up and
// down to the first level of the next or previous chapter, 1 to 9 to the first level of chapters 1
// to 9, 0 to the tutorial board of level 24; back or space returns to the first menu.
#include <memory>

#include "framework/sc_base.h"

namespace qvt {

class ut_levelLoad;

class sc_dev_level : public sc_base {
 public:
  // The level the scene opens with (a catalogue id with a level file).
  static int SC_firstLevel;

  sc_dev_level();
  ~sc_dev_level() override;
  int getSceneType() override { return 2; }
  void makeBackground() override;
  void preSceneEnd() override;
  void sceneEnd() override;
  void keyReleased(int keyCode) override;

  // The background recipe of a level's mask chapter.
  static const char* SC_recipeOf(int levelId);

 private:
  void showLevel(int levelId);
  void dropLevel();

  int levelId = 0;
  std::unique_ptr<ut_levelLoad> loader;
};

}  // namespace qvt
