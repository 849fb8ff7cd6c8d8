/*
 * Builds a set of live widgets and routes their events back into the scene. sceneStart creates the
 * dialog, buttons, paragraph, icon and HUD; a pressed button comes back to doEvent with the code
 * it was made with, and keyReleased shares setLanguage with those events. prePaint reads the
 * dialog's text to place the icon, so it follows the current message and language. Widgets that
 * delete themselves are held by plain pointers, nulled as soon as their closing starts, while
 * release frees what the scene itself owns.
 */
#include "editor/sc_dev_gui.h"

#include "framework/ga_controller.h"
#include "framework/goGui_dialog.h"
#include "framework/gui_stringList.h"
#include "framework/ut_springFx.h"
#include "levels/go_gameDialog.h"
#include "levels/go_userPayItems.h"
#include "levels/ut_userPayState.h"
#include "platform/engine/node.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

constexpr int LEVEL_ICON = 200;  // over the top GUI band (103), where the dialog is painted
constexpr vecf2 DIALOG_POS{510, 190};
constexpr float DIALOG_TEXT_WIDTH = 560;
constexpr vecf2 TEXT_SCALE{0.8f, 0.8f};
constexpr vecf2 CAPTION_SCALE{0.9f, 0.9f};
constexpr vecf2 ICON_SIZE{34, 34};
// The diamond of the system game sheet.
constexpr vecf2 DIAMOND_UV0{384 / 1024.f, 0}, DIAMOND_UV1{512 / 1024.f, 128 / 1024.f};
// Looks of the system GUI sheet: navy panel, teal, gold, red, green and blue buttons.
constexpr int LOOK_PANEL = 7, LOOK_TEAL = 1, LOOK_TEAL_DOWN = 2, LOOK_GOLD = 3, LOOK_GOLD_DOWN = 4, LOOK_RED = 9,
              LOOK_RED_DOWN = 10, LOOK_GREEN = 11, LOOK_GREEN_DOWN = 12, LOOK_BLUE = 74, LOOK_BLUE_DOWN = 75;
constexpr const char MARKER[] = "\xab";

}  // namespace

sc_dev_gui::sc_dev_gui() = default;

// Covers a scene destroyed without sceneEnd; after sceneEnd the pointers are null and release
// finds nothing to do.
sc_dev_gui::~sc_dev_gui() { release(); }

