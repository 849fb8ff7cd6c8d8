/*
 * Shows the hits left to the hero or the mask as liquid in a flask, with bubbles, a number and a
 * blinking glow. A hit takes two calls: preHit() lowers the count and announces it to the scene,
 * and hit() lowers the target energy. prePaint() then moves the shown energy towards that target
 * and reports the flask empty once it is nearly 0. The liquid's cut, height and offset all follow
 * from the shown energy. Two static pointers hold the current hero and mask flasks, and the blink
 * callback finds its flask through them.
 */
#include "play/go_flask.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/goGui_button.h"
#include "framework/gofx_springZoom.h"
#include "framework/gui_stringList.h"
#include "framework/ma_math.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/ps_particle.h"
#include "framework/sc_base.h"
#include "framework/sc_controller.h"
#include "framework/ut_fnTable.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"

namespace qvt {

// The constructor sets the pointer of its side, so the newest flask takes over. The destructor
// clears it only if it still points to that flask.
go_flask* go_flask::SC_currHeroFlask = nullptr;
go_flask* go_flask::SC_currMaskFlask = nullptr;

namespace {

// Pixel positions in the atlas are divided by this to get texture coordinates.
constexpr float ATLAS_PX = 1024;  // the in-game atlas "img/system/system_game.png"
constexpr float FLASK_W = go_flask::PICTURE_W * go_flask::PX_TO_UNITS;  // 53.76
constexpr float FLASK_H = go_flask::PICTURE_H * go_flask::PX_TO_UNITS;  // 208.32

constexpr ps_ma_uvType UV_BUBBLE = 14, UV_SPARK = 16, UV_BLINK = 42;
constexpr ut_color BLINK_HERO = ut_color::fromPacked(0xff0000ff), BLINK_MASK = ut_color::fromPacked(0xffff8800);
constexpr ut_color DARK{0, 0, 0, 0};
// Blink timing by the blinking flask's hits left - 1 (fixed tutorial flasks use the last column).
constexpr int BLINK_RAMP_MS[3] = {160, 250, 500};
// A full blink is ramp, lit hold, ramp, dark hold. With 3 hits left it takes 500 + 0 + 500 + 500 =
// 1500 ms, with 2 left 250 + 50 + 250 + 200 = 750, and with 1 left 160 + 50 + 160 + 0 = 370.
constexpr int BLINK_HOLD_LIT_MS[3] = {50, 50, 0};
constexpr int BLINK_HOLD_DARK_MS[3] = {0, 200, 500};
constexpr int BLINK_END_MS = 1500;
constexpr float BLINK_END_ZOOM = 3.5f;
constexpr vecf2 BLINK_SIZE{39.2f, 82.88f};

// Energy colours: anchors at full, half and no energy; the flask stores them from empty (entry 0)
// to full (entry 99).
struct rampAnchors {
  ut_color full, half, none;
};
constexpr rampAnchors HERO_RAMP{ut_color::fromPacked(0xff5eff0b), ut_color::fromPacked(0xff00fffe),
                                ut_color::fromPacked(0xff2626ff)};
constexpr rampAnchors MASK_RAMP{ut_color::fromPacked(0xfff10bf6), ut_color::fromPacked(0xffff0001),
                                ut_color::fromPacked(0xffffff26)};

// Blends each channel for f from 0 to 1. The added 0.5 rounds to the nearest value: halfway from 0
// to 255 gives 128. The result is always opaque.
ut_color mix(ut_color a, ut_color b, float f) {
  auto ch = [f](uint8_t x, uint8_t y) { return uint8_t(float(x) + (float(y) - float(x)) * f + 0.5f); };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), 255};
}

// Two straight blends that meet at the half colour. Entry 49 has energy 0.495 and is 99 percent of
// the way from none to half. Entry 50, at 0.505, has just started towards full.
void fillRamp(ut_color* ramp, const rampAnchors& r) {
  for (int i = 0; i < 100; ++i) {
    const float e = float(i) / 99;  // shown energy of entry i
    ramp[i] = e >= 0.5f ? mix(r.half, r.full, (e - 0.5f) * 2) : mix(r.none, r.half, e * 2);
  }
}

// Unlike the particle and scene controllers, G_gaC is used here without a null check, so it must
// exist before a flask is made.
int now() { return G_gaC->gameMs; }

