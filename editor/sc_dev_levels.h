#pragma once
// A debug scene ("dev_levels") that starts any game level as the map would and leads to the
// other debug scenes: up and down (or a level number typed, then return) choose the level,
// return or a tap on the "Play level N" button starts it; M opens the map, O the options, E the
// editor, T the test scene, D G R B K the drawing, GUI, rails, balls and mask scenes. The back
// key returns to the title menu.
#include <string>

#include "framework/sc_base.h"
#include "levels/ga_levels.h"

namespace qvt {

class goGui_button;
class ut_guiString;

class sc_dev_levels : public sc_base {
 public:
  static constexpr const char* NAME = "dev_levels";
  static constexpr e_scEvent EV_PLAY_LEVEL = 1001;
  sc_dev_levels();
  int getSceneType() override { return 1; }
  void sceneStart() override;
  void preSceneEnd() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;

  // The game level the button starts; kept from one visit of the menu to the next.
  static inline e_levelId SC_chosenLevel = ga_levels::FIRST_GAME_LEVEL;
  // The game level with this display number (1..215), or NONE.
  static e_levelId SC_levelOfNumber(int number);

  goGui_button* playButton = nullptr;
  ut_guiString* chapterText = nullptr;
  int typedNumber = 0;  // digits typed so far; 0 none

 private:
  void choose(e_levelId id);
  std::string playCaption() const;
};

}  // namespace qvt
