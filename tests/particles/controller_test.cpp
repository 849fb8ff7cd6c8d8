// The particle controller inside the game controller (virtual clock, no GL view): its containers,
// stepping in running and paused frames, ageing at scene ends, and one draw call per non-empty
// container in its band.
#include <gtest/gtest.h>

#include "framework/ga_controller.h"
#include "framework/ps_controller.h"
#include "levels/ga_controller_ii.h"
#include "particles_support.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"

namespace qvt::test {

namespace {

class ParticleController : public ControllerFixture {
 protected:
  void SetUp() override {
    ControllerFixture::SetUp();
    settle();
    resetNextParticle();
  }
  void TearDown() override {
    resetNextParticle();
    ControllerFixture::TearDown();
  }
  // A particle moving right at 0.1 units per ms, ending after lifeMs.
  ps_particle_base* addMoving(ps_container* c, int lifeMs) {
    ps_particle::SC_nP_optSet = PS_OPT_SPEED;
    ps_opt_speed::SC_nP_speed = {0.1f, 0};
    ps_opt_base::SC_nP_delete_or_callBack_atMs = gc->gameMs + lifeMs;
    return c->addParticle();
  }
  ps_container* standing(int i) {
    ps_container* all[] = {G_psC->topAdd, G_psC->bottomAdd, G_psC->topBlend, G_psC->bottomBlend};
    return all[i];
  }
};

}  // namespace

TEST_F(ParticleController, StandingContainersMaterialsAndOptionalOnes) {
  ASSERT_NE(G_psC, nullptr);
  EXPECT_EQ(G_psC->topAdd->capacity, 4000);
  EXPECT_EQ(G_psC->bottomAdd->capacity, 2500);
  EXPECT_EQ(G_psC->topBlend->capacity, 1500);
  EXPECT_EQ(G_psC->bottomBlend->capacity, 1500);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(standing(i)->reserve, 5);
  EXPECT_EQ(ps_controller::SC_BASIC_MATERIAL_ADD, dr_controller::SC_mat_particlesAdd);
  EXPECT_EQ(ps_controller::SC_BASIC_MATERIAL_BLEND, dr_controller::SC_mat_particlesBlend);
  EXPECT_TRUE(G_drC->hooks.particlesBottom && G_drC->hooks.particlesTop && G_drC->hooks.particlesTopTop);

  EXPECT_EQ(G_psC->topTopAdd, nullptr);
  G_psC->enableTopTop();
  ps_container* keep = G_psC->topTopAdd;
  G_psC->enableTopTop();  // already there: kept
  EXPECT_EQ(G_psC->topTopAdd, keep);
  EXPECT_EQ(G_psC->topTopAdd->capacity, 4000);
  EXPECT_EQ(G_psC->topTopBlend->capacity, 1500);
  ps_container* custom = G_psC->enableTopCustom(dr_controller::SC_mat_particlesBlend, 40, 0);
  EXPECT_EQ(custom, G_psC->topCustom);
  EXPECT_EQ(custom->capacity, 40);
  // The optional containers don't count among the standing particles.
  custom->addParticle();
  G_psC->topTopAdd->addParticle();
  G_psC->bottomAdd->addParticle();
  EXPECT_EQ(G_psC->getCurrNumParticles(), 1);
  G_psC->finishTopTop();
  G_psC->finishTopCustom();
  EXPECT_EQ(G_psC->topTopAdd, nullptr);
  EXPECT_EQ(G_psC->topCustom, nullptr);
  G_psC->enableTopTop();  // left for the controller's destructor to free
}

TEST_F(ParticleController, RunningFramesMoveAndAgeEveryContainer) {
  G_psC->enableTopTop();
  G_psC->enableTopCustom(dr_controller::SC_mat_particlesAdd, 10, 0);
  ps_container* all[] = {G_psC->topAdd,    G_psC->bottomAdd,   G_psC->topBlend, G_psC->bottomBlend,
                         G_psC->topTopAdd, G_psC->topTopBlend, G_psC->topCustom};
  for (ps_container* c : all) ASSERT_NE(addMoving(c, 200), nullptr);
  for (int i = 0; i < 3; ++i) frame(16);
  for (ps_container* c : all) {
    EXPECT_EQ(c->count, 1);
    EXPECT_GT(quadCentre(*c, 0).x, 102);  // moved at least two frames' worth
  }
  for (int i = 0; i < 20; ++i) frame(16);
  for (ps_container* c : all) EXPECT_EQ(c->count, 0);
}

TEST_F(ParticleController, PausedFramesHoldMotionButStillRemoveEndedParticles) {
  ps_container* c = G_psC->bottomBlend;
  addMoving(c, 100000);
  addMoving(c, 100000);
  frame(16);
  gc->pause();
  frame(16);  // the pause takes hold at the end of this frame
  frame(16);  // the first paused step draws where the last running one moved to
  const float x = quadCentre(*c, 0).x;
  const int ms = gc->gameMs;
  for (int i = 0; i < 5; ++i) frame(16);
  EXPECT_EQ(gc->gameMs, ms);
  EXPECT_EQ(quadCentre(*c, 0).x, x);
  // Ended while paused: removed by the next paused step.
  EXPECT_EQ(c->count, 2);
  c->particles[1].delete_or_callBack_atMs = gc->gameMs;
  frame(16);
  EXPECT_EQ(c->count, 1);
  gc->resume();
  for (int i = 0; i < 3; ++i) frame(16);
  EXPECT_GT(quadCentre(*c, 0).x, x + 1);
}

TEST_F(ParticleController, OneMinuteStepEndsTimedParticlesAndKeepsMarkers) {
  for (int i = 0; i < 4; ++i) {
    addMoving(standing(i), 1000);
    addMoving(standing(i), 59000);
  }
  // A callback that keeps its particle alive for two more minutes once.
  ps_opt_base::SC_nP_callBack = [](ps_particle_base* p) {
    p->delete_or_callBack_atMs += 120000;
    p->callBack = nullptr;
    return false;
  };
  addMoving(G_psC->topAdd, 10);
  EXPECT_EQ(G_psC->bigOneMinuteStep(), 1);
  G_psC->topAdd->finishAllParticles();
  ps_opt_base::SC_nP_delete_or_callBack_atMs = ps_opt_base::MARKER_MS_FROM + 1;
  G_psC->topBlend->addParticle();
  EXPECT_EQ(G_psC->bigOneMinuteStep(), 1);  // the marker only
  G_psC->topBlend->finishAllParticles();
  EXPECT_EQ(G_psC->bigOneMinuteStep(), 0);
}

TEST_F(ParticleController, SceneChangeAgesParticlesOut) {
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 10; ++k) addMoving(standing(i), 30000);
  EXPECT_EQ(G_psC->getCurrNumParticles(), 40);
  gc->loadScene("initMenu");
  frame(16);
  settle();
  EXPECT_EQ(G_psC->getCurrNumParticles(), 0);
}

