// Particle containers on their own (no game controller): capacity and reserve, removal, callbacks,
// every motion option over a few steps, anchors, the ending family, iterators and the atlas.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "framework/dy_base.h"
#include "framework/ps_container.h"
#include "particles_support.h"

namespace qvt::test {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    ut_color::SC_init();
    ut_fnTable::SC_ut_fnTable_init();
    ps_particle_base::SC_initUVCoords();
    resetNextParticle();
  }
  void TearDown() override { resetNextParticle(); }
};

void expectNear(const vecf2& got, const vecf2& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

}  // namespace

TEST_F(Particles, CapacityAndReserveAreRespected) {
  struct Case {
    int capacity, reserve, normalAdds, forcedAdds;
    int normalAccepted, forcedAccepted;
  };
  const Case cases[] = {
      {10, 5, 7, 0, 5, 0},         // the reserve is kept from plain adds
      {10, 5, 5, 7, 5, 5},         // forced adds use it, up to the capacity
      {10, 0, 12, 3, 10, 0},       // no reserve: full at the capacity
      {0, 0, 3, 3, 0, 0},          // an empty container refuses everything
      {3, 8, 2, 4, 0, 3},          // a reserve above the capacity leaves only forced adds
      {4000, 5, 4100, 10, 3995, 5},
  };
  for (const Case& c : cases) {
    ps_container box(c.capacity, c.reserve);
    int normal = 0, forced = 0;
    for (int i = 0; i < c.normalAdds; ++i) normal += box.addParticle() != nullptr;
    for (int i = 0; i < c.forcedAdds; ++i) forced += box.forceAddParticle_try() != nullptr;
    const std::string what = std::to_string(c.capacity) + "/" + std::to_string(c.reserve);
    EXPECT_EQ(normal, c.normalAccepted) << what;
    EXPECT_EQ(forced, c.forcedAccepted) << what;
    EXPECT_EQ(box.count, c.normalAccepted + c.forcedAccepted) << what;
    box.step(0, 16);  // steps and rewrites exactly the live quads (the sanitizer guards the rest)
    EXPECT_EQ(box.count, c.normalAccepted + c.forcedAccepted) << what;
  }
}

TEST_F(Particles, EveryAddForgetsAnchorAndCallbackButKeepsTheRest) {
  ps_container box(1, 0);
  dy_base anchor;
  auto cb = +[](ps_particle_base*) { return false; };
  for (int attempt = 0; attempt < 2; ++attempt) {  // the second add is refused
    ps_opt_base::SC_nP_dy = &anchor;
    ps_opt_base::SC_nP_callBack = cb;
    ps_particle_base* p = box.addParticle();
    EXPECT_EQ(p != nullptr, attempt == 0);
    EXPECT_EQ(ps_opt_base::SC_nP_dy, nullptr);
    EXPECT_EQ(ps_opt_base::SC_nP_callBack, nullptr);
    EXPECT_EQ(ps_opt_base::SC_nP_halfSize, 10);
    if (p) {
      EXPECT_EQ(p->dy, &anchor);
      EXPECT_EQ(p->callBack, cb);
    }
  }
}

TEST_F(Particles, RemovalMovesTheLastParticleWithItsLookIntoTheHole) {
  ps_container box(4, 0);
  const ut_color colours[] = {{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 255}};
  for (int i = 0; i < 3; ++i) {
    ps_opt_base::SC_nP_delete_or_callBack_atMs = i == 0 ? 50 : 1000;
    ps_opt_base::SC_nP_uvType = 73 + i;
    ps_opt_base::SC_nP_color = colours[i];
    box.addParticle();
  }
  box.step(49, 16);
  EXPECT_EQ(box.count, 3);
  box.step(50, 16);  // the deadline is reached: gone
  ASSERT_EQ(box.count, 2);
  EXPECT_EQ(box.particles[0].uvType, 75);
  EXPECT_EQ(box.colors[0], colours[2]);
  EXPECT_EQ(box.uv[0], vecf2(1, 1));  // entry 75 is the texture turned half a turn
  EXPECT_EQ(box.uv[2], vecf2(0, 0));
  // The moved particle was stepped in the same pass: its quad stands where it is.
  expectNear(quadCentre(box, 0), {100, 100}, "moved");
}

