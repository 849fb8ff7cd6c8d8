/*
 * Runs a fire ball's life against the game clock and makes its particles. prePaint() drives it:
 * sparks on every second frame and, once endMs is reached, the closing burst and the deletion. The
 * dimming begins inside pfx_step(), with a burst that comes once per ball. The particle methods
 * fill shared static fields and then add to the additive top container, so the fields must be
 * complete before each addParticle().
 */
#include "play/go_fireBall.h"

#include <algorithm>

#include "play/ball_pfx.h"
#include "play/ball_specs.h"
#include "play/go_multiBallFx.h"
#include "play/ut_mask_eyes.h"

namespace qvt {

using namespace ball_pfx;

go_fireBall::go_fireBall(float speed, ut_railSpline* rail, float t, int lifetime)
    : go_ball(NT_PLAIN, ball_specs::SC_getBall(ball_specs::BALL_FIRE), speed, rail, t, true),
      endMs(now() + lifetime), lifetimeMs(lifetime) {}

void go_fireBall::prePaint() {
  // Deletion waits for the end of the frame. This check keeps a ball already marked from bursting
  // twice.
  if (deleted) return;
  go_ball::prePaint();
  if (G_gaC && G_gaC->frameCount % 2 == 0) pfx_step();
  if (now() >= endMs) {
    pfx_end();
    deleteAtFrameEnd();
  }
}

void go_fireBall::preDelete() {
  go_ball::preDelete();
  eyesStop();
}

// Sets the time anew instead of adding to it: a ball with a 10000 ms life and 3000 ms left has
// 10000 again, not 13000.
void go_fireBall::rechargeTime() {
  if (!deleted) endMs = now() + lifetimeMs;
}

void go_fireBall::megaHit() {
  if (deleted) return;
  new go_multiBallFx_goodExp(dy.getPos(), 0, 1000, 300, 2000);
  pfx_megaHit();
}

void go_fireBall::pfx_step() {
  const int t = now();
  if (t > endMs || !G_psC) return;
  float alpha = 1;
  if (endMs < t + DIM_MS) {
    if (!dimmingStarted) {
      dimmingStarted = true;
      pfx_dimStart();
    }
    // The sparks fade with the time left: 3000 ms gives 0.75. Below 800 ms the value stays at 0.2,
    // so the trail remains visible to the end.
    alpha = std::max(0.2f, float(endMs - t) / DIM_MS);
  }
  const vecf2 v = velocity();
  const float spin = rand01() * 0.02f - 0.01f;
  for (int k = 0; k < 2; ++k) {
    const int death = t + 1200 + randMs(200);
    resetNext(PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 25 + randMs(4), 1, dy.pos + disc() * 5);
    ps_opt_base::SC_nP_color = withAlpha(turbulent({255, 255, 255, 255}, 0.33f), uint8_t((50 + randMs(80)) * alpha));
    // Subtracting the ball's velocity sends the sparks backwards, as a trail.
    ps_opt_speed::SC_nP_speed = disc() * 0.05f - v;
    // The two sparks of a step turn in opposite directions.
    setSpin(rand01() * 6.2832f, k == 0 ? spin : -spin);
    // The zoom reaches 0 exactly at death, so a spark does not vanish at a visible size.
    setZoom(35, 0, t + 300 + randMs(800), death);
    G_psC->topAdd->addParticle();
  }
}

void go_fireBall::pfx_dimStart() {
  const int t = now();
  if (G_psC) {
    for (int i = 0; i < 20; ++i) {
      const int death = t + 1000 + randMs(200);
      resetNext(PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 25 + randMs(4), 1, dy.pos);
      ps_opt_base::SC_nP_color = turbulent({255, 255, 255, 255}, 0.33f);
      ps_opt_speed::SC_nP_speed = direction() * 0.2f + disc() * 0.1f;
      setSpin(rand01() * 6.2832f, (rand01() * 2 - 1) * 0.004f);
      setZoom(35, 0, t + 100 + randMs(300), death);  // shrinks to nothing as it dies
      G_psC->topAdd->addParticle();
    }
  }
  // Outside the check for G_psC, so the eyes react even without particles.
  eyesFollow(ut_mask_eyes::LOOK_FOLLOW_BASE_40, 3000);
}

// Makes 25 pairs with opposite spins, which is 50 particles.
void go_fireBall::pfx_end() {
  const int t = now();
  if (G_psC) {
    const vecf2 v = velocity();
    for (int i = 0; i < 25; ++i) {
      const float spin = (rand01() * 2 - 1) * 0.005f;
      for (int k = 0; k < 2; ++k) {
        const int death = t + 1700 + randMs(700);
        resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 25 + randMs(4), 1,
                  dy.pos + disc() * 30);
        ps_particle::SC_setColorRamp({255, 255, 255, 255}, {255, 255, 255, 0}, t + 500 + randMs(800), death);
        // The factor on v runs from 0 to 2, so the burst drifts on along the ball's path and
        // stretches out around it.
        ps_opt_speed::SC_nP_speed = disc() * 0.03f + v * (2 * rand01());
        setSpin(rand01() * 6.2832f, k ? -spin : spin);
        setZoom(35, 0, t + 800 + randMs(800), death);
        G_psC->topAdd->addParticle();
      }
    }
  }
  eyesLookAtMe(1500);
}

void go_fireBall::pfx_megaHit() {
  const int t = now();
  if (G_psC) {
    for (int i = 0; i < 6; ++i) {
      // The six particles die 1300 to 2300 ms from now, 200 ms apart. All grow from 20 to 800 over
      // their own life, so the earlier ones spread faster and the wave gets depth.
      const int death = t + 1300 + 200 * i;
      resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 33 + i % 2, 1, dy.pos);
      // Holds its colour until the last 300 ms and then fades out.
      ps_particle::SC_setColorRamp({255, 255, 255, 153}, {255, 255, 255, 0}, death - 300, death);
      ps_opt_speed::SC_nP_speed = disc() * 0.03f;
      setSpin(rand01() * 6.2832f, randSign() * (0.0005f + rand01() * 0.0002f));
      setZoom(20, 800, t, death);
      G_psC->topAdd->addParticle();
    }
  }
  SC_backShock(7, 500, 800, 3000);
}

}  // namespace qvt
