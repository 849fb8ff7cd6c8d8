/*
 * Builds a grid of round buttons with a ball picture on each and keeps one of them selected.
 * ut_ballChoosers creates the go_ballChooser objects and hands them its ut_btnGroup. Selection
 * changes pass through select(), which moves both the turning ball and the group's pressed button.
 * Each chooser owns its sprite, while its button is a separate game object that may disappear
 * first, so the button is checked before use. The finish calls empty the list, and the choosers
 * then delete themselves at frame end.
 */
#include "levels/ut_ballChoosers.h"

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/gofx_springZoom.h"
#include "framework/ut_springFx.h"
#include "play/ball_controller.h"
#include "play/ball_materials.h"
#include "play/ball_specs.h"
#include "render/dr_controller.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

namespace {
constexpr int LOOK_NORMAL = 27, LOOK_PRESSED = 28;
}  // namespace

go_ballChooser::go_ballChooser(int kind, int i, const vecf2& pos) : ballKind(kind), index(i) {
  place.setPos(pos.x, pos.y);
  const ball_specs* spec = ball_specs::SC_getBall(kind);
  // Without a spec or ball materials the chooser gets no picture, but its button is still made;
  // the other methods therefore test ball for null.
  const ut_dr_spriteCoords* frames =
      spec && G_ballC && G_ballC->materials ? G_ballC->materials->getUVCoords(spec->atlasIndex) : nullptr;
  if (frames) {
    ball = new dr_spriteInterp_t0anim_t1fixed(place, DRAW_LEVEL, true, {BALL_SIZE, BALL_SIZE},
                                              G_ballC->materials->spriteMaterial, frames, {0, 0}, {1, 1});
    // Zoom 0 keeps the ball invisible until springShow() springs it to 1.
    ball->setZoom(0);
  }
  auto* b = new goGui_button(EV_CHOOSE, pos, {HALF_SIZE, HALF_SIZE}, HALF_SIZE, "", {1, 1},
                             goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(LOOK_NORMAL, LOOK_PRESSED, LOOK_PRESSED);
  ut_springFx* s = ut_springFx::SC_spr_freq22_damp09;
  b->setBtnSpringFx(s, s, s, s);
  b->value = index;
  button = b;
}

go_ballChooser::~go_ballChooser() { preDelete(); }

// Runs from the destructor too; clearing the pointer makes the second call harmless.
void go_ballChooser::preDelete() {
  if (ball && G_drC) G_drC->deleteObject(ball);
  ball = nullptr;
}

bool go_ballChooser::buttonAlive() const {
  // The controller is asked before the button is dereferenced, because the pointer may outlive the
  // object.
  return button && G_goC && G_goC->doesObjectStillExists(button) && !button->deleted;
}

void go_ballChooser::prePaint() {
  // Called only while selected, as the callback is switched on and off with the selection. A 16 ms
  // frame advances the animation by 0.08, so one picture lasts 200 ms.
  if (ball && !deleted) ball->advanceFrameF(float(G_gaC->frameMs) * TURN_FRAMES_PER_MS);
}

void go_ballChooser::setSelected() { activateCallback(GO_CB_PREPAINT); }

void go_ballChooser::unsetSelected() { deactivateCallback(GO_CB_PREPAINT); }

void go_ballChooser::zoomBall(float from, float to) {
  if (ball && ut_springFx::SC_spr_freq22_damp09)
    new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, ball, false, delayMs(), from, to,
                                                          ut_springFx::SC_spr_freq22_damp09);
}

void go_ballChooser::springShow() {
  if (shown) return;
  shown = true;
  if (buttonAlive()) button->startSpringFx(SPRFX_BTN_APPEAR, delayMs());
  zoomBall(0, 1);
}

void go_ballChooser::springHide() {
  if (!shown) return;
  shown = false;
  if (buttonAlive()) button->startSpringFx(SPRFX_BTN_HIDE, delayMs());
  zoomBall(1, 0);
}

void go_ballChooser::springFinish(bool animated) {
  if (buttonAlive()) {
    // The button may live on for its hide animation, so it leaves the group, which is a member of
    // ut_ballChoosers, first.
    button->unsetBtnGroup();
    if (animated) button->startSpringFx(SPRFX_BTN_HIDE_DELETE, delayMs());
    else button->deleteAtFrameEnd();
  }
  button = nullptr;
  deleteAtFrameEnd();
}

// ---- the group ------------------------------------------------------------------------------

ut_ballChoosers::ut_ballChoosers(const vecf2& pos) {
  if (!G_ballC) return;
  for (const ball_specs* spec : G_ballC->normalSpecs) {
    const int i = int(choosers.size());
    if (i >= MAX_CHOOSERS) break;
    // Integer division gives the row: index 5 lands at column 1, row 1, which is 80 right and 80
    // down in coordinates from pos.
    auto* c = new go_ballChooser(spec->id, i, pos + vecf2(STEP * float(i % PER_ROW), STEP * float(i / PER_ROW)));
    if (c->button) c->button->setBtnGroup(&group);
    choosers.push_back(c);
  }
  if (!choosers.empty()) select(choosers.front());
}

void ut_ballChoosers::select(go_ballChooser* c) {
  if (selected == c) return;
  if (selected) selected->unsetSelected();
  selected = c;
  if (!c) return;
  c->setSelected();
  group.setSelected(c->button);
}

void ut_ballChoosers::setSelectedChooser(int ballKind) {
  // If two choosers share a kind, the current one stays selected; otherwise the first match wins.
  // An unknown kind changes nothing.
  if (selected && selected->ballKind == ballKind) return;
  for (go_ballChooser* c : choosers)
    if (c->ballKind == ballKind) return select(c);
}

void ut_ballChoosers::setSelectedChooserAt(int index) {
  if (index >= 0 && index < int(choosers.size())) select(choosers[size_t(index)]);
}

void ut_ballChoosers::springShow() {
  for (go_ballChooser* c : choosers) c->springShow();
}

void ut_ballChoosers::springHide() {
  for (go_ballChooser* c : choosers) c->springHide();
}

void ut_ballChoosers::springFinish() {
  for (go_ballChooser* c : choosers) c->springFinish(true);
  choosers.clear();
  selected = nullptr;
}

void ut_ballChoosers::finishNow() {
  for (go_ballChooser* c : choosers) c->springFinish(false);
  choosers.clear();
  selected = nullptr;
}

}  // namespace qvt
