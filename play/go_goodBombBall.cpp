/*
 * Carries a bomb on a rolling ball, burns its fuse and ends it in a blast with matching effects.
 * prePaint moves the fuse sparks along and, once endMs is reached, explodes the bomb as timed out;
 * other ends come in through explodeMe with their own mode. That mode picks both the size of the
 * blast and the effects. explodeMe has to run before the ball is marked deleted, as it ignores a
 * deleted one.
 */
#include "play/go_goodBombBall.h"

#include <algorithm>
#include <cmath>

#include "play/ball_pfx.h"
#include "play/go_multiBallFx.h"
#include "play/ut_mask_eyes.h"

namespace qvt {

using namespace ball_pfx;

namespace {
// Serves as the death time of the bomb picture, so far ahead that the picture lasts until it is
// ended by hand, and as the value by which pfxx_bombShapeEnd finds it again.
constexpr int TAG_BOMB_SHAPE = 0x7ffffc13;
}

go_goodBombBall::go_goodBombBall(ball_specs* colour, float speed, ut_railSpline* rail, float t, int lifetime)
    : go_ball(NT_GOODBOMB, colour, speed, rail, t, true), endMs(now() + lifetime) {
  pfxx_bombShapeStart();
}

// smallBlast matters only for a timeout or a bad hit, where it cuts the growth from 270 to 150. A
// mode without an entry gets a blast of zero size.
go_goodBombBall::blast go_goodBombBall::SC_blastOf(int mode, bool small) {
  switch (mode) {
    case EXP_MATCHED: return {370, 400, 1600};
    case EXP_TIMEOUT:
    case EXP_BADHIT: return {small ? 150.0f : 270.0f, 200, 1000};
    case EXP_MEGA: return {1000, 400, 3000};
    default: return {0, 0, 0};
  }
}

void go_goodBombBall::prePaint() {
  if (deleted) return;
  go_ball::prePaint();
  pfx_step();
  if (now() >= endMs) {
    explodeMe(EXP_TIMEOUT);
    deleteAtFrameEnd();
  }
}

// The bomb picture is tied to dy and won't run out on its own, so it must be finished before this
// ball goes.
void go_goodBombBall::preDelete() {
  go_ball::preDelete();
  pfxx_bombShapeEnd();
  eyesStop();
}

// A crushed bomb gets the end effects but no blast. The ball itself is left in place for the
// caller to delete.
void go_goodBombBall::explodeMe(int mode) {
  if (deleted) return;
  if (mode != EXP_CRUSHED) {
    const blast b = SC_blastOf(mode, smallBlast);
    new go_multiBallFx_goodExp(dy.getPos(), 0, b.growth, b.fromMs, b.toMs);
  }
  pfx_end(mode);
}

// Sets the remaining time to DIM_MS whatever was left before, so a bomb with less time than that
// lives longer.
void go_goodBombBall::startDimTime() { endMs = now() + DIM_MS; }

void go_goodBombBall::pfxx_bombShapeStart() {
  if (!G_psC) return;
  resetNext(PS_OPT_ROTATION, TAG_BOMB_SHAPE, 37, SC_BMP_DRAW_SIZE.x * 0.9f, {}, &dy);
  ps_opt_base::SC_nP_color = {255, 255, 255, 255};
  setSpin(0, 0);
  G_psC->topBlend->forceAddParticle_try();
}

void go_goodBombBall::pfxx_bombShapeEnd() {
  if (G_psC) G_psC->topBlend->finishParticles(&dy, TAG_BOMB_SHAPE);
}

void go_goodBombBall::pfx_step() {
  const int t = now();
  float factor = 1;
  // Comes before the particle check, because pfx_dimStart also directs the mask's eyes, which
  // needs no particles. The flag lets that burst happen once per bomb.
  if (endMs < t + DIM_MS) {
    if (!dimmingStarted) {
      dimmingStarted = true;
      pfx_dimStart();
    }
    // Fuse brightness follows the time left: 2000 ms gives 0.5, and from 800 ms down it stays at
    // 0.2 so the fuse never goes dark.
    factor = std::max(0.2f, float(endMs - t) / DIM_MS);
  }
  if (!G_psC) return;
  const float a = std::atan2(dy.getSin(), dy.getCos());
  // A quarter turn from the ball's orientation, so the fuse turns with it: at angle 0 the offset
  // is (0, -0.98 times the draw width).
  const vecf2 offset = vecf2{std::sin(a), -std::cos(a)} * (SC_BMP_DRAW_SIZE.x * 0.98f);
  const vecf2 fuse = dy.pos + offset;
  for (int i = 0; i < 3; ++i) {
    const int death = t + 450 + randMs(100);
    resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_ROTATION, death, 17, 12, fuse);
    ut_color c{255, 255, 170, uint8_t(255 * factor)};
    c.addTurbulenceBlue(0.4f);
    ps_particle::SC_setColorRamp(c, withAlpha(c, 0), t + 250 + randMs(100), death);
    ps_opt_speed::SC_nP_speed = disc() * 0.35f + offset * 0.006f;
    ps_opt_damp::SC_nP_damp = 0.0085f;
    setSpin(rand01() * 6.2832f, randSign() * (0.9f + rand01() * 0.6f));
    G_psC->topAdd->addParticle();
  }
}