void sc_dev_gui::sceneStart() {
  G_drC->setColClear({34, 40, 60, 255});
  // Must come before openDialog and the captions below, which read their texts through G_langC.
  if (!G_langC) ownLang_ = std::make_unique<la_controller>(la_controller::e_language_en);

  openDialog();
  const float y = 420;
  // The last argument staggers the entrance: 100, 160, 220 and 280 ms here, then 300 and 340 ms
  // for the language buttons.
  buttons[0] = makeButton(EV_OK, {300, y}, 95, G_langC->getGT(gt_BTN_OK), LOOK_GOLD, LOOK_GOLD_DOWN, 100);
  buttons[1] = makeButton(EV_CANCEL, {510, y}, 95, G_langC->getGT(gt_BTN_CANCEL), LOOK_RED, LOOK_RED_DOWN, 160);
  buttons[2] = makeButton(EV_REOPEN, {720, y}, 95, G_langC->getGT(gt_BTN_CONTINUE), LOOK_GREEN, LOOK_GREEN_DOWN, 220);
  buttons[3] = makeButton(EV_EXIT, {930, 630}, 70, G_langC->getGT(gt_BTN_EXIT), LOOK_TEAL, LOOK_TEAL_DOWN, 280);
  langButtons[0] = makeButton(EV_LANG_EN, {90, 630}, 50, "EN", LOOK_BLUE, LOOK_BLUE_DOWN, 300);
  langButtons[1] = makeButton(EV_LANG_ES, {200, 630}, 50, "ES", LOOK_BLUE, LOOK_BLUE_DOWN, 340);
  for (goGui_button* b : langButtons) {
    // Replaces the third look, which makeButton sets equal to the pressed one, with gold for the
    // two members of the radio group.
    b->setCosmeticStates(LOOK_BLUE, LOOK_BLUE_DOWN, LOOK_GOLD);
    b->setBtnGroup(&langGroup_);
  }
  // A language controller that already existed may be set to Spanish, so the selection is read
  // from it; any other language selects the first button.
  langGroup_.setSelected(langButtons[G_langC->getLanguage() == la_controller::e_language_es ? 1 : 0]);

  // A right-aligned paragraph in the normal font: its lines end at the right edge of its box.
  paragraph = goGui_button::SC_guiStringList_normal->addStringMultiLine(
      G_langC->getGT(gt_OPT_MSG_GAMEDATA_ANDROID_ISDISABLED), {560, 470}, {0.55f, 0.55f}, gui_stringList::STATE_SHOWN,
      gui_stringList::ALIGN_RIGHT, 430);
  paragraph->setSpringFx(ut_springFx::SC_spr_freq20_damp03, ut_springFx::SC_spr_freq22_damp09);
  paragraph->startSpringFx(SPRFX_STR_ZOOMIN, 400, 12);

  // Created hidden: prePaint shows it once the dialog's text has a marker, and moves it through
  // iconHolder_.
  icon_ = new dr_bitmap(iconHolder_, LEVEL_ICON, false, ICON_SIZE, dr_controller::SC_systemGame_mat, DIAMOND_UV0,
                        DIAMOND_UV1);
  // The HUD needs the game's economy; without one, the E and D keys do nothing either.
  if (G_gaC->userPayState)
    new go_userPayItems(G_drC->getPosFromCorner(go_userPayItems::SC_BASEPOS_TL, dr_controller::CORNER_MINX_MINY), 300);
}

// The dialog a player without energy sees: refill for diamonds, wait for the free point, or not.
void sc_dev_gui::openGameDialog() {
  // A second G while the dialog is open is ignored; doEvent nulls the pointer when one of its
  // buttons closes it.
  if (gameDialog) return;
  gameDialog = new go_gameDialog(
      {510, 340}, 620, 0, true, G_langC->getGT(gt_PREGAME_NOENERGYTOPLAY_MSG), false, true,
      {{{EV_GAMEDLG_REFILL, go_gameDialog::BTN_GOLD, G_langC->getGT(gt_PREGAME_NOENERGYTOPLAY_BTN_REFILL)},
        {EV_GAMEDLG_WAIT, go_gameDialog::BTN_TEAL, G_langC->getGT(gt_PREGAME_NOENERGYTOPLAY_BTN_WAIT)},
        {EV_GAMEDLG_CANCEL, go_gameDialog::BTN_GREEN, G_langC->getGT(gt_BTN_CANCEL)},
        {}}});
  // The indexes follow the button list above: 0 is the refill button, 1 the waiting one.
  gameDialog->addEnergyAndDiamondToBtn(0);
  gameDialog->addClockToBtn(1);
}

