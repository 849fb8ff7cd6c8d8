/*
 * Brings glowing charges from the mask to a switch, locks it, holds it for lockMs and lets it go.
 * prePaint works from one clock, the time since createdMs: the wait, the flight and the lock
 * follow each other on it. The charges are no members: pfxx_start puts them into G_psC->topAdd,
 * and placeCharges, readCharges and preDelete find them again by the switch's place and
 * CHARGE_MARKER. The switch is not owned and may vanish or get another locker, so holdsSwitch() is
 * asked before it is locked or released.
 */
#include "play/go_switchLocker.h"

#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/sc_controller.h"
#include "framework/sfx_loop.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "play/go_mat_lockSwitch.h"
#include "rails/go_railSwitch.h"

namespace qvt {

namespace {

int32_t nowMs() { return G_gaC ? G_gaC->gameMs : 0; }
int rnd(int n) { return int(lrand48() % n); }

bool inPlay() {
  sc_base* s = G_scC ? G_scC->currentScene : nullptr;
  return s && s->getSceneMode() == 3;
}

ut_color distinct() { return *ut_color::SC_getDistincColor(rnd(30)); }

void noise(uint32_t incr, float scale) {
  ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::NOISE * UT_FNTABLE_SIZE;
  ps_opt_noise::SC_nP_functionIncr = {incr, incr};
  ps_opt_noise::SC_nP_functionPos = {uint32_t(lrand48()), uint32_t(lrand48())};
  ps_opt_noise::SC_nP_scale = {scale, scale};
}

// A spark: picture 15, noise drift, zoom from `zoom` to 0 from 350 ms after birth.
void spark(ps_container* c, const vecf2& at, const vecf2& speed, int32_t death, ut_color col, float zoom, uint32_t incr,
           float scale, bool fadeIn) {
  const int32_t now = nowMs();
  ps_particle::SC_nP_optSet = PS_OPT_SPEED | PS_OPT_NOISE | PS_OPT_ZOOM | (fadeIn ? PS_OPT_COLORRAMP : 0);
  ps_opt_base::SC_nP_uvType = 15;
  ps_opt_base::SC_nP_halfSize = 1;
  ps_opt_base::SC_nP_position = at;
  ps_opt_base::SC_nP_dy = nullptr;
  ps_opt_base::SC_nP_callBack = nullptr;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = death;
  ps_opt_base::SC_nP_color = col;
  ps_opt_speed::SC_nP_speed = speed;
  // With fadeIn the alpha climbs from 0 to 102 in the first 200 ms; without it the spark is born
  // with the alpha of col.
  if (fadeIn) {
    ut_color from = col;
    from.a = 0;
    ut_color to = col;
    to.a = 102;
    ps_particle::SC_setColorRamp(from, to, now, now + 200);
  }
  ps_particle::SC_setZoomRamp({zoom, zoom}, {0, 0}, now + 350, death);
  noise(incr, scale);
  c->addParticle();
}

}  // namespace

go_switchLocker::go_switchLocker(go_railSwitch* s, int lock, int delay, const vecf2& off, int flight)
    : createdMs(nowMs()), delayMs(delay), lockMs(lock), flightMs(flight), sw(s), startOffset(off), offset(off) {
  // sw must not be null. The switch has to know its locker before the first prePaint, which
  // deletes a locker that sw->locker does not name. The charges are made before the click burst,
  // because pfx_click throws its sparks from the charges it finds.
  sw->prelockSwitchByAttack(this);
  pfxx_start();
  pfx_click(30);
  if (sfx_simple* st = go_mat_lockSwitch::SC_sfx_start) {
    st->playDelayed_volRel_pitch_pan_from(0, 255, 0.9f, 0.4f, 0);
    st->playDelayed_volRel_pitch_pan_from(100, 255, 1.0f, 0, 0);
    st->playDelayed_volRel_pitch_pan_from(200, 255, 1.1f, -0.4f, 0);
  }
  activateCallback(GO_CB_PREPAINT);
}

bool go_switchLocker::switchAlive() const { return sw && G_goC && G_goC->doesObjectStillExists(sw); }

// The existence test comes first, so that locker is not read from a deleted switch.
bool go_switchLocker::holdsSwitch() const { return switchAlive() && sw->locker == this; }

void go_switchLocker::gameLevel_playFinished() {
  // Both times still count from createdMs. With a flight of 1000 ms the end moves to 200 + 1000 +
  // 200 = 1400 ms, and a locker older than that ends at its next prePaint.
  delayMs = END_SOON_MS;
  lockMs = END_SOON_MS;
}

void go_switchLocker::stopLoop() {
  sfx_base::SC_stop(loop);
  loop = {};
}

void go_switchLocker::prePaint() {
  if (!holdsSwitch()) {
    deleteAtFrameEnd();
    return;
  }
  const int32_t t = nowMs() - createdMs;
  // With a delay of 1000, a flight of 500 and a lock of 4000 the charge lands at 1500, and the
  // lock ends once t is past 5500. Leaving play ends it at any point. A locker that has not landed
  // skips the unlock here; preDelete then releases the switch.
  if (t > delayMs + flightMs + lockMs || !inPlay()) {
    if (locked) {
      sw->unlockSwitchByAttack(true);
      locked = 0;
      if (go_mat_lockSwitch::SC_sfx_lock) go_mat_lockSwitch::SC_sfx_lock->play();
    }
    stopLoop();
    deleteAtFrameEnd();
    return;
  }
  if (!locked && t >= delayMs) {
    if (t < delayMs + flightMs) {
      // This branch needs a flightMs above 0, so the divisor is not 0; a flight of 0 goes straight
      // to the landing. After 250 of 500 ms half of startOffset is left.
      offset = startOffset * (1 - float(t - delayMs) / float(flightMs));
      if (!loop && go_mat_lockSwitch::SC_sfx_loop) loop = go_mat_lockSwitch::SC_sfx_loop->start();
    } else {
      offset = {0, 0};
      stopLoop();
      if (go_mat_lockSwitch::SC_sfx_lock)
        go_mat_lockSwitch::SC_sfx_lock->play_volRel_pitch_pan_from(255, 1, sfx_base::SC_getPanFromXScreenPos(sw->place.getX(), 0.6f), 0);
      sw->lockSwitchByAttack();
      locked = 1;
      // The charges are moved onto the switch first, since pfx_click reads their positions and
      // would otherwise burst where the last frame left them.
      placeCharges();
      pfx_click(30);
    }
  }
  placeCharges();
  pfx_trail();
}

void go_switchLocker::lockedSwitchClicked() {
  ++clicksWhileLocked;
  pfx_click(20);
}

void go_switchLocker::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  stopLoop();
  if (!sw) return;
  // The charges go with a last burst of sparks; the switch is free again.
  if (switchAlive()) pfx_click(50);
  // Comes after the burst, which needs the charges still in their container.
  if (G_psC && G_psC->topAdd) G_psC->topAdd->finishParticles(&sw->place, CHARGE_MARKER);
  if (holdsSwitch()) sw->unlockSwitchByAttack(false);
  sw = nullptr;
}

