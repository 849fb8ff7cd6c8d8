/*
 * Changes the speed of several balls, one after the other, each by a randomly chosen factor.
 * prePaint runs one state per frame: it waits for the mask, pauses, then picks, aims, changes and
 * holds for each ball, and fades out after the last. Mask hold, laser and ball count come from the
 * base class.
 */
#include "play/go_mat_ballsSpeed.h"

#include "framework/sfx_loop.h"
#include "framework/sfx_sharedLoop.h"
#include "play/ball_color.h"
#include "play/ball_controller.h"
#include "play/go_ball.h"
#include "play/go_ballTrail.h"
#include "play/go_mask.h"

namespace qvt {

namespace {
// Level 1 has three balls, so it takes about 3000 + 3 * (200 + 2000) + 800 = 10400 ms if each pick
// succeeds at once and no ball is lost.
constexpr int START_MS = 3000, AIM_MS = 200, HOLD_MS = 2000, FADE_MS = 800, GLOW_RAMP_MS = 300;
constexpr int BACK_FADE_IN_MS = 3000;
constexpr int TRAIL_COPIES = 10, TRAIL_FADE_MS = 2500, TRAIL_INTERVAL_MS = 350;
const ut_color GLOW{255, 255, 255, 85};
}  // namespace

void go_mat_ballsSpeed::SC_init() {
  // Frees the sounds of an earlier call first, so repeated calls don't leak.
  SC_finish();
  SC_sfx_laserLoop = new sfx_loop("game/mat/speed/masp_laserloop.ogg");
  SC_sfx_laserLoop->volume = 200;
  SC_sfx_backLoop = new sfx_sharedLoop("game/mat/speed/masp_backloop.ogg", 0.5f, false);
  SC_sfx_backLoop->volume = 110;
  SC_sfx_backLoop->mix = 0.3f;
}

void go_mat_ballsSpeed::SC_finish() {
  delete SC_sfx_laserLoop;
  SC_sfx_laserLoop = nullptr;
  delete SC_sfx_backLoop;
  SC_sfx_backLoop = nullptr;
}

// Any level outside 1 to 3, 0 included, gets 8 balls.
int go_mat_ballsSpeed::SC_ballsFor(int level) { return level == 1 ? 3 : level == 2 ? 5 : level == 3 ? 7 : 8; }

go_mat_ballsSpeed::go_mat_ballsSpeed(go_mask* m, int level)
    : go_mat_ballLaser(m, SC_ballsFor(level), DR_LWF_12, 22, GLOW_MARKER) {}

void go_mat_ballsSpeed::prePaint() {
  if (!maskIsAlive()) {
    deleteAtFrameEnd();
    return;
  }
  switch (mode) {
    case MODE_WAIT:
      if (!startHolding(SC_sfx_backLoop, BACK_FADE_IN_MS)) break;
      ut_matMaskGlow::add(mask, GLOW_MARKER, 93, GLOW, 120, 0, 0.008f);
      // Both layers carry the marker that was given to the base class, which ramps and ends the
      // glow by it.
      ut_matMaskGlow::add(mask, GLOW_MARKER, 93, GLOW, 120, 0, 0.006f);
      setMode(MODE_START);
      break;
    case MODE_START:
      if (inMode() > START_MS) setMode(MODE_PICK);
      break;
    case MODE_PICK: {
      go_ball* b = G_ballC ? G_ballC->try_getRandomNormalBall_collisionFree_twoSides(2, 2) : nullptr;
      // Stays in this mode and draws again next frame; ballsLeft is untouched.
      if (!b || b->speedTreated) break;
      ball = b;
      laser.on(ball);
      ut_matMaskGlow::rampTo(mask, GLOW_MARKER, ball_color::SC_COLOR_RAYBALL_RAY[ball->colorIndex()], false, GLOW_RAMP_MS);
      setMode(MODE_AIM);
      break;
    }
    case MODE_AIM:
    case MODE_CHANGE:
      // A ball lost before its change sends the attack back to picking without using up one of its
      // balls.
      if (!ballAlive()) {
        laser.off();
        setMode(MODE_PICK);
        break;
      }
      laser.aim(mask, ball->position());
      if (mode == MODE_AIM) {
        if (inMode() > AIM_MS) setMode(MODE_CHANGE);
        break;
      }
      changeSpeed();
      setMode(MODE_HOLD);
      break;
    case MODE_HOLD:
      if (ballAlive()) {
        laser.aim(mask, ball->position());
        sfx_base::SC_setPan(laserLoop, panAt(ball->position().x, 0.7f));
      }
      // A ball lost now has already been changed, so it cuts the hold short but still counts.
      if (inMode() > HOLD_MS || !ballAlive()) {
        laser.off();
        stopLaserLoop();
        setMode(MODE_NEXT);
      }
      break;
    case MODE_NEXT:
      setMode(nextBall(SC_sfx_backLoop, FADE_MS) ? MODE_PICK : MODE_FADE);
      break;
    case MODE_FADE:
      // The same time was given to nextBall, so the loop has faded before the object goes.
      if (inMode() > FADE_MS) setMode(MODE_END);
      break;
    case MODE_END:
      deleteAtFrameEnd();
      setMode(MODE_DONE);
      break;
    default: break;
  }
}

void go_mat_ballsSpeed::changeSpeed() {
  // One index serves both tables, so the pitch of the loop tells which factor was drawn. The
  // caller has just checked that the ball is alive.
  const int k = rnd(3);
  ball->desiredSpeed *= FACTORS[k];
  ball->targetSpeed *= FACTORS[k];
  ball->speedTreated = true;
  if (SC_sfx_laserLoop) laserLoop = SC_sfx_laserLoop->start_volRel_pitch_pan(255, PITCHES[k], panAt(ball->position().x, 0.7f));
  new go_ballTrail(ball, TRAIL_COPIES, TRAIL_FADE_MS, TRAIL_INTERVAL_MS);
}

}  // namespace qvt
