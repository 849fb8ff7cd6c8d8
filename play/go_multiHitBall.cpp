/*
 * Keeps a ball's remaining hits and lets its drawn size follow them. A hit enters through
 * try_setOneHitLess, which filters repeated contacts, then either removes the ball or starts
 * sound, particles and a resize. The resize is carried out later by prePaint, from the sizes and
 * start time that setDrawSize and setMode leave behind.
 */
#include "play/go_multiHitBall.h"

#include "framework/sfx_simple.h"
#include "play/ball_pfx.h"
#include "play/go_mat_multiHitBall.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

using namespace ball_pfx;

float go_multiHitBall::SC_sizeFor(int hits) {
  // Indexed by hits and clamped at both ends: 0 and 1 hits give 1.0, 3 give 1.3, 7 give 1.4 like
  // 5.
  static constexpr float SIZES[] = {1.0f, 1.0f, 1.2f, 1.3f, 1.35f, 1.4f};
  return SIZES[hits < 0 ? 0 : hits > 5 ? 5 : hits];
}

go_multiHitBall::go_multiHitBall(ball_specs* colour, float speed, ut_railSpline* rail, float t, int hits)
    : go_ball(NT_MULTIHIT, colour, speed, rail, t, true), hitsLeft(hits) {
  multiHit = true;
  setDrawSize(true);
}

void go_multiHitBall::setDrawSize(bool animate) {
  const float size = SC_sizeFor(hitsLeft);
  if (!animate) {
    setPaintSzRelative(size);
    return;
  }
  targetSize = size;
  // Starts from the size now on screen, so a hit during a running resize carries on from there
  // instead of jumping back.
  startSize = sprite ? sprite->halfSize.x * 2 / SC_BMP_DRAW_SIZE.x : 1;
  setMode(1);
}

void go_multiHitBall::setMode(int m) {
  resizeMode = m;
  resizeStartMs = now();
}

bool go_multiHitBall::try_setOneHitLess(go_ball* partner) {
  const int t = now();
  // A refused contact also renews lastHitMs, so two balls that stay in touch cost one hit until
  // they have been apart for more than 499 ms. A different partner counts at once.
  if (partner == lastHitBy && t - lastHitMs <= SAME_PARTNER_MS) {
    lastHitMs = t;
    return false;
  }
  lastHitBy = partner;
  --hitsLeft;
  lastHitMs = t;
  // The last hit skips the sound, rings and resize below, as the ball is about to go.
  if (hitsLeft <= 0) {
    deleteAtFrameEnd();
    return true;
  }
  if (hitsLeft == 1) normalType = NT_PLAIN;
  try_setOneHitLess_ii(partner);
  return true;
}

void go_multiHitBall::try_setOneHitLess_twoMultiHit(go_multiHitBall* other) {
  // Stricter than the test inside: a recent hit by anyone blocks this one. After a hit at 1000, a
  // contact at 1400 is ignored and one at 1500 counts.
  if (now() - lastHitMs > SAME_PARTNER_MS) try_setOneHitLess(other);
}

void go_multiHitBall::try_setOneHitLess_ii(go_ball* partner) {
  if (sfx_simple* s = go_mat_multiHitBall::SC_sfx_hit)
    s->play_pan(partner ? sfx_base::SC_getPanFromXScreenPos(partner->dy.pos.x, 0.6f) : 0);
  pfx_hit();
  pfx_resize(100, 2000, 0, 5);
  setDrawSize(true);
}

void go_multiHitBall::preDelete() {
  // The rings of pfx_hit are tied to this ball's dy and can last 1033 ms, so they must be ended
  // before it goes.
  go_ball::preDelete();
  if (G_psC)
    for (ps_container* c : {G_psC->topAdd, G_psC->topBlend}) c->finishParticles(&dy);
}

void go_multiHitBall::prePaint() {
  if (deleted) return;
  go_ball::prePaint();
  // The base pre-paint may have deleted the ball.
  if (deleted) return;
  if (hitsLeft > 1) pfx_move(5);
  const int t = now();
  if (resizeMode == 1 && t > resizeStartMs + RESIZE_DELAY_MS) {
    // Measured from the start of the mode, delay included: going from 1.3 to 1.2, the size is 1.25
    // after 1350 ms.
    float x = float(t - resizeStartMs) / RESIZE_MS;
    if (x > 1) {
      pfx_resize(80, 2000, 0.05f, 5);
      setMode(0);
      x = 1;
    }
    setPaintSzRelative(startSize + (targetSize - startSize) * x);
    pfx_resize(1, 2000, 0.01f, 5);
  }
}

void go_multiHitBall::pfx_resize(int count, int life, float speed, float noise) {
  if (!G_psC) return;
  const int t = now();
  const vecf2 v = velocity();
  for (int i = 0; i < count; ++i) {
    const int death = t + life + randMs(life);
    const vecf2 d = direction();
    resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_NOISE, death, 92, 10 + rand01() * 5,
              dy.pos + d * (SC_BMP_DRAW_SIZE.x * 0.5f));
    const ut_color base = lrand48() % 6 == 0 ? ut_color{255, 255, 255, 255} : ball_color::SC_COLOR_FLYBALL_EXP_A[colorIndex()];
    const ut_color c = turbulent(base, 0.25f);
    ps_particle::SC_setColorRamp(c, withAlpha(c, 0), death - 200 - randMs(150), death);
    ps_opt_speed::SC_nP_speed = d * (speed + rand01() * speed) + v * (0.4f + rand01() * 0.2f);
    setNoise(50000, noise + rand01() * noise);
    // The drift starts where the particle was put, not one noise offset away from it.
    ps_opt_base::SC_nP_position -= *ps_opt_noise::SC_getNP_noiseCoords();
    (i % 2 ? G_psC->topBlend : G_psC->topAdd)->addParticle();
  }
}

void go_multiHitBall::pfx_hit() {
  if (!G_psC) return;
  const int t = now();
  const ut_color c = ball_color::SC_COLOR_RAYBALL_RAY[colorIndex()];
  auto ring = [&](float from, float to, int a, int b, bool fadeIn) {
    resetNext(PS_OPT_COLORRAMP | PS_OPT_ZOOM, b, 5, 1, {}, &dy);
    if (fadeIn) ps_particle::SC_setColorRamp(withAlpha(c, 0), c, a, b);
    else ps_particle::SC_setColorRamp(c, withAlpha(c, 0), a, b);
    setZoom(from, to, a, b);
    G_psC->topAdd->addParticle();
  };
  // Two rings close in while fading in, then three open out while fading away, each quicker than
  // the last: 700, 367 and 33 ms.
  ring(60, 0, t, t + 500, true);
  ring(60, 0, t + 500, t + 600, true);
  ring(0, 70, t, t + 700, false);
  ring(0, 70, t + 500, t + 867, false);
  ring(0, 70, t + 1000, t + 1033, false);
}

}  // namespace qvt
