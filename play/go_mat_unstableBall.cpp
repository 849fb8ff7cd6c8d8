/*
 * Turns one random ball into an unstable ball with two lasers, using a state machine that prePaint
 * steps. After winning the laser turn it searches, holds the ball for AIM_MS, swaps it and lets
 * the lasers fade on the new ball. laserBall() hides the swap, so aiming, sparks and life checks
 * work the same before and after it. Losing the ball while aiming leads back to the search, but
 * losing it during the fade ends the attack. preDelete returns the turn and stops lasers and
 * sound.
 */
#include "play/go_mat_unstableBall.h"

#include "framework/ps_container.h"
#include "framework/sfx_loop.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "play/ball_color.h"
#include "play/ball_controller.h"
#include "play/go_ball.h"
#include "play/go_mask.h"
#include "play/ut_mask_eyes.h"

namespace qvt {

namespace {
const ut_color WHITE{255, 255, 255, 255};
}  // namespace

void go_mat_unstableBall::SC_init() {
  SC_finish();
  SC_sfx_buzz = new sfx_simple("game/mat/unstable/maun_buzz.ogg");
  SC_sfx_buzz->volume = 240;
  SC_sfx_laserLoop = new sfx_loop("game/mat/unstable/maun_laserloop.ogg");
  SC_sfx_laserLoop->volume = 130;
}

void go_mat_unstableBall::SC_finish() {
  delete SC_sfx_buzz;
  SC_sfx_buzz = nullptr;
  delete SC_sfx_laserLoop;
  SC_sfx_laserLoop = nullptr;
}

go_mat_unstableBall::go_mat_unstableBall(go_mask* m)
    : go_mat_base(m), modeMs(nowMs()),
      lasers{ut_matLaser::eyeLaser(DR_LWF_8, true), ut_matLaser::eyeLaser(DR_LWF_8, true)} {
  activateCallback(GO_CB_PREPAINT);
}

go_mat_unstableBall::~go_mat_unstableBall() { lasersOff(); }

void go_mat_unstableBall::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  ut_matLaser::giveBackEyeLaserTurn(hasLaserFlag);
  lasersOff();
}

void go_mat_unstableBall::setMode(int m) {
  mode = m;
  modeMs = nowMs();
}

// unstable wins over target, so the lasers pass to the new ball as soon as unstabilizeTargetBall
// has made it.
go_ball* go_mat_unstableBall::laserBall() const { return unstable ? unstable : target; }

// The controller is asked before b->deleted is read, since the stored pointer may outlive its
// ball.
bool go_mat_unstableBall::laserBallAlive() const {
  go_ball* b = laserBall();
  return b && G_ballC && G_ballC->ballExists(b) && !b->deleted;
}

// Runs from several modes, preDelete and the destructor. The handle is cleared so that a later
// call does not act on the old channel.
void go_mat_unstableBall::lasersOff() {
  for (ut_matLaser& l : lasers) l.off();
  sfx_base::SC_stop(laserLoop);
  laserLoop = {};
}

// Reads the ball unchecked, and the mask too if there are no eyes, so callers must make sure that
// both are alive. Without eyes both beams start at the mask's own position.
void go_mat_unstableBall::aimLasers() {
  ut_mask_eyes* eyes = maskIsAlive() ? mask->getEyes() : nullptr;
  const vecf2 at = laserBall()->position();
  for (int i = 0; i < 2; ++i) lasers[i].aimFrom(eyes ? eyes->getEyePos(i == 1) : mask->getPos(), at);
  // Both beams end at the same point, so one laser is enough to direct the eyes.
  lasers[0].eyesOnEnd();
}

// If the ball has gone, nothing changes and laserBall() goes on returning target.
void go_mat_unstableBall::unstabilizeTargetBall() {
  if (!target || !G_ballC || !G_ballC->ballExists(target) || target->deleted) return;
  unstable = G_ballC->addUnstableBall(target->rail, target->t, target->currentSpeed, target->specs);
  takeOver(target, unstable);
  target = nullptr;
}

