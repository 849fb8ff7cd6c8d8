/*
 * Takes the charm icons of the pre-level dialog from zoom 0 to full size and back by spring
 * effects, and then removes them. A row icon is a bitmap plus a separate button object, so
 * showing, hiding and finishing act on both, and the button is used only after a check that it
 * still exists. The large picture uses four curves shared by its class. SC_init() has to make them
 * first, since without the first curve the picture stays at zoom 0.
 */
#include "play/go_charmPreGame.h"

#include <algorithm>

#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/gui_stringList.h"
#include "framework/go_controller.h"
#include "framework/gofx_delayedDelete.h"
#include "framework/gofx_springZoom.h"
#include "framework/la_controller.h"
#include "framework/ut_springFxController.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

constexpr int FINISH_DELETE_MS = 600;
constexpr int LOOK_NORMAL = 24, LOOK_PRESSED = 25, LOOK_SELECTED = 26;

// The controller is asked before the object is read: o may point to something already deleted, and
// then o->deleted must not be touched.
bool alive(go_base* o) { return o && G_goC && G_goC->doesObjectStillExists(o) && !o->deleted; }

dr_bitmap* makeIcon(go_charm& c, float paintZoom) {
  if (!dr_controller::SC_systemGame_mat || c.charm < 0 || c.charm >= go_charm::CHARM_COUNT) return nullptr;
  auto* b = new dr_bitmap(c.place, go_charmPreGame::DRAW_LEVEL, true, go_charm::SC_BMP_BIGCHARM_FRAMESZ * paintZoom,
                          dr_controller::SC_systemGame_mat, go_charm::SC_bigFrame_uv0[c.charm],
                          go_charm::SC_bigFrame_uv1[c.charm]);
  // Invisible until a spring raises the zoom.
  b->setZoom(0);
  return b;
}

// The curve is registered with G_springFx, which must exist here, and is given back through
// removeSpringFx().
ut_springFx* newCurve(float hz, float damping) {
  ut_springFx* c = G_springFx->addSpringFx();
  c->computeSteps(hz, damping, 1, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
  return c;
}

}  // namespace

// ---- an icon of the row ---------------------------------------------------------------------

go_charmPreGame::go_charmPreGame(int c, const vecf2& pos, int i) : go_charm(c, pos), index(i) {}

void go_charmPreGame::init() {
  icon = makeIcon(*this, SC_PACHINKO_PREGAME_PAINTZOOM);
  auto* b = new goGui_button(EV_SELECT, place.pos, {HALF_SIZE, HALF_SIZE}, HALF_SIZE, "", {1, 1},
                             goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(LOOK_NORMAL, LOOK_PRESSED, LOOK_SELECTED);
  b->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                    ut_springFx::SC_spr_freq15_damp09, ut_springFx::SC_spr_freq15_damp09);
  // The touch area is set apart from the drawn size, with 40 against 50.
  b->setMouseSize_halfSize(TOUCH_HALF);
  // The charm travels with the select event, which is how the receiver knows the icon that was
  // tapped.
  b->value = charm;
  button = b;
}

bool go_charmPreGame::buttonAlive() const { return alive(button); }

// The start value is the zoom at the time of the call, not at the end of the delay. An icon hidden
// at zoom 0.4 shrinks from 0.4.
void go_charmPreGame::zoomIconTo(float to, ut_springFx* curve, int delayMs, bool stopAtFirstReach) {
  if (!icon || !curve) return;
  new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, icon, stopAtFirstReach, delayMs, icon->zoom, to, curve);
}

// Icon and button share one delay, so they appear together, and the row fills one after another:
// index 0 at once, index 3 after 270 ms.
void go_charmPreGame::springShow() {
  zoomIconTo(1, ut_springFx::SC_spr_freq15_damp05, getShowDelayMs(), false);
  if (buttonAlive()) button->startSpringFx(SPRFX_BTN_APPEAR, getShowDelayMs());
}

// All icons hide without a delay. The button is kept, so springShow() can bring both back.
void go_charmPreGame::springHide() {
  zoomIconTo(0, ut_springFx::SC_spr_freq15_damp09, 0, true);
  if (buttonAlive()) button->startSpringFx(SPRFX_BTN_HIDE, 0);
}

// Final form of springHide(): the button's effect also deletes it, so the pointer is dropped here,
// and the icon follows after FINISH_DELETE_MS.
void go_charmPreGame::springFinish() {
  zoomIconTo(0, ut_springFx::SC_spr_freq15_damp09, 0, true);
  if (buttonAlive()) button->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  button = nullptr;
  new gofx_delayedDelete(this, FINISH_DELETE_MS);
}

// Removal without effects. Button and icon both go at the end of the frame.
void go_charmPreGame::finishNow() {
  if (buttonAlive()) button->deleteAtFrameEnd();
  button = nullptr;
  deleteAtFrameEnd();
}

// The button keeps its look and only stops counting the pointer as inside.
void go_charmPreGame::disableClicks() {
  if (buttonAlive()) button->neverInside = true;
}