void postToScene(int event, int value) {
  if (G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(event, value, nullptr);
}

// Starts a colour ramp of a live particle from its present colour.
void rampParticleColour(ps_particle_base* p, ut_color to, int startMs, int endMs) {
  // Starting from the colour shown now avoids a jump when an earlier ramp is cut off.
  p->startColor = p->color;
  p->colorDelta = p->color;
  p->colorDelta.setColorToDiference(to);
  p->ps_opt_colorRamp::startChangeAtMs = startMs;
  p->ps_opt_colorRamp::finishChangeAtMs = endMs;
  // The option may not have been set when the particle was made, and the ramp fields count only
  // with it.
  p->optSet |= PS_OPT_COLORRAMP;
}

ut_color turbulent(ut_color c, float k) {
  c.addTurbulence(k);
  return c;
}

}  // namespace

// c + b is the height cut off the top of the picture, blended between the full and empty marks.
// The bitmap is centred, so half the cut is added as offset to keep the bottom edge still. With 40
// units cut, the height is 168.32 and the offset 20, and the bottom lies at 20 + 84.16 = 104.16,
// half of FLASK_H as before.
go_flask::barRect go_flask::SC_getBarRect(float e) {
  const float c = BAR_TOP_FULL * PX_TO_UNITS * e;
  const float b = BAR_TOP_EMPTY * PX_TO_UNITS * (1 - e);
  return {(c + b) / 2, FLASK_H - b - c, (1 - e) * BAR_TOP_EMPTY + e * BAR_TOP_FULL};
}

go_flask::go_flask(int k, int hits)
    : kind(k), energyPerHit(1.0f / float(std::max(hits, 1))), createdAtMs(now()), remainingHits(std::max(hits, 0)) {
  // A flask of 25 hits shows its number from 9 left, one of 15 from 5 left, and one of 8 not at
  // all.
  hitsTextFrom = hits > 20 ? 9 : 5;
  noText = hits < 10;
  if (isHero()) SC_currHeroFlask = this;
  else SC_currMaskFlask = this;
  fillRamp(colorRamp, isHero() ? HERO_RAMP : MASK_RAMP);

  const int level = (kind == FLASK_HERO || kind == FLASK_MASK) ? 16 : 56;
  const float flaskX = isHero() ? 0 : PICTURE_W, barX = isHero() ? 2 * PICTURE_W : 3 * PICTURE_W;
  // The liquid sits one level under the glass, which is see-through.
  bmpFlask = new dr_bitmap(dyFlask, level, true, {FLASK_W, FLASK_H}, dr_controller::SC_systemGame_mat,
                           {flaskX / ATLAS_PX, 0}, {(flaskX + PICTURE_W) / ATLAS_PX, PICTURE_H / ATLAS_PX});
  bmpBar = new dr_bitmap(dyBar, level - 1, true, {FLASK_W, FLASK_H}, dr_controller::SC_systemGame_mat,
                         {barX / ATLAS_PX, 0}, {(barX + PICTURE_W) / ATLAS_PX, PICTURE_H / ATLAS_PX});
  // Needs both bitmaps, because it also cuts the bar to the shown energy.
  place();
  // prePaint() is called only after this registration, and preDelete() takes it back.
  activateCallback(GO_CB_PREPAINT);
}

go_flask::~go_flask() {
  // The last frame's bubbles may have come after preDelete.
  if (G_psC) G_psC->bottomAdd->finishParticles(&dyParticles);
  // The bitmaps belong to the flask. preDelete() only hides them, and they are freed here.
  G_drC->deleteObject(bmpFlask);
  G_drC->deleteObject(bmpBar);
  deleteHitsText();
  if (SC_currHeroFlask == this) SC_currHeroFlask = nullptr;
  if (SC_currMaskFlask == this) SC_currMaskFlask = nullptr;
}

// The callback goes first, so prePaint() no longer runs on a flask that is on its way out.
void go_flask::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  bmpFlask->hide();
  bmpBar->hide();
  deleteHitsText();
  forceBlinkStop();
}

