#pragma once
// The first scene. Until the title menu and the map are built, a plain screen that leads to the
// other scenes and starts any game level: up and down (or a level number typed, then return)
// choose the level, return or a tap on the "Play level N" button starts it; a tap elsewhere (or
// M) opens the map, O the options, E the editor, T the debug scene.
#include <string>

#include "framework/sc_base.h"
#include "levels/ga_levels.h"

namespace qvt {

class goGui_button;
class ut_guiString;

class sc_initMenu : public sc_base {
 public:
  static constexpr e_scEvent EV_PLAY_LEVEL = 1001;
  sc_initMenu();
  int getSceneType() override { return 1; }
  void sceneStart() override;
  void preSceneEnd() override;
  void prePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;

  // The game level the button starts; kept from one visit of the menu to the next.
  static inline e_levelId SC_chosenLevel = ga_levels::FIRST_GAME_LEVEL;
  // The game level with this display number (1..215), or NONE.
  static e_levelId SC_levelOfNumber(int number);
  // Prepares the level's parameters and loads the level scene; false for a slot without a level.
  static bool SC_startLevel(e_levelId id);

  goGui_button* playButton = nullptr;
  ut_guiString* chapterText = nullptr;
  int typedNumber = 0;  // digits typed so far; 0 none

 private:
  void choose(e_levelId id);
  std::string playCaption() const;
};

}  // namespace qvt
