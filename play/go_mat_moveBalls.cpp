/*
 * Moves balls to other rails with a state machine that prePaint advances by at most one mode per
 * call. carry() puts the real ball on its new rail at once and hides it, while a separate sprite
 * at carriedPlace flies from the old position to wherever the ball is by then. Landing removes the
 * sprite and shows the ball again, and nextBall decides between another round and the fade-out.
 * preDelete settles a flight that is cut short, and the destructor frees the sprite. The sounds
 * are static and shared by the objects.
 */
#include "play/go_mat_moveBalls.h"

#include "framework/ps_container.h"
#include "framework/sfx_loop.h"
#include "framework/sfx_sharedLoop.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "play/ball_color.h"
#include "play/ball_controller.h"
#include "play/ball_materials.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_mask.h"
#include "rails/ut_railSpline.h"
#include "render/dr_controller.h"
#include "render/dr_sprite.h"
#include "framework/sh_spline.h"

namespace qvt {

namespace {
constexpr int START_MS = 3000, AIM_MS = 300, LET_GO_MS = 200, FADE_MS = 800, GLOW_RAMP_MS = 300;
constexpr int ROTOR_FADE_IN_MS = 1000;
constexpr int CARRIED_DRAW_LEVEL = 50;
constexpr float MS_PER_UNIT = 4;
const ut_color GLOW{255, 255, 255, 119};
}  // namespace

// Calls SC_finish first, so a second init frees the old sounds instead of leaking them.
void go_mat_moveBalls::SC_init() {
  SC_finish();
  SC_sfx_takeBall = new sfx_simple("game/mat/move/mamo_takeball.ogg");
  SC_sfx_takeBall->volume = 240;
  SC_sfx_laserLoop = new sfx_loop("game/mat/move/mamo_laserloop.ogg");
  SC_sfx_laserLoop->volume = 200;
  SC_sfx_rotorLoop = new sfx_sharedLoop("game/mat/move/mamo_rotorloop.ogg", 0.3f, false);
  SC_sfx_rotorLoop->volume = 150;
  SC_sfx_rotorLoop->mix = 0.3f;
}

void go_mat_moveBalls::SC_finish() {
  delete SC_sfx_takeBall;
  SC_sfx_takeBall = nullptr;
  delete SC_sfx_laserLoop;
  SC_sfx_laserLoop = nullptr;
  delete SC_sfx_rotorLoop;
  SC_sfx_rotorLoop = nullptr;
}

// A level other than 1, 2 or 3 gets 9 balls, 0 and negative ones included.
int go_mat_moveBalls::SC_ballsFor(int level) { return level == 1 ? 3 : level == 2 ? 5 : level == 3 ? 7 : 9; }

go_mat_moveBalls::go_mat_moveBalls(go_mask* m, int level)
    : go_mat_ballLaser(m, SC_ballsFor(level), DR_LWF_11, 70, GLOW_MARKER) {}

go_mat_moveBalls::~go_mat_moveBalls() { dropCarried(); }

// The sprite is just hidden here; dropCarried deletes it in the destructor. The shadow is ended by
// the address it was started with, &carriedPlace.
void go_mat_moveBalls::preDelete() {
  if (carried) carried->hide();
  go_ball::SC_pfx_blinkAndShadowEnd(&carriedPlace);
  // A ball still in the air lands at once.
  if (carried && ballAlive()) {
    // The ball has been on its new rail since carry(), so showing it and restarting its shadow is
    // all that landing takes.
    ball->showBmp();
    go_ball::SC_pfx_blinkAndShadowStart(&ball->dy, ball->specs, go_ball::SHADOW_NORMAL, go_ball::BLINK_NORMAL, 0);
  }
  release(SC_sfx_rotorLoop);
}

// Clears the pointer after deleting, so the repeat call from the destructor finds no sprite left
// to delete.
void go_mat_moveBalls::dropCarried() {
  if (carried && G_drC) G_drC->deleteObject(carried);
  carried = nullptr;
  go_ball::SC_pfx_blinkAndShadowEnd(&carriedPlace);
}

void go_mat_moveBalls::prePaint() {
  if (!maskIsAlive()) {
    deleteAtFrameEnd();
    return;
  }
  const int32_t inMode = this->inMode();
  switch (mode) {
    case MODE_WAIT:
      if (!startHolding(SC_sfx_rotorLoop, ROTOR_FADE_IN_MS)) break;
      ut_matMaskGlow::add(mask, GLOW_MARKER, 57, GLOW, 130, 0, 0.007f);
      setMode(MODE_START);
      break;
    case MODE_START:
      if (inMode > START_MS) setMode(MODE_PICK);
      break;
    case MODE_PICK: {
      go_ball* b = G_ballC ? G_ballC->try_getRandomNormalBall_collisionFree(2) : nullptr;
      // A repeat of the last ball counts as no ball: the mode stays and the next call picks at
      // random again.
      if (!b || b == lastMoved) break;
      ball = lastMoved = b;
      laser.on(ball);
      ut_matMaskGlow::rampTo(mask, GLOW_MARKER, ball_color::SC_COLOR_RAYBALL_RAY[ball->colorIndex()], false, GLOW_RAMP_MS);
      setMode(MODE_AIM);
      break;
    }
    case MODE_AIM:
    case MODE_CARRY:
      // Both modes need a living ball. Losing it leads straight back to MODE_PICK, without passing
      // through nextBall.
      if (!ballAlive()) {
        laser.off();
        setMode(MODE_PICK);
        break;
      }
      laser.aim(mask, ball->position());
      // In MODE_CARRY, carry() is tried again on each call until it finds a place far enough away.
      if (mode == MODE_AIM && inMode > AIM_MS) setMode(MODE_CARRY);
      else if (mode == MODE_CARRY && carry()) setMode(MODE_FLY);
      break;
    case MODE_FLY: {
      if (!ballAlive()) {
        dropCarried();
        laser.off();
        stopLaserLoop();
        setMode(MODE_NEXT);
        break;
      }
      // flightMs is at least 600, as carry() refuses distances under 150, so this never divides by
      // zero. A distance of 300 gives 1200 ms, and 300 ms into the flight p is 0.25.
      const float p = std::min(1.0f, float(inMode) / flightMs);
      // The end point is read anew on each call because the hidden ball can roll on along its new
      // rail; with a stored point the sprite could land beside it.
      carriedPlace.setPos(flightStart + (ball->position() - flightStart) * p);
      laser.aim(mask, carriedPlace.getPos());
      sfx_base::SC_setPan(laserLoop, panAt(carriedPlace.getX(), 0.7f));
      if (p >= 1) setMode(MODE_LAND);
      break;
    }
    case MODE_LAND: {
      const float x = carriedPlace.getX();
      dropCarried();
      ball->showBmp();
      go_ball::SC_pfx_blinkAndShadowStart(&ball->dy, ball->specs, go_ball::SHADOW_NORMAL, go_ball::BLINK_NORMAL, 0);
      pfx_take(ball->position());
      stopLaserLoop();
      if (SC_sfx_takeBall) SC_sfx_takeBall->play_volRel_pitch_pan_from(255, 1, panAt(x, 0.7f), 0);
      setMode(MODE_LET_GO);
      break;
    }
    case MODE_LET_GO:
      // The laser rests on the landed ball for 200 ms more, or goes off at once if the ball is
      // gone.
      if (ballAlive()) laser.aim(mask, ball->position());
      if (inMode > LET_GO_MS || !ballAlive()) {
        laser.off();
        setMode(MODE_NEXT);
      }
      break;
    case MODE_NEXT:
      setMode(nextBall(SC_sfx_rotorLoop, FADE_MS) ? MODE_PICK : MODE_FADE);
      break;
    case MODE_FADE:
      if (inMode > FADE_MS) setMode(MODE_END);
      break;
    case MODE_END:
      deleteAtFrameEnd();
      setMode(MODE_DONE);
      break;
    default: break;
  }
}

// Each false return comes before anything has changed, so the caller can simply try again.
bool go_mat_moveBalls::carry() {
  ut_railSpline* rail = nullptr;
  float speed = 0;
  if (!G_ballC || !G_ballC->try_spawnBall_getPos(rail, speed) || !rail) return false;
  // The same 0.5 goes to forceInstantRailChange below, so the distance checked is the one to the
  // place where the ball is put.
  const vecf2 p = *rail->shape->getTCoords(0.5f);
  const float d = (ball->position() - p).length();
  if (d < MIN_CARRY) return false;
  // Must be stored before forceInstantRailChange, after which position() no longer gives the
  // pick-up point.
  flightStart = ball->position();
  carriedPlace.setPos(flightStart);
  const ball_materials* atlas = G_ballC->materials;
  const ut_dr_spriteCoords* frames = atlas ? atlas->getUVCoords(ball->specs->atlasIndex) : nullptr;
  if (frames && atlas->spriteMaterial)
    carried = new dr_sprite_t0anim_t1fixed(carriedPlace, CARRIED_DRAW_LEVEL, true, go_ball::SC_BMP_DRAW_SIZE,
                                           atlas->spriteMaterial, frames, {0, 0}, {1, 1});
  ball->forceInstantRailChange(rail, 0.5f, speed);
  ball->hideBmp();
  go_ball::SC_pfx_blinkAndShadowEnd(&ball->dy);
  go_ball::SC_pfx_blinkAndShadowStart(&carriedPlace, ball->specs, go_ball::SHADOW_NORMAL, go_ball::BLINK_NORMAL, 0);
  flightMs = MS_PER_UNIT * d;
  pfx_take(flightStart);
  if (SC_sfx_laserLoop) laserLoop = SC_sfx_laserLoop->start_pan(panAt(flightStart.x, 0.7f));
  if (SC_sfx_takeBall) SC_sfx_takeBall->play_volRel_pitch_pan_from(255, 1, panAt(flightStart.x, 0.7f), 0);
  return true;
}

// Draws a ring of 70 particles around the ball. u gives both the starting offset and the direction
// of the speed, so they move outwards.
void go_mat_moveBalls::pfx_take(const vecf2& at) {
  if (!topAdd() || !topBlend() || !ball) return;
  const int32_t now = nowMs();
  const ut_color base = ball_color::SC_COLOR_FLYBALL_EXP_A[ball->colorIndex()];
  for (int i = 0; i < 70; ++i) {
    const vecf2 u = ut_fnTable::SC_getRandomRadial_step();
    const int32_t death = now + 1500 + rnd(1000);
    const ut_color c = turbulent(rnd(3) == 0 ? ut_color{255, 255, 255, 255} : base, 0.25f);
    ut_color end = c;
    end.a = 0;
    nextParticle(PS_OPT_SPEED | PS_OPT_COLORRAMP | PS_OPT_NOISE, 92, 10 + 5 * r01(),
                 at + u * (go_ball::SC_BMP_DRAW_SIZE.x / 2), death, c);
    ps_opt_speed::SC_nP_speed = u * (0.02f * r01());
    ps_particle::SC_setColorRamp(c, end, death - 300 - rnd(400), death);
    ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::NOISE * UT_FNTABLE_SIZE;
    ps_opt_noise::SC_nP_functionIncr = {20000, 20000};
    ps_opt_noise::SC_nP_functionPos = {uint32_t(lrand48()), uint32_t(lrand48())};
    ps_opt_noise::SC_nP_scale = {3 + 5 * r01(), 3 + 5 * r01()};
    // Takes off the noise offset the particle starts with, so that it appears on the ring. The
    // noise table, phase and scale must therefore be set before this line.
    ps_opt_base::SC_nP_position -= *ps_opt_noise::SC_getNP_noiseCoords();
    (i % 2 ? topBlend() : topAdd())->addParticle();
  }
}

}  // namespace qvt