// The two live flasks keep to the view's far corner and the fixed kinds have set places. The
// particle anchor gets the same position, which pfx_hit() relies on when it turns a height into a
// relative one.
void go_flask::place() {
  vecf2 p;
  switch (kind) {
    case FLASK_HERO: p = {G_drC->viewMaxX - 95, G_drC->viewMaxY - 170}; break;
    // 55 units from the hero's flask, and a picture is 53.76 wide, so the two stand side by side
    // without overlapping.
    case FLASK_MASK: p = {G_drC->viewMaxX - 40, G_drC->viewMaxY - 170}; break;
    case FLASK_HERO_FIXED_A: p = {1000, 350}; break;
    case FLASK_HERO_FIXED_B: p = {1000, 300}; break;
    case FLASK_MASK_FIXED_A: p = {1050, 350}; break;
    default: p = {1050, 300}; break;
  }
  dyFlask.setPos(p);
  dyParticles.setPos(p);
  if (hitsText) hitsText->pos = hitsTextPos();
  setDrEBarCoords();
}

void go_flask::screenResized() { place(); }

float go_flask::barHolder::getX() const { return flask.dyFlask.getX(); }

// The offset scales with the glass, so the liquid stays in place while the flask springs in: an
// offset of 20 is 10 at zoom 0.5.
float go_flask::barHolder::getY() const {
  const float zoom = flask.bmpFlask ? flask.bmpFlask->zoom : 1;
  return flask.dyFlask.getY() + offsetY * zoom;
}

// Returns a member that is refreshed on each call, so a kept reference goes stale until the next
// call.
vecf2& go_flask::barHolder::getPos() {
  worldPos = {getX(), getY()};
  return worldPos;
}

// Offset, drawn height and first texture row change together. Cutting the same rows from picture
// and size keeps the liquid from being squeezed.
void go_flask::setDrEBarCoords() {
  const barRect r = SC_getBarRect(shownEnergy);
  dyBar.offsetY = r.offsetY;
  bmpBar->setDrawSize({FLASK_W, r.height});
  const float barX = isHero() ? 2 * PICTURE_W : 3 * PICTURE_W;
  bmpBar->setUVcoords({barX / ATLAS_PX, r.firstRow / ATLAS_PX}, {(barX + PICTURE_W) / ATLAS_PX, PICTURE_H / ATLAS_PX});
}

void go_flask::preHit() {
  // An already spent flask ignores further hits, so the count never goes below 0 and no extra
  // event is posted.
  if (remainingHits == 0) return;
  remainingHits -= 1;
  // The event carries the count after this hit: going from 4 to 3 posts 3.
  postToScene(isHero() ? EV_HERO_HIT_COMING : EV_MASK_HIT_COMING, remainingHits);
  // The equality starts the glow on the step from 4 to 3 and not again at 2 or 1, where the
  // running callback only quickens it.
  if (remainingHits == 3) pfxx_blinkStart();
  updateHitsText();
}

// Only the target moves here. Hits in quick succession add up: with 10 hits to a flask, two of
// them take the target from 1.0 to 0.8 while the liquid is still falling. The clamp catches
// rounding below 0.
void go_flask::hit() {
  targetEnergy = std::clamp(targetEnergy - energyPerHit, 0.0f, 1.0f);
  barState = BAR_MOVING;
}

// Jumps to the new level without a movement. In a flask of 10 hits, 4 gives 0.4, and more than 10
// shows as full while the count keeps the larger number.
void go_flask::setRemainingHits(int n) {
  remainingHits = std::max(n, 0);
  empty = false;
  targetEnergy = shownEnergy = std::clamp(float(remainingHits) * energyPerHit, 0.0f, 1.0f);
  setDrEBarCoords();
}

// Sets only the target, so the liquid rises to it in prePaint(). The fill state also matters for
// the empty report: empty is false again while the shown energy may still be 0, and prePaint()
// reports nothing in that state.
void go_flask::setRemainingHits_showRefill(int n) {
  remainingHits = std::max(n, 0);
  empty = false;
  barState = BAR_INITIAL_FILL;
  targetEnergy = std::clamp(float(remainingHits) * energyPerHit, 0.0f, 1.0f);
  pfx_refillShow();
}

void go_flask::flaskEmpty() {
  // prePaint() calls this on every frame with the liquid at the bottom, and the flag lets the
  // event out once. Both refill methods clear it.
  if (empty) return;
  empty = true;
  postToScene(isHero() ? EV_HERO_EMPTY : EV_MASK_EMPTY, 0);
}

