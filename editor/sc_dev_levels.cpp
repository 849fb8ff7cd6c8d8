/*
 * Lets a tester pick one game level and start it, or jump by key to another scene. The choice
 * lives in the static SC_chosenLevel, so it outlasts the scene, while the button, the chapter text
 * and the typed digits belong to one visit. Keys change the choice through choose(), which also
 * refreshes both texts; the button's event and the return key both end in
 * sc_map::SC_loadLevel_game.
 */
#include "editor/sc_dev_levels.h"

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "levels/sc_level.h"
#include "platform/engine/node.h"
#include "render/dr_controller.h"
#include "screens/sc_map.h"

namespace qvt {

namespace {
constexpr int MAX_TYPED_NUMBER = 999;
constexpr float CHAPTER_TEXT_DY = 70;
}  // namespace

sc_dev_levels::sc_dev_levels() { G_scC->getBackToSceneName() = NAME; }

void sc_dev_levels::sceneStart() {
  G_drC->setColClear({24, 58, 94, 255});
  const vecf2 c = sc_level::SC_screenCentre();
  playButton = sc_level::SC_newButton(EV_PLAY_LEVEL, c, playCaption(), 3, 4, 200);
  chapterText = goGui_button::SC_guiStringList_bold->addString(sc_level::SC_chapterName(SC_chosenLevel),
                                                               c + vecf2(0, CHAPTER_TEXT_DY), {1, 1}, 1, 2);
}

void sc_dev_levels::preSceneEnd() {
  playButton = nullptr;  // it deletes itself with the scene
  // The text belongs to the shared bold string list, so it has to be taken out there; the null
  // pointers afterwards let choose() skip the widgets.
  if (chapterText) goGui_button::SC_guiStringList_bold->deleteString(chapterText);
  chapterText = nullptr;
}

std::string sc_dev_levels::playCaption() const {
  return G_langC->getGT(gt_BTN_PREGAMEGUI_PLAY, "__NUMBER__", ga_levels::SC_getLevelMapDisplayNumber(SC_chosenLevel));
}

// Searches the game levels in id order for the display number, since ids and display numbers
// differ; with duplicates the lowest id would win.
e_levelId sc_dev_levels::SC_levelOfNumber(int number) {
  for (e_levelId id = ga_levels::FIRST_GAME_LEVEL; id < ga_levels::NUM_LEVELS; ++id)
    if (ga_levels::SC_getLevelMapDisplayNumber(id) == number) return id;
  return ga_levels::NONE;
}

void sc_dev_levels::choose(e_levelId id) {
  // Stepping past either end, or a typed number without a level, leaves the choice as it was.
  if (id < ga_levels::FIRST_GAME_LEVEL || id >= ga_levels::NUM_LEVELS || id == SC_chosenLevel) return;
  SC_chosenLevel = id;
  if (playButton) {
    playButton->setNewCaptionAtBounce(playCaption(), true);
    playButton->startSpringFx(SPRFX_BTN_CAPTION_BOUNCE, 0);
  }
  if (chapterText) chapterText->prepareString(sc_level::SC_chapterName(id));
}

void sc_dev_levels::doEvent(e_scEvent event, int, void*) {
  if (event == EV_PLAY_LEVEL) sc_map::SC_loadLevel_game(SC_chosenLevel);
}

void sc_dev_levels::keyReleased(int keyCode) {
  if (keyCode >= eng::KEY_0 && keyCode <= eng::keyForDigit(9)) {
    typedNumber = typedNumber * 10 + (keyCode - eng::KEY_0);
    // A fourth significant digit drops the whole entry: 123 then 4 gives 1234, above 999, so
    // typing starts again from 0. Leading zeros change nothing.
    if (typedNumber > MAX_TYPED_NUMBER) typedNumber = 0;
    return;
  }
  if (keyCode == eng::KEY_RETURN) {
    // Without typed digits return keeps the present choice; either way the level in SC_chosenLevel
    // starts.
    if (typedNumber > 0) choose(SC_levelOfNumber(typedNumber));
    typedNumber = 0;
    sc_map::SC_loadLevel_game(SC_chosenLevel);
    return;
  }
  // A key that is neither a digit nor return abandons a half-typed number.
  typedNumber = 0;
  if (keyCode == eng::KEY_BACK) G_gaC->loadScene("initMenu");
  else if (keyCode == eng::KEY_UP_ARROW) choose(SC_chosenLevel + 1);
  else if (keyCode == eng::KEY_DOWN_ARROW) choose(SC_chosenLevel - 1);
  else if (keyCode == eng::keyForLetter('m')) G_gaC->loadScene("map");
  else if (keyCode == eng::keyForLetter('o')) G_gaC->loadScene("options");
  else if (keyCode == eng::keyForLetter('e')) G_gaC->loadScene("edit");
  else if (keyCode == eng::keyForLetter('t')) G_gaC->loadScene("test1");
  else if (keyCode == eng::keyForLetter('d')) G_gaC->loadScene("dev_draw");
  else if (keyCode == eng::keyForLetter('b')) G_gaC->loadScene("dev_balls");
  else if (keyCode == eng::keyForLetter('r')) G_gaC->loadScene("dev_rails");
  else if (keyCode == eng::keyForLetter('g')) G_gaC->loadScene("dev_gui");
  else if (keyCode == eng::keyForLetter('k')) G_gaC->loadScene("dev_mask");
}

}  // namespace qvt
