/*
 * Couples two switches for a time and draws the dotted line between them. prePaint moves step from
 * waiting through linked and ending to done, and gives up as soon as either switch is gone or has
 * another linker. linkedSwitchClicked receives a tap on one switch and passes it to the partner.
 * Neither switch is owned, so holds() is asked before one is unlinked, and preDelete frees
 * whatever is still held.
 */
#include "play/go_switchesLinker.h"

#include <algorithm>
#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "play/go_mat_linkSwitches.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"

namespace qvt {

namespace {
int32_t nowMs() { return G_gaC ? G_gaC->gameMs : 0; }
float r01() { return float(drand48()); }
int rnd(int n) { return n > 0 ? int(lrand48() % n) : 0; }
constexpr float END_GAP = 20;  // particles keep this far from the switches
}  // namespace

go_switchesLinker::go_switchesLinker(go_railSwitch* sa, go_railSwitch* sb, int link, int delay)
    : createdMs(nowMs()), initialDelayMs(delay), linkMs(link), a(sa), b(sb) {
  // The positions are taken once, so the line does not follow a switch that moves. For d = 200,
  // innerFraction is 0.9, the dots lie between 20 and 180 units and the interval is 25 ms. The
  // minimum of 41 keeps the divisor above 0 and leaves a range between the two gaps.
  posA = a->place.getPos();
  ab = b->place.getPos() - posA;
  d = std::max(ab.length(), 2 * END_GAP + 1);
  innerFraction = (d - END_GAP) / d;
  particleEveryMs = 5000 / d;
  a->prelinkSwitchByAttack(this);
  b->prelinkSwitchByAttack(this);
  activateCallback(GO_CB_PREPAINT);
}

bool go_switchesLinker::holds(go_railSwitch* s) const {
  return s && G_goC && G_goC->doesObjectStillExists(s) && s->linker == this;
}

void go_switchesLinker::unlinkBoth(bool flash) {
  for (go_railSwitch* s : {a, b})
    if (holds(s)) s->unlinkSwitchByAttack(flash);
}

void go_switchesLinker::gameLevel_playFinished() {
  // The minimum keeps a delay that finishInitialDelay has already cut to 0. The 2000 ms ending
  // still follows the shortened link.
  initialDelayMs = std::min(initialDelayMs, END_SOON_MS);
  linkMs = END_SOON_MS;
}

void go_switchesLinker::prePaint() {
  if (!holds(a) || !holds(b)) {
    deleteAtFrameEnd();
    return;
  }
  const int32_t now = nowMs();
  switch (step) {
    case STEP_WAITING:
      if (now < createdMs + initialDelayMs) break;
      a->linkSwitchByAttack();
      b->linkSwitchByAttack();
      // The dots start from this moment; left at 0, pfx_lineEvery would catch up in one frame on
      // the whole time since the clock's zero.
      nextParticleMs = float(now);
      step = STEP_LINKED;
      break;
    case STEP_LINKED:
      pfx_lineEvery(1, 700, 0.001f);
      // Measured from the planned start of the link, not from the frame in which it was made.
      if (now > createdMs + initialDelayMs + linkMs) {
        if (sfx_simple* ping = go_mat_linkSwitches::SC_sfx_ping) {
          ping->playDelayed_volRel_pitch_pan_from(1400, 100, 0.8f, 0.3f, 0);
          ping->playDelayed_volRel_pitch_pan_from(1650, 100, 0.8f, 0.1f, 0);
          ping->playDelayed_volRel_pitch_pan_from(1900, 140, 1.0f, -0.1f, 0);
          ping->playDelayed_volRel_pitch_pan_from(2000, 180, 1.2f, -0.3f, 0);
        }
        endingMs = now;
        step = STEP_ENDING;
      }
      break;
    case STEP_ENDING:
      pfx_lineEvery(3, 1500, 0.02f);
      if (now > endingMs + ENDING_MS) {
        pfx_step(int(0.8f * d), 2000, 0.1f);
        unlinkBoth(true);
        deleteAtFrameEnd();
        step = STEP_DONE;
      }
      break;
    default: break;
  }
}

void go_switchesLinker::linkedSwitchClicked(go_railSwitch* s) {
  if (step != STEP_LINKED && step != STEP_ENDING) return;
  const int32_t now = nowMs();
  if (now - lastClickMs < RELAY_MIN_MS) return;
  // Set before the relay: should the simulated click report back here, 0 ms have passed, less than
  // 100, and the two switches do not click each other without end.
  lastClickMs = now;
  if (sfx_simple* ping = go_mat_linkSwitches::SC_sfx_ping)
    ping->play_volRel_pitch_pan_from(35, 1, sfx_base::SC_getPanFromXScreenPos(s->place.getX(), 0.7f), 0);
  go_railSwitch* other = s == a ? b : a;
  other->simulateMouseClick();
  pfx_step(int(0.4f * d), 1500, 0.01f);
}

void go_switchesLinker::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  unlinkBoth(false);
  a = b = nullptr;
}

void go_switchesLinker::pfx_lineEvery(int perInterval, int life, float spread) {
  const float now = float(nowMs());
  while (nextParticleMs <= now) {
    pfx_step(perInterval, life, spread);
    // Stepping by the interval and not to now keeps the density independent of the frame rate: at
    // 25 ms, a frame of 50 ms gives two rounds.
    nextParticleMs += particleEveryMs;
  }
}

void go_switchesLinker::pfx_step(int n, int life, float spread) {
  ps_container* c = G_psC ? G_psC->bottomAdd : nullptr;
  if (!c) return;
  const int32_t now = nowMs();
  const vecf2 u = ab * (1 / d);
  const ut_color link = gu_railSpline::RAILCOLOR_INTERNAL_LINKED;
  const float from = 1 - innerFraction;
  for (int i = 0; i < n; ++i) {
    const float f = from + r01() * (innerFraction - from);
    const int32_t death = now + life + rnd(life / 2);
    ut_color col = link;
    col.a = 255;
    // A channel loses at most 101 (254 * 0.4) and is held at 0, so that the cast cannot wrap a
    // dark value round to a bright one.
    for (uint8_t* ch : {&col.r, &col.g, &col.b}) *ch = uint8_t(std::max(0, int(*ch) - int(float(rnd(255)) * 0.4f)));
    ut_color end = link;
    end.a = 0;
    ps_particle::SC_nP_optSet = PS_OPT_SPEED | PS_OPT_COLORRAMP | PS_OPT_ZOOM | PS_OPT_NOISE;
    ps_opt_base::SC_nP_uvType = 14;
    ps_opt_base::SC_nP_halfSize = 1;
    ps_opt_base::SC_nP_position = posA + ab * f;
    ps_opt_base::SC_nP_dy = nullptr;
    ps_opt_base::SC_nP_callBack = nullptr;
    ps_opt_base::SC_nP_delete_or_callBack_atMs = death;
    ps_opt_speed::SC_nP_speed = u * (-0.08f + 0.16f * r01()) + ut_fnTable::SC_getRandomRadial_step() * spread;
    ps_particle::SC_setColorRamp(col, end, now, death + 500 + rnd(500));
    const float z = 3 + 2 * r01();
    ps_particle::SC_setZoomRamp({z, z}, {0, 0}, now + 800, death);
    ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::NOISE * UT_FNTABLE_SIZE;
    ps_opt_noise::SC_nP_functionIncr = {20000, 20000};
    ps_opt_noise::SC_nP_functionPos = {uint32_t(lrand48()), uint32_t(lrand48())};
    ps_opt_noise::SC_nP_scale = {5, 5};
    c->addParticle();
  }
}

}  // namespace qvt
