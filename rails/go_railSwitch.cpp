/*
 * Carries a tap on a rail switch from the mouse callback to the start of its move, and builds and
 * tears down what the switch owns. A tap climbs to the topmost master, whose slave is tried before
 * the master itself. Each of the two either refuses or sets isSwitching, after which prePaint()
 * runs the ramps until the chain is at rest. Attacks step in through attackState, locker and
 * linker: a locked switch refuses taps, and a linker hears of accepted ones. SC_init() needs the
 * drawing controller and builds the shared sounds and border, which SC_finish() frees.
 */
#include "rails/go_railSwitch.h"

#include "framework/ga_controller.h"
#include "framework/gofx_drShowHide.h"
#include "framework/sfx_simple.h"
#include "framework/sh_poly.h"
#include "framework/ut_ramp_spline.h"
#include "rails/gu_railRiders.h"
#include "rails/gu_railSpline.h"
#include "rails/gu_railSplineController.h"
#include "rails/gu_switchAttacks.h"
#include "render/dr_controller.h"
#include "render/dr_offsetPoly.h"
#include "render/dr_poly.h"
#include "render/dr_sprite.h"

namespace qvt {

sfx_simple* go_railSwitch::sfx_noSwitchHere = nullptr;
sfx_msPlayPlay* go_railSwitch::sfx_okStart = nullptr;
sfx_msPlayPlay* go_railSwitch::sfx_okEnd = nullptr;
sfx_msPlayPlay* go_railSwitch::sfx_busySwitch = nullptr;
sh_poly* go_railSwitch::SC_sh_clickShowFailed_poly = nullptr;
dr_poly* go_railSwitch::SC_dr_clickShowFailed_poly = nullptr;

namespace {

constexpr int OUTLINE_DRAW_LEVEL = 14;
constexpr int CLICK_FLASH_MS = 100;
constexpr int ATTACK_FLASH_MS = 300;
constexpr float SOUND_PAN_FACTOR = 0.6f;

// Without a game controller the time is 0, so callers need no check of their own.
int gameMsNow() { return G_gaC ? G_gaC->gameMs : 0; }

dr_poly* newOutlineDrawing(sh_poly* shape) {
  using C = gu_railSplineController;
  return new dr_poly(OUTLINE_DRAW_LEVEL, false, C::SC_clickShow_color, shape, C::SC_clickShow_lineWidthFill,
                     C::SC_clickShow_lineWidth, C::SC_clickShow_maxShrink, dr_line_basic::dr_LINES_MATERIAL_BLEND);
}

}  // namespace

// The mouse base is constructed before the member place, so it may only keep the address it gets
// here, not read through it. G_railSplineC has to exist, because the switch registers itself with
// it.
go_railSwitch::go_railSwitch(e_type type_, int nInternal_, int nAdjacent_, int nRamps_, const vecf2& pos, float angle,
                             e_mode mode_)
    : gen_mouse_dyBBox(&place, MOUSE_HALF_SIZE_POINTERMODE),
      type(type_),
      nAdjacent(nAdjacent_),
      nInternal(nInternal_),
      nRamps(nRamps_),
      mode(mode_) {
  place.setPos(pos);
  place.setOrient(angle);
  // toWorld() and makeNewSplineRamps() read the stored sine and cosine, so these are brought up to
  // date before geometry is laid out.
  place.updateSinCos();
  if (mode != MODE_THUMBNAIL) activateCallback(GO_CB_PREPAINT);
  activateMouse();
  G_railSplineC->addSwitch(this);
}

// The order matters: the ramps were given addresses of control points inside the internal rails,
// and the copies above the mask draw those rails' polygons, so both go before the rails. The
// outline drawing likewise goes before the shape it was built from.
go_railSwitch::~go_railSwitch() {
  if (G_railSplineC) G_railSplineC->removeSwitch(this);
  for (int i = 0; i < nRamps; ++i) {
    delete ramps[i];
    ramps[i] = nullptr;
  }
  if (hasUnderMaskCopies()) underMask_finish();
  if (sprite) G_drC->deleteObject(sprite);
  if (outline) G_drC->deleteObject(outline);
  delete outlineShape;
  if (hasInternalRails()) {
    for (int i = 0; i < nInternal; ++i) delete internal[i];
  }
}

ut_railSpline* go_railSwitch::internalRail(int i) const { return internal[i] ? internal[i]->rail : nullptr; }

// Rotation first, then translation: with the switch at (100, 50) turned by 90 degrees (s = 1, c =
// 0), local (10, 0) becomes (0, 10) and then (100, 60).
vecf2 go_railSwitch::toWorld(const vecf2& local) {
  const float s = place.getSin(), c = place.getCos();
  return place.getPos() + vecf2(c * local.x - s * local.y, s * local.x + c * local.y);
}

void go_railSwitch::createInternalRails(sh_spline_type splineType, int drawSteps) {
  if (!hasInternalRails()) return;
  for (int i = 0; i < nInternal; ++i) {
    // The two rail types alternate by index: 0, 2, 4 are A and 1, 3, 5 are B.
    const auto railType = i % 2 == 0 ? RAIL_TYPE_SWITCH_A : RAIL_TYPE_SWITCH_B;
    internal[i] = new gu_railSpline(splineType, railType, drawSteps, gu_railSpline::RAILCOLOR_INTERNAL, {0, 0},
                                    {0, 0}, -1, -1);
    // approachingSide() compares ownerSwitch to find out which end of an adjacent rail touches
    // this switch.
    internal[i]->rail->ownerSwitch = this;
  }
}

void go_railSwitch::createOutline(float radius, int nVertex) {
  outlineShape = new sh_poly(nVertex);
  placeOutline(radius);
  outline = newOutlineDrawing(outlineShape);
}

void go_railSwitch::placeOutline(float radius) {
  if (outlineShape) outlineShape->setAllVertex_poly(place.getPos(), radius, place.getOrient());
}

void go_railSwitch::enablePaint() {
  if (sprite) sprite->show();
  if (!hasInternalRails()) return;
  for (int i = 0; i < nInternal; ++i) internal[i]->drawing->show();
}

void go_railSwitch::enableBmpPaint() {
  if (sprite) sprite->show();
}

void go_railSwitch::activateMouse() {
  setMouseSize_halfSize(MOUSE_HALF_SIZE_POINTERMODE);
  activateMouseCallback(MO_CB_CLICK);
}

// Anything but button 0 in a running, unpaused game is dropped silently here; refusals with a
// flash or a sound come later, in try_baseSwitchToNextState_ii().
void go_railSwitch::mouseClick(bool, int, const gen_mouse_controller::mouse_data&, e_mo_button b) {
  if (!G_gaC || G_gaC->pauseState != 0 || mode == MODE_EDITOR || b != MO_BUTTON_0 || !isClickable) return;
  try_baseSwitchToNextState();
}

// mouseClick() does not read the mouse data, so an empty record serves when there is no mouse
// controller. Its checks for pause, editor mode and isClickable still apply.
void go_railSwitch::simulateMouseClick() {
  static const gen_mouse_controller::mouse_data none;
  mouseClick(false, 0, G_mouseC ? *G_mouseC : none, MO_BUTTON_0);
}

void go_railSwitch::setMastersClicksTo(go_railSwitch* other) {
  slave = other;
  other->master = this;
}

// Whichever switch of a chain is tapped, the root decides. Its slave is tried first, and if that
// refuses, the root is not tried at all, so it does not move without its slave.
bool go_railSwitch::try_baseSwitchToNextState() {
  go_railSwitch* root = this;
  while (root->master) root = root->master;
  if (root->slave && !root->slave->try_baseSwitchToNextState_ii()) return false;
  return root->try_baseSwitchToNextState_ii();
}

// One switch's own answer to a tap, true only when a move has begun. The outline flashes even for
// a refused tap, so the player sees that the switch was hit.
bool go_railSwitch::try_baseSwitchToNextState_ii() {
  flashOutline(CLICK_FLASH_MS);
  if (isSwitching) {
    // The tap is kept rather than lost: when the chain comes to rest, prePaint() finds this flag
    // on whichever member carries it and tries the move again.
    clickedWhileSwitching = true;
    return false;
  }
  // Only ATTACK_LOCKED refuses; while the lock is still coming, the switch can be moved.
  if (attackState == ATTACK_LOCKED) {
    if (locker) locker->lockedSwitchClicked();
    playPanned(sfx_busySwitch);
    return false;
  }
  // The kind checks here whether balls are in the way and, if not, sets up its move.
  if (!try_switchToNextState_pointer()) {
    switchIsBusy();
    return false;
  }
  if (!isSilent) {
    playPanned(sfx_okStart);
    ++SC_switchesClickedThisLevel;
  }
  clickTimeMs = gameMsNow();
  isSwitching = true;
  if (G_railRiders) G_railRiders->switchStartedMoving(this);
  // The linker is set from prelinkSwitchByAttack() on, so it hears of accepted taps even before
  // the link is complete.
  if (linker) linker->linkedSwitchClicked(this);
  return true;
}

// Balls held back for the refused move are let go, since no finish will come to release them. The
// grace runs on game time: a refusal at 10000 ms lasts until 14000 ms.
void go_railSwitch::switchIsBusy() {
  playPanned(sfx_busySwitch);
  if (!G_railRiders) return;
  G_railRiders->releaseRidersAtSwitch(this);
  G_railRiders->graceRidersAtRails(watched, 6, gameMsNow() + BUSY_BADHIT_GRACE_MS);
}

// An outline that is already shown gets no second effect, so quick taps do not stack flashes.
void go_railSwitch::flashOutline(int ms) {
  if (outline && outline->state != DR_STATE_SHOWN) new gofx_drShowHide(this, outline, ms);
}

void go_railSwitch::playPanned(sfx_msPlayPlay* s) {
  if (s) s->play_volRel_pitch_pan_from(255, 1, sfx_base::SC_getPanFromXScreenPos(place.getX(), SOUND_PAN_FACTOR), 0);
}

void go_railSwitch::setInternalRailsColor(const ut_color& c) {
  if (!hasInternalRails()) return;
  for (int i = 0; i < nInternal; ++i) internal[i]->drawing->setColor(c);
}

// The lock comes in two steps: here the attack is only noted, and lockSwitchByAttack() makes it
// refuse taps. The link works the same way and uses the same attackState, so a switch carries one
// attack state at a time.
void go_railSwitch::prelockSwitchByAttack(gu_switchLockAttack* l) {
  locker = l;
  attackState = ATTACK_LOCK_COMING;
}

void go_railSwitch::lockSwitchByAttack() {
  setInternalRailsColor(gu_railSpline::RAILCOLOR_INTERNAL_LOCKED);
  flashOutline(ATTACK_FLASH_MS);
  attackState = ATTACK_LOCKED;
}

// The locker is forgotten first, so preDelete() no longer ends an attack that has let go of this
// switch.
void go_railSwitch::unlockSwitchByAttack(bool flash) {
  locker = nullptr;
  setInternalRailsColor(gu_railSpline::RAILCOLOR_INTERNAL);
  if (flash) flashOutline(ATTACK_FLASH_MS);
  attackState = ATTACK_NONE;
}

void go_railSwitch::prelinkSwitchByAttack(gu_switchLinkAttack* k) {
  linker = k;
  attackState = ATTACK_LINK_COMING;
}

void go_railSwitch::linkSwitchByAttack() {
  setInternalRailsColor(gu_railSpline::RAILCOLOR_INTERNAL_LINKED);
  flashOutline(ATTACK_FLASH_MS);
  attackState = ATTACK_LINKED;
}

void go_railSwitch::unlinkSwitchByAttack(bool flash) {
  linker = nullptr;
  setInternalRailsColor(gu_railSpline::RAILCOLOR_INTERNAL);
  if (flash) flashOutline(ATTACK_FLASH_MS);
  attackState = ATTACK_NONE;
}

// The internal rails have to exist already: MODE_PLAY makes hasInternalRails() true, and the loops
// behind it use internal[i] without a null check.
void go_railSwitch::enableNexStepGuides() {
  mode = MODE_PLAY;
  updateNextStepMarksBmp();
}

// An attack that is coming or active ends together with its switch. The thumbnail mode is left out
// at the end because its constructor never activated the pre-paint callback.
void go_railSwitch::preDelete() {
  if ((attackState == ATTACK_LOCKED || attackState == ATTACK_LOCK_COMING) && locker) locker->deleteAtFrameEnd();
  if ((attackState == ATTACK_LINK_COMING || attackState == ATTACK_LINKED) && linker) linker->deleteAtFrameEnd();
  if (mode != MODE_THUMBNAIL && sprite) sprite->hide();
  if (hasUnderMaskCopies()) underMask_finish();
  if (mode != MODE_THUMBNAIL) deactivateCallback_safeRecall(GO_CB_PREPAINT);
}

void go_railSwitch::SC_init() {
  // Clearing first lets this run again for a new scene without leaking the previous sounds and
  // border.
  SC_finish();
  sfx_noSwitchHere = new sfx_simple("game/switch/click_noswitchhere.ogg");
  sfx_noSwitchHere->volume = 170;
  sfx_okStart = new sfx_msPlayPlay("game/switch/click_okstart.ogg", 100);
  sfx_okStart->volume = 120;
  sfx_okEnd = new sfx_msPlayPlay("game/switch/click_okend.ogg", 100);
  sfx_okEnd->volume = 120;
  sfx_busySwitch = new sfx_msPlayPlay("game/switch/click_busyswitch.ogg", 100);
  sfx_busySwitch->volume = 180;
  // The border of the visible area, just inside it.
  const vecf2 lo{G_drC->viewMinX + 0.5f, G_drC->viewMinY + 0.5f};
  const vecf2 hi{G_drC->viewMaxX - 0.5f, G_drC->viewMaxY - 0.5f};
  // Five points for four corners: the last repeats the first to close the border.
  const vecf2 border[5] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}, {lo.x, hi.y}};
  SC_sh_clickShowFailed_poly = new sh_poly(5);
  SC_sh_clickShowFailed_poly->setAllVertex(border, 5);
  SC_dr_clickShowFailed_poly = newOutlineDrawing(SC_sh_clickShowFailed_poly);
}

