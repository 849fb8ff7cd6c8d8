/*
 * Builds a dialog from a text, a background and up to NUM_BUTTONS buttons, sized by the height of
 * the text, and can add icons or a clock to a button. The parts live in three lists that the
 * dialog owns. Closing has two stages: springFinish or deleteASAP sends the parts away and sets
 * deleting, then stepWhileDeleting waits for the lists to run empty before the dialog itself goes.
 * A modal dialog switches off the other touch areas until closing begins.
 */
#include "levels/go_gameDialog.h"

#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/go_controller.h"
#include "framework/go_item_base.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/ha_bbox.h"
#include "framework/ha_strings.h"
#include "framework/ut_springFx.h"
#include "levels/ut_userPayState.h"
#include "render/dr_controller.h"
#include "render/dr_sdfFont.h"

namespace qvt {

namespace {

constexpr uint32_t OUTLINE = 0xdd000000;
constexpr vecf2 TEXT_SCALE{1, 1};
constexpr vecf2 CAPTION_SCALE{1.1f, 1.1f};
constexpr float ICON_SCALE = 0.65f;
constexpr int ICON_DELAY_MS = 500, ICON_DRAW_LEVEL = 131, CLOCK_DELAY_MS = 800;
// Room on each side of the button, so a value of 100 makes it 200 wider.
constexpr float ICONS_ROOM = 100, ICON_ROOM = 45, CLOCK_ROOM = 95;

// Looks (normal, pressed) and border of the three button modes.
struct btnLook {
  int normal, pressed;
  float border;
};
// The row is the button's mode; a mode outside 0 to 2 uses row 0.
constexpr btnLook LOOKS[] = {{1, 2, 40}, {3, 4, 40}, {11, 12, 46}};

}  // namespace

gui_stringList* go_gameDialog::SC_newStringList(CSDFFont* font, uint32_t textColour) {
  auto* l = new gui_stringList(gui_Controller::GUI_LEVEL_TOPTOP, font, ut_color(textColour), ut_color(OUTLINE));
  l->persistent = true;  // its maker deletes it
  return l;
}

// Empties the list before the list itself goes, and clears the caller's pointer, so that a second
// call does nothing. The plain delete serves when the GUI controller no longer exists.
template <typename T>
static void deleteList(T*& l) {
  if (!l) return;
  l->deleteAll();
  if (G_guiC) G_guiC->deleteElement(l);
  else delete l;
  l = nullptr;
}

void go_gameDialog::SC_deleteList(gui_buttonList*& l) { deleteList(l); }

void go_gameDialog::SC_deleteList(gui_stringList*& l) { deleteList(l); }

void go_gameDialog::SC_setAndStartBtnSpring(goGui_button* b, int delayMs) {
  b->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                    ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  b->setStrSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09);
  b->setTextSpringDelay(150);
  b->setTextSpringCharToCharDelay(10);
  b->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
}