void go_flask::prePaint() {
  const int dt = G_gaC->frameMs;
  // The margin of 0.001 absorbs rounding left over from repeated subtraction.
  if (shownEnergy < 0.001f && barState != BAR_INITIAL_FILL) flaskEmpty();
  if (barState == BAR_SETTLED) {
    pfx_bubble();
    return;
  }
  // Scaled by the size of one hit, so the liquid needs the same time for a hit whether the flask
  // holds 5 or 50.
  float speed = barSpeedHit * energyPerHit;
  if (barState == BAR_INITIAL_FILL)
    speed = now() - createdAtMs < INITIAL_FILL_WAIT_MS ? 0 : SC_EBAR_MOVE_SPEED_MS_INITIAL_FILL;
  const float d = speed * float(dt);
  // The limits stop the liquid exactly on the target, which is what makes the equality test below
  // reachable.
  if (shownEnergy < targetEnergy) shownEnergy = std::min(shownEnergy + d, targetEnergy);
  else shownEnergy = std::max(shownEnergy - d, targetEnergy);
  setDrEBarCoords();
  if (barState == BAR_MOVING) pfx_hit();
  if (shownEnergy == targetEnergy) barState = BAR_SETTLED;
  pfx_bubble();
}

// ---- hits-left number ----

void go_flask::updateHitsText() {
  // The number stays away until the count has fallen to hitsTextFrom.
  if (noText || remainingHits > hitsTextFrom) return;
  // No zero is shown: the number goes, and noText blocks later updates.
  if (remainingHits == 0) {
    deleteHitsText();
    noText = true;
    return;
  }
  const std::string number = std::to_string(remainingHits);
  if (hitsText) {
    hitsText->prepareString(number);
  } else {
    gui_stringList* list = goGui_button::SC_guiStringList_score;
    if (!list) return;
    hitsText = list->addString(number, hitsTextPos(), {1.2f, 1.2f}, gui_stringList::STATE_SHOWN,
                               gui_stringList::ALIGN_CENTER);
    hitsText->setSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09);
  }
  // Replayed at each change, so every new number zooms in again.
  hitsText->startSpringFx(SPRFX_STR_ZOOMIN, 250, 50);
}

void go_flask::deleteHitsText() {
  // The string was made by the list and is deleted through it. Without the list only the pointer
  // is cleared.
  if (hitsText && goGui_button::SC_guiStringList_score) goGui_button::SC_guiStringList_score->deleteString(hitsText);
  hitsText = nullptr;
}

// ---- blink ----

void go_flask::pfxx_blinkStart() {
  if (!G_psC) return;
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_ZOOM;
  // With a callback set, this is the time of the call and not of the death. Using the present time
  // gets the first blink going without a wait.
  ps_opt_base::SC_nP_delete_or_callBack_atMs = now();
  ps_opt_base::SC_nP_callBack = &go_flask::SC_blinkCallback;
  ps_opt_base::SC_nP_dy = &dyFlask;
  ps_opt_base::SC_nP_uvType = UV_BLINK;
  ps_opt_base::SC_nP_halfSize = BLINK_SIZE.x / 2;
  ps_opt_base::SC_nP_position = {3, -1};
  // Starts fully transparent and stays so until the callback starts the first ramp.
  ps_particle::SC_setColorRamp(DARK, DARK, now(), now());
  // The half size covers the width, 19.6, and the zoom stretches the height to 41.44, half of
  // 82.88.
  const vecf2 shape{1, BLINK_SIZE.y / BLINK_SIZE.x};
  ps_particle::SC_setZoomRamp(shape, shape, now(), now());
  blinkLit = false;
  G_psC->bottomAdd->addParticle();
}