void go_goodBombBall::pfx_dimStart() {
  const int t = now();
  if (G_psC) {
    const float a = std::atan2(dy.getSin(), dy.getCos());
    const vecf2 o = vecf2{std::sin(a), -std::cos(a)} * (SC_BMP_DRAW_SIZE.x * 1.02f);
    ut_color c{255, 255, 170, 255};
    for (int i = 0; i < 70; ++i) {
      const int death = t + 800 + randMs(100);
      resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_ROTATION, death, 18, 18, dy.pos + o);
      // The colour is declared outside the loop, so the blue changes build up from spark to spark,
      // unlike in pfx_step, where each spark starts from the same colour.
      c.addTurbulenceBlue(0.4f);
      ps_particle::SC_setColorRamp(c, withAlpha(c, 0), t + 500 + randMs(100), death);
      // The minus sign sends these sparks from the fuse back across the ball, while those of
      // pfx_step fly outward.
      ps_opt_speed::SC_nP_speed = disc() * 0.15f - o * 0.005f;
      ps_opt_damp::SC_nP_damp = 0.0025f;
      setSpin(rand01() * 6.2832f, randSign() * (0.9f + rand01() * 0.6f));
      G_psC->topAdd->addParticle();
    }
  }
  eyesFollow(ut_mask_eyes::LOOK_FOLLOW_BASE_40, 3000);
}

void go_goodBombBall::pfx_end(int mode) {
  if (mode == EXP_MEGA) {
    pfx_megaEnd();
  } else if (G_psC) {
    const int t = now();
    const ut_color white{255, 255, 255, 119};
    auto ring = [&](int death, float from, float to, int zoomFrom, int fadeFrom, float spin) {
      resetNext(PS_OPT_COLORRAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 38, 1, dy.pos);
      ps_particle::SC_setColorRamp(white, withAlpha(white, 0), fadeFrom, death);
      setSpin(rand01() * 6.2832f, spin);
      setZoom(from, to, zoomFrom, death);
      G_psC->topAdd->addParticle();
    };
    const float spin = 0.0005f + rand01() * 0.0005f;
    ring(t + 900, 20, 700, t, t + 700, spin);
    ring(t + 900, 20, 700, t, t + 700, -spin);
    // A matched bomb adds a second pair of rings that starts to grow at 400 ms, the moment its
    // blast does.
    if (mode == EXP_MATCHED) {
      ring(t + 1500, 10, 900, t + 400, t + 1250, spin);
      ring(t + 1500, 10, 900, t + 400, t + 1250, -spin);
    }
    // Two overlapping flashes shrink from 200 to 50; one starts at 300 ms, the other at 600, and
    // both end at 1200.
    for (int k = 0; k < 2; ++k) {
      resetNext(PS_OPT_COLORRAMP | PS_OPT_ZOOM, t + 1200, 25 + randMs(4), 1, dy.pos);
      ps_particle::SC_setColorRamp({255, 255, 255, 255}, {255, 255, 255, 0}, t + 600, t + 1200);
      setZoom(200, 50, k ? t + 300 : t + 600, t + 1200);
      G_psC->topAdd->addParticle();
    }
    const vecf2 v = velocity();
    for (int i = 0; i < 30; ++i) {
      const int death = t + 1100 + randMs(400);
      resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 25 + randMs(4),
                1, dy.pos + disc() * 15);
      ps_particle::SC_setColorRamp({255, 255, 255, 255}, {255, 255, 255, 15}, t + 600 + randMs(200), death);
      // Each particle takes between zero and twice the bomb's velocity, so on average the cloud
      // keeps travelling with the bomb.
      ps_opt_speed::SC_nP_speed = disc() * 0.1f + v * (2 * rand01());
      ps_opt_damp::SC_nP_damp = 0.0006f;
      setSpin(rand01() * 6.2832f, (rand01() * 2 - 1) * 0.004f);
      setZoom(15, 40, t + randMs(300), death);
      G_psC->topAdd->addParticle();
    }
  }
  eyesLookAtMe(1500);
}

void go_goodBombBall::pfx_megaEnd() {
  const int t = now();
  if (G_psC) {
    for (int k = 0; k < 3; ++k) {
      // Each ring grows for the 1200 ms before its death, so deaths at 1200, 1350 and 1500 ms give
      // starts at 0, 150 and 300. They fade only in their last 150 ms.
      const int death = t + 1200 + 150 * k;
      resetNext(PS_OPT_COLORRAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 40, 1, dy.pos);
      ps_particle::SC_setColorRamp({255, 255, 255, 255}, {255, 255, 255, 0}, death - 150, death);
      setSpin(rand01() * 6.2832f, (k % 2 ? -1 : 1) * (0.0005f + rand01() * 0.0005f));
      setZoom(20, 1000, death - 1200, death);
      G_psC->topAdd->addParticle();
    }
    for (int k = 0; k < 2; ++k) {
      resetNext(PS_OPT_COLORRAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, t + 1900, 39, 1, dy.pos);
      ps_particle::SC_setColorRamp({255, 255, 255, 153}, {255, 255, 255, 0}, t + 1200, t + 1900);
      setSpin(rand01() * 6.2832f, (k ? 1 : -1) * (0.005f + rand01() * 0.005f));
      setZoom(20, 700, t + 500, t + 1900);
      G_psC->topAdd->addParticle();
    }
  }
  // Outside the particle check, so the background shakes even without a particle system.
  SC_backShock(7, 100, 800, 3000);
}

}  // namespace qvt
