/*
 * Assembles a panel from separate GUI objects, places them against the bottom of the view and lets
 * them spring out. The base class makes and closes the shared parts, while the derived classes
 * choose the sizes and add a text or price icons. When the view changes, one class computes its
 * whole layout again and the other shifts its parts. A part can be deleted while the panel still
 * points at it, so pointers are tested with alive before use.
 */
#include "levels/go_offerPanel.h"

#include <algorithm>

#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/gui_stringList.h"
#include "framework/go_controller.h"
#include "framework/la_controller.h"
#include "framework/go_item_base.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {
bool alive(go_base* o) { return o && G_goC && G_goC->doesObjectStillExists(o) && !o->deleted; }
}  // namespace

// Without a render controller the layout takes 680 as the view's bottom and, in makeBackground and
// place, 510 as its middle.
float go_offerPanel::SC_viewBottom() { return G_drC ? G_drC->viewMaxY : 680; }

vecf2 go_offerPanel::makeBackground(float y, const vecf2& half, int delayMs) {
  const vecf2 c{G_drC ? (G_drC->viewMinX + G_drC->viewMaxX) / 2 : 510, y};
  background = new goGui_button(0, c, half, 50, "", {1, 1}, goGui_button::SC_guiButtonList,
                                goGui_button::SC_guiStringList_bold);
  background->setCosmeticStates(20, 20, 20);
  background->setBtnSpringFx(1.0f, 0.9f, 1.0f, 0.9f);
  background->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
  return c;
}