bool go_flask::SC_blinkCallback(ps_particle_base* p) {
  go_flask* f = nullptr;
  // The particle knows only its anchor, so the flask is found by comparing addresses with the two
  // current ones.
  for (go_flask* c : {SC_currHeroFlask, SC_currMaskFlask})
    if (c && p->dy == &c->dyFlask) f = c;
  const int t = now();
  if (!f) {
    // The flask is gone: the glow drops its anchor, which may no longer exist, and ends at once.
    p->callBack = nullptr;
    p->dy = nullptr;
    p->delete_or_callBack_atMs = t;
    return false;
  }
  // Both flasks count: when either runs out of hits, the glow ends on both. An absent flask counts
  // as having hits.
  const bool hitsLeft = (!SC_currHeroFlask || SC_currHeroFlask->remainingHits > 0) &&
                        (!SC_currMaskFlask || SC_currMaskFlask->remainingHits > 0);
  if (!hitsLeft) {
    // The level is decided: one last fade while it grows.
    p->callBack = nullptr;
    // With the callback removed, this time now means deletion.
    p->delete_or_callBack_atMs = t + BLINK_END_MS;
    rampParticleColour(p, DARK, t, t + BLINK_END_MS);
    p->startZoomValue = p->currZoom;
    p->finalZoomValue = p->currZoom * BLINK_END_ZOOM;
    p->ps_opt_zoom::startChangeAtMs = t;
    p->ps_opt_zoom::finishChangeAtMs = t + BLINK_END_MS;
    p->optSet |= PS_OPT_ZOOM;
    return false;
  }
  const bool fixed = f->kind == FLASK_HERO_FIXED_A || f->kind == FLASK_MASK_FIXED_A;
  // The clamp keeps the column in 0 to 2 even if a refill has raised the count above 3.
  const int b = fixed ? 2 : std::clamp(f->remainingHits - 1, 0, 2);
  const int ramp = BLINK_RAMP_MS[b];
  if (!f->blinkLit) {
    rampParticleColour(p, f->isHero() ? BLINK_HERO : BLINK_MASK, t, t + ramp);
    p->delete_or_callBack_atMs = t + ramp + BLINK_HOLD_LIT_MS[b];
  } else {
    rampParticleColour(p, DARK, t, t + ramp);
    p->delete_or_callBack_atMs = t + ramp + BLINK_HOLD_DARK_MS[b];
  }
  // Each call starts one half of the blink and sets the time of the next, so the flag must flip
  // every time.
  f->blinkLit = !f->blinkLit;
  return false;
}

void go_flask::forceBlinkStop() {
  // The glow hangs on dyFlask and the bubbles on dyParticles, so this stops the blink and leaves
  // the bubbles rising.
  if (G_psC) G_psC->bottomAdd->finishParticles(&dyFlask);
}

// ---- particles ----

void go_flask::pfx_bubble() {
  if (!G_psC || bmpFlask->zoom < 0.5f) return;
  // At rest a bubble comes on about one frame in 14. While the liquid moves there is one on every
  // frame.
  if (barState == BAR_SETTLED && lrand48() % 14 != 0) return;
  const int t = now();
  const float r = ma_randomFloat(-14, 14);
  // Lower liquid gives shorter lives, so bubbles end sooner: at half energy they last 3250 to 3649
  // ms. While the level is moving, the full 6500 is used.
  const int life = int((barState == BAR_SETTLED ? shownEnergy : 1.0f) * 6500) + int(lrand48() % 400);
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ZOOM;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = t + life;
  ps_opt_base::SC_nP_uvType = UV_BUBBLE;
  ps_opt_base::SC_nP_halfSize = 1;
  ps_opt_base::SC_nP_dy = &dyParticles;
  // The start is lowest in the middle, at 82.48, and 14 units higher at the sides, which follows a
  // rounded bottom.
  ps_opt_base::SC_nP_position = {r, 88.48f - 6 - std::abs(r)};
  ps_opt_speed::SC_nP_speed = {0, ma_randomFloat(-0.04f, -0.028f) * PX_TO_UNITS};
  const ut_color col = turbulent(ut_color::fromPacked(0xaaffffff), 0.3f);
  ps_particle::SC_setColorRamp(col, {col.r, col.g, col.b, 0}, t + life - 500, t + life);
  const float z = ma_randomFloat(3, 7) * PX_TO_UNITS;
  ps_particle::SC_setZoomRamp({1, 1}, {z, z}, t, t + 1500 + int(lrand48() % 1000));
  G_psC->bottomAdd->addParticle();
}