go_gameDialog::go_gameDialog(const vecf2& c, float w, int delayMs, bool m, const std::string& text, bool bold,
                             bool anchoredTop, const std::array<btn, NUM_BUTTONS>& specs)
    : modal(m), centre(c), width(w) {
  // Runs before the dialog makes its own buttons, so that these are not switched off with the
  // touch areas already there.
  if (modal && G_mouseC) G_mouseC->checkPoint_deactivateAll();
  buttonList = new gui_buttonList(gui_Controller::GUI_LEVEL_TOPTOP, dr_controller::SC_systemGui_mat);
  buttonList->persistent = true;
  boldList = SC_newStringList(dr_sdfFont::SC_font_guiBold);
  normalList = SC_newStringList(dr_sdfFont::SC_font_guiNormal);

  // The text first: its height sets the dialog's.
  const int align = anchoredTop ? gui_stringList::ALIGN_CENTER : gui_stringList::ALIGN_LEFT;
  textDlg = new goGui_dialog(0, c, width - 2 * TEXT_MARGIN_X, text, 0, TEXT_SCALE, buttonList, bold ? boldList : normalList,
                             goGui_dialog::LOOK_NONE, 0, goGui_dialog::SC_defaultMargin, goGui_dialog::SC_defaultMargin,
                             align);
  const float textH = textDlg->text ? textDlg->text->totalHeight : 0;
  int n = 0;
  for (const btn& b : specs) n += b.event != 0;
  // The n buttons have n - 1 steps between them, so three buttons add two BUTTON_STEP. The button
  // loop below adds up the same distances, which leaves BOTTOM_MARGIN between the last button's
  // centre and the lower edge.
  halfHeight = (textH + TOP_MARGIN + TEXT_TO_BUTTON + BOTTOM_MARGIN + float(n - 1) * BUTTON_STEP) / 2;
  const float top = c.y - halfHeight;
  // Centred text is placed by its middle, left-aligned text by its upper left corner.
  textDlg->setPos(anchoredTop ? vecf2{c.x, top + TOP_MARGIN + textH / 2} : vecf2{c.x - width / 2 + TEXT_MARGIN_X, top + TOP_MARGIN});
  textDlg->setSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                       ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09);
  textDlg->startSpringFx(SPRFX_DLG_APPEAR, delayMs + TEXT_DELAY_MS);
  if (textDlg->text) {
    textDlg->text->setSpringFx(ut_springFx::SC_spr_freq20_damp03, ut_springFx::SC_spr_freq22_damp09);
    textDlg->text->startSpringFx(SPRFX_STR_ZOOMIN, delayMs + TEXT_DELAY_MS, 10);
  }

  background = new goGui_button(0, c, {width / 2, halfHeight}, BACKGROUND_BORDER, "", TEXT_SCALE, buttonList, boldList);
  background->setCosmeticStates(LOOK_BACKGROUND, LOOK_BACKGROUND, LOOK_BACKGROUND);
  background->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                             ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09);
  background->startSpringFx(SPRFX_BTN_APPEAR, delayMs);

  float y = top + TOP_MARGIN + textH + TEXT_TO_BUTTON;
  int appear = delayMs + BUTTON_DELAY_STEP_MS;
  for (int i = 0; i < NUM_BUTTONS; ++i) {
    const btn& s = specs[i];
    // A spec without an event makes no button and takes no room. The others keep their index from
    // specs, which is the index the functions that add icons or a clock expect.
    if (s.event == 0) continue;
    const btnLook& look = LOOKS[s.mode >= 0 && s.mode <= 2 ? s.mode : 0];
    auto* b = new goGui_button(s.event, {c.x, y}, {100, look.border}, look.border, s.caption, CAPTION_SCALE, buttonList,
                               boldList);
    // The width given above is provisional, since the caption is measured on the finished button.
    // A caption 180 wide with a border of 40 gives 260.
    b->setWidth(b->getTextPaintWidth() + 2 * look.border);
    b->setCosmeticStates(look.normal, look.pressed, look.pressed);
    SC_setAndStartBtnSpring(b, appear);
    buttons[i] = b;
    y += BUTTON_STEP;
    appear += BUTTON_DELAY_STEP_MS;
  }
  activateCallback(GO_CB_PREPAINT);
  // Keeps stepWhileDeleting running in a paused game, so that the dialog can finish closing there.
  activateCallback(GO_CB_EVENPAUSEDPREPAINT);
}

go_gameDialog::~go_gameDialog() {
  if (!deleting) restoreTouches();
  deleteList(buttonList);
  deleteList(boldList);
  deleteList(normalList);
}

bool go_gameDialog::alive(const go_base* o) const {
  // The controller is asked first: a part may have gone after its hide effect, and o->deleted may
  // be read only while the object exists.
  return o && G_goC && G_goC->doesObjectStillExists(const_cast<go_base*>(o)) && !o->deleted;
}

void go_gameDialog::restoreTouches() {
  if (modal && G_mouseC) G_mouseC->checkPoint_restore();
  // Makes the restore happen once, however many of springFinish, deleteASAP and the destructor
  // come here.
  modal = false;
}

// A button that carries icons grows by their room on each side, so that its caption stays centred
// and clear of them.
goGui_button* go_gameDialog::widenForIcons(int i, float room) {
  goGui_button* b = i >= 0 && i < NUM_BUTTONS ? buttons[i] : nullptr;
  if (b) b->setWidth(b->getWidth() + 2 * room);
  return b;
}

void go_gameDialog::addEnergyAndDiamondToBtn(int i) {
  goGui_button* b = widenForIcons(i, ICONS_ROOM);
  if (!b) return;
  // In a button 460 wide after widening, the diamond sits 180 right of the middle and the energy
  // icon 86.
  const vecf2 at{b->holder.getX() + b->getWidth() / 2 - 50, b->holder.getPos().y - 2};
  diamondIcon = new go_itemDiamond(go_itemDiamond::MODE_DIAMOND, at, "", ICON_DELAY_MS, ICON_SCALE, ICON_DRAW_LEVEL);
  energyIcon = new go_itemDiamond(go_itemDiamond::MODE_ENERGY, at - vecf2{94, 0}, "", ICON_DELAY_MS, ICON_SCALE,
                                  ICON_DRAW_LEVEL);
}

