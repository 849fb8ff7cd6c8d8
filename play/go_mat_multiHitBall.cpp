/*
 * Turns one random ball into a multi-hit ball with a state machine that prePaint steps. The object
 * waits for its turn at the laser, searches, swells the mask, swaps the ball, burns it while the
 * mask shrinks back, and then fades the laser. Up to the swap the state hangs on target, after it
 * on multiHit, and the modes check that their ball is alive before they use it. The turn is given
 * back in preDelete, so it is held until the object goes.
 */
#include "play/go_mat_multiHitBall.h"

#include <algorithm>

#include "framework/ps_container.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "framework/ut_springFx.h"
#include "play/ball_color.h"
#include "play/ball_controller.h"
#include "play/go_ball.h"
#include "play/go_mask.h"
#include "render/dr_bitmap.h"
#include "render/dr_line.h"

namespace qvt {

namespace {
constexpr float SWELL_TIME_SCALE = 0.6f;
}  // namespace

void go_mat_multiHitBall::SC_init() {
  SC_finish();
  SC_sfx_breath = new sfx_simple("game/mat/multihit/mamu_breath.ogg");
  SC_sfx_breath->volume = 220;
  SC_sfx_hit = new sfx_simple("game/mat/multihit/mamu_hit.ogg");
  SC_sfx_hit->volume = 220;
}

void go_mat_multiHitBall::SC_finish() {
  delete SC_sfx_breath;
  SC_sfx_breath = nullptr;
  delete SC_sfx_hit;
  SC_sfx_hit = nullptr;
}

go_mat_multiHitBall::go_mat_multiHitBall(go_mask* m, int h)
    : go_mat_base(m), modeMs(nowMs()), hits(h), laser(ut_matLaser::eyeLaser(DR_LWF_10, false)) {
  activateCallback(GO_CB_PREPAINT);
}

void go_mat_multiHitBall::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  ut_matLaser::giveBackEyeLaserTurn(hasLaserFlag);
  laser.off();
  // An attack that ends in mid-swell would otherwise leave the mask enlarged.
  setMaskZoom(1);
}

void go_mat_multiHitBall::setMode(int m) {
  mode = m;
  modeMs = nowMs();
}

// ballExists has to come before b->deleted: the ball may have been freed since the pointer was
// stored, so it may be read only once the controller still knows it.
bool go_mat_multiHitBall::alive(const go_ball* b) const {
  return b && G_ballC && G_ballC->ballExists(b) && !b->deleted;
}

void go_mat_multiHitBall::setMaskZoom(float z) {
  if (maskIsAlive() && mask->picture) mask->picture->setZoom(z);
}

// Time is scaled by 0.6, so 500 ms in this mode read the curve at 300 ms. Past its end, or with no
// curve at all, the zoom becomes 1.35 and the swelling counts as ended, so a missing curve cannot
// hold up the attack.
bool go_mat_multiHitBall::growMask() {
  ut_springFx* curve = ut_springFx::SC_spr_freq20_damp03;
  const float v = curve ? curve->getPos_zoomOn(int(float(inMode()) * SWELL_TIME_SCALE)) : ut_springFx::MS_OUT_OF_RANGE;
  const bool ended = v == ut_springFx::MS_OUT_OF_RANGE;
  setMaskZoom(1 + SWELL * (ended ? 1 : v));
  return !ended;
}

// Starts at the 1.35 where growMask ended and falls evenly to 1 over AIM_MS: at 1600 ms it is
// 1.175. The clamp stops a late frame from going below 1.
void go_mat_multiHitBall::shrinkMask() {
  setMaskZoom(std::clamp(1 + SWELL - float(inMode()) / AIM_MS * SWELL, 1.0f, 1 + SWELL));
}

void go_mat_multiHitBall::breathe(int delayMs, float pitch, float pan) {
  if (SC_sfx_breath) SC_sfx_breath->playDelayed_volRel_pitch_pan_from(delayMs, 255, pitch, pan, 0);
}

// If target has died, multiHit stays null and MODE_AIM ends the attack.
void go_mat_multiHitBall::makeMultiHitBall() {
  if (!alive(target)) return;
  multiHit = G_ballC->addMultiHitBall(target->rail, target->t, target->currentSpeed, target->specs, hits);
  takeOver(target, multiHit);
  target = nullptr;
}

