// The balls' particles: the long-lived shadow and blink that follow a ball, the spawn burst and
// glow rings, the trail while playing and the sparks and rings of an overlap.
#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/ma_math.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/ps_particle.h"
#include "framework/ut_fnTable.h"
#include "play/ball_pfx.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "rails/ut_railSpline.h"

namespace qvt {

namespace {

using namespace ball_pfx;

// Deadlines that never expire; they tag a ball's attached particles.
constexpr int TAG_BLINK = 0x7ffffc17;
constexpr int TAG_SHADOW = 0x7ffffc16;
constexpr float SIZE = go_ball::SC_BMP_DRAW_SIZE.x;

// Two rings that grow and shrink over ms, faded out from now + 100.
void rings(const go_ball& b, ps_ma_uvType uv, int ms, float big, bool anchored, ut_color c) {
  // An anchored ring gets a zero offset and the ball's placement, so it moves with the ball;
  // otherwise it takes the ball's present position and stays there.
  const int t = now();
  for (int k = 0; k < 2; ++k) {
    resetNext(PS_OPT_COLORRAMP | PS_OPT_ZOOM, t + ms, uv, 1, anchored ? vecf2{} : b.dy.pos,
              anchored ? const_cast<dy_base*>(&b.dy) : nullptr);
    ps_particle::SC_setColorRamp(c, withAlpha(c, 0), t + 100, t + ms);
    // The first ring runs from 10 to big while the second runs from big to 10, so they cross
    // halfway.
    const float from = k == 0 ? 10 : big, to = k == 0 ? big : 10;
    ps_particle::SC_setZoomRamp({from, from}, {to, to}, t, t + ms);
    G_psC->topBlend->addParticle();
  }
}

template <typename Fn>
void forTagged(dy_base* d, Fn fn) {
  // Blinks and shadows lie in different containers depending on their type, so all three are
  // searched for both tags and callers need not know which types were started. The walk's position
  // is kept outside this function, so fn must not begin another tagged walk.
  if (!G_psC) return;
  for (ps_container* c : {G_psC->topAdd, G_psC->bottomBlend, G_psC->bottomAdd})
    for (int tag : {TAG_BLINK, TAG_SHADOW})
      for (ps_particle_base* p = c->it_dy_msId_getFirstParticle(d, tag); p; p = c->it_dy_msId_getNextParticle()) fn(p);
}

}  // namespace

// Adds at most one blink and one shadow, both attached to d and tagged so that the functions below
// can find them again by placement. SHADOW_NONE matches no branch and adds no shadow. With
// fadeInMs at 0 the colour is set at once and the ramp option is left out.
void go_ball::SC_pfx_blinkAndShadowStart(dy_base* d, ball_specs* specs, int shadowType, int blinkType, int fadeInMs) {
  if (!G_psC) return;
  const int t = now();
  // Missing specs or a colour outside the tables falls back to white, which keeps the table
  // lookups below in range.
  const int c =
      specs && specs->color >= 0 && specs->color < ball_color::COLOR_COUNT ? specs->color : ball_color::COLOR_WHITE;
  auto add = [&](ps_container* into, ut_color col) {
    if (fadeInMs) ps_particle::SC_setColorRamp(withAlpha(col, 0), col, t, t + fadeInMs);
    else ps_opt_base::SC_nP_color = col;
    into->addParticle();
  };
  // The blink sits up and to the left of the centre, in proportion to the ball's picture: -0.143 *
  // 52 is about -7.4 on both axes.
  const float off = -0.143f * SIZE;
  const int rampBit = fadeInMs ? PS_OPT_COLORRAMP : 0;
  if (blinkType == BLINK_NORMAL) {
    resetNext(rampBit | PS_OPT_ZOOM, TAG_BLINK, 15, 0.24f * SIZE, {off, off}, d);
    // A ramp from 1 to 1 leaves the size as given; zoomTagged later replaces its ends and times.
    ps_particle::SC_setZoomRamp({1, 1}, {1, 1}, t, t);
    add(G_psC->topAdd, withAlpha(ball_color::SC_COLOR_RAYBALL_RAY[c], 187));
  } else if (blinkType == BLINK_FIRE_A || blinkType == BLINK_FIRE_B) {
    resetNext(rampBit | PS_OPT_ZOOM, TAG_BLINK, 72, 0.35f * SIZE, {off, off}, d);
    ps_particle::SC_setZoomRamp({1, 1}, {1, 1}, t, t);
    add(G_psC->topAdd, {255, 136, 0, 68});
  }
  if (shadowType == SHADOW_NORMAL) {
    resetNext(rampBit | PS_OPT_ZOOM, TAG_SHADOW, 20, 0.85f * SIZE, {7, 7}, d);
    ps_particle::SC_setZoomRamp({1, 1}, {1, 1}, t, t);
    add(G_psC->bottomBlend, {0, 0, 0, 0x99});
  } else if (shadowType == SHADOW_BIG_A || shadowType == SHADOW_BIG_B) {
    resetNext(rampBit | PS_OPT_ZOOM, TAG_SHADOW, 20, 1.25f * SIZE, {21, 21}, d);
    ps_particle::SC_setZoomRamp({1, 1}, {1, 1}, t, t);
    add(G_psC->bottomBlend, {0, 0, 0, 0x66});
  } else if (shadowType == SHADOW_FORCEFIELD) {
    resetNext(rampBit | PS_OPT_ZOOM, TAG_SHADOW, 20, 1.4f * SIZE, {3, 3}, d);
    ps_particle::SC_setZoomRamp({1, 1}, {1, 1}, t, t);
    add(G_psC->bottomAdd, withAlpha(ball_color::SC_COLOR_RAYBALL_FORCEFIELD[c], 80));
  }
}

// Time alone does not remove these particles, so whoever started them on d has to call this with
// the same d.
void go_ball::SC_pfx_blinkAndShadowEnd(dy_base* d) {
  if (!G_psC) return;
  for (ps_container* c : {G_psC->topAdd, G_psC->bottomBlend, G_psC->bottomAdd})
    for (int tag : {TAG_BLINK, TAG_SHADOW}) c->finishParticles(d, tag);
}

// The ramp starts from the colour each particle has now and changes only its alpha, so a call
// during an earlier ramp carries on without a jump.
void go_ball::SC_pfx_blinkAndShadowSetAlphaRamp_to(dy_base* d, unsigned char alpha, int delayMs, int durationMs) {
  const int t = now();
  forTagged(d, [&](ps_particle_base* p) {
    p->startColor = p->color;
    p->colorDelta = p->color;
    p->colorDelta.setColorToDiference(withAlpha(p->color, alpha));
    p->ps_opt_colorRamp::startChangeAtMs = t + delayMs;
    p->ps_opt_colorRamp::finishChangeAtMs = t + delayMs + durationMs;
    p->optSet |= PS_OPT_COLORRAMP;
  });
}

namespace {
// Starting from the current zoom lets one ramp take over from another: a zoom in that interrupts a
// zoom out at 0.4 grows from 0.4 to 1. Zooming to 0 does not finish the particles, so a later zoom
// in brings the same ones back.
void zoomTagged(dy_base* d, float to, int delayMs, int durationMs) {
  const int t = now();
  forTagged(d, [&](ps_particle_base* p) {
    p->startZoomValue = p->currZoom;
    p->finalZoomValue = {to, to};
    p->ps_opt_zoom::startChangeAtMs = t + delayMs;
    p->ps_opt_zoom::finishChangeAtMs = t + delayMs + durationMs;
    p->optSet |= PS_OPT_ZOOM;
  });
}
}  // namespace

void go_ball::SC_pfx_blinkAndShadowSetZoomOut(dy_base* d, int delayMs, int durationMs) {
  zoomTagged(d, 0, delayMs, durationMs);
}

void go_ball::SC_pfx_blinkAndShadowSetZoomIn(dy_base* d, int delayMs, int durationMs) {
  zoomTagged(d, 1, delayMs, durationMs);
}

// Needs a valid rail, because the ball's tangent there gives the burst its drift. Here t is the
// game time, hence this->t for the place on the rail.
void go_ball::pfx_start() {
  if (!G_psC) return;
  const int t = now();
  const int c = colorIndex();
  const vecf2 tangent = *rail->shape->getNormalizedTangent(this->t);
  for (int i = 0; i < 100; ++i) {
    const vecf2 dir = ut_fnTable::SC_getRandomRadial_step();
    const int life = 1200 + randMs(800);
    resetNext(103, t + life, 7, 7, dy.pos + dir * 20, nullptr);
    ps_opt_damp::SC_nP_damp = 0.00053f;
    const vecf2 sp = ut_fnTable::SC_getRandomRadial_step();
    // Each particle's own random speed, with a factor from 0.02 to 0.09, is added to the ball's
    // target velocity, so the cloud travels along with the ball as it spreads.
    ps_opt_speed::SC_nP_speed = sp * (0.02f + 0.07f * rand01()) + tangent * desiredSpeed;
    ps_opt_rotation::SC_nP_currAngle = 0;
    ps_opt_rotation::SC_nP_angularSpeed = rand01() * 0.02f - 0.01f;
    ps_opt_rotation::SC_nP_angularDamp = 0;
    ps_particle::SC_setColorRamp(turbulent(ball_color::SC_COLOR_FLYBALL_EXP_A[c], 0.5f),
                                 ball_color::SC_COLOR_FLYBALL_EXP_B[c], t, t + randMs(500));
    // Shrinking takes up the last 600 ms of whatever life was drawn, so a particle reaches zero
    // size just as it ends.
    ps_particle::SC_setZoomRamp({1, 1}, {0, 0}, t + life - 600, t + life);
    (i < 30 ? G_psC->topAdd : G_psC->bottomAdd)->addParticle();
  }
}

void go_ball::pfx_start_hollowGlow() {
  if (!G_psC) return;
  const int t = now();
  const ut_color c = ball_color::SC_COLOR_RAYBALL_RAY[colorIndex()];
  for (int k = 0; k < 2; ++k) {
    resetNext(65, t + 600, 21, 1, dy.pos, nullptr);
    ps_particle::SC_setColorRamp(c, withAlpha(c, 0), t + 100, t + 600);
    if (k == 0) ps_particle::SC_setZoomRamp({20, 20}, {400, 400}, t, t + 600);
    else ps_particle::SC_setZoomRamp({20, 20}, {300, 300}, t + 100, t + 700);
    G_psC->bottomAdd->addParticle();
  }
}

void go_ball::pfx_unpaused(bool anchored) {
  if (G_psC) rings(*this, 22, 550, 150, anchored, ball_color::SC_COLOR_NORMAL[colorIndex()]);
}

void go_ball::pfx_move(int oneIn) {
  // oneIn must not be 0, as it is the divisor. A value of 20 lets about one call in 20 through,
  // and 1 lets through each call.
  if (!G_psC || lrand48() % oneIn != 0) return;
  const int type = specs->type;
  // Stone, gasing, unstable, ghost and gased balls leave no trail.
  if (type == ball_specs::TYPE_STONE || type == ball_specs::TYPE_GASING || normalType == NT_UNSTABLE ||
      normalType == NT_GHOST || normalType == NT_GASED)
    return;
  const int t = now();
  // With an end between about 2500 and 2700 ms, the particle starts to shrink at 1500 and to fade
  // at 2000, and both finish together at its end.
  const int end = t + 2500 + randMs(200);
  resetNext(83, end, 15, 1, dy.pos, nullptr);
  ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadial_step() * 0.03f;
  setNoise(20000, 10);
  const ut_color c = turbulent(ball_color::SC_COLOR_RAYBALL_RAY[colorIndex()], 0.2f);
  ps_particle::SC_setColorRamp(c, withAlpha(c, 0), t + 2000, end);
  ps_particle::SC_setZoomRamp({5, 5}, {0, 0}, t + 1500, end);
  G_psC->bottomAdd->addParticle();
}

void go_ball::pfx_intersecting() {
  if (!G_psC) return;
  const int t = now();
  const int end = t + 1200 + randMs(400);
  resetNext(83, end, 0, 1, dy.pos + ut_fnTable::SC_getRandomRadial_step() * 5, nullptr);
  // The spark has no speed of its own; the noise set next is what moves it.
  ps_opt_speed::SC_nP_speed = {};
  setNoise(24000, 60);
  const ut_color c = turbulent(ball_color::SC_COLOR_RAYBALL_RAY[colorIndex()], 0.3f);
  // Both ramps are counted back from the random end, so long and short lives close the same way:
  // shrinking over the last 500 ms and fading over the last 350.
  ps_particle::SC_setColorRamp(c, withAlpha(c, 0), end - 350, end);
  ps_particle::SC_setZoomRamp({1.7f, 1.7f}, {0, 0}, end - 500, end);
  G_psC->topAdd->addParticle();
}

void go_ball::pfx_intersectingCross(bool anchored) {
  if (!G_psC) return;
  ut_color c = ball_color::SC_COLOR_NORMAL[colorIndex()];
  rings(*this, 22, 300, 70, anchored, withAlpha(c, 170));
}

}  // namespace qvt