TEST_F(Particles, CallbacksRunAtEveryStepUntilTheyMoveTheDeadlineOrLeave) {
  static int calls;
  calls = 0;
  ps_container box(2, 0);
  ps_opt_base::SC_nP_delete_or_callBack_atMs = 100;
  // Leaves everything for two calls, then changes the look, then moves the deadline on.
  ps_opt_base::SC_nP_callBack = [](ps_particle_base* p) {
    ++calls;
    if (calls < 3) return false;
    if (calls == 3) {
      p->uvType = 62;
      p->color = {1, 2, 3, 4};
      return true;
    }
    p->delete_or_callBack_atMs = 500;
    p->callBack = nullptr;
    return false;
  };
  box.addParticle();
  for (int now : {100, 110}) box.step(now, 10);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(box.colors[0], ut_color(255, 255, 255, 255));
  box.step(120, 10);
  EXPECT_EQ(box.colors[3], ut_color(1, 2, 3, 4));
  EXPECT_EQ(box.uv[2], vecf2(1, 1));  // entry 62: the whole texture
  box.step(130, 10);
  EXPECT_EQ(calls, 4);
  box.step(499, 10);
  EXPECT_EQ(box.count, 1);
  box.step(500, 10);
  EXPECT_EQ(box.count, 0);
}

// Each option over three steps of 10 ms from (100, 100), half size 10; the centre and vertex 0
// (relative to the centre) of the quad after the last step.
TEST_F(Particles, EachOptionChangesMotionAsSpecified) {
  static float table[UT_FNTABLE_SIZE];
  for (int i = 0; i < UT_FNTABLE_SIZE; ++i) table[i] = float(i);
  struct Case {
    const char* name;
    int optSet;
    std::function<void()> setup;
    vecf2 centre, corner0;
  };
  auto rotated = [](float a) {
    return vecf2(-10 * std::cos(a) + 10 * std::sin(a), -10 * std::sin(a) - 10 * std::cos(a));
  };
  const Case cases[] = {
      {"none", 0, [] { ps_opt_speed::SC_nP_speed = {5, 5}; }, {100, 100}, {-10, -10}},
      // The drawn position is taken before the move: two moves show after three steps.
      {"speed", PS_OPT_SPEED, [] { ps_opt_speed::SC_nP_speed = {0.1f, -0.2f}; }, {102, 96}, {-10, -10}},
      // Speed 1, 0.9, 0.81: drawn at 100, 110, 119.
      {"damping", PS_OPT_SPEED | PS_OPT_DAMP,
       [] {
         ps_opt_speed::SC_nP_speed = {1, 0};
         ps_opt_damp::SC_nP_damp = 0.01f;
       },
       {119, 100}, {-10, -10}},
      // The force is added once per step, not scaled: speed 0.5, then 1.0.
      {"force", PS_OPT_SPEED | PS_OPT_FORCE, [] { ps_opt_force::SC_nP_force = {0, 0.5f}; }, {100, 105}, {-10, -10}},
      // Noise offsets the drawn position only: phases 5, 15, 25 (x) and 7, 17, 27 (y).
      {"noise", PS_OPT_NOISE,
       [] {
         ps_opt_noise::SC_nP_functionTable = table;
         ps_opt_noise::SC_nP_functionPos = {5u << 16, 7u << 16};
         ps_opt_noise::SC_nP_functionIncr = {1u << 16, 1u << 16};
         ps_opt_noise::SC_nP_scale = {2, -1};
       },
       {150, 73}, {-10, -10}},
      {"rotation", PS_OPT_ROTATION, [] { ps_opt_rotation::SC_nP_angularSpeed = 0.01f; }, {100, 100}, rotated(0.3f)},
      // Angular speed 0.005, 0.0025, 0.00125 after damping: angle 0.0875.
      {"rotation damping", PS_OPT_ROTATION,
       [] {
         ps_opt_rotation::SC_nP_angularSpeed = 0.01f;
         ps_opt_rotation::SC_nP_angularDamp = 0.05f;
       },
       {100, 100}, rotated(0.0875f)},
      // A quarter turn puts vertex 0 at (x + h, y - h).
      {"angle", PS_OPT_ROTATION, [] { ps_opt_rotation::SC_nP_currAngle = PI / 2; }, {100, 100}, {10, -10}},
      // Zoom (1, 1) to (2, 3) over 0..40 ms, at 30 ms: 1.75, 2.5.
      {"zoom", PS_OPT_ZOOM, [] { ps_particle::SC_setZoomRamp({1, 1}, {2, 3}, 0, 40); }, {100, 100}, {-17.5f, -25}},
      {"zoom before start", PS_OPT_ZOOM, [] { ps_particle::SC_setZoomRamp({0.5f, 2}, {2, 3}, 100, 200); },
       {100, 100}, {-5, -20}},
  };
  for (const Case& c : cases) {
    resetNextParticle();
    ps_particle::SC_nP_optSet = c.optSet;
    c.setup();
    ps_container box(1, 0);
    box.addParticle();
    for (int now : {10, 20, 30}) box.step(now, 10);
    expectNear(quadCentre(box, 0), c.centre, c.name);
    expectNear(vertex(box, 0, 0) - quadCentre(box, 0), c.corner0, c.name);
  }
  // Half-way through a zoom ramp from (1, 1) to (2, 3) the corners lie at 1.5 h and 2 h.
  resetNextParticle();
  ps_particle::SC_nP_optSet = PS_OPT_ZOOM;
  ps_particle::SC_setZoomRamp({1, 1}, {2, 3}, 0, 1000);
  ps_container box(1, 0);
  box.addParticle();
  box.step(500, 10);
  expectNear(vertex(box, 0, 2) - quadCentre(box, 0), {15, 20}, "half zoom");
  box.step(1000, 10);
  EXPECT_EQ(box.particles[0].optSet & PS_OPT_ZOOM, 0);
  expectNear(vertex(box, 0, 2) - quadCentre(box, 0), {20, 30}, "final zoom");
}

