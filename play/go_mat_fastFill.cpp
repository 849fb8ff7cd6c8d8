/*
 * Runs an attack as a chain of modes stepped by prePaint: it waits for the controller and the fly
 * loop, stops normal spawning, breathes fire, then asks for balls one at a time. Each new ball is
 * told from older ones by its creation time and marked by the laser for half a second, after which
 * nextBall decides between another round and the cool-down. The spawningStopped flag tells
 * preDelete whether an attack cut short still has to turn spawning back on.
 */
#include "play/go_mat_fastFill.h"

#include <algorithm>

#include "framework/ps_container.h"
#include "framework/sfx_sharedLoop.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "play/ball_controller.h"
#include "play/go_ball.h"
#include "play/go_flyBall.h"
#include "play/go_mask.h"

namespace qvt {

namespace {
constexpr int WARM_MS = 3500, MARK_MS = 500, COOL_MS = 2000, RESPAWN_AFTER_MS = 1000;
constexpr int FLYLOOP_FADE_IN_MS = 1000, FLYLOOP_FADE_OUT_MS = 2000;
constexpr int FIRE_PER_FRAME = 4;
}  // namespace

int go_mat_fastFill::SC_ballsFor(int level) { return level == 1 ? 5 : level == 2 ? 8 : level == 3 ? 10 : 12; }

go_mat_fastFill::go_mat_fastFill(go_mask* m, int level)
    : go_mat_ballLaser(m, SC_ballsFor(level), DR_LWF_11, 100, 0), total(SC_ballsFor(level)) {}

void go_mat_fastFill::preDelete() {
  release(go_flyBall::sfxFlyLoop);
  if (spawningStopped && G_ballC && !G_ballC->getSpawnBallsEnabled()) G_ballC->enableSpawnBalls(RESPAWN_AFTER_MS);
  spawningStopped = false;
}

void go_mat_fastFill::prePaint() {
  if (!maskIsAlive() || !G_ballC) {
    deleteAtFrameEnd();
    return;
  }
  const int32_t inMode = this->inMode();
  // The range test relies on the order of e_mode: fire burns from warm-up to cool-down, not while
  // waiting or ending.
  if (mode >= MODE_WARM && mode <= MODE_COOL) pfx_maskFire();
  switch (mode) {
    case MODE_WAIT:
      // The loop is not asked for while a fast creation is still running; if either condition
      // fails, the next frame tries again.
      if (G_ballC->getIsFastCreatingBallss() || !startHolding(go_flyBall::sfxFlyLoop, FLYLOOP_FADE_IN_MS)) break;
      G_ballC->disableSpawnBalls();
      spawningStopped = true;
      setMode(MODE_WARM);
      break;
    case MODE_WARM:
      if (inMode > WARM_MS) {
        pfx_flash();
        setMode(MODE_ASK);
      }
      break;
    case MODE_ASK:
      G_ballC->setFastCreateBalls(1, 0, total + 3);
      setMode(MODE_SEE);
      break;
    case MODE_SEE: {
      go_ball* b = G_ballC->lastSpawnedBall;
      // A last ball older than this mode was there before the request, so it is not taken for the
      // answer.
      if (!b || b->deleted || b->createdAtMs < modeMs) break;
      ball = b;
      // The relative volume undoes the plop's own: at 230 it is 200 * 255 / 230 = 221. Below 200
      // it is capped at 255, and zero avoids the division.
      if (sfx_simple* plop = go_ball::sfxPlop) {
        // These two plops sound at 200 whatever the plop's own volume.
        const int rel = plop->volume > 0 ? std::min(255, 200 * 255 / plop->volume) : 0;
        const float pan = panAt(ball->position().x, 0.6f);
        plop->playDelayed_volRel_pitch_pan_from(200, rel, 0.5f, pan, 0);
        plop->playDelayed_volRel_pitch_pan_from(150, rel, 1.5f, pan, 0);
      }
      laser.on(ball);
      setMode(MODE_MARK);
      break;
    }
    case MODE_MARK:
      // A ball lost while marked is asked for again without going through nextBall.
      if (!ballAlive()) {
        laser.off();
        setMode(MODE_ASK);
        break;
      }
      laser.aim(mask, ball->position());
      if (inMode <= MARK_MS) break;
      laser.off();
      if (nextBall(go_flyBall::sfxFlyLoop, FLYLOOP_FADE_OUT_MS)) {
        setMode(MODE_ASK);
        break;
      }
      // Cleared so that preDelete does not enable spawning a second time.
      spawningStopped = false;
      setMode(MODE_COOL);
      break;
    case MODE_COOL:
      if (inMode > COOL_MS) setMode(MODE_END);
      break;
    case MODE_END:
      deleteAtFrameEnd();
      setMode(MODE_DONE);
      break;
    default: break;
  }
}

void go_mat_fastFill::pfx_flash() { SC_pfx_screenFlash({255, 153, 68, 255}, 330); }

void go_mat_fastFill::pfx_maskFire() {
  ps_container* add = bottomAdd();
  ps_container* blend = bottomBlend();
  if (!add || !blend) return;
  const int32_t now = nowMs();
  for (int i = 0; i < FIRE_PER_FRAME; ++i) {
    const bool orange = rnd(3) != 0;
    const int32_t death = now + 2600 + rnd(500);
    const ut_color from = orange ? ut_color{255, 153, 34, 255} : ut_color{0, 0, 0, 255};
    const ut_color to = orange ? ut_color{255, 135, 136, 0} : ut_color{0, 0, 0, 0};
    nextParticle(PS_OPT_SPEED | PS_OPT_COLORRAMP | PS_OPT_ZOOM | PS_OPT_ROTATION, (orange ? 25 : 29) + rnd(4), 1,
                 mask->getPos(), death, from);
    ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadial_step() * (0.041f * (1 + 0.2f * r01()));
    // The fade starts 2000 ms or more before death, so a particle keeps its full colour for its
    // first moments.
    ps_particle::SC_setColorRamp(from, to, death - 2000 - rnd(500), death);
    ps_particle::SC_setZoomRamp({0, 0}, {14 + 9 * r01(), 14 + 9 * r01()}, now, now + 300 + rnd(450));
    ps_opt_rotation::SC_nP_currAngle = r01() * 6.2831853f;
    ps_opt_rotation::SC_nP_angularSpeed = -0.002f + 0.004f * r01();
    ps_opt_rotation::SC_nP_angularDamp = 0;
    (orange ? add : blend)->addParticle();
  }
}

}  // namespace qvt