void go_mat_unstableBall::prePaint() {
  // Queued for deletion in the frame it was made, it still gets this one call: nothing to do.
  if (deleted) return;
  const int sm = sceneMode();
  // Needs no clean-up of its own, as preDelete switches the lasers off. The test against MODE_END
  // keeps MODE_DONE from being left again.
  if ((sm == 4 || sm == 5) && mode < MODE_END) setMode(MODE_END);
  switch (mode) {
    case MODE_WAIT:
      if (ut_matLaser::takeEyeLaserTurn(hasLaserFlag)) setMode(MODE_SEARCH);
      break;
    case MODE_SEARCH:
      if (inMode() < SEARCH_AFTER_MS || !G_ballC || !maskIsAlive()) break;
      if ((target = G_ballC->try_getRandomNormalBall_collisionFree(3))) {
        // Has to run before the lasers go on: pfx_laserStep takes an unlit first laser as the sign
        // to burst at the eyes instead of at the ball.
        pfx_laserStep(10, 700, 0.1f, 3);  // the opening burst at the eyes
        for (ut_matLaser& l : lasers) l.on(target);
        aimLasers();
        if (SC_sfx_laserLoop) laserLoop = SC_sfx_laserLoop->start_pan(panAt(target->position().x, 0.6f));
        setMode(MODE_AIM);
      }
      break;
    case MODE_AIM:
      if (!laserBallAlive() || !maskIsAlive()) {
        target = nullptr;
        lasersOff();
        // Keeps the laser turn, but the restarted clock makes the search wait its 2000 ms again.
        setMode(MODE_SEARCH);
        break;
      }
      aimLasers();
      pfx_laserStep(2, 300, 0.2f, 20);
      pfx_eyeLaserStep(1, 300, 0.04f, 3);
      if (inMode() >= AIM_MS) {
        for (ut_matLaser& l : lasers) l.startFade();
        // Read now for the pan of the buzz, because unstabilizeTargetBall clears target.
        const float x = target->position().x;
        unstabilizeTargetBall();
        if (SC_sfx_buzz) SC_sfx_buzz->play_volRel_pitch_pan_from(255, 1, panAt(x, 0.6f), 0);
        setMode(MODE_FADE);
      }
      break;
    case MODE_FADE:
      if (!laserBallAlive() || !maskIsAlive()) {
        lasersOff();
        setMode(MODE_OFF);
        break;
      }
      aimLasers();
      pfx_laserStep(3, 500, 0.08f, 20);
      pfx_eyeLaserStep(3, 400, 0.04f, 3);
      // Both fades were started together, so the result of the first laser decides for both, but
      // the second has to be stepped as well.
      lasers[1].fading();
      if (lasers[0].fading() == 0) {
        sfx_base::SC_stop(laserLoop);
        laserLoop = {};
        setMode(MODE_OFF);
      }
      break;
    case MODE_OFF:
      lasersOff();
      setMode(MODE_END);
      break;
    case MODE_END:
      deleteAtFrameEnd();
      setMode(MODE_DONE);
      break;
    default: break;
  }
}

void go_mat_unstableBall::pfx_laserStep(int count, int life, float speed, float noise) {
  ut_mask_eyes* eyes = maskIsAlive() ? mask->getEyes() : nullptr;
  const bool atEyes = !lasers[0].isOn();
  // At the eyes a ball is not needed, and at the ball the eyes are not; the step is dropped if the
  // one it needs is missing.
  if ((atEyes && !eyes) || (!atEyes && !laserBall())) return;
  const bool white = atEyes || rnd(6) == 0;
  // atEyes is tested first, so the colour of the ball is not looked up when there may be no ball.
  // The choice holds for the whole step and not for single particles.
  const ut_color base = white ? WHITE : ball_color::SC_COLOR_FLYBALL_EXP_A[laserBall()->colorIndex()];
  const int32_t now = nowMs();
  // The count is meant per eye, so the opening burst of 10 makes 20 particles, split between the
  // eyes by odd and even i.
  const int n = atEyes ? 2 * count : count;
  for (int i = 0; i < n; ++i) {
    ps_container* c = rnd(2) ? topAdd() : topBlend();
    if (!c) return;
    const vecf2 at = atEyes ? eyes->getEyePos(i % 2 == 1) : laserBall()->position();
    const int32_t death = now + life + rnd(life);
    const ut_color col = turbulent(base, 0.25f);
    ut_color end = col;
    end.a = 0;
    nextParticle(PS_OPT_SPEED | PS_OPT_COLORRAMP | PS_OPT_NOISE, 92, 10 + 5 * r01(), at, death, col);
    ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadialArea_step() * speed;
    ps_particle::SC_setColorRamp(col, end, death - 200 - rnd(150), death);
    nextNoise(ut_fnTable::SUMMED_STEPS, 50000, {noise * (1 + r01()), noise * (1 + r01())});
    c->addParticle();
  }
}

void go_mat_unstableBall::pfx_eyeLaserStep(int count, int life, float speed, float noise) {
  ut_mask_eyes* eyes = maskIsAlive() ? mask->getEyes() : nullptr;
  if (!eyes) return;
  for (int i = 0; i < 2 * count; ++i) pfx_laserSpeck(eyes->getEyePos(i % 2 == 1), life, speed, noise);
}

}  // namespace qvt