void go_switchLocker::pfxx_start() {
  ps_container* top = G_psC ? G_psC->topAdd : nullptr;
  if (!top) return;
  for (int i = 0; i < NUM_CHARGES; ++i) {
    ps_particle::SC_nP_optSet = PS_OPT_NOISE;
    ps_opt_base::SC_nP_uvType = 16;
    ps_opt_base::SC_nP_halfSize = 25;
    ps_opt_base::SC_nP_position = offset;
    ps_opt_base::SC_nP_dy = &sw->place;
    ps_opt_base::SC_nP_callBack = nullptr;
    // A marker in the place of a time of death. Together with the dy above it is the key by which
    // the charges are found, so both must match the lookups.
    ps_opt_base::SC_nP_delete_or_callBack_atMs = CHARGE_MARKER;
    ps_opt_base::SC_nP_color = distinct();
    noise(20000, 60);
    top->forceAddParticle_try();
  }
}

void go_switchLocker::placeCharges() {
  ps_container* top = G_psC ? G_psC->topAdd : nullptr;
  if (!top) return;
  for (ps_particle_base* p = top->it_dy_msId_getFirstParticle(&sw->place, CHARGE_MARKER); p;
       p = top->it_dy_msId_getNextParticle())
    p->position = offset;
}

int go_switchLocker::readCharges(vecf2* at, ut_color* col, bool turnColours) {
  ps_container* top = G_psC ? G_psC->topAdd : nullptr;
  if (!top || !sw) return 0;
  const int32_t now = nowMs();
  int n = 0;
  for (ps_particle_base* p = top->it_dy_msId_getFirstParticle(&sw->place, CHARGE_MARKER); p && n < NUM_CHARGES;
       p = top->it_dy_msId_getNextParticle(), ++n) {
    // One chance in 200 per charge and call. The ramp starts from the colour shown now, so there
    // is no jump, and its flag has to be added because the charges are born with noise alone.
    if (turnColours && rnd(200) == 0) {
      p->startColor = p->color;
      p->colorDelta = p->color;
      p->colorDelta.setColorToDiference(distinct());
      p->ps_opt_colorRamp::startChangeAtMs = now;
      p->ps_opt_colorRamp::finishChangeAtMs = now + 800 + rnd(2000);
      p->optSet |= PS_OPT_COLORRAMP;
    }
    at[n] = sw->place.getPos() + p->position + *p->getNoiseCoords();
    col[n] = p->color;
  }
  return n;
}

// Every charge leaves sparks behind and now and then turns to another colour.
void go_switchLocker::pfx_trail() {
  ps_container* top = G_psC ? G_psC->topAdd : nullptr;
  ps_container* blend = G_psC ? G_psC->topBlend : nullptr;
  if (!top || !blend) return;
  const int32_t now = nowMs();
  vecf2 at[NUM_CHARGES];
  ut_color col[NUM_CHARGES];
  // The charges are read first: adding to their container may move them.
  const int n = readCharges(at, col, true);
  for (int i = 0; i < n; ++i) {
    ut_color c = col[i];
    c.addTurbulence(0.3f);
    spark(rnd(2) ? top : blend, at[i], ut_fnTable::SC_getRandomRadialArea_step() * 0.003f, now + 2300 + rnd(1500), c,
          10, 10000, 4, true);
  }
}

void go_switchLocker::pfx_click(int count) {
  ps_container* top = G_psC ? G_psC->topAdd : nullptr;
  if (!top || !sw) return;
  const int32_t now = nowMs();
  vecf2 at[NUM_CHARGES];
  ut_color col[NUM_CHARGES];
  // count is per charge: 30 with three charges makes 90 sparks, and without charges there are
  // none.
  const int n = readCharges(at, col, false);
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < count; ++k) {
      ut_color c = col[i];
      c.addTurbulence(0.3f);
      spark(top, at[i], ut_fnTable::SC_getRandomRadialArea_step() * 0.08f, now + 2000 + rnd(800), c, 15, 20000, 10, false);
    }
}

}  // namespace qvt
