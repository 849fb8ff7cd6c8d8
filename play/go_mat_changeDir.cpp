/*
 * Waits until the mask can be held, then turns it through one full circle at a steady rate while
 * two glows rotate against each other behind it. Near the half turn it creates a separate object
 * that reverses the balls and flashes the screen, so the second flash does not depend on the
 * material living on. After the turn the mask settles, the glows shrink and the material queues
 * its deletion, which gives the mask back. Once the mask is held the whole run takes about 14.5 s:
 * 2 s of glow, 9 s of turning, 2 s of settling and 1.5 s of shrinking.
 */
#include "play/go_mat_changeDir.h"

#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/ps_container.h"
#include "framework/sfx_simple.h"
#include "play/ball_controller.h"
#include "play/go_mask.h"

namespace qvt {

namespace {
constexpr int GLOW_MS = 2000, SETTLE_MS = 2000, ZOOM_OUT_MS = 1500;
// Radians per ms, ten times the mask's own spin: a glow turns once in about 0.9 s.
constexpr float GLOW_TURN_PER_MS = 0.007f;
constexpr int SPAWN_DELAY_MS = 3500, SPAWN_DELAY_RANDOM_MS = 1500;
}  // namespace

void go_mat_changeDir::SC_init() {
  // Frees what an earlier call loaded, so calling this twice leaks nothing.
  SC_finish();
  SC_sfx_flash = new sfx_simple("game/mat/switchdir/masd_flash.ogg");
  SC_sfx_flash->volume = 230;
  // The speed laser's loop, played once per call.
  SC_sfx_ohm = new sfx_simple("game/mat/speed/masp_laserloop.ogg");
  SC_sfx_ohm->volume = 100;
}

void go_mat_changeDir::SC_finish() {
  delete SC_sfx_flash;
  SC_sfx_flash = nullptr;
  delete SC_sfx_ohm;
  SC_sfx_ohm = nullptr;
}

go_mat_changeDir::go_mat_changeDir(go_mask* m) : go_mat_base(m), modeMs(nowMs()) { activateCallback(GO_CB_PREPAINT); }

// The glow particles are anchored to glowPlaces, which are members of this object, so they must be
// finished before it goes. Their marker deadline lies too far ahead to end them in time.
void go_mat_changeDir::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  if (bottomBlend()) bottomBlend()->finishParticles(GLOW_MARKER);
  releaseMask();
}

void go_mat_changeDir::setMode(int m) {
  mode = m;
  modeMs = nowMs();
}

void go_mat_changeDir::prePaint() {
  // Comes first because the steps below use the mask without further checks.
  if (!maskIsAlive()) {
    deleteAtFrameEnd();
    return;
  }
  const int32_t inMode = nowMs() - modeMs;
  const float dt = float(frameMs());
  // The angle advances before the switch, so the modes test this frame's value. At 0.0007 per ms
  // the reversal comes about 4.2 s into the spin and the full turn at about 9 s.
  if (mode == MODE_SPIN_DOWN || mode == MODE_SPIN_UP) {
    spin += dt * SPIN_PER_MS;
    mask->movingAroundSetReferenceAngle(spin);
  }
  // The glows are created on leaving MODE_WAIT, so there is nothing to move before that.
  if (mode != MODE_WAIT) stepGlows();
  switch (mode) {
    case MODE_WAIT:
      // Retried each frame until the mask is free; the effects and sounds start only once it is
      // held.
      if (!holdMask()) break;
      mask->movingAroundSetJointsFreq(1, 1);
      pfxx_eyesStart();
      pfx_start();
      // Four plays, 3 s apart and each lower in pitch, accompany the glow and the turn.
      if (SC_sfx_ohm) {
        SC_sfx_ohm->play_pitch(0.6f);
        SC_sfx_ohm->playDelayed_pitch(3000, 0.55f);
        SC_sfx_ohm->playDelayed_pitch(6000, 0.5f);
        SC_sfx_ohm->playDelayed_pitch(9000, 0.45f);
      }
      setMode(MODE_GLOW);
      break;
    case MODE_GLOW:
      if (inMode > GLOW_MS) setMode(MODE_SPIN_DOWN);
      break;
    case MODE_SPIN_DOWN:
      if (spin >= UPSIDE_DOWN) {
        // The switcher deletes itself, so no pointer is kept. Changing mode in the same step
        // ensures that only one is made.
        new go_dirSwitcher();
        setMode(MODE_SPIN_UP);
      }
      break;
    case MODE_SPIN_UP:
      if (spin >= FULL_TURN) setMode(MODE_SETTLE);
      break;
    case MODE_SETTLE:
      if (inMode > SETTLE_MS) {
        pfxx_eyesZoomOut();
        setMode(MODE_ZOOM_OUT);
      }
      break;
    case MODE_ZOOM_OUT:
      if (inMode > ZOOM_OUT_MS) {
        deleteAtFrameEnd();
        setMode(MODE_DONE);
      }
      break;
    default: break;
  }
}