void go_gameDialog::addEnergyToBtn(int i) {
  goGui_button* b = widenForIcons(i, ICON_ROOM);
  if (!b) return;
  const vecf2 at{b->holder.getX() + b->getWidth() / 2 - 50, b->holder.getPos().y - 2};
  energyIcon = new go_itemDiamond(go_itemDiamond::MODE_ENERGY, at, "", ICON_DELAY_MS, ICON_SCALE, ICON_DRAW_LEVEL);
}

void go_gameDialog::addClockToBtn(int i) {
  goGui_button* b = widenForIcons(i, CLOCK_ROOM);
  if (!b) return;
  const vecf2 at{b->holder.getX() + b->getWidth() / 2 - 105, b->holder.getPos().y - 19};
  clock = new goGui_dialog(0, at, 1000, "11:30", 0, CAPTION_SCALE * 0.92f, buttonList, boldList, goGui_dialog::LOOK_NONE,
                           0, goGui_dialog::SC_defaultMargin, goGui_dialog::SC_defaultMargin, gui_stringList::ALIGN_LEFT);
  clock->startSpringFx(SPRFX_DLG_APPEAR, CLOCK_DELAY_MS);
  if (clock->text) clock->text->startSpringFx(SPRFX_STR_ZOOMIN, CLOCK_DELAY_MS, 10);
  // Replaces the starting text at once, without waiting for the next prePaint.
  stepClock();
}

void go_gameDialog::stepClock() {
  if (!alive(clock) || !clock->text || !G_gaC || !G_gaC->userPayState) return;
  const ut_userPayState& u = *G_gaC->userPayState;
  char b[32] = "0:00";
  // With energy left there is nothing to wait for, so the clock stays at 0:00.
  if (u.energy <= 0) ha_msToStr_minAndSec(b, u.getMsToNextFreeEnergy());
  // prePaint comes here again and again, so the string is prepared only when its text changes.
  if (clock->text->text != b) clock->text->prepareString(b);
}

void go_gameDialog::stepWhileDeleting() {
  if (deleted) return;
  // The dialog owns the lists its parts live in, so it stays until all three are empty; a null
  // list counts as empty.
  const bool empty = (!buttonList || buttonList->buttons.empty()) && (!boldList || boldList->strings.empty()) &&
                     (!normalList || normalList->strings.empty());
  if (empty) deleteAtFrameEnd();
}

void go_gameDialog::prePaint() {
  if (!deleting) stepClock();
}

void go_gameDialog::evenPausedPrePaint() {
  if (deleting) stepWhileDeleting();
}

// The text and the clock start to go at once, the buttons after 200 ms and the background after
// 400. Touches are given back right away, not when the effects end, and a second call does
// nothing.
void go_gameDialog::springFinish() {
  if (deleting) return;
  if (alive(textDlg)) textDlg->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
  if (alive(background)) background->startSpringFx(SPRFX_BTN_HIDE_DELETE, 400);
  for (goGui_button* b : buttons)
    if (alive(b)) b->startSpringFx(SPRFX_BTN_HIDE_DELETE, 200);
  for (go_itemDiamond* icon : {diamondIcon, energyIcon})
    if (alive(icon)) icon->springFinish(0);
  if (alive(clock)) clock->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
  restoreTouches();
  deleting = true;
}

// Does not test deleting, so it can cut short a springFinish under way; alive skips the parts
// already gone. The buttons are named one by one, so a larger NUM_BUTTONS needs more entries here.
void go_gameDialog::deleteASAP() {
  for (go_base* o : std::initializer_list<go_base*>{textDlg, background, buttons[0], buttons[1], buttons[2], buttons[3],
                                                    diamondIcon, energyIcon, clock})
    if (alive(o)) o->deleteAtFrameEnd();
  restoreTouches();
  deleting = true;
}

void go_gameDialog::preSceneEnd() {
  if (deleted) return;
  deleteASAP();
  // Asked for directly, without waiting for stepWhileDeleting; the destructor empties whatever the
  // lists still hold.
  deleteAtFrameEnd();
}

void go_gameDialog::layoutParts(gui_layoutParts& parts) const {
  for (const go_base* o : std::initializer_list<const go_base*>{background, textDlg, diamondIcon, energyIcon, clock})
    parts.add(o);
}

// Tests the dialog's resting box, whatever its springs show at the moment. With centre (510, 340),
// width 600 and halfHeight 150 it spans x 210 to 810 and y 190 to 490.
bool go_gameDialog::isPointInside(const vecf2& p) const {
  const vecf2 half{width / 2, halfHeight};
  return ha_isPointInsideBBox(p, centre - half, centre + half);
}

}  // namespace qvt
