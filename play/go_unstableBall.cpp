/*
 * Runs a ball with a fuse: it shakes in bursts, buzzes in its last stretch and at endMs leaves the
 * rail and bursts into rays. prePaint is a state machine over mode, and setMode stamps modeMs so
 * that a timed mode can count from its start. explodeMe just records the kind of explosion and
 * switches mode; a following prePaint carries it out. The picture hangs on shake.body, while rays
 * and particles start from dy. The rays and their loop sound belong to this object, and both
 * preDelete and the destructor release them.
 */
#include "play/go_unstableBall.h"

#include <cmath>
#include <numbers>

#include "framework/sfx_loop.h"
#include "framework/sfx_simple.h"
#include "play/ball_controller.h"
#include "play/ball_pfx.h"
#include "play/go_mat_unstableBall.h"
#include "play/go_multiBallFx.h"
#include "play/go_rayBall.h"
#include "play/ut_dr_ray.h"

namespace qvt {

using namespace ball_pfx;

go_unstableBall::go_unstableBall(ball_specs* colour, float speed, ut_railSpline* rail, float t, int lifetime)
    : go_ball(NT_UNSTABLE, colour, speed, rail, t, false), modeMs(now()), endMs(now() + lifetime), shake(dy) {
  moveSpriteTo(shake.body);
  pfx_step(50, 2000, 0.06f, 30);
}

go_unstableBall::~go_unstableBall() {
  stopRayLoop();
  deleteRays();
}

float go_unstableBall::pan(float factor) const { return sfx_base::SC_getPanFromXScreenPos(dy.pos.x, factor); }

void go_unstableBall::stopRayLoop() {
  if (rayLoop) sfx_base::SC_stop(rayLoop);
  rayLoop = {};
}

void go_unstableBall::deleteRays() {
  // The slots are nulled, so preDelete, the destructor and fx_makeRays can each call this without
  // deleting a ray twice.
  for (ut_dr_ray*& r : rays) {
    delete r;
    r = nullptr;
  }
}

void go_unstableBall::preDelete() {
  go_ball::preDelete();
  eyesStop();
  stopRayLoop();
  deleteRays();
}

void go_unstableBall::preSceneEnd() {
  // Once it explodes, the ball is out of G_ballC and off the rail, and has to remove itself when
  // the scene ends.
  if (!onRail) deleteAtFrameEnd();
}

void go_unstableBall::gameLevel_playFinished() {
  // MODE_IDLE has no case in prePaint, so the countdown stops; a ball already exploding keeps its
  // mode.
  if (mode <= MODE_LAST) setMode(MODE_IDLE);
}

void go_unstableBall::setMode(int m) {
  mode = m;
  modeMs = now();
}

void go_unstableBall::explodeMe(int m) {
  if (deleted || mode > MODE_LAST) return;
  explodeMode = m;
  setMode(MODE_EXPLODING);
}

void go_unstableBall::explodeMe_do() {
  if (deleted) return;
  // A defused ball goes without rays or blast.
  if (explodeMode == EXP_DEFUSED) {
    deleteAtFrameEnd();
    return;
  }
  fx_makeRays();
  new go_multiBallFx_badExp(dy.getPos(), 0, BLAST_RADIUS, 200, 900);
}

void go_unstableBall::fx_makeRays() {
  deleteRays();
  const vecf2 c = dy.getPos();
  for (int i = 0; i < NUM_RAYS; ++i) {
    // Steps of 45 degrees: i = 0 points along (0, 1) and i = 2 along (1, 0). Each ray runs from
    // the ball's edge out to BLAST_RADIUS.
    const float a = float(i) * std::numbers::pi_v<float> / 4;
    const vecf2 d{std::sin(a), std::cos(a)};
    const ut_color col = i % 2 ? ball_color::SC_COLOR_RAYBALL_FORCEFIELD[colorIndex()]
                               : ball_color::SC_COLOR_RAYBALL_RAY[colorIndex()];
    rays[i] = new ut_dr_ray(col, c + d * (SC_BMP_DRAW_SIZE.x * 0.5f), c + d * BLAST_RADIUS, 60);
  }
}

void go_unstableBall::buzz(int volRel, float p0, float p1, float p2, float a0, float a1, float a2, int stepMs) {
  sfx_simple* s = go_mat_unstableBall::SC_sfx_buzz;
  if (!s) return;
  // A stepMs of 0 sounds the three tones together; 1000 spreads their starts over two seconds.
  s->playDelayed_volRel_pitch_pan_from(0, volRel, p0, a0, 0);
  s->playDelayed_volRel_pitch_pan_from(stepMs, volRel, p1, a1, 0);
  s->playDelayed_volRel_pitch_pan_from(2 * stepMs, volRel, p2, a2, 0);
}

void go_unstableBall::prePaint() {
  if (deleted) return;
  if (onRail) go_ball::prePaint();
  if (deleted) return;
  // The picture turns with the ball in every mode, shaking or not.
  shake.body.setOrient(dy.getSin(), dy.getCos());
  const int t = now();
  const float p = pan(0.5f);
  switch (mode) {
    case MODE_START:
      burstStartMs = t;
      burstMs = 1200;
      shake.amplitude = 6;
      shake.randomIncrements(3000000, 1000, 2000);
      shake.phase[0] = shake.phase[1] = 0;
      setMode(MODE_UNSTABLE);
      break;
    case MODE_UNSTABLE:
      gofx_vibrate();
      pfx_step(2, 400, 0.03f, 10);
      if (t >= endMs - LAST_MS) {
        pfx_step(50, 2000, 0.07f, 30);
        shake.randomIncrements(2000000, 1000, 2000);
        setMode(MODE_LAST);
        buzz(200, 1.0f, 1.1f, 1.2f, p + 0.1f, p, p - 0.1f, 1000);
      }
      break;
    case MODE_LAST:
      shake.step(frameMs(), 2, ut_fnTable::SIN);
      pfx_step(4, 600, 0.05f, 10);
      if (t > endMs) {
        shake.randomIncrements(2000000, 1000, 2000);
        // The switch has already been entered, so the explosion itself runs in the next frame.
        explodeMe(EXP_TIMEOUT);
      }
      break;
    case MODE_EXPLODING:
      // Emitted while onRail still holds, so these particles take on the ball's velocity; those of
      // the ray modes get none.
      pfx_step(50, 2500, 0.03f, 30);
      if (G_ballC) G_ballC->removeBall(this);
      onRail = false;
      forceInstantSpeed(0);
      explodeMe_do();
      if (explodeMode != EXP_DEFUSED && go_rayBall::sfxRayLoop)
        rayLoop = go_rayBall::sfxRayLoop->start_volRel_pitch_pan(255, 1.2f, p);
      setMode(MODE_RAYS);
      break;
    case MODE_RAYS:
      shake.step(frameMs(), 5, ut_fnTable::SIN);
      for (ut_dr_ray* r : rays)
        if (r) r->animateRay(false);
      pfx_step(6, 300, 0, 10);
      if (t >= modeMs + RAYS_MS) {
        for (ut_dr_ray* r : rays)
          if (r) r->state = ut_dr_ray::ST_FADING;
        setMode(MODE_RAYS_ENDING);
      }
      break;
    case MODE_RAYS_ENDING:
      shake.step(frameMs(), 3, ut_fnTable::SIN);
      pfx_step(4, 300, 0, 10);
      for (ut_dr_ray* r : rays)
        if (r) r->animateRay(false);
      // The rays were set fading in the same frame, so the first stands for the rest. An empty
      // first slot ends the wait at once.
      if (!rays[0] || rays[0]->state == ut_dr_ray::ST_FADED) {
        stopRayLoop();
        setMode(MODE_FINISHED);
      }
      break;
    case MODE_FINISHED:
      pfx_step(30, 300, 0, 10);
      pfx_finish();
      deleteAtFrameEnd();
      break;
    default: break;
  }
}

void go_unstableBall::gofx_vibrate() {
  const int t = now();
  if (t <= burstStartMs + burstMs) {
    pfx_step(4, 500, 0.08f, 20);
    // The shaking dies down evenly: the first burst starts at 6 and is at 3 after 600 of its 1200
    // ms.
    const float a = shake.amplitude * (1 - float(t - burstStartMs) / float(burstMs));
    shake.step(frameMs(), a, ut_fnTable::SIN);
    return;
  }
  shake.body.offset = {};
  // A short burst is followed by a longer rest: after one of 400 ms the next cannot come before
  // 1600 ms from its start, while one of 1000 ms or more adds no rest. From then on each frame has
  // one chance in 100.
  if ((t - burstStartMs) + burstMs < 2000 || lrand48() % 100 != 0) return;
  burstStartMs = t;
  burstMs = 400 + randMs(1200);
  shake.amplitude = 3 + rand01() * 3;
  shake.randomIncrements(2000000, 1000, 3000);
  shake.phase[0] = shake.phase[1] = 0;
  const float p = pan(0.5f);
  buzz(100, 1.0f + rand01() * 0.2f, 1.5f + rand01() * 0.3f, 1.5f + rand01() * 0.3f, p - 0.1f, p, p + 0.1f, 0);
}

void go_unstableBall::pfx_step(int count, int life, float speed, float noise) {
  if (!G_psC) return;
  const int t = now();
  const ut_color base =
      lrand48() % 10 == 0 ? ut_color{255, 255, 255, 255} : ball_color::SC_COLOR_FLYBALL_EXP_A[colorIndex()];
  const vecf2 v = onRail ? velocity() : vecf2{};
  // The table pointer is static and shared with other effects, so it is put back to NOISE after
  // the loop. The early return stands before this line and leaves the pointer untouched.
  ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::SUMMED_STEPS * UT_FNTABLE_SIZE;
  for (int i = 0; i < count; ++i) {
    const int death = t + life + randMs(life);
    const vecf2 d = direction();
    resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_NOISE, death, 92, 10 + rand01() * 5,
              dy.pos + d * (SC_BMP_DRAW_SIZE.x * 0.5f));
    const ut_color c = turbulent(base, 0.25f);
    ps_particle::SC_setColorRamp(c, withAlpha(c, 0), death - 200 - randMs(150), death);
    ps_opt_speed::SC_nP_speed = d * (speed + rand01() * speed) + v;
    setNoise(50000, noise + rand01() * noise);
    // The drift starts where the particle was put, not one noise offset away from it.
    ps_opt_base::SC_nP_position -= *ps_opt_noise::SC_getNP_noiseCoords();
    (i % 2 ? G_psC->topBlend : G_psC->topAdd)->addParticle();
  }
  ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::NOISE * UT_FNTABLE_SIZE;
}

void go_unstableBall::pfx_finish() {
  if (!G_psC) return;
  const int t = now();
  const ut_color c = withAlpha(ball_color::SC_COLOR_NORMAL[colorIndex()], 170);
  // Two pictures cross: one grows from 10 to 70 while the other shrinks from 70 to 10, and both
  // fade between 100 and 600 ms.
  for (int k = 0; k < 2; ++k) {
    resetNext(PS_OPT_COLORRAMP | PS_OPT_ZOOM, t + 600, 22, 1, dy.pos);
    ps_particle::SC_setColorRamp(c, withAlpha(c, 0), t + 100, t + 600);
    setZoom(k ? 70 : 10, k ? 10 : 70, t, t + 600);
    G_psC->topBlend->addParticle();
  }
}

}  // namespace qvt