TEST_F(ParticleController, EachNonEmptyContainerIsOneDrawCall) {
  G_psC->enableTopTop();
  G_psC->enableTopCustom(dr_controller::SC_mat_particlesBlend, 100, 0);
  frame(16);
  const uint32_t before = G_drC->statDrawCalls;
  frame(16);
  const uint32_t emptyFrame = G_drC->statDrawCalls - before;
  ps_container* all[] = {G_psC->topAdd,    G_psC->bottomAdd,   G_psC->topBlend, G_psC->bottomBlend,
                         G_psC->topTopAdd, G_psC->topTopBlend, G_psC->topCustom};
  for (ps_container* c : all)
    for (int k = 0; k < 50; ++k) addMoving(c, 100000);
  const uint32_t before2 = G_drC->statDrawCalls;
  const uint32_t vertices = G_drC->statVertices;
  frame(16);
  EXPECT_EQ(G_drC->statDrawCalls - before2, emptyFrame + 7);
  EXPECT_GE(G_drC->statVertices - vertices, 7u * 50 * 4);
}

TEST_F(ParticleController, DebugDotFadesOutInTheTopBlendedContainer) {
  ps_controller::SC_dbg_showDot({200, 300}, {10, 20, 30, 200}, 400, 6);
  ASSERT_EQ(G_psC->topBlend->count, 1);
  const ps_particle_base& p = G_psC->topBlend->particles[0];
  EXPECT_EQ(p.optSet, PS_OPT_COLORRAMP);
  EXPECT_EQ(p.uvType, 16);
  EXPECT_EQ(p.delete_or_callBack_atMs, gc->gameMs + 400);
  EXPECT_EQ(p.ps_opt_colorRamp::startChangeAtMs, gc->gameMs + 200);
  for (int i = 0; i < 16; ++i) frame(16);  // 256 ms: into the fade
  EXPECT_LT(G_psC->topBlend->colors[0].a, 200);
  EXPECT_EQ(G_psC->topBlend->colors[0].r, 10);
  for (int i = 0; i < 20; ++i) frame(16);
  EXPECT_EQ(G_psC->topBlend->count, 0);
}

}  // namespace qvt::test
