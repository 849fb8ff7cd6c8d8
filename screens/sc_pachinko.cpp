/*
 * Turns scene events into the steps of a round, kept in roundState: a release leads from
 * ROUND_DROP to ROUND_FALLING, the first slot reached to ROUND_PRIZE, and tutorialFinished() back
 * to ROUND_DROP. makeBackground() builds the materials first, then the button and panel, the
 * chapter and the board; sceneStart() readies the first ball. Clearing up takes two steps,
 * preSceneEnd() for what is on show and sceneEnd() for the materials and the board.
 */
#include "screens/sc_pachinko.h"

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_springGroup.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "platform/engine/node.h"
#include "play/go_charmPachinko.h"
#include "render/dr_backBmp.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "screens/go_menuChapter.h"
#include "screens/go_pachinkoBoard.h"

namespace qvt {

namespace {

// Right of the board (its edge at 770) and above the character's head: she stands by the view's
// right edge and sways from side to side, her picture's top never above 63.
constexpr vecf2 GO_POS{814, 30}, GO_HALF_SIZE{40, 25};
constexpr float GO_BORDER = 25;
constexpr vecf2 GO_TEXT_SCALE{0.55f, 0.55f};
constexpr int GO_APPEAR_MS = 100, GO_TEXT_DELAY_MS = 100, GO_TEXT_CHAR_MS = 150;

}  // namespace

void sc_pachinko::makeBackground() {
  if (go_menuChapter::SC_createDialogsGui) go_menuChapter::SC_createDialogsGui();
  makeMaterials();
  makeGui();
  chapter = go_menuChapter::SC_create(CHAPTER_ID, CHAPTER_BASE_Y);
  // The board is handed the atlas material and the chapter, so both have to exist by now.
  board = new go_pachinkoBoard(material, chapter);
  board->init();
}

void sc_pachinko::makeMaterials() {
  material = new dr_material(ATLAS_PATH, &dr_material::SC_GLPROGRAM__TEXTURE, false);
}

void sc_pachinko::makeGui() {
  goButton = new goGui_button(EV_GO, GO_POS, GO_HALF_SIZE, GO_BORDER, "GO!", GO_TEXT_SCALE,
                              goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  goButton->setBtnSpringFx(2, 0.7f, 2, 0.5f);
  goButton->setStrSpringFx(1.5f, 0.9f, 2, 1.3f);
  goButton->setTextSpringDelay(GO_TEXT_DELAY_MS);
  goButton->setTextSpringCharToCharDelay(GO_TEXT_CHAR_MS);
  goButton->startSpringFx(SPRFX_BTN_APPEAR, GO_APPEAR_MS);
  G_drC->createBackBitmap(dr_backBmp::BMP_FILLSCREEN, BACKGROUND_PATH, false);
  panelMaterial = new dr_material(PANEL_PATH, &dr_material::SC_GLPROGRAM__TEXTURE, false);
  panelAt.setPos(PANEL_CENTRE);
  // Centred on (400, 340) and 740 by 672 in size, the panel covers x 30 to 770 and y 4 to 676. The
  // button, 40 to each side of x 814, starts at 774 and so stays clear of it.
  panel = new dr_bitmap(panelAt, PANEL_LEVEL, true, PANEL_SIZE, panelMaterial, {0, 0}, {1, 1});
}

void sc_pachinko::sceneStart() { startTutorialChapter(); }

void sc_pachinko::startTutorialChapter() {
  if (chapter) {
    chapter->showStart();
    // While a ball is awaited, its release brings the next line, so the button stays off until a
    // prize is shown.
    chapter->disableContinueButton();
  }
  if (board) board->enableOneBall();
  roundState = ROUND_DROP;
}

void sc_pachinko::ballInSlot(go_charmPachinkoBottom* slot) {
  wonCharm = slot;
  slot->bmpSpringFxPrice();
  if (chapter && G_langC) {
    const std::string name = G_langC->getGT(slot->getCharmGT());
    // The line is found by the text it holds now, so priceLineText must follow each change: the
    // first prize replaces the placeholder, the second replaces the first prize's name. Without
    // the update below, the second search would still look for the placeholder.
    chapter->updateStoryLine(priceLineText.c_str(), name.c_str());
    priceLineText = name;
    chapter->forceNextLineShow();
    // Her prize line is the round's last: its continue button starts the next round.
    chapter->enableContinueButton();
  }
  if (prize) prize->deleteAtFrameEnd();
  prize = new go_charmPachinkoPrice(slot->charm, SC_CHARM_PRICE_POS);
  prize->start();
  // Leaving ROUND_FALLING makes doEvent() ignore further slot events until another ball is
  // released.
  roundState = ROUND_PRIZE;
}

void sc_pachinko::tutorialFinished() {
  if (board) board->enableOneBall();
  if (prize) prize->deleteAtFrameEnd();
  prize = nullptr;
  if (chapter) {
    // Her last line is taken in before showStart() rewinds the chapter; the other way round, the
    // continue would act on the first line of the new round.
    chapter->event_userContinueButton();
    chapter->disableContinueButton();
    // The next drop is guided again from her first line.
    chapter->showStart();
  }
  roundState = ROUND_DROP;
}

void sc_pachinko::doEvent(e_scEvent event, int, void* sender) {
  switch (event) {
    case EV_BALL_RELEASED:
      if (chapter) chapter->forceNextLineShow();
      roundState = ROUND_FALLING;
      return;
    case EV_BALL_IN_SLOT:
      // Only the first slot a falling ball touches counts.
      if (roundState == ROUND_FALLING && sender) ballInSlot(static_cast<go_charmPachinkoBottom*>(sender));
      return;
    case EV_CONTINUE:
      // Without a chapter there are no lines to step through, so a continue ends the round at
      // once.
      if (chapter && !chapter->getIsLastLine()) chapter->event_userContinueButton();
      else tutorialFinished();
      return;
    case EV_ROUND_FINISHED: tutorialFinished(); return;
    default: return;
  }
}

void sc_pachinko::keyReleased(int keyCode) {
  // The device's back key leaves the board for the screen that opened it.
  if (keyCode == eng::KEY_BACK && G_gaC && G_scC) G_gaC->loadScene(G_scC->getBackToSceneName().c_str());
}

void sc_pachinko::preSceneEnd() {
  if (goButton) goButton->deleteAtFrameEnd();
  goButton = nullptr;
  chapter = nullptr;
  prize = nullptr;
  wonCharm = nullptr;
  if (board) board->finish();
  // The panel draws with panelMaterial, so it goes here, before sceneEnd() deletes that material.
  if (panel) G_drC->deleteObject(panel);
  panel = nullptr;
  G_drC->deleteBackBitmap();
}

void sc_pachinko::sceneEnd() {
  delete material;
  material = nullptr;
  delete panelMaterial;
  panelMaterial = nullptr;
  if (board) board->deleteAtFrameEnd();
  board = nullptr;
  if (go_menuChapter::SC_deleteDialogsGui) go_menuChapter::SC_deleteDialogsGui();
}

}  // namespace qvt
