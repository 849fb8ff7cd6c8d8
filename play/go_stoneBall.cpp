/*
 * Takes a stone ball from hidden or rolling to crushing, crumbling and gone, with the dust and
 * smoke sounds of each stage. prePaint drives it: after go_ball's own frame it starts the
 * crumbling once endMs has passed, then acts on mode. try_crushedABall and finishMe set the mode
 * and give a first burst, and the following frames carry the effect on. Crushing and crumbling
 * share effectStartMs as their clock, so it has to be reset whenever either begins.
 */
#include "play/go_stoneBall.h"

#include <algorithm>

#include "framework/sfx_simple.h"
#include "play/ball_controller.h"
#include "play/ball_pfx.h"
#include "play/ball_specs.h"
#include "play/go_mat_stoneBall.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

using namespace ball_pfx;

namespace {
ut_color grey(unsigned char a) {
  const auto g = uint8_t(80 + randMs(120));
  return {g, g, g, a};
}
}  // namespace

go_stoneBall::go_stoneBall(int material, int startLook, float speed, ut_railSpline* rail, float t, int lifetime)
    : go_ball(NT_PLAIN, ball_specs::SC_getBall(ball_specs::BALL_STONE), speed, rail, t, false),
      materialId(material), mode(startLook), endMs(now() + lifetime) {
  // A hidden stone has zoom 0 and gets no blink until unhide(). Its lifetime runs all the same,
  // because endMs counts from construction.
  if (mode == MODE_HIDDEN) {
    if (sprite) sprite->setZoom(0);
  } else {
    SC_pfx_blinkAndShadowStart(&dy, nullptr, SHADOW_NORMAL, BLINK_FIRE_A, 0);
  }
}

void go_stoneBall::unhide() {
  SC_pfx_blinkAndShadowStart(&dy, nullptr, SHADOW_NORMAL, BLINK_FIRE_A, 0);
  if (sprite) sprite->setZoom(1);
  mode = MODE_ROLLING;
}

void go_stoneBall::smoke(int delayMs) {
  if (sfx_simple* s = go_mat_stoneBall::sfx_ballSmoke)
    s->playDelayed_volRel_pitch_pan_from(delayMs, 255, 1, sfx_base::SC_getPanFromXScreenPos(dy.pos.x, 0.6f), 0);
}

void go_stoneBall::try_crushedABall(go_ball* b) {
  const int t = now();
  // The same ball is ignored for 499 ms, so a contact lasting several frames gives one burst; a
  // different ball restarts the effect at once.
  if (b == lastCrushed && t - lastCrushedMs <= SAME_BALL_MS) return;
  lastCrushed = b;
  lastCrushedMs = effectStartMs = t;
  pfx_end(40);
  smoke(0);
  mode = MODE_CRUSHED;
}

void go_stoneBall::finishMe() {
  effectStartMs = now();
  pfx_end(40);
  smoke(0);
  smoke(1000);
  mode = MODE_CRUMBLING;
}

void go_stoneBall::finishMe_finishCollisions() {
  // Coming from prePaint the stone is already crumbling and is just taken out of the ball
  // controller; an earlier call also begins the crumbling.
  if (mode != MODE_CRUMBLING && mode != MODE_GONE) finishMe();
  if (G_ballC) G_ballC->removeBallIfExists(this);
}

void go_stoneBall::prePaint() {
  if (deleted) return;
  go_ball::prePaint();
  if (deleted) return;
  if (SC_levelInPlay()) pfx_step();
  const int t = now();
  // Stands before the mode tests so that the crumbling branch below runs in this same frame, with
  // effectStartMs freshly set.
  if (t > endMs && mode != MODE_CRUMBLING && mode != MODE_GONE) finishMe();
  if (mode == MODE_CRUMBLING) {
    if (t > effectStartMs + CRUMBLE_MS) {
      finishMe_finishCollisions();
      pfx_end(100);
      mode = MODE_GONE;
    } else {
      // e goes from 0 to 1 over 3000 ms. At 2400 ms it is 0.8, so both extra puffs below are
      // added.
      const float e = float(t - effectStartMs) / CRUMBLE_MS;
      if (e > 0.5f) pfx_end(1);
      if (e > 0.75f) pfx_end(1);
      pfx_effect(1);
    }
  } else if (mode == MODE_GONE) {
    deleteAtFrameEnd();
  } else if (mode == MODE_CRUSHED) {
    if (t > effectStartMs + CRUSH_DUST_MS) {
      mode = MODE_ROLLING;
    } else {
      // The floor of 0.2 holds the alpha at 0.8 for the first 360 ms; it then falls through 0.5 at
      // 900 ms to 0 at 1800 ms.
      const float a = 1 - std::max(0.2f, float(t - effectStartMs) / CRUSH_DUST_MS);
      pfx_effect(a);
      pfx_effect(a);
    }
  }
}

void go_stoneBall::pfx_step() {
  if (!G_psC || mode == MODE_HIDDEN || lrand48() % 2) return;
  const int t = now();
  const int death = t + 1200 + randMs(200);
  resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 29 + randMs(4), 1,
            dy.pos + disc() * 5);
  const ut_color c = grey(255);
  ps_particle::SC_setColorRamp(withAlpha(c, 0), withAlpha(c, uint8_t(50 + randMs(60))), t, t + 200);
  // Subtracting the ball's velocity makes the dust stream backwards.
  ps_opt_speed::SC_nP_speed = disc() * 0.05f - velocity();
  setSpin(rand01() * 6.2832f, (rand01() * 2 - 1) * 0.001f);
  setZoom(35, 0, t + 300 + randMs(800), death);
  (lrand48() % 2 ? G_psC->topBlend : G_psC->bottomBlend)->addParticle();
}

void go_stoneBall::pfx_effect(float alpha) {
  if (!G_psC) return;
  const int t = now();
  const float spin = (rand01() * 2 - 1) * 0.001f;
  for (int k = 0; k < 2; ++k) {
    const int death = t + 2000 + randMs(200);
    resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 29 + randMs(4), 1,
              dy.pos + disc() * 5);
    const ut_color c = grey(255);
    ps_particle::SC_setColorRamp(withAlpha(c, 0), withAlpha(c, uint8_t(255 * alpha)), t, t + 300);
    ps_opt_speed::SC_nP_speed = disc() * 0.05f - velocity();
    setSpin(rand01() * 6.2832f, k ? -spin : spin);
    setZoom(35, 0, death - 400 - randMs(500), death);
    (k ? G_psC->bottomBlend : G_psC->topBlend)->addParticle();
  }
}

void go_stoneBall::pfx_end(int count) {
  if (!G_psC) return;
  const int t = now();
  // Picture and start point are chosen once, so a whole burst spreads from a single spot.
  const ps_ma_uvType picture = 29 + randMs(4);
  const vecf2 from = dy.pos + disc() * 5;
  for (int i = 0; i < count; ++i) {
    const int death = t + 2000 + randMs(800);
    resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, death, picture, 1, from);
    const ut_color c = grey(255);
    ps_particle::SC_setColorRamp(c, withAlpha(c, 0), death - 400 - randMs(500), death);
    ps_particle::SC_setZoomRamp({25 + rand01() * 20, 25 + rand01() * 20}, {25 + rand01() * 20, 25 + rand01() * 20}, t,
                                t + 100 + randMs(200));
    ps_opt_speed::SC_nP_speed = disc() * 0.07f;
    setSpin(rand01() * 6.2832f, (rand01() * 2 - 1) * 0.001f);
    G_psC->topBlend->addParticle();
  }
}

}  // namespace qvt