// Shared by the action and language buttons. The pressed look also fills the third state, and the
// springs are set before the appearance is started. The caption has its own delay of 120 ms, with
// 30 ms between characters.
goGui_button* sc_dev_gui::makeButton(e_scEvent ev, const vecf2& centre, float halfWidth, const std::string& caption,
                                     int normal, int pressed, int delayMs) {
  auto* b = new goGui_button(ev, centre, {halfWidth, 30}, 26, caption, CAPTION_SCALE, goGui_button::SC_guiButtonList,
                             goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(normal, pressed, pressed);
  b->setBtnSpringFx(ut_springFx::SC_spr_freq15_damp05, ut_springFx::SC_spr_freq15_damp05,
                    ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  b->setStrSpringFx(ut_springFx::SC_spr_freq20_damp03, ut_springFx::SC_spr_freq22_damp09);
  b->setTextSpringDelay(120);
  b->setTextSpringCharToCharDelay(30);
  b->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
  return b;
}

std::string sc_dev_gui::message(int which) const {
  // The first message ends on a marker, where the diamond is drawn; "{{" breaks the line.
  if (which == 0)
    return G_langC->getGT(gt_PREGAMEGUI_II_BOTTOM_CANOTHER) + " {{ " +
           G_langC->getGT(gt_PREGAME_NOENERGYTOPLAY_MSG);
  // Used for any value but 0. The marker goes last, after a space, so that the icon lands behind
  // the final word.
  return G_langC->getGT(gt_PREGAMEGUI_INFO_SELECTCHARMDIAMOND) + " " + MARKER;
}

// Overwrites the dialog pointer, so callers make sure it is null first. messageShown_ outlives the
// dialog, hence a reopened one shows the message chosen last.
void sc_dev_gui::openDialog() {
  dialog = new goGui_dialog(EV_CLOSE, DIALOG_POS, DIALOG_TEXT_WIDTH, message(messageShown_), 0, TEXT_SCALE,
                            goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_normal, LOOK_PANEL, 30,
                            goGui_dialog::SC_defaultMargin, goGui_dialog::SC_defaultMargin,
                            gui_stringList::ALIGN_CENTER);
  dialog->setSpringFx(ut_springFx::SC_spr_freq15_damp05, ut_springFx::SC_spr_freq15_damp05,
                      ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  dialog->text->setSpringFx(ut_springFx::SC_spr_freq20_damp03, ut_springFx::SC_spr_freq22_damp09);
  dialog->text->charDelay = 10;
  dialog->startSpringFx(SPRFX_DLG_APPEAR, 0);
  // The close button may be absent. When present it springs in 300 ms after the panel starts.
  if (dialog->closeButton) {
    dialog->closeButton->setBtnSpringFx(ut_springFx::SC_spr_freq15_damp05, ut_springFx::SC_spr_freq15_damp05,
                                        ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
    dialog->closeButton->startSpringFx(SPRFX_BTN_APPEAR, 300);
  }
}

void sc_dev_gui::prePaint() {
  // The diamond sits at the message's marker (recorded by the last paint of the text).
  const bool marked = dialog && dialog->text && dialog->text->markerCount > 0 && dialog->effect == SPRFX_NONE &&
                      !gameDialog;
  if (!icon_) return;
  // Hiding matters as much as placing: the icon would otherwise stay at the last marker after the
  // dialog closes, follow a stale position while a spring moves the text, or paint over the game
  // dialog.
  if (!marked) {
    icon_->hide();
    return;
  }
  const ut_guiStringMultiLine* t = dialog->text;
  const vecf2 m = t->getPositionMarker(0);
  const float lineH = t->list->lineHeight() * t->scale.y;
  // The marker is the top left of the icon's slot, so half the icon's width and half the scaled
  // line height give its centre. With a marker at (500, 180), a line height of 40 and scale 0.8,
  // the centre is (517, 196).
  iconHolder_.setPos(m.x + ICON_SIZE.x / 2, m.y + lineH / 2);
  icon_->show();
}

void sc_dev_gui::setLanguage(la_controller::e_language l) {
  // Also ignores calls when there is no paragraph, which is the case before sceneStart has built
  // it and after release.
  if (G_langC->getLanguage() == l || !paragraph) return;
  G_langC->setLanguage(l);
  // The L key changes the language without touching the radio group, so the selection is brought
  // in line here.
  langGroup_.setSelected(langButtons[l == la_controller::e_language_es ? 1 : 0]);
  if (dialog) dialog->setMessage(message(messageShown_), 0);
  // Same order as buttons[]; a button added there needs its caption here.
  const e_gt captions[4] = {gt_BTN_OK, gt_BTN_CANCEL, gt_BTN_CONTINUE, gt_BTN_EXIT};
  for (int i = 0; i < 4; ++i) {
    if (!buttons[i]) continue;
    buttons[i]->setNewCaptionAtBounce(G_langC->getGT(captions[i]), false);
    // The swaps ripple across the buttons at 0, 60, 120 and 180 ms.
    buttons[i]->startSpringFx(SPRFX_BTN_CAPTION_SWAP, 60 * i);
  }
  paragraph->prepareString(G_langC->getGT(gt_OPT_MSG_GAMEDATA_ANDROID_ISDISABLED));
  paragraph->startSpringFx(SPRFX_STR_ZOOMIN, 200, 12);
}

void sc_dev_gui::doEvent(e_scEvent event, int, void*) {
  switch (event) {
    case EV_OK:
    case EV_CANCEL:
      // The choice is kept even with the dialog closed, for the next openDialog.
      messageShown_ = event == EV_OK ? 1 : 0;
      if (dialog) dialog->setMessage(message(messageShown_), 0);
      break;
    case EV_CLOSE:
      if (dialog) dialog->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
      // Dropping the pointer at once lets EV_REOPEN build a new dialog while the old one is still
      // shrinking, and makes prePaint hide the icon.
      dialog = nullptr;  // it deletes itself when it has shrunk away
      break;
    case EV_REOPEN:
      if (!dialog) openDialog();
      break;
    case EV_EXIT: G_gaC->loadScene("dev_levels"); break;
    case EV_LANG_EN: setLanguage(la_controller::e_language_en); break;
    case EV_LANG_ES: setLanguage(la_controller::e_language_es); break;
    case EV_GAMEDLG_REFILL:
    case EV_GAMEDLG_WAIT:
    case EV_GAMEDLG_CANCEL:
      // The three answers do the same here: they close the dialog without touching the economy.
      if (gameDialog) gameDialog->springFinish();
      gameDialog = nullptr;  // it deletes itself when its widgets have gone
      break;
    default: break;
  }
}

void sc_dev_gui::keyReleased(int keyCode) {
  ut_userPayState* economy = G_gaC->userPayState;
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) G_gaC->loadScene("dev_levels");
  else if (keyCode == eng::keyForLetter('g')) openGameDialog();
  else if (keyCode == eng::keyForLetter('e') && economy) economy->consumeEnergy(1, go_userPayItems::SHOW_SLOW);
  else if (keyCode == eng::keyForLetter('d') && economy)
    economy->consumeDiamonds(5, go_userPayItems::SHOW_SLOW, ut_userPayState::SPENT_CUSTOM_CHARM);
  else if (keyCode == eng::keyForLetter('l'))
    setLanguage(G_langC->getLanguage() == la_controller::e_language_es ? la_controller::e_language_en
                                                                        : la_controller::e_language_es);
}

void sc_dev_gui::preSceneEnd() {
  // The widgets queue their own deletion now.
  dialog = nullptr;
  gameDialog = nullptr;
  // setLanguage skips null buttons, so the cleared entries are not used again.
  for (goGui_button*& b : buttons) b = nullptr;
  for (goGui_button*& b : langButtons) b = nullptr;
}

void sc_dev_gui::sceneEnd() {
  release();
  G_drC->resetColClear();
}

// Runs from sceneEnd and again from the destructor, so each pointer is nulled after use. The
// paragraph belongs to a shared string list and is removed through it.
void sc_dev_gui::release() {
  // Buttons and the dialog go with the scene's end (their preSceneEnd, which also takes them out of
  // the radio group); the paragraph and the icon are the scene's own.
  if (paragraph && goGui_button::SC_guiStringList_normal) goGui_button::SC_guiStringList_normal->deleteString(paragraph);
  paragraph = nullptr;
  // The icon is positioned by iconHolder_, a member, so it has to go before the members are
  // destroyed.
  if (icon_ && G_drC) G_drC->deleteObject(icon_);
  icon_ = nullptr;
  // Does nothing when the scene used an existing language controller.
  ownLang_.reset();
}

}  // namespace qvt
