/*
 * Builds a panel with a title, a countdown and two buttons, and runs it from spring-in to
 * deletion. SC_init must have run before an object is made, as the buttons and texts are drawn
 * through the shared static lists. On each frame prePaint works out the time left, and posts
 * EV_LOCK_PASSED to the current scene when none remains. Once springFinish has run, the same
 * callback only waits for deleteAtMs and then deletes the object.
 */
#include "levels/go_levelWait.h"

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/go_item_base.h"
#include "framework/go_controller.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/ha_strings.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "framework/sfx_simple.h"
#include "framework/ut_springFx.h"
#include "levels/go_gameDialog.h"
#include "levels/sc_level.h"
#include "levels/ut_sand.h"
#include "levels/ut_userPayState.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_sdfFont.h"

namespace qvt {

gui_buttonList* go_levelWait::SC_guiButtonList = nullptr;
gui_stringList* go_levelWait::SC_guiStringList_bold = nullptr;
gui_stringList* go_levelWait::SC_guiStringList_normal = nullptr;

namespace {

constexpr float BORDER = 50, BUTTON_BORDER = 40, BUTTON_HALF_HEIGHT = 40, BUTTON_PADDING = 80;
// The offsets form a chain: the title hangs on the panel's centre, the countdown on the title, the
// open-now button on the countdown. With CENTRE_Y at 340 they land at y 130, 196 and 283, so a
// change to the title's offset moves all three.
constexpr vecf2 TITLE_OFFSET{0, -210}, COUNTDOWN_OFFSET{0, 66}, OPEN_NOW_OFFSET{0, 87};
// Puts the close button's centre 80 in from the panel's right and bottom edges. The 350 and 285
// repeat HALF_SIZE and have to change with it.
constexpr vecf2 CLOSE_OFFSET{350 - 80, 285 - 80};
constexpr vecf2 TITLE_SCALE{1.3f, 1.3f}, COUNTDOWN_SCALE{1.5f, 1.5f}, CAPTION_SCALE{1.2f, 1.2f};
constexpr int BACKGROUND_MS = 150, TITLE_MS = 300, COUNTDOWN_MS = 450, OPEN_NOW_MS = 600, CLOSE_MS = 1050;
constexpr int DIAMOND_MS = 1950, DIAMOND_LEVEL = 131;
constexpr float DIAMOND_SCALE = 0.65f, DIAMOND_FROM_RIGHT = 51, DIAMOND_ROOM = 70;
constexpr int FINISH_DELETE_MS = 2000;

void appearButton(goGui_button* b, int delayMs) {
  b->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                    ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  b->setStrSpringFx(ut_springFx::SC_spr_freq20_damp03, ut_springFx::SC_spr_freq10_damp09);
  b->setTextSpringDelay(300);
  b->setTextSpringCharToCharDelay(70);
  b->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
}

ut_guiString* popInText(const std::string& text, const vecf2& at, const vecf2& scale, int delayMs) {
  ut_guiString* s = go_levelWait::SC_guiStringList_bold->addString(text, at, scale, 1, gui_stringList::ALIGN_CENTER);
  s->setSpringFx(ut_springFx::SC_spr_freq15_damp05, ut_springFx::SC_spr_freq10_damp09);
  s->startSpringFx(SPRFX_STR_ZOOMIN, delayMs, 20);
  return s;
}

}  // namespace

void go_levelWait::SC_init() {
  // Freeing first lets a repeated call replace the lists instead of leaking the earlier ones.
  SC_finish();
  SC_guiButtonList = new gui_buttonList(gui_Controller::GUI_LEVEL_TOPTOP, dr_controller::SC_systemGui_mat);
  SC_guiButtonList->persistent = true;
  SC_guiStringList_bold = new gui_stringList(gui_Controller::GUI_LEVEL_TOPTOP, dr_sdfFont::SC_font_guiBold,
                                             ut_color(0xddffffff), ut_color(0xdd000000));
  SC_guiStringList_bold->persistent = true;
  SC_guiStringList_normal = new gui_stringList(gui_Controller::GUI_LEVEL_TOPTOP, dr_sdfFont::SC_font_guiNormal,
                                               ut_color(0xffffffff), ut_color(0xdd000000));
  SC_guiStringList_normal->persistent = true;
}

void go_levelWait::SC_finish() {
  go_gameDialog::SC_deleteList(SC_guiButtonList);
  go_gameDialog::SC_deleteList(SC_guiStringList_bold);
  go_gameDialog::SC_deleteList(SC_guiStringList_normal);
}

go_levelWait::go_levelWait(e_levelId id) : level(id) {
  const vecf2 c{sc_level::SC_screenCentre().x, CENTRE_Y};
  background = new goGui_button(0, c, HALF_SIZE, BORDER, "", {1, 1}, SC_guiButtonList, SC_guiStringList_bold);
  background->setCosmeticStates(8, 8, 8);
  appearButton(background, BACKGROUND_MS);

  const std::string titleText =
      G_langC->getGT(gt_LEVELWAIT_NEXTLEVELIN, "__NUMBER__", ga_levels::SC_getLevelMapDisplayNumber(level));
  title = popInText(titleText, c + TITLE_OFFSET, TITLE_SCALE, TITLE_MS);
  countdown = popInText("0:00", title->pos + COUNTDOWN_OFFSET, COUNTDOWN_SCALE, COUNTDOWN_MS);

  // The half width of 100 is provisional, as the caption has to exist before it can be measured. A
  // caption 200 wide then gives 200 + 80 + 70 = 350.
  openNow = new goGui_button(EV_OPEN_NOW, countdown->pos + OPEN_NOW_OFFSET, {100, BUTTON_HALF_HEIGHT}, BUTTON_BORDER,
                             G_langC->getGT(gt_LEVELWAIT_INSTANT_ACCESS), CAPTION_SCALE, SC_guiButtonList,
                             SC_guiStringList_bold);
  // Room on the right for the diamond, which would cover the caption's end otherwise.
  openNow->setWidth(openNow->getTextPaintWidth() + BUTTON_PADDING + DIAMOND_ROOM);
  openNow->setCosmeticStates(1, 2, 2);
  appearButton(openNow, OPEN_NOW_MS);
  // Needs the final width: at 350 the diamond's centre lies 175 - 51 = 124 right of the button's
  // middle.
  openNow->addItemDiamond(0, {openNow->getWidth() / 2 - DIAMOND_FROM_RIGHT, 0}, DIAMOND_SCALE, DIAMOND_LEVEL, DIAMOND_MS);

  close = new goGui_button(EV_CLOSE, c + CLOSE_OFFSET, {BUTTON_HALF_HEIGHT, BUTTON_HALF_HEIGHT}, BUTTON_BORDER,
                           G_langC->getGT(gt_CANCEL), CAPTION_SCALE, SC_guiButtonList, SC_guiStringList_bold);
  close->setWidth(close->getTextPaintWidth() + BUTTON_PADDING);
  close->setCosmeticStates(1, 2, 2);
  appearButton(close, CLOSE_MS);

  activateCallback(GO_CB_PREPAINT);
  if (sc_level::SC_sfx_noEnergy) {
    sc_level::SC_sfx_noEnergy->play_pitch(1.4f);
    sc_level::SC_sfx_noEnergy->playDelayed_pitch(220, 1.1f);
  }
}

go_levelWait::~go_levelWait() { deleteTexts(); }

bool go_levelWait::alive(const go_base* o) const {
  // The controller is asked before o->deleted is read, because a button may already have gone
  // after its hide spring while the pointer still holds its address.
  return o && G_goC && G_goC->doesObjectStillExists(const_cast<go_base*>(o)) && !o->deleted;
}

vecf2 go_levelWait::getPos() const {
  // Falls back to the place where the panel was built once the background has gone.
  return alive(background) ? background->holder.getPos() : vecf2{sc_level::SC_screenCentre().x, CENTRE_Y};
}

void go_levelWait::prePaint() {
  // While closing, the countdown stands still and no more events are posted.
  if (finishing) {
    if (G_gaC->gameMs >= deleteAtMs) deleteAtFrameEnd();
    return;
  }
  const ut_userPayState* u = G_gaC->userPayState;
  // Without a pay state the time left counts as 0, so the lock is treated as passed. Negative
  // differences are raised to 0 too.
  const int64_t left = u ? std::max<int64_t>(0, ut_sand::SC_msBetween(u->currentLevelOpensAtUTC, u->nowUTC)) : 0;
  char text[32];
  if (left < 1) {
    std::snprintf(text, sizeof text, "0:00:00");
    // Posted again on each frame until the dialog is closing, so the receiver has to cope with
    // repeats.
    if (G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(EV_LOCK_PASSED, 0, this);
  } else {
    // The cap keeps the narrowing to int in range: INT32_MAX ms is a little under 25 days, and a
    // longer wait is shown as that.
    ha_msToStr_HMMSS(text, int(std::min<int64_t>(left, INT32_MAX)));
  }
  // Compared first, so that the string is prepared again only when the shown second changes.
  if (countdown && countdown->text != text) countdown->prepareString(text);
}

void go_levelWait::setCovered(bool covered) {
  // The diamond is an object of its own and is checked apart from its button.
  if (!alive(openNow) || !openNow->itemIcon || !alive(openNow->itemIcon) || !openNow->itemIcon->bmp) return;
  if (covered) openNow->itemIcon->bmp->hide();
  else openNow->itemIcon->bmp->show();
}

void go_levelWait::springFinish() {
  // A second call would restart the springs and push deleteAtMs back.
  if (finishing || deleted) return;
  finishing = true;
  // The panel goes last: the close button starts at once, open-now after 400 ms and the panel
  // after 800, which leaves 1200 of the 2000 ms for its spring.
  if (alive(background)) background->startSpringFx(SPRFX_BTN_HIDE_DELETE, 800);
  if (alive(openNow)) openNow->startSpringFx(SPRFX_BTN_HIDE_DELETE, 400);
  if (alive(close)) close->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  for (ut_guiString* s : {title, countdown})
    if (s) s->startSpringFx(SPRFX_STR_ZOOMOUT, 0, 20);
  deleteAtMs = G_gaC->gameMs + FINISH_DELETE_MS;
}

void go_levelWait::preSceneEnd() {
  // No springs here: the object does not wait for deleteAtMs when its scene ends.
  if (!deleted) deleteAtFrameEnd();
}

void go_levelWait::preDelete() {
  deactivateCallback(GO_CB_PREPAINT);
  deleteTexts();
}

void go_levelWait::deleteTexts() {
  // Runs from preDelete and again from the destructor; the nulled pointers make the second run do
  // nothing. If the list is already gone, only the pointers are dropped.
  for (ut_guiString** s : {&title, &countdown}) {
    if (*s && SC_guiStringList_bold) SC_guiStringList_bold->deleteString(*s);
    *s = nullptr;
  }
}

}  // namespace qvt
