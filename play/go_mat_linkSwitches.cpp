/*
 * Flies the mask to one random switch and then to another, while a go_switchesLinker made at the
 * start holds the link back until the second flight is half done. prePaint steps the modes; each
 * flight has one mode that sets up the curves and one that watches moveCurve's progress. The
 * curves belong to this object but are used by the mask's mover, so the mask must be released in
 * preDelete before the destructor removes them. The linker is not owned and is checked before each
 * use.
 */
#include "play/go_mat_linkSwitches.h"

#include "framework/go_controller.h"
#include "framework/ps_container.h"
#include "framework/sfx_loop.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"
#include "play/go_mask.h"
#include "play/go_switchesLinker.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"
#include "rails/gu_railSplineController.h"

namespace qvt {

namespace {
constexpr float TIME_SCALE_UNITS = 300;
constexpr float MASK_TOP = 38, AROUND = 30;

// G_springFx must exist when an attack is made; the controller keeps the curve until
// removeSpringFx.
ut_springFx_speedLimited* newCurve(float hz, float ratio) {
  ut_springFx_speedLimited* c = G_springFx->addSpringFxSpeedLimited();
  c->computeSteps(hz, ratio, 1.0f, ut_springFx::DEFAULT_MINDIST_BIG, ut_springFx::DEFAULT_MINSPEED_BIG, 0);
  c->maxSpeed = 1.0f;
  return c;
}

// The scale falls with distance, so longer flights take longer: 300 units give 1 and 600 give 0.5.
// Up to 1 unit the distance is not divided by, which also covers zero.
float timeScaleFor(float distance) { return distance > 1 ? TIME_SCALE_UNITS / distance : TIME_SCALE_UNITS; }
}  // namespace

void go_mat_linkSwitches::SC_init() {
  SC_finish();
  SC_sfx_ping = new sfx_simple("game/mat/linkswitches/mali_ping.ogg");
  SC_sfx_ping->volume = 230;
  SC_sfx_loop = new sfx_loop("game/mat/linkswitches/mali_loop.ogg");
  SC_sfx_loop->volume = 90;
}

void go_mat_linkSwitches::SC_finish() {
  delete SC_sfx_ping;
  SC_sfx_ping = nullptr;
  delete SC_sfx_loop;
  SC_sfx_loop = nullptr;
}

go_mat_linkSwitches::go_mat_linkSwitches(go_mask* m) : go_mat_base(m), modeMs(nowMs()) {
  moveCurve = newCurve(1.0f, 1.0f);
  areaCurve = newCurve(2.0f, 3.0f);
  activateCallback(GO_CB_PREPAINT);
}

go_mat_linkSwitches::~go_mat_linkSwitches() {
  // The controller may already be gone at shutdown, and then there is nothing to remove the curves
  // from.
  if (!G_springFx) return;
  G_springFx->removeSpringFx(moveCurve);
  G_springFx->removeSpringFx(areaCurve);
}

void go_mat_linkSwitches::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  sfx_base::SC_stop(loop);
  loop = {};
  // The mask's mover refers to our curves: it goes home on its own ones before they go.
  releaseMask();
}

void go_mat_linkSwitches::setMode(int m) {
  mode = m;
  modeMs = nowMs();
}

// The object controller is asked first; only a linker it still knows may be read for its deleted
// flag.
bool go_mat_linkSwitches::linkerAlive() const { return linker && G_goC && G_goC->doesObjectStillExists(linker) && !linker->deleted; }

void go_mat_linkSwitches::ping() {
  if (SC_sfx_ping) SC_sfx_ping->play_volRel_pitch_pan_from(255, 1, panAt(mask->getPos().x, 0.6f), 0);
}