// Each pointer is reset after its release, so a second call finds nothing to free. The border
// drawing goes before the shape it was built from.
void go_railSwitch::SC_finish() {
  delete sfx_noSwitchHere;
  delete sfx_okStart;
  delete sfx_okEnd;
  delete sfx_busySwitch;
  sfx_noSwitchHere = nullptr;
  sfx_okStart = sfx_okEnd = sfx_busySwitch = nullptr;
  if (SC_dr_clickShowFailed_poly && G_drC) G_drC->deleteObject(SC_dr_clickShowFailed_poly);
  SC_dr_clickShowFailed_poly = nullptr;
  delete SC_sh_clickShowFailed_poly;
  SC_sh_clickShowFailed_poly = nullptr;
}

void go_railSwitch::SC_fx_failedClick() {
  if (sfx_noSwitchHere) sfx_noSwitchHere->play();
  if (!SC_dr_clickShowFailed_poly || SC_dr_clickShowFailed_poly->state == DR_STATE_SHOWN) return;
  if (!G_railSplineC || G_railSplineC->switches.empty()) return;
  // The flash effect needs a game object to belong to, and the first registered switch serves as
  // one; with no switches there is only the sound.
  new gofx_drShowHide(G_railSplineC->switches.front(), SC_dr_clickShowFailed_poly, CLICK_FLASH_MS);
}

}  // namespace qvt
