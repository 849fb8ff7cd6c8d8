/*
 * Builds the panel's icons, counter, ball and no-moved-switch icon around one position, then keeps
 * them in step with the run counts held by the ball controller. updateBallBonus compares those
 * counts with what is on show and starts springs, a score display or the ball's particles where
 * they differ. Each zoom effect has a slot that is emptied when the effect goes, so a new spring
 * can replace a running one. preDelete gives back the elements and curves, and depends on its
 * order of steps.
 */
#include "play/go_bonusGui.h"

#include "framework/goGui_button.h"
#include "framework/gofx_springZoom.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_stringList.h"
#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"
#include "play/ball_controller.h"
#include "play/ball_materials.h"
#include "play/ball_pfx.h"
#include "play/ball_specs.h"
#include "play/go_scoreShow.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

go_bonusGui* G_inGameGui = nullptr;

using namespace ball_pfx;

namespace {

constexpr int ICON_LOOK = 42;
constexpr float ICON_SIZE = 31;
constexpr int DRAW_LEVEL = 103;
// The counter's digits stand on the first icon, no taller than it, and a longer count shrinks to
// keep within the icon's ring.
constexpr float COUNTER_SCALE = 0.85f, COUNTER_MAX_WIDTH = 20;
constexpr vecf2 FIXED_POS{960, 405}, FROM_CORNER{140, 35};
// The ball particles use the same two values; finishing by placement as well as tag keeps the
// panel's particles apart from theirs.
constexpr int TAG_BLINK = 0x7ffffc17, TAG_SHADOW = 0x7ffffc16;
// The no-moved-switch icon's cell in the game atlas.
constexpr vecf2 NOMOVED_UV0{640.0f / 1024, 64.0f / 1024}, NOMOVED_UV1{704.0f / 1024, 128.0f / 1024};

// Returns null without a spring controller, which spring() takes as a jump straight to the final
// zoom.
ut_springFx* newCurve(float hz, float damp, bool big) {
  if (!G_springFx) return nullptr;
  ut_springFx* c = G_springFx->addSpringFx();
  c->computeSteps(hz, damp, 1, big ? ut_springFx::DEFAULT_MINDIST_BIG : ut_springFx::DEFAULT_MINDIST,
                  big ? ut_springFx::DEFAULT_MINSPEED_BIG : ut_springFx::DEFAULT_MINSPEED, 0);
  return c;
}

// Ends a running zoom effect at once (the sprite it zooms may go next) and clears its slot.
void endSpring(gofx_base*& fx) {
  if (fx && gofx_base::SC_gofxC) gofx_base::SC_gofxC->deleteGoFxNow(fx);
  fx = nullptr;
}

// Springs a target from `from` to `to` along a curve in place of its running zoom effect; without
// a curve it goes straight to `to`.
template <typename T>
void spring(go_base* owner, gofx_base*& fx, T* target, ut_springFx* curve, float from, float to) {
  // The old effect goes first, even when there is no target, so that two effects never drive the
  // same zoom.
  endSpring(fx);
  if (!target) return;
  if (curve && gofx_base::SC_gofxC)
    fx = new gofx_bmpSpringNoSpeedLimited_zoom<T>(owner, target, false, 0, from, to, curve);
  else
    gofx_setZoom(target, to);
}

}  // namespace

go_bonusGui::go_bonusGui(int mode_) : mode(mode_) {
  G_inGameGui = this;
  // The position has to be known before init_ballBonusElems, which places the elements from it.
  pos = homePos();
  activateCallback(GO_CB_PREPAINT);
  init_ballBonusElems();
}

vecf2 go_bonusGui::homePos() const {
  if (mode == MODE_FIXED || !G_drC) return FIXED_POS;
  return G_drC->getPosFromCorner(FROM_CORNER, dr_controller::CORNER_MAXX_MAXY);
}

void go_bonusGui::screenResized() {
  pos = homePos();
  placeElems();
}

// The icons run from right to left, 53 apart: with the panel at x 960 they stand at 1066, 1013 and
// 960. The counter shares the first place, the turning ball the second and the no-moved-switch
// icon the third.
void go_bonusGui::placeElems() {
  for (int i = 0; i < 3; ++i)
    if (icons[i]) icons[i]->centre = iconPos(i);
  if (counter) counter->pos = iconPos(0);
  ballPlace.setPos(iconPos(1));
  noMovedPlace.setPos(iconPos(2));
}