void go_mat_linkSwitches::prePaint() {
  // In MODE_PICK there is no linker yet, so its absence counts as a loss only in later modes.
  if (!maskIsAlive() || (mode > MODE_PICK && !linkerAlive())) {
    deleteAtFrameEnd();
    return;
  }
  const int32_t inMode = nowMs() - modeMs;
  // A trail while charging and while flying; the arrivals burst on their own (MODE_GO_B, MODE_BURST).
  if (mode == MODE_CHARGE || mode == MODE_TO_A || mode == MODE_TO_B) pfx_step(6, 0.1f);
  switch (mode) {
    case MODE_PICK: {
      go_railSwitch* sa = G_railSplineC ? G_railSplineC->getRandomRailSwitch() : nullptr;
      go_railSwitch* sb = G_railSplineC ? G_railSplineC->getRandomRailSwitch() : nullptr;
      // Two independent draws can give the same switch, or one that another attack holds; the next
      // frame then draws again. holdMask comes last, so the mask is not held before a usable pair
      // is found.
      if (!sa || !sb || sa == sb || sa->attackState != go_railSwitch::ATTACK_NONE ||
          sb->attackState != go_railSwitch::ATTACK_NONE || !holdMask())
        break;
      a = sa;
      b = sb;
      // The long initial delay is a stand-by that finishInitialDelay ends during the second
      // flight. LINK_MS is the length of the link itself.
      linker = new go_switchesLinker(a, b, LINK_MS, WAIT_FOR_FLIGHT_MS);
      mask->movingAroundSetJointsFreq(1, 1);
      if (SC_sfx_loop) loop = SC_sfx_loop->start();
      setMode(MODE_CHARGE);
      break;
    }
    case MODE_CHARGE:
      if (inMode > CHARGE_MS) setMode(MODE_GO_A);
      break;
    case MODE_GO_A: {
      // Both curves get the same scale, so the patrol area shrinks to nothing in step with the
      // flight.
      const float ts = timeScaleFor((a->place.getPos() - mask->getPos()).length());
      moveCurve->resetAccumDelay();
      moveCurve->timeScale = ts;
      areaCurve->resetAccumDelay();
      areaCurve->timeScale = ts;
      mask->kineMover.springMoveToPos(a->place.getPos(), moveCurve);
      mask->kineMover.springSetPatrolArea({0, 0}, areaCurve);
      setMode(MODE_TO_A);
      break;
    }
    case MODE_TO_A:
      // The frame that started the flight is skipped, since the curve may not have been stepped
      // yet. A spring closes in on its end slowly, so 0.98 counts as arrived.
      if (inMode > 0 && moveCurve->getLastD() >= ARRIVED) {
        ping();
        setMode(MODE_GO_B);
      }
      break;
    case MODE_GO_B:
      pfx_step(160, 0.4f);
      // The same curve serves the second flight, so it is reset before the mover gets the new
      // goal.
      moveCurve->resetAccumDelay();
      moveCurve->timeScale = timeScaleFor(linker->d);
      mask->kineMover.springMoveToPos(b->place.getPos(), moveCurve);
      setMode(MODE_TO_B);
      break;
    case MODE_TO_B:
      // Without this, the progress left from the first flight, at least 0.98, could pass for an
      // arrival at once.
      if (inMode <= 0) break;
      if (!passedHalfWay && moveCurve->getLastD() > HALF_WAY) {
        // Makes sure the delay is ended once, though the progress stays above half for many
        // frames.
        passedHalfWay = true;
        linker->finishInitialDelay();
      }
      if (moveCurve->getLastD() >= ARRIVED) {
        ping();
        setMode(MODE_BURST);
      }
      break;
    case MODE_BURST:
      pfx_step(300, 0.5f);
      deleteAtFrameEnd();
      // Keeps a further call from bursting again.
      setMode(MODE_DONE);
      break;
    default: break;
  }
}

void go_mat_linkSwitches::pfx_step(int n, float speed) {
  ps_container* c = topAdd();
  if (!c) return;
  const int32_t now = nowMs();
  const ut_color link = gu_railSpline::RAILCOLOR_INTERNAL_LINKED;
  ut_color end = link;
  end.a = 0;
  // Three particles for each n: a trail frame makes 18, the first arrival 480 and the last burst
  // 900.
  for (int i = 0; i < 3 * n; ++i) {
    const int32_t death = now + 950 + rnd(1500);
    const vecf2 at = mask->getPos() + ut_fnTable::SC_getRandomRadial_step() * AROUND + vecf2{0, -MASK_TOP};
    nextParticle(PS_OPT_SPEED | PS_OPT_COLORRAMP | PS_OPT_ZOOM, 16, 1, at, death, link);
    ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadialArea_step() * speed;
    ps_particle::SC_setColorRamp(turbulent(link, 0.4f), end, now + 20 * i, death);
    ps_particle::SC_setZoomRamp({6, 6}, {0, 0}, now + rnd(600), death);
    c->addParticle();
  }
}

}  // namespace qvt