TEST_F(Particles, ColourRampStepsByHalfDifferencesAndEndsAtItsColour) {
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP;
  ps_particle::SC_setColorRamp({0, 0, 0, 255}, {255, 255, 255, 0}, 1000, 2000);
  ps_container box(1, 0);
  box.addParticle();
  EXPECT_EQ(box.particles[0].colorDelta, ut_color(127, 127, 127, 255));
  box.step(999, 10);  // before the ramp: unchanged
  EXPECT_EQ(box.colors[0], ut_color(0, 0, 0, 255));
  box.step(1500, 10);  // k = 128
  EXPECT_EQ(box.colors[0], ut_color(128, 128, 128, 127));
  EXPECT_EQ(box.colors[3], box.colors[0]);
  box.step(2000, 10);
  EXPECT_EQ(box.colors[2], ut_color(255, 255, 255, 0));
  EXPECT_EQ(box.particles[0].optSet & PS_OPT_COLORRAMP, 0);
  box.step(2500, 10);
  EXPECT_EQ(box.colors[1], ut_color(255, 255, 255, 0));

  // A ramp longer than 32768 ms still runs from start to end.
  resetNextParticle();
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP;
  ps_particle::SC_setColorRamp({0, 0, 0, 255}, {254, 0, 0, 255}, 0, 100000);
  ps_container slow(1, 0);
  slow.addParticle();
  slow.step(50000, 10);
  EXPECT_EQ(slow.colors[0].r, 128);
}

TEST_F(Particles, AnchoredParticlesFollowTheirAnchorWithoutTurningTheOffset) {
  dy_base anchor;
  anchor.setPos(300, 200);
  anchor.setOrient(PI / 2);
  ps_opt_base::SC_nP_position = {20, 0};
  ps_particle::SC_nP_optSet = PS_OPT_ROTATION;  // angular speed 0: takes the anchor's orientation
  ps_opt_base::SC_nP_dy = &anchor;
  ps_container box(2, 0);
  box.addParticle();
  resetNextParticle();
  ps_opt_base::SC_nP_dy = &anchor;
  ps_opt_base::SC_nP_position = {0, -30};
  box.addParticle();
  box.step(10, 10);
  expectNear(quadCentre(box, 0), {320, 200}, "offset kept");
  expectNear(vertex(box, 0, 0) - quadCentre(box, 0), {10, -10}, "anchor orientation");
  anchor.setPos(0, 0);
  box.step(20, 10);
  expectNear(quadCentre(box, 1), {0, -30}, "moved with anchor");
}

