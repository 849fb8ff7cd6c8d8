/*
 * Supplies the steps that a derived attack's state machine calls in order: startHolding until it
 * succeeds, nextBall after each ball, release at the end. The ball is borrowed and can vanish
 * between frames, so its pointer is checked before use.
 */
#include "play/go_mat_ballLaser.h"

#include "framework/sfx_sharedLoop.h"
#include "play/ball_controller.h"
#include "play/go_ball.h"
#include "play/go_mask.h"
#include "play/ut_mask_eyes.h"

namespace qvt {

namespace {
constexpr int LASER_DRAW_LEVEL = 46;
constexpr int GLOW_RAMP_MS = 300;
const ut_color WHITE{255, 255, 255, 255};
const ut_color FADED{255, 255, 255, 0};
}  // namespace

go_mat_ballLaser::go_mat_ballLaser(go_mask* m, int balls, dr_lineWidthFill laserMode, float laserWidth, int32_t marker)
    : go_mat_base(m), modeMs(nowMs()), ballsLeft(balls), laser(LASER_DRAW_LEVEL, laserMode, laserWidth, true),
      glowMarker(marker) {
  activateCallback(GO_CB_PREPAINT);
}

void go_mat_ballLaser::setMode(int m) {
  mode = m;
  modeMs = nowMs();
}

// ballExists comes before the read of the deleted flag, because the pointer may outlive its ball.
bool go_mat_ballLaser::ballAlive() const { return ball && G_ballC && G_ballC->ballExists(ball) && !ball->deleted; }

void go_mat_ballLaser::stopLaserLoop() {
  sfx_base::SC_stop(laserLoop);
  laserLoop = {};
}

bool go_mat_ballLaser::startHolding(sfx_sharedLoop* loop, int fadeInMs) {
  // On failure no generator has been added, so the call can be repeated each frame.
  if (!holdMask()) return false;
  if (loop) loopId = loop->try_addGenerator(0, fadeInMs, nullptr);
  return true;
}

// With ballsLeft at 3 it returns true, true, false. Clearing loopId after the last ball keeps
// release from removing the generator again.
bool go_mat_ballLaser::nextBall(sfx_sharedLoop* loop, int fadeOutMs) {
  if (glowMarker) ut_matMaskGlow::rampTo(mask, glowMarker, WHITE, false, GLOW_RAMP_MS);
  ball = nullptr;
  if (--ballsLeft > 0) return true;
  if (glowMarker) ut_matMaskGlow::rampTo(mask, glowMarker, FADED, true, fadeOutMs);
  if (loop && loopId >= 0) loop->removeGenerator(loopId, 0, fadeOutMs);
  loopId = -1;
  return false;
}

void go_mat_ballLaser::release(sfx_sharedLoop* loop) {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  stopLaserLoop();
  if (loop && loopId >= 0) loop->removeGenerator_safeRecall(loopId);
  loopId = -1;
  laser.off();
  if (glowMarker) ut_matMaskGlow::end(glowMarker);
  if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) eyes->stopLooking(this);
  releaseMask();
}

}  // namespace qvt
