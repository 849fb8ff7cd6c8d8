/*
 * Drives the ghost attack from prePaint, one mode after another: hold the mask, let wisps rise,
 * request balls until the board is nearly full, stop spawning, convert the balls, wait, and revert
 * them. The mode clock restarts at each setMode, while the second play of the sound runs on its
 * own clock from creation. spawningDisabled records whether this attack still owes the controller
 * an enableSpawnBalls, which preDelete pays if the attack is cut.
 */
#include "play/go_mat_ghostBalls.h"

#include "framework/ps_container.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "play/ball_controller.h"
#include "play/go_mask.h"

namespace qvt {

namespace {
constexpr int WISP_ONE_IN = 20;
constexpr int WISP_FADE_MS = 1000;
constexpr uint8_t WISP_ALPHA = 153;
constexpr int NUM_WISP_COLOURS = 30;
}  // namespace

void go_mat_ghostBalls::SC_init() {
  // Frees an earlier sound first, so calling this twice does not leak.
  SC_finish();
  SC_sfx_spookyBack = new sfx_simple("game/mat/ghost/magh_spookyback.ogg");
  SC_sfx_spookyBack->volume = 100;
}

void go_mat_ghostBalls::SC_finish() {
  delete SC_sfx_spookyBack;
  SC_sfx_spookyBack = nullptr;
}

go_mat_ghostBalls::go_mat_ghostBalls(go_mask* m) : go_mat_base(m), modeMs(nowMs()), createdMs(nowMs()) {
  activateCallback(GO_CB_PREPAINT);
}

void go_mat_ghostBalls::stopSounds() {
  for (eng::AudioChannel& c : spooky) sfx_base::SC_stop(c);
}

void go_mat_ghostBalls::gameLevel_playFinished() {
  stopSounds();
  deleteAtFrameEnd();
}

void go_mat_ghostBalls::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  stopSounds();
  if (spawningDisabled && G_ballC) G_ballC->enableSpawnBalls(SPAWN_AGAIN_WHEN_CUT_MS);
  spawningDisabled = 0;
  releaseMask();
  // The callback's address picks out this attack's wisps and starts their fade now instead of at
  // their deadline.
  if (topAdd()) topAdd()->finishParticles(&pfx_step_cbk);
}

void go_mat_ghostBalls::setMode(int m) {
  mode = m;
  modeMs = nowMs();
}

void go_mat_ghostBalls::prePaint() {
  // Queued for deletion in the frame it was made, it still gets this one call: nothing to do.
  if (deleted) return;
  if (!secondPlayStarted && nowMs() - createdMs > SECOND_PLAY_AFTER_MS) {
    secondPlayStarted = true;
    // The second play gets its own channel and overlaps the first, so stopSounds has to stop both.
    if (SC_sfx_spookyBack) spooky[1] = SC_sfx_spookyBack->play_volRel_pitch_pan_from(255, 1, 0, SECOND_PLAY_FROM_MS);
  }
  switch (mode) {
    case MODE_WAIT:
      if (holdMask()) {
        if (SC_sfx_spookyBack) spooky[0] = SC_sfx_spookyBack->play();
        setMode(MODE_RISE);
      }
      break;
    case MODE_RISE:
      pfx_step();
      if (inMode() > RISE_MS) {
        nextFillMs = nowMs() + FILL_EVERY_MS;
        setMode(MODE_FILL);
      }
      break;
    case MODE_FILL:
      pfx_step();
      if (!G_ballC) break;
      // The size is cast before the subtraction, so an empty list gives -1 instead of a huge
      // unsigned number. With 10 timers, filling goes on while fewer than 9 balls are counted.
      if (G_ballC->countBallsForGenerator() < int(G_ballC->nextBallTimers.size()) - 1) {
        if (nowMs() >= nextFillMs) {
          G_ballC->setFastCreateBalls(1, 1, 0);
          // Adding to the due time, not to the current time, keeps the beat: a request due at
          // 10000 but made at 10013 is followed by one due at 10800.
          nextFillMs += FILL_EVERY_MS;
        }
      } else {
        G_ballC->disableSpawnBalls();
        spawningDisabled = 1;
        setMode(MODE_CONVERT);
      }
      break;
    case MODE_CONVERT:
      if (G_ballC) G_ballC->currentBalls_convertToGhost();
      setMode(MODE_GHOSTS);
      break;
    case MODE_GHOSTS:
      pfx_step();
      if (inMode() > GHOST_MS) {
        if (G_ballC) {
          G_ballC->currentBalls_revertFromGhost();
          G_ballC->enableSpawnBalls(SPAWN_AGAIN_MS);
        }
        // The debt is settled here, so preDelete leaves the spawn delay just set alone.
        spawningDisabled = 0;
        setMode(MODE_SETTLE);
      }
      break;
    case MODE_SETTLE:
      if (inMode() > SETTLE_MS) setMode(MODE_END);
      break;
    case MODE_END:
      releaseMask();
      deleteAtFrameEnd();
      setMode(MODE_DONE);
      break;
    default: break;
  }
}

void go_mat_ghostBalls::pfx_step() {
  ps_container* top = topAdd();
  if (!top || !maskIsAlive() || rnd(WISP_ONE_IN) != 0) return;
  const int32_t now = nowMs();
  // Copied because the alpha is changed; the wisp is born clear and rises to alpha 153 within a
  // second.
  ut_color c = *ut_color::SC_getDistincColor(rnd(NUM_WISP_COLOURS));
  c.a = 0;
  ut_color seen = c;
  seen.a = WISP_ALPHA;
  nextParticle(PS_OPT_SPEED | PS_OPT_COLORRAMP | PS_OPT_ROTATION | PS_OPT_NOISE, 96 + rnd(4), 150 + 15 * r01(),
               mask->getPos(), now + 2000 + rnd(1000), c);
  ps_opt_base::SC_nP_callBack = &pfx_step_cbk;
  ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadialArea_step() * 0.015f;
  ps_particle::SC_setColorRamp(c, seen, now, now + WISP_FADE_MS);
  ps_opt_rotation::SC_nP_currAngle = r01() * 6.2831853f;
  ps_opt_rotation::SC_nP_angularSpeed = -0.0005f + 0.001f * r01();
  ps_opt_rotation::SC_nP_angularDamp = 0;
  nextNoise(ut_fnTable::NOISE, 5000, {10, 10});
  top->addParticle();
}

bool go_mat_ghostBalls::pfx_step_cbk(ps_particle_base* p) {
  const int32_t now = nowMs();
  ut_color end = p->color;
  end.a = 0;
  // The fade starts from the colour the wisp has at this moment, so one cut off halfway through
  // its fade-in does not jump to full strength first.
  p->startColor = p->color;
  p->colorDelta = p->color;
  p->colorDelta.setColorToDiference(end);
  p->ps_opt_colorRamp::startChangeAtMs = now;
  p->ps_opt_colorRamp::finishChangeAtMs = now + WISP_FADE_MS;
  p->optSet |= PS_OPT_COLORRAMP;
  p->delete_or_callBack_atMs = now + WISP_FADE_MS;
  // With the callback gone, the new deadline cannot start another fade, and finishParticles no
  // longer matches this wisp.
  p->callBack = nullptr;
  return true;
}

}  // namespace qvt