TEST_F(Particles, EndingAndIteratingBySelection) {
  dy_base a, b;
  auto cb = +[](ps_particle_base*) { return false; };
  ps_container box(16, 0);
  auto add = [&](dy_base* dy, int deadline, ps_callBack c = nullptr) {
    ps_opt_base::SC_nP_dy = dy;
    ps_opt_base::SC_nP_delete_or_callBack_atMs = deadline;
    ps_opt_base::SC_nP_callBack = c;
    box.addParticle();
  };
  add(&a, 5000);
  add(&a, ps_opt_base::MARKER_MS_FROM + 7);  // a marker: not "normal time"
  add(&b, 5000);
  add(&a, 6000);
  add(nullptr, 6000);
  add(nullptr, 7000, cb);

  // Iterators see the matching particles in slot order.
  int n = 0;
  for (ps_particle_base* p = box.it_dy_getFirstParticle(&a); p; p = box.it_dy_getNextParticle()) ++n;
  EXPECT_EQ(n, 3);
  n = 0;
  for (ps_particle_base* p = box.it_dy_msId_getFirstParticle(&a, 6000); p; p = box.it_dy_msId_getNextParticle()) {
    EXPECT_EQ(p->delete_or_callBack_atMs, 6000);
    ++n;
  }
  EXPECT_EQ(n, 1);
  EXPECT_EQ(box.it_dy_getFirstParticle(&b + 1), nullptr);

  EXPECT_EQ(box.finishParticles(cb), 1);
  EXPECT_EQ(box.finishParticles(&b, 4000), 0);
  EXPECT_EQ(box.finishParticles(&b, 5000), 1);
  EXPECT_EQ(box.finishParticlesNomalTime(&a), 2);
  EXPECT_EQ(box.particles[1].dy, &a);  // the marker stays anchored
  box.step(1, 10);  // no game clock: ended particles have deadline 0
  EXPECT_EQ(box.count, 2);
  EXPECT_EQ(box.finishParticles(6000), 1);
  EXPECT_EQ(box.finishParticles(&a), 1);
  box.step(1, 10);
  EXPECT_EQ(box.count, 0);

  add(nullptr, 9000);
  add(&a, 9000);
  box.finishAllParticles();
  box.step(1, 10);
  EXPECT_EQ(box.count, 0);
}

TEST_F(Particles, AtlasEntriesAndStreams) {
  ps_container box(2, 0);
  box.setUsesSecondTextureMaterial();
  box.set_s_uv(0, 73);  // mirrored horizontally: x runs 1 -> 0
  EXPECT_EQ(box.uv[0], vecf2(1, 0));
  EXPECT_EQ(box.uv[1], vecf2(1, 1));
  EXPECT_EQ(box.uv[2], vecf2(0, 1));
  EXPECT_EQ(box.uv[3], vecf2(0, 0));
  box.set_s_uv2(1, 67);  // the middle third
  EXPECT_NEAR(box.uv2[4].x, 1.f / 3, 1e-6f);
  EXPECT_NEAR(box.uv2[6].y, 2.f / 3, 1e-6f);
  box.set_s_uv(1, 21);  // a 2 x 2 cell block in sixteenths
  EXPECT_EQ(box.uv[4], vecf2(0, 0.25f));
  EXPECT_EQ(box.uv[6], vecf2(0.125f, 0.375f));
  vecf2 p0{5, 5}, p1{5, 5};
  ps_container_base::SC_fillP0P1fromUVType(PS_UV_COUNT, p0, p1);  // outside the atlas: empty
  EXPECT_EQ(p0, vecf2(0, 0));
  EXPECT_EQ(p1, vecf2(0, 0));
  EXPECT_EQ(box.positions[5].z, 0);

  // Random quadrants come only from entries 76 to 91, and all sixteen turn up.
  std::vector<bool> seen(PS_UV_COUNT, false);
  for (int i = 0; i < 400; ++i) {
    ps_particle_base::SC_get_2x2randUV_normal_hflip_vflip_rot180(p0, p1);
    int found = -1;
    for (int e = 76; e <= 91 && found < 0; ++e)
      if (ps_particle_base::SC_UVCoords[e][0] == p0 && ps_particle_base::SC_UVCoords[e][1] == p1) found = e;
    ASSERT_GE(found, 0);
    seen[found] = true;
  }
  for (int e = 76; e <= 91; ++e) EXPECT_TRUE(seen[e]) << e;
}

TEST_F(Particles, NoiseGettersReadTheTableAtThePhases) {
  ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::SIN * UT_FNTABLE_SIZE;
  ps_opt_noise::SC_nP_functionPos = {4096u << 16, (16384u + 0) << 16};  // a quarter turn; index wraps to 0
  ps_opt_noise::SC_nP_scale = {3, 5};
  const vecf2* r = ps_opt_noise::SC_getNP_noiseCoords();
  EXPECT_EQ(r, &ps_opt_noise::ret_cache);
  EXPECT_NEAR(r->x, 3, 1e-5f);
  EXPECT_NEAR(r->y, 0, 1e-5f);
  ps_particle::SC_nP_optSet = PS_OPT_NOISE;
  ps_container box(1, 0);
  ps_particle_base* p = box.addParticle();
  ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::COS * UT_FNTABLE_SIZE;
  EXPECT_NEAR(p->getNoiseCoords()->x, 3, 1e-5f);  // the particle keeps its own table
  EXPECT_NEAR(ps_opt_noise::SC_getNoiseCoords({0, 0}, {2, 2})->x, 2, 1e-5f);
}

}  // namespace qvt::test