void go_mat_changeDir::stepGlows() {
  glowAngle += float(frameMs()) * GLOW_TURN_PER_MS;
  for (int i = 0; i < 2; ++i) {
    glowPlaces[i].setPos(mask->getPos());
    glowPlaces[i].setOrient(i == 0 ? glowAngle : -glowAngle);
  }
}

void go_mat_changeDir::pfx_start() {
  ps_container* c = bottomAdd();
  if (!c) return;
  const int32_t now = nowMs();
  nextParticle(PS_OPT_COLORRAMP | PS_OPT_ZOOM, 21, 1, mask->getPos(), now + 1500, {255, 255, 255, 255});
  ps_particle::SC_setColorRamp({255, 255, 255, 255}, {255, 255, 255, 0}, now + 100, now + 1500);
  ps_particle::SC_setZoomRamp({20, 20}, {400, 400}, now, now + 1500);
  c->addParticle();
}

void go_mat_changeDir::pfxx_eyesStart() {
  ps_container* c = bottomBlend();
  if (!c) return;
  const int32_t now = nowMs();
  for (dy_base& place : glowPlaces) {
    nextParticle(PS_OPT_ZOOM | PS_OPT_ROTATION, 93, 1, {0, 0}, GLOW_MARKER, {255, 255, 255, 153});
    // Set after nextParticle, which clears the anchor.
    ps_opt_base::SC_nP_dy = &place;
    ps_opt_rotation::SC_nP_currAngle = 0;
    ps_opt_rotation::SC_nP_angularSpeed = 0;
    ps_opt_rotation::SC_nP_angularDamp = 0;
    ps_particle::SC_setZoomRamp({1, 1}, {120, 120}, now, now + 1500);
    c->forceAddParticle_try();
  }
}

// Finds each glow by its anchor and marker and shrinks it from its current zoom, so there is no
// jump. The 1500 ms match ZOOM_OUT_MS, after which the material is deleted.
void go_mat_changeDir::pfxx_eyesZoomOut() {
  ps_container* c = bottomBlend();
  if (!c) return;
  const int32_t now = nowMs();
  for (dy_base& place : glowPlaces)
    for (ps_particle_base* p = c->it_dy_msId_getFirstParticle(&place, GLOW_MARKER); p; p = c->it_dy_msId_getNextParticle()) {
      p->startZoomValue = p->currZoom;
      p->finalZoomValue = {0, 0};
      p->ps_opt_zoom::startChangeAtMs = now;
      p->ps_opt_zoom::finishChangeAtMs = now + 1500;
      p->optSet |= PS_OPT_ZOOM;
    }
}

go_dirSwitcher::go_dirSwitcher() : createdMs(G_gaC ? G_gaC->gameMs : 0) { activateCallback(GO_CB_PREPAINT); }

void go_dirSwitcher::prePaint() {
  const int32_t now = G_gaC->gameMs;
  if (step == 0) {
    if (G_ballC) {
      G_ballC->setBallsAcceleration(REVERSE_ACCELERATION);
      G_ballC->currentBalls_resetDesiredSpeedToInverse();
      // Holds back the next ball for 3500 to 4999 ms.
      G_ballC->setNextBallSpawnDelay(SPAWN_DELAY_MS + int(lrand48() % SPAWN_DELAY_RANDOM_MS));
    }
    pfx_go();
    if (go_mat_changeDir::SC_sfx_flash) go_mat_changeDir::SC_sfx_flash->play();
    // A flash lasts 220 ms, so about 180 ms pass between the end of the first and the start of the
    // second.
    secondFlashMs = now + SECOND_FLASH_MS;
    step = 1;
  } else if (step == 1 && now >= secondFlashMs) {
    pfx_go();
    if (go_mat_changeDir::SC_sfx_flash) go_mat_changeDir::SC_sfx_flash->play();
    step = 2;
    deleteAtFrameEnd();
  }
}

void go_dirSwitcher::pfx_go() { go_mat_base::SC_pfx_screenFlash({255, 255, 255, 255}, 220); }

}  // namespace qvt