// The button starts with a half width of 100 and is resized once its caption can be measured: a
// caption 150 wide with an extraWidth of 64 gives 214. captionId is an e_gt value passed as an
// int.
void go_offerPanel::makeButton(e_scEvent event, const vecf2& at, float border, float captionScale, float extraWidth,
                               int delayMs, int captionId) {
  const std::string caption = G_langC ? G_langC->getGT(e_gt(captionId)) : std::string();
  button = new goGui_button(event, at, {100, border}, border, caption, {captionScale, captionScale},
                            goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  button->setCosmeticStates(1, 2, 2);
  button->setWidth(button->getTextPaintWidth() + extraWidth);
  button->setBtnSpringFx(1.5f, 0.9f, 2.2f, 0.9f);
  button->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
}

// The parts finish on their own: each gets its spring, then the pointers are cleared and the panel
// goes without waiting for them. Text, button and background start 200 ms apart, the background
// last. A second call finds null pointers and starts no spring.
void go_offerPanel::springFinish() {
  if (alive(background)) background->startSpringFx(SPRFX_BTN_HIDE_DELETE, 400);
  if (alive(button)) button->startSpringFx(SPRFX_BTN_HIDE_DELETE, 200);
  if (alive(text)) text->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
  for (go_itemDiamond*& i : icons) {
    if (alive(i)) i->springFinish(0);
    i = nullptr;
  }
  background = button = nullptr;
  text = nullptr;
  deleteAtFrameEnd();
}

void go_offerPanel::preSceneEnd() { deleteAtFrameEnd(); }

namespace {
constexpr float CHARM_MARGIN = 30, CHARM_GAP = 20, CHARM_PAD = 12, CHARM_SPACE = 8, CHARM_MIN_HALF_HEIGHT = 52;
constexpr float CHARM_TEXT_SCALE = 0.8f, CHARM_MIN_TEXT_SCALE = 0.6f, CHARM_FROM_BOTTOM = 140;
constexpr float CONTINUE_FROM_BOTTOM = 95;
}  // namespace

// The background begins at its least height and place gives it the real one. The text's spring is
// due 300 ms after the panel's, the button's 500 ms after.
go_chooseCharmByAd::go_chooseCharmByAd(int delayMs, float above, float maxHalfWidth) : textDelayMs(delayMs + 300) {
  // The panel is made first so that it is drawn under the button.
  const vecf2 c0 = makeBackground(SC_viewBottom() - CHARM_FROM_BOTTOM, {HALF_WIDTH, CHARM_MIN_HALF_HEIGHT}, delayMs);
  makeButton(EV_WATCH, c0, 32, 1, 64, delayMs + 500, gt_AD_PREGAMEGETCUSTOMCHARM_BTN);
  place(above, maxHalfWidth);
}

// The button at the panel's left end, the offer's text in the room right of it; the panel is as
// tall as its text and stands between what is above it and the view's bottom. The text is made
// anew, as its scale follows the room.
void go_chooseCharmByAd::place(float above, float maxHalfWidth) {
  if (!alive(background) || !alive(button)) return;
  const float w = button->getWidth();
  const float halfWidth = std::min(HALF_WIDTH, maxHalfWidth - CHARM_SPACE);
  // With maxHalfWidth 500 and a button 200 wide, halfWidth is min(480, 492) = 480 and textWidth is
  // 960 - 60 - 200 - 20 = 680.
  const float textWidth = std::max(0.f, 2 * halfWidth - 2 * CHARM_MARGIN - w - CHARM_GAP);
  const std::string message = G_langC ? G_langC->getGT(gt_AD_PREGAMEGETCUSTOMCHARM_MSG) : std::string();
  const float bottom = SC_viewBottom() - CHARM_SPACE, top = above + CHARM_SPACE;
  float scale = CHARM_TEXT_SCALE, h = 0;
  // Without the font list the scale stays at 0.8 and h at 0, so the panel gets its least height.
  if (const gui_stringList* font = goGui_button::SC_guiStringList_normal) {
    scale = font->fitScale(message, CHARM_TEXT_SCALE, CHARM_MIN_TEXT_SCALE, textWidth, bottom - top - 2 * CHARM_PAD);
    h = font->wrappedHeight(message, scale, textWidth);
  }
  const vecf2 half{halfWidth, std::max(CHARM_MIN_HALF_HEIGHT, h / 2 + CHARM_PAD)};
  const float cx = G_drC ? (G_drC->viewMinX + G_drC->viewMaxX) / 2 : 510;
  // The wanted centre is 140 above the view's bottom, limited by both edges; the top limit wins if
  // the two conflict. With a view bottom of 680, above at 500 and half.y at 52, min(540, 620)
  // gives 540 and max(560, 540) gives 560.
  const vecf2 c{cx, std::max(top + half.y, std::min(SC_viewBottom() - CHARM_FROM_BOTTOM, bottom - half.y))};
  background->setPos(c);
  background->setHalfSz(half);
  button->setPos({c.x - halfWidth + CHARM_MARGIN + w / 2, c.y});
  if (!G_langC) return;
  // Has to be read before text is replaced below. Only the first text springs in; later layouts
  // start no spring.
  const bool first = !text;
  if (alive(text)) text->deleteAtFrameEnd();
  const float left = c.x - halfWidth + CHARM_MARGIN + w + CHARM_GAP;
  text = new goGui_dialog(0, {left, c.y - h / 2}, textWidth, message, 0, {scale, scale}, goGui_button::SC_guiButtonList,
                          goGui_button::SC_guiStringList_normal, goGui_dialog::LOOK_NONE, 0,
                          goGui_dialog::SC_defaultMargin, goGui_dialog::SC_defaultMargin, 0);
  if (first) text->startSpringFx(SPRFX_DLG_APPEAR, textDelayMs);
}

go_postGameBuyContinueGame::go_postGameBuyContinueGame() {
  const vecf2 c = makeBackground(SC_viewBottom() - CONTINUE_FROM_BOTTOM, {375, 70}, 0);
  constexpr float DIAMOND_FROM_END = 50, BAR_BEFORE_DIAMOND = 99, ICONS_ROOM = 135;
  makeButton(EV_CONTINUE, c, 40, 1.15f, 80, 500, gt_POSTGAME_CONTINUEPLAY);
  // The price on the button's right end: the diamonds it costs for the energy it gives. The button
  // grows by the icons' room on both sides, so that its caption stays centred and clear of them.
  button->setWidth(button->getWidth() + 2 * ICONS_ROOM);
  // With a caption 250 wide the button is 250 + 80 + 270 = 600. The diamond then sits 250 right of
  // the centre and the energy bar 151, clear of the caption's end at 125.
  const float x = c.x + button->getWidth() / 2 - DIAMOND_FROM_END;
  icons[1] = new go_itemDiamond(go_itemDiamond::MODE_DIAMOND, {x, c.y - 2}, "", 500, 0.65f, 131);
  icons[0] = new go_itemDiamond(go_itemDiamond::MODE_ENERGY_BAR, {x - BAR_BEFORE_DIAMOND, c.y}, "", 500, 1.2349999f, 131);
}

void go_postGameBuyContinueGame::screenResized() {
  if (!alive(background)) return;
  // One shift serves all the parts, worked out before the background itself moves. If the view's
  // bottom goes from 680 to 720, a background at 585 is due at 625, so everything moves down by 40
  // and x stays.
  const vecf2 by{0, SC_viewBottom() - CONTINUE_FROM_BOTTOM - background->holder.getY()};
  for (goGui_button* b : {background, button})
    if (alive(b)) b->setPos(b->holder.getPos() + by);
  for (go_itemDiamond* i : icons)
    if (alive(i)) i->setPos(i->holder.getPos() + by);
}

}  // namespace qvt
