/*
 * Sets up and takes down the dialog shown after a level. The constructor creates the parts in one
 * go; the stars are handed the score and read it from then on, so the score is made before them.
 * springFinish starts the leaving animations, drops the pointers and marks the dialog for
 * deletion, while the parts finish on their own. Kept pointers are mostly tested with alive()
 * before use. A flag makes sure that the particle layer is switched off once for the one time it
 * was switched on.
 */
#include "levels/go_postGame.h"

#include "framework/gen_mouse_controller.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/go_controller.h"
#include "framework/la_controller.h"
#include "framework/ps_controller.h"
#include "levels/go_gameDialog.h"
#include "levels/go_postGameStars.h"
#include "levels/sc_level.h"
#include "levels/ut_flowButtons.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

// Screen y grows downwards, and the DY values below are added to these centres. A won panel spans
// 118 to 518, with the stars at 98, the score at 287 and the caption under the panel at 618; a
// lost one spans 75 to 465.
constexpr float WON_Y = 318, LOST_Y = 270;
constexpr vecf2 WON_HALF{400, 200}, LOST_HALF{345, 195};
// From the panel's centre: the score counter, the stars with their bar (won) and the caption
// (lost), apart far enough that the bar and the caption stay clear of the score's first row.
constexpr float WON_SCORE_DY = -31, LOST_SCORE_DY = -26, WON_STARS_DY = -220, LOST_CAPTION_DY = -120;
constexpr float WON_CAPTION_DY = 300;
// The score's labels keep this far inside the panel's left edge.
constexpr float LABELS_MARGIN = 30;
constexpr float BUTTON_HALF_H = 48, BUTTON_CAPTION = 1.45f;
constexpr vecf2 BACK_MOVE{5, -100};

// The controller is asked before o is read: a kept pointer may outlive its object, and reading
// o->deleted first could touch freed memory.
bool alive(go_base* o) { return o && G_goC && G_goC->doesObjectStillExists(o) && !o->deleted; }

// The position and half width given here are only a start: the width is set from the painted
// caption, which needs the button to exist, and callers place the button afterwards because its
// place can depend on that width.
goGui_button* bigButton(e_scEvent event, const std::string& caption, int normal, int pressed, float extraWidth) {
  auto* b = new goGui_button(event, {0, 0}, {100, BUTTON_HALF_H}, BUTTON_HALF_H, caption,
                             {BUTTON_CAPTION, BUTTON_CAPTION}, goGui_button::SC_guiButtonList,
                             goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(normal, pressed, pressed);
  b->setWidth(b->getTextPaintWidth() + extraWidth);
  b->setBtnSpringFx(2.2f, 0.9f, 1.5f, 0.9f);
  b->setStrSpringFx(1.5f, 0.5f, 1.5f, 0.9f);
  b->setTextSpringDelay(400);
  b->setTextSpringCharToCharDelay(50);
  b->startSpringFx(SPRFX_BTN_APPEAR, 0);
  return b;
}

}  // namespace

go_postGame::go_postGame(int s, bool best, const result& r) : state(s), newBest(best) {
  if (G_psC) G_psC->enableTopTop();
  particleLayerOn = G_psC != nullptr;
  createGui(r);
  activateCallback(GO_CB_PREPAINT);
}

go_postGame::~go_postGame() { finishParticleLayer(); }

// Off as soon as the dialog goes, not when it is deleted at the end of the frame: a restarted
// level's pre-level dialog has turned the layer on again by then.
void go_postGame::finishParticleLayer() {
  if (particleLayerOn && G_psC) G_psC->finishTopTop();
  particleLayerOn = false;
}