void go_bonusGui::setCounterText(const std::string& t) {
  // The usual scale is restored before measuring, because the shrink below assumes a width taken
  // at that scale. A width of 25 gives 0.85 * 20 / 25 = 0.68, and the text is prepared again at
  // that scale.
  counter->scale = {COUNTER_SCALE, COUNTER_SCALE};
  counter->prepareString(t);
  if (counter->paintWidth <= COUNTER_MAX_WIDTH) return;
  const float s = COUNTER_SCALE * COUNTER_MAX_WIDTH / counter->paintWidth;
  counter->scale = {s, s};
  counter->prepareString(t);
}

go_bonusGui::~go_bonusGui() {
  // Cleared only if it still points here, so deleting an old panel does not unregister a newer
  // one.
  if (G_inGameGui == this) G_inGameGui = nullptr;
}

void go_bonusGui::init_ballBonusElems() {
  // The curves come first because the icons below already spring in along curves[1].
  curves[0] = newCurve(2, 0.1f, false);
  curves[1] = newCurve(0.8f, 1, false);
  curves[2] = newCurve(3, 0.2f, true);
  curves[3] = newCurve(2, 0.9f, true);
  if (gui_buttonList* list = goGui_button::SC_guiButtonList_inGame) {
    for (int i = 0; i < 3; ++i) {
      icons[i] = list->addButton({}, {ICON_SIZE / 2, ICON_SIZE / 2}, ICON_LOOK, 40);
      spring(this, iconSpring[i], icons[i], curves[1], 0, 1);
    }
  }
  if (gui_stringList* list = goGui_button::SC_guiStringList_score) {
    counter = list->addString("0", {}, {COUNTER_SCALE, COUNTER_SCALE}, gui_stringList::STATE_SHOWN,
                              gui_stringList::ALIGN_CENTER);
    counter->setSpringFx(curves[2], curves[3]);
    counter->startSpringFx(SPRFX_STR_ZOOMIN, 1200, 0);
  }
  placeElems();
  if (dr_controller::SC_systemGame_mat) {
    noMovedIcon = new dr_bitmap(noMovedPlace, DRAW_LEVEL, true, {ICON_SIZE, ICON_SIZE},
                                dr_controller::SC_systemGame_mat, NOMOVED_UV0, NOMOVED_UV1);
    // Zoom 0 keeps the icon out of sight until updateBallBonus lights it.
    noMovedIcon->setZoom(0);
  }
}

void go_bonusGui::preDelete() {
  if (G_inGameGui == this) G_inGameGui = nullptr;
  // The object controller has deleted this object's effects already.
  for (gofx_base*& fx : iconSpring) fx = nullptr;
  // These slots must be empty before hideBall below, whose endSpring would delete whatever effect
  // they still name.
  ballSpring = noMovedSpring = nullptr;
  if (gui_buttonList* list = goGui_button::SC_guiButtonList_inGame)
    for (ut_guiButton*& b : icons) {
      if (b) list->deleteButton(b);
      b = nullptr;
    }
  if (counter && goGui_button::SC_guiStringList_score) goGui_button::SC_guiStringList_score->deleteString(counter);
  counter = nullptr;
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  // The curves are removed only after the counter, which was given two of them, has been deleted.
  for (ut_springFx*& c : curves) {
    if (c && G_springFx) G_springFx->removeSpringFx(c);
    c = nullptr;
  }
  hideBall();
  if (noMovedIcon && G_drC) G_drC->deleteObject(noMovedIcon);
  noMovedIcon = nullptr;
}

void go_bonusGui::prePaint() {
  if (deleted) return;
  // The ball turns by elapsed time, not by frame count: a 20 ms frame advances it 0.3 of a
  // picture.
  if (ballSprite) ballSprite->advanceFrameF(0.015f * float(frameMs()));
}

// Called when an effect goes, also when it ends by itself; a slot left filled would make the next
// endSpring delete it a second time.
void go_bonusGui::goFxBeingDeleted(gofx_base* effect) {
  for (gofx_base** fx : {&iconSpring[0], &iconSpring[1], &iconSpring[2], &ballSpring, &noMovedSpring})
    if (*fx == effect) *fx = nullptr;
}

void go_bonusGui::showRealBonus(int b) {
  // The first three bonus values double as icon indexes, while BONUS_FAST matches all three icons.
  for (int i = 0; i < 3; ++i)
    if (b == i || b == BONUS_FAST) spring(this, iconSpring[i], icons[i], curves[0], 0, 1);
}

void go_bonusGui::clearNoMovedSwBallBonus() {
  // updateBallBonus calls this whenever no such run is on, so without this test the shrinking
  // would restart each time.
  if (!noMovedLit) return;
  spring<dr_bitmap_base>(this, noMovedSpring, noMovedIcon, curves[3], 1.1f, 0);
  noMovedLit = false;
}