// Releases 400 bubbles in a single call. Their speeds differ by more than eight times and their
// lives run from 2500 to 5499 ms, which spreads them into a stream.
void go_flask::pfx_refillShow() {
  if (!G_psC) return;
  const int t = now();
  for (int i = 0; i < 400; ++i) {
    const int life = 2500 + int(lrand48() % 3000);
    ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_FORCE | PS_OPT_ZOOM;
    ps_opt_base::SC_nP_delete_or_callBack_atMs = t + life;
    ps_opt_base::SC_nP_uvType = UV_BUBBLE;
    ps_opt_base::SC_nP_halfSize = 1;
    ps_opt_base::SC_nP_dy = &dyParticles;
    ps_opt_base::SC_nP_position = {ma_randomFloat(-14, 14), 82.48f};
    ps_opt_speed::SC_nP_speed = {0, ma_randomFloat(-0.24f, -0.028f) * PX_TO_UNITS};
    ps_opt_force::SC_nP_force = ut_fnTable::SC_getRandomRadial_step() * 0.00015f;
    const ut_color col = turbulent(ut_color::fromPacked(0x88ffffff), 0.3f);
    ps_particle::SC_setColorRamp(col, {col.r, col.g, col.b, 0}, t + life - 300, t + life);
    const float z = ma_randomFloat(4, 9) * PX_TO_UNITS;
    ps_particle::SC_setZoomRamp({1, 1}, {z, z}, t, t + 1500 + int(lrand48() % 1000));
    G_psC->bottomAdd->addParticle();
  }
}

void go_flask::pfx_hit() {
  if (!G_psC) return;
  const int t = now();
  const barRect r = SC_getBarRect(shownEnergy);
  // The bar is centred on dyBar, so half its height above that is the surface of the liquid.
  const float top = dyBar.getY() - r.height / 2;
  // Picks the liquid's colour for its level: energy 0.5 reads entry 49. The clamp keeps the index
  // inside the 100 entries.
  const ut_color base = colorRamp[std::clamp(int(shownEnergy * 99), 0, 99)];
  for (int i = 0; i < 5; ++i) {
    const int life = 800 + int(lrand48() % 500);
    ps_particle::SC_nP_optSet =
        PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_FORCE | PS_OPT_NOISE | PS_OPT_ZOOM;
    ps_opt_base::SC_nP_delete_or_callBack_atMs = t + life;
    ps_opt_base::SC_nP_uvType = UV_SPARK;
    ps_opt_base::SC_nP_halfSize = 1;
    ps_opt_base::SC_nP_dy = &dyParticles;
    // Particle positions are relative to their anchor, so the flask's height is taken off. The
    // sparks start 4 to 8 units above the surface.
    ps_opt_base::SC_nP_position = {0, top - dyFlask.getY() + ma_randomFloat(-8, -4)};
    ps_opt_speed::SC_nP_speed = {0, ma_randomFloat(-0.65f, -0.55f)};
    ps_opt_damp::SC_nP_damp = 0.003f;
    ps_opt_force::SC_nP_force = ut_fnTable::SC_getRandomRadial_step() * 0.0045f;
    ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::NOISE * UT_FNTABLE_SIZE;
    ps_opt_noise::SC_nP_functionIncr = {50000, 50000};
    // Random starting points in the noise table keep the sparks from swaying in step.
    ps_opt_noise::SC_nP_functionPos = {uint32_t(lrand48()), uint32_t(lrand48())};
    ps_opt_noise::SC_nP_scale = {12, 6};
    ps_particle::SC_setColorRamp(turbulent(base, 0.2f), turbulent(base, 2), t, t + life);
    const float z = ma_randomFloat(3, 5);
    // Shrinks during the last 600 ms. The shortest life is 800, so the shrinking never begins
    // before the spark exists.
    ps_particle::SC_setZoomRamp({z, z}, {0, 0}, t + life - 600, t + life);
    G_psC->bottomAdd->addParticle();
  }
}

void go_flask::springZoomIn() {
  // The mask's flask follows the hero's after half a second, a little bouncier.
  const bool hero = isHero();
  // Glass and liquid get separate effects with equal settings, so their zooms stay together.
  for (dr_bitmap* b : {bmpFlask, bmpBar})
    new gofx_bmpSpringZoom(this, b, false, hero ? 0 : 500, 0, 1, 2, hero ? 0.5f : 0.4f, 1, hero ? 0.002f : 0.0025f,
                           ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED);
}

}  // namespace qvt