void go_postGame::createGui(const result& r) {
  const bool won = state == STATE_WON;
  const float cx = sc_level::SC_screenCentre().x, y = won ? WON_Y : LOST_Y;
  const vecf2 half = won ? WON_HALF : LOST_HALF;
  panel = new goGui_button(0, {cx, y}, half, 50, "", {1, 1}, goGui_button::SC_guiButtonList,
                           goGui_button::SC_guiStringList_bold);
  panel->setCosmeticStates(20, 20, 20);
  panel->setBtnSpringFx(1.0f, 0.9f, 1.0f, 0.9f);
  panel->startSpringFx(SPRFX_BTN_APPEAR, 0);

  // Without a language controller the caption and the big buttons stay null, while the score, the
  // stars and the corner buttons are still made.
  if (G_langC) {
    const std::string text =
        G_langC->getGT(won ? gt_POSTGAMEGUI_CAPTION_STARS : gt_POSTGAMEGUI_CAPTION_LOST, "__NUMBER__", r.displayNumber);
    const float w = goGui_button::SC_guiStringList_bold->computePaintWidth(text, 1.3f) + 80;
    caption = new goGui_dialog(0, {cx, y + (won ? WON_CAPTION_DY : LOST_CAPTION_DY)}, w, text, 0, {1.3f, 1.3f},
                               goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold, 20, 50, {20, 35},
                               {20, 35}, gui_stringList::ALIGN_CENTER);
    caption->setSpringFx(2.5f, 1.8f, 1.0f, 0.5f);
    caption->startSpringFx(SPRFX_DLG_APPEAR, 0);
    if (caption->text) caption->text->startSpringFx(SPRFX_STR_ZOOMIN, 200, 200);

    // The centres lie 25 above the panel's bottom edge, so the buttons straddle it: for a won
    // level 318 + 200 - 25 = 493, and a button reaches from 445 to 541 across the edge at 518.
    const float buttonsY = y + half.y - 25;
    if (won) {
      nextButton = bigButton(EV_NEXTLEVEL, G_langC->getGT(gt_BTN_POSTGAMEGUI_NEXTLEVEL), 3, 4, 81.6f);
      nextButton->setAutoHighight(true);
      repeatButton = bigButton(EV_REPEAT, G_langC->getGT(gt_BTN_POSTGAMEGUI_REPEAT), 1, 2, 81.6f);
      const float hn = nextButton->getWidth() / 2, hr = repeatButton->getWidth() / 2;
      // Shares out the free width. With half widths 150 and 130, m is 20 + (400 - 280) / 2 = 80:
      // the next button covers cx - 320 to cx - 20 and the repeat button cx + 60 to cx + 320, so
      // both margins and the gap are 80.
      const float m = 20 + (half.x - hn - hr) / 2;
      nextButton->setPos({cx - half.x + m + hn, buttonsY});
      repeatButton->setPos({cx + half.x - m - hr, buttonsY});
    } else {
      repeatButton = bigButton(EV_REPEAT, G_langC->getGT(gt_BTN_POSTGAMEGUI_REPEAT), 3, 4, 96);
      repeatButton->setAutoHighight(true);
      repeatButton->setPos({cx, buttonsY});
    }
  }
  score = new go_postGameScore({cx - 75, y + (won ? WON_SCORE_DY : LOST_SCORE_DY)}, r.threeStarsScore, 300, newBest,
                               r.score, r.bonus, cx - half.x + LABELS_MARGIN);
  if (won) stars = new go_postGameStars({cx, y + WON_STARS_DY}, score);
  flowButtons = std::make_unique<ut_flowButtons>(0, EV_BACK, dr_controller::CORNER_MINX_MAXY, EV_SHARE,
                                                 dr_controller::CORNER_MINX_MAXY, 0, dr_controller::CORNER_MINX_MAXY, 0,
                                                 dr_controller::CORNER_MINX_MAXY, 0);
  flowButtons->moveButton(EV_BACK, BACK_MOVE);
}

void go_postGame::layoutParts(gui_layoutParts& parts) const {
  for (const go_base* o : std::initializer_list<const go_base*>{panel, repeatButton, nextButton}) parts.add(o);
}

void go_postGame::speedFinishShow() {
  if (alive(score)) score->speedFinishShow();
}

void go_postGame::dlg_noDiamondsForBuyContinue(int delayMs) {
  if (alive(smallDialog) || !G_langC) return;
  const vecf2 c = sc_level::SC_screenCentre();
  std::array<go_gameDialog::btn, go_gameDialog::NUM_BUTTONS> buttons{};
  buttons[0] = {EV_CANCEL_NODIAMONDS, go_gameDialog::BTN_TEAL, G_langC->getGT(gt_BTN_CANCEL)};
  smallDialog = new go_gameDialog(c, 400, delayMs, true, G_langC->getGT(gt_POSTGAME_NODIAMONDSFORBUYCONTINUE), false,
                                  false, buttons);
}

void go_postGame::dlg_noDiamondsForBuyContinue_springFinish() {
  if (alive(smallDialog)) smallDialog->springFinish();
  // Dropped at once, so a new message can open while the old one is still leaving.
  smallDialog = nullptr;
}

void go_postGame::dlg_closeIfMouseClickedOutside() {
  if (!alive(smallDialog) || !G_mouseC) return;
  // Closes only if both the press and the current position lie outside, so a drag that starts or
  // ends in the message leaves it open.
  if (!smallDialog->isPointInside(G_mouseC->pressPos) && !smallDialog->isPointInside(G_mouseC->pos))
    dlg_noDiamondsForBuyContinue_springFinish();
}

void go_postGame::springFinish() {
  if (alive(score)) score->springFinish();
  if (alive(stars)) stars->springFinish();
  for (goGui_button* b : {panel, repeatButton, nextButton})
    if (alive(b)) b->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  if (alive(caption)) caption->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
  if (flowButtons) flowButtons->springFinish();
  dlg_noDiamondsForBuyContinue_springFinish();
  score = nullptr;
  stars = nullptr;
  panel = repeatButton = nextButton = nullptr;
  caption = nullptr;
  finishParticleLayer();
  deleteAtFrameEnd();
}

// The message is removed without its leaving animation here; the particle layer, if still on, goes
// off in the destructor.
void go_postGame::preSceneEnd() {
  if (alive(smallDialog)) smallDialog->deleteASAP();
  smallDialog = nullptr;
  deleteAtFrameEnd();
}

}  // namespace qvt