void go_charmPreGame::enableClicks() {
  if (buttonAlive()) button->neverInside = false;
}

// Only the pointer is cleared. To remove the button while the scene goes on, use springFinish() or
// finishNow().
void go_charmPreGame::preDelete() {
  go_charm::preDelete();
  button = nullptr;  // it goes with the scene or its own spring
}

// ---- the selected charm's picture -----------------------------------------------------------

void go_charmPreGame_info::SC_init() {
  // Gives back curves from an earlier call, so repeated calls do not pile them up.
  SC_finish();
  if (!G_springFx) return;
  SC_spr_bmp_on = newCurve(1.5f, 0.25f);
  SC_spr_bmp_off = newCurve(1.5f, 0.25f);
  SC_spr_txt_on = newCurve(1.4f, 0.4f);
  SC_spr_txt_off = newCurve(1.9f, 0.5f);
}

void go_charmPreGame_info::SC_finish() {
  // Works on the addresses of the static pointers so that each one is nulled, even when the
  // controller is already gone and there is nothing to give back.
  for (ut_springFx** c : {&SC_spr_bmp_on, &SC_spr_bmp_off, &SC_spr_txt_on, &SC_spr_txt_off}) {
    if (*c && G_springFx) G_springFx->removeSpringFx(*c);
    *c = nullptr;
  }
}

go_charmPreGame_info::go_charmPreGame_info(int c, const vecf2& pos, bool withText, float textBottom)
    : go_charm(c, pos), withDescription(withText), textBottom(textBottom) {}

void go_charmPreGame_info::init() {
  icon = makeIcon(*this, SC_PACHINKO_PREGAMEINFO_PAINTZOOM);
  if (icon && SC_spr_bmp_on)
    new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, icon, false, 0, 0, 1, SC_spr_bmp_on);
  // Without a description the pointer stays null, which springFinish() and preDelete() both allow
  // for.
  if (!withDescription || !G_langC) return;
  // Charms with a ball colour chooser get the narrower text, 440 instead of 750.
  const float width = getUsesBallColorChooser() ? INFODIALOG_TXTWIDTH_SHORT : INFODIALOG_TXTWIDTH_LONG;
  const std::string text = G_langC->getGT(getCharmGT());
  vecf2 at = place.pos + INFODIALOG_DISP;
  float scale = INFODIALOG_FONTSZ.x;
  // A description too long for its place starts at the picture's top, then shrinks to fit.
  const gui_stringList* font = goGui_button::SC_guiStringList_normal;
  // With the default textBottom of infinity this is never true. With the picture at y 300 the text
  // starts at 260, so a textBottom of 400 leaves 140 units, and a wrapped height of 180 enters the
  // branch.
  if (font && font->wrappedHeight(text, scale, width) > textBottom - at.y) {
    // min() lets the text move only towards the top, never down.
    at.y = std::min(at.y, place.pos.y - SC_BMP_BIGCHARM_FRAMESZ.y * SC_PACHINKO_PREGAMEINFO_PAINTZOOM / 2);
    // The room is measured again from the new start, so the text shrinks only as far as the move
    // did not help. The scale is sought between 0.6 and 0.95.
    scale = font->fitScale(text, scale, INFODIALOG_MIN_FONTSZ, width, textBottom - at.y);
  }
  description = new goGui_dialog(0, at, width, text, 0, {scale, scale}, goGui_button::SC_guiButtonList,
                                 goGui_button::SC_guiStringList_normal, goGui_dialog::LOOK_NONE, 0,
                                 goGui_dialog::SC_defaultMargin, goGui_dialog::SC_defaultMargin, 0);
  if (description->text) {
    if (SC_spr_txt_on && SC_spr_txt_off) description->text->setSpringFx(SC_spr_txt_on, SC_spr_txt_off);
    description->text->startSpringFx(SPRFX_STR_ZOOMIN, TEXT_DELAY_MS, INFODIALOG_CHAR_MSMS);
  }
}

void go_charmPreGame_info::springFinish() {
  // A second call would start another shrink and another delayed delete.
  if (finishing) return;
  finishing = true;
  if (alive(description)) description->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
  // The text now closes by its own effect. Dropping the pointer keeps preDelete() from cutting
  // that short.
  description = nullptr;
  // Removes the opening spring, which could still be writing the zoom. It has to precede the
  // delayed delete, itself an effect of this object.
  if (gofx_base::SC_gofxC) gofx_base::SC_gofxC->deleteGofxFromGo(this);
  if (icon && SC_spr_bmp_off)
    new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, icon, true, 0, icon->zoom, 0, SC_spr_bmp_off);
  new gofx_delayedDelete(this, FINISH_DELETE_MS);
}

// Covers a picture deleted without springFinish(): its description is a separate object and would
// otherwise stay behind.
void go_charmPreGame_info::preDelete() {
  go_charm::preDelete();
  if (alive(description)) description->deleteAtFrameEnd();
  description = nullptr;
}

}  // namespace qvt
