/*
 * Shows one game level at a time, with its rails and background, and lets the keys walk through
 * the others. makeBackground and keyReleased both go through showLevel, which drops the current
 * level before loading the next. The loader holds the level's content, and the background is made
 * from the rails it has registered, so loading comes first.
 */
#include "editor/sc_dev_level.h"

#include "editor/sc_dev_back.h"
#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "levels/ga_levels.h"
#include "levels/ut_levelLoad.h"
#include "platform/engine/node.h"
#include "platform/log.h"
#include "rails/go_railSwitch.h"
#include "render/dr_controller.h"

namespace qvt {

// Level opened by makeBackground, which falls back to 26 if this one has no file.
int sc_dev_level::SC_firstLevel = 26;

namespace {

constexpr int FIRST_GAME_LEVEL = 26;
constexpr int TUTORIAL_BOARD = 24;
constexpr int MASKS = 15;

// Compares as strings, since comparing the char pointers would test addresses.
bool hasFile(int id) { return std::string(ga_levels::SC_getGameLevelFileName(id)) != ga_levels::NO_FILE; }

}  // namespace

sc_dev_level::sc_dev_level() = default;

sc_dev_level::~sc_dev_level() = default;

const char* sc_dev_level::SC_recipeOf(int id) {
  // Keeps the returned pointer valid until the next call, which overwrites it.
  static std::string recipe;
  recipe = sc_dev_back::SC_recipe(ga_levels::SC_getLevelMask(id) + 1);
  return recipe.c_str();
}

void sc_dev_level::makeBackground() {
  go_railSwitch::SC_init();
  showLevel(hasFile(SC_firstLevel) ? SC_firstLevel : FIRST_GAME_LEVEL);
}

void sc_dev_level::showLevel(int id) {
  dropLevel();
  levelId = id;
  const char* name = ga_levels::SC_getGameLevelFileName(id);
  eng::log("dev_level: level %d, %s", id, name);
  loader = std::make_unique<ut_levelLoad>(name, go_railSwitch::MODE_PLAY);
  // The background draws the path rails of the rail registry.
  G_drC->createBackBitmap(dr_backBmp::BACK_LEVEL, name, SC_recipeOf(id), false, loader->fileDigest);
  loader->enableRSwitchesPaint();
}

void sc_dev_level::dropLevel() {
  if (!loader) return;
  loader->clearAll();
  // Carries out the pending deletions now instead of at the frame's end, before the loader goes
  // and new objects arrive.
  G_goC->doDeleteAtFrameEnd();
  loader.reset();
  G_drC->deleteBackBitmap();
}

void sc_dev_level::preSceneEnd() {
  if (loader) loader->clearAll();
}

void sc_dev_level::sceneEnd() {
  loader.reset();
  G_drC->deleteBackBitmap();
  // Comes after the loader is gone, mirroring SC_init before the first load.
  go_railSwitch::SC_finish();
}

void sc_dev_level::keyReleased(int keyCode) {
  int next = -1;
  const int mask = ga_levels::SC_getLevelMask(levelId);
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) {
    G_gaC->loadScene("dev_levels");
  } else if (keyCode == eng::KEY_RIGHT_ARROW || keyCode == eng::KEY_LEFT_ARROW) {
    const int step = keyCode == eng::KEY_RIGHT_ARROW ? 1 : -1;
    next = levelId;
    do {
      // Adding NUM_LEVELS keeps the operand from going negative: left from 0 gives NUM_LEVELS - 1.
      next = (next + step + ga_levels::NUM_LEVELS) % ga_levels::NUM_LEVELS;
    } while (!hasFile(next));
  } else if (keyCode == eng::KEY_UP_ARROW || keyCode == eng::KEY_DOWN_ARROW) {
    // Down adds 14 modulo 15: mask 3 gives 17 % 15 = 2, mask 0 gives 14.
    const int step = keyCode == eng::KEY_UP_ARROW ? 1 : MASKS - 1;
    next = ga_levels::SC_getMaskFirstLevel(levelId < FIRST_GAME_LEVEL ? 0 : (mask + step) % MASKS);
  } else if (keyCode == eng::keyForDigit(0)) {
    next = TUTORIAL_BOARD;
  } else if (keyCode >= eng::keyForDigit(1) && keyCode <= eng::keyForDigit(9)) {
    // Digit 1 is mask 0, digit 9 mask 8.
    next = ga_levels::SC_getMaskFirstLevel(keyCode - eng::KEY_0 - 1);
  }
  if (next < 0) return;
  showLevel(next);
  // The loading screen leaves the screen black, as a background rebuild does.
  G_drC->fadeInStart(500);
}

}  // namespace qvt