void go_bonusGui::updateBallBonus() {
  if (!G_ballC) return;
  const ball_controller& c = *G_ballC;
  // shownCount starts at -1, so the first call writes a 0 without a score display. When a run of 7
  // breaks, the 7 still held here is shown before it is overwritten.
  if (c.goodHitsInARow != shownCount) {
    if (c.goodHitsInARow == 0 && shownCount > 0 && counter)
      new go_scoreShow(shownCount, counter->pos, {255, 255, 255, 255}, 0);
    shownCount = c.goodHitsInARow;
    if (counter) {
      setCounterText(std::to_string(shownCount));
      counter->startSpringFx(shownCount != 0 ? SPRFX_STR_ZOOMIN : SPRFX_STR_ZOOMOUT_REVERSED, 0, 50);
    }
    // Being inside the change test, this springs once when the count reaches a multiple, not again
    // on calls that find the same count.
    if (shownCount > 0 && shownCount % ball_controller::NUM_BALLS_INAROW_FORBONUS == 0) showRealBonus(BONUS_INAROW);
  }
  if (c.sameColorInARow <= 0 && ballShown != NO_BALL) hideBall();
  else if (c.sameColorInARow > 0 && ballShown == NO_BALL) showBall(c.lastHitColor);
  // Unlike the count above, this tests the present value, so each call during a run of two or more
  // springs the icon again.
  if (c.sameColorInARow > 1) showRealBonus(BONUS_SAMECOLOR);
  if (c.noMovedSwitchInARow <= 0) {
    clearNoMovedSwBallBonus();
  } else {
    if (!noMovedLit) {
      // Growing from the present zoom lets the icon turn back smoothly if it was still shrinking.
      spring<dr_bitmap_base>(this, noMovedSpring, noMovedIcon, curves[1], noMovedIcon ? noMovedIcon->zoom : 0, 1);
      noMovedLit = true;
    }
    if (c.noMovedSwitchInARow > 1) showRealBonus(BONUS_NOMOVEDSWITCH);
  }
  if (c.fastInARow >= 2) showRealBonus(BONUS_FAST);
}

void go_bonusGui::showBall(int kind) {
  // Set even if no picture is found, because the particles start anyway and hideBall does nothing
  // while this is NO_BALL.
  ballShown = kind;
  const ball_specs* s = ball_specs::SC_getBall(kind);
  const ball_materials* m = G_ballC ? G_ballC->materials : nullptr;
  const ut_dr_spriteCoords* frames = s && m ? m->getUVCoords(s->atlasIndex) : nullptr;
  if (frames) {
    ballSprite = new dr_spriteInterp_t0anim_t1fixed(ballPlace, DRAW_LEVEL, true, {30, 30}, m->spriteMaterial, frames,
                                                    {0, 0}, {1, 1});
    spring<dr_bitmap_base>(this, ballSpring, ballSprite, curves[1], 0, 1);
  }
  pfxx_sameColorBallStart(&ballPlace);
}

void go_bonusGui::hideBall() {
  if (ballShown == NO_BALL) return;
  pfxx_sameColorBallEnd(&ballPlace);
  // The effect must end before its sprite is deleted, or it would go on zooming a deleted object.
  endSpring(ballSpring);
  if (ballSprite && G_drC) G_drC->deleteObject(ballSprite);
  ballSprite = nullptr;
  ballShown = NO_BALL;
}

void go_bonusGui::pfxx_sameColorBallStart(dy_base* d) {
  if (!G_psC) return;
  const float off = -0.143f * 30;
  resetNext(0, TAG_BLINK, 15, 0.25f * 30, {off, off}, d);
  ps_opt_base::SC_nP_color = ut_color::fromPacked(0xbbaaffff);
  G_psC->topAdd->addParticle();
  resetNext(0, TAG_SHADOW, 22, 1.3f * 30, {}, d);
  ps_opt_base::SC_nP_color = {255, 255, 255, 255};
  G_psC->bottomAdd->addParticle();
}

void go_bonusGui::pfxx_sameColorBallEnd(dy_base* d) {
  if (!G_psC) return;
  G_psC->topAdd->finishParticles(d, TAG_BLINK);
  G_psC->bottomAdd->finishParticles(d, TAG_SHADOW);
  const int t = now();
  // This closing flash takes the ball's position but is not attached to it, and it grows from 10
  // to 50 while fading over 300 ms.
  resetNext(PS_OPT_COLORRAMP | PS_OPT_ZOOM, t + 300, 22, 1, d->getPos());
  ps_particle::SC_setColorRamp({255, 255, 255, 255}, {255, 255, 255, 0}, t, t + 300);
  setZoom(10, 50, t, t + 300);
  G_psC->topAdd->addParticle();
}

}  // namespace qvt