// Reads multiHit unchecked, so callers must test alive(multiHit) first.
void go_mat_multiHitBall::burn(int sparks, int sparkLife) {
  if (!maskIsAlive()) return;
  const vecf2 mouth = mask->getMouthPos();
  laser.aimFrom(mouth, multiHit->position());
  pfx_laser(sparks, sparkLife, 0.03f);
  pfx_laserSpeck(mouth, 300, 0.04f, 3);
  laser.eyesOnEnd();
}

void go_mat_multiHitBall::prePaint() {
  // Queued for deletion in the frame it was made, it still gets this one call: nothing to do.
  if (deleted) return;
  // The test against MODE_END leaves a finished object in MODE_DONE; without it deletion would be
  // requested over and over.
  if (!inPlay() && mode < MODE_END) setMode(MODE_END);
  switch (mode) {
    case MODE_WAIT:
      if (!ut_matLaser::takeEyeLaserTurn(hasLaserFlag)) break;
      breathe(0, 1.2f, 0.5f);
      breathe(1500, 1.0f, 0.3f);
      setMode(MODE_SEARCH);
      break;
    case MODE_SEARCH:
      if (inMode() >= SEARCH_AFTER_MS && G_ballC && (target = G_ballC->try_getRandomNormalBall_collisionFree(3)))
        setMode(MODE_SWELL);
      break;
    case MODE_SWELL:
      if (!alive(target)) {
        // setMode restarts the clock, so the new search waits its 1500 ms again. The laser turn is
        // kept.
        target = nullptr;
        setMaskZoom(1);
        setMode(MODE_SEARCH);
        break;
      }
      if (!growMask()) {
        // Must come before makeMultiHitBall, which clears target.
        laser.on(target);
        makeMultiHitBall();
        breathe(0, 0.7f, 0.3f);
        breathe(300, 0.5f, 0.5f);
        setMode(MODE_AIM);
      }
      break;
    case MODE_AIM:
      if (!alive(multiHit)) {
        laser.off();
        setMode(MODE_OFF);
        break;
      }
      shrinkMask();
      burn(15, 500);
      if (inMode() >= AIM_MS) {
        laser.startFade();
        setMode(MODE_REFADE);
      }
      break;
    case MODE_REFADE:
      if (!alive(multiHit)) {
        laser.off();
        setMode(MODE_OFF);
        break;
      }
      burn(20, 600);
      laser.fading();
      if (inMode() >= REFADE_AFTER_MS) {
        laser.startFade();
        setMode(MODE_FADE);
      }
      break;
    case MODE_FADE:
      if (!alive(multiHit)) {
        laser.off();
        setMode(MODE_OFF);
        break;
      }
      if (maskIsAlive()) laser.aimFrom(mask->getMouthPos(), multiHit->position());
      if (laser.fading() == 0) setMode(MODE_OFF);
      break;
    case MODE_OFF:
      laser.off();
      setMode(MODE_END);
      break;
    case MODE_END:
      deleteAtFrameEnd();
      setMode(MODE_DONE);
      break;
    default: break;
  }
}

void go_mat_multiHitBall::pfx_laser(int count, int life, float speed) {
  ps_container* top = topAdd();
  if (!top || !laser.line || !multiHit) return;
  const vecf2 a = laser.line->p0, b = laser.line->p1;
  const ut_color base = ball_color::SC_COLOR_FLYBALL_EXP_A[multiHit->colorIndex()];
  const int32_t now = nowMs();
  for (int i = 0; i < count; ++i) {
    ut_color c = rnd(7) == 0 ? ut_color{255, 255, 255, 255} : base;
    // Darkens each channel by its own random amount: a draw of 200 takes off 60. The max with 0
    // comes before the cast, where a negative value would wrap round to a bright one.
    for (uint8_t* ch : {&c.r, &c.g, &c.b}) *ch = uint8_t(std::max(0, int(*ch) - int(float(rnd(255)) * 0.3f)));
    ut_color end = base;
    end.a = 0;
    const int32_t death = now + life + rnd(life / 2);
    nextParticle(PS_OPT_SPEED | PS_OPT_COLORRAMP, 0, 1.5f + r01(), a + (b - a) * r01(), death, c);
    ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadialArea_step() * speed;
    // The fade begins at birth and ends 100 ms before death, so particles do not vanish while
    // still visible.
    ps_particle::SC_setColorRamp(c, end, now, death - 100);
    top->addParticle();
  }
}

}  // namespace qvt
