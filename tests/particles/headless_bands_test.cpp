// Real frames on the headless EGL view: bottom particles lie under the drawables of the middle
// levels, top particles over them, both drawn from the particle atlas with their vertex colour.
#include <gtest/gtest.h>

#include "framework/ga_controller.h"
#include "framework/ps_controller.h"
#include "framework/sc_base.h"
#include "framework/sc_controller.h"
#include "particles_support.h"
#include "render/dr_controller.h"
#include "render/dr_quad.h"
#include "support/game_fixture.h"

namespace qvt::test {

namespace {

const ut_color RED{255, 0, 0, 255};
const ut_color GREEN{0, 255, 0, 255};

// A red block at level 40 with a green dot under it, one beside it and one over it.
class sc_particleProbe : public sc_base {
 public:
  int getSceneType() override { return 2; }
  void sceneStart() override {
    G_drC->setColClear({0, 0, 0, 255});
    block = new dr_quad(40, true, RED, {300, 200}, {700, 500});
    resetNextParticle();
    ps_opt_base::SC_nP_delete_or_callBack_atMs = G_gaC->gameMs + 50000;
    ps_opt_base::SC_nP_halfSize = 30;
    ps_opt_base::SC_nP_color = GREEN;
    for (const vecf2& p : {vecf2(400, 350), vecf2(150, 350)}) {
      ps_opt_base::SC_nP_position = p;
      G_psC->bottomBlend->addParticle();
    }
    ps_opt_base::SC_nP_position = {600, 350};
    G_psC->topBlend->addParticle();
    resetNextParticle();
  }
  void sceneEnd() override { G_drC->deleteObject(block); }
  dr_quad* block = nullptr;
};

}  // namespace

class HeadlessParticles : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    sc_controller::SC_addScene("test_particleProbe", [] { return new sc_particleProbe(); });
    options.scene = "test_particleProbe";
    options.width = 1020;
    options.height = 680;
  }
  std::vector<uint8_t> at(float gx, float gy) {
    const vecf2 s = G_drC->getGameAreaCoordinatesToScreen({gx, gy});
    return pixel(int(s.x), int(s.y));
  }
};

TEST_F(HeadlessParticles, BottomParticlesUnderMiddleDrawablesTopParticlesOver) {
  start();
  settle();
  game->runFrames(2);
  EXPECT_EQ(at(400, 350), (std::vector<uint8_t>{255, 0, 0, 255}));  // hidden by the block
  const auto beside = at(150, 350);
  EXPECT_EQ(beside[0], 0);
  EXPECT_GT(beside[1], 128);  // green over the black clear colour
  const auto over = at(600, 350);
  EXPECT_LT(over[0], 128);  // over the block
  EXPECT_GT(over[1], 128);
  EXPECT_EQ(at(150, 420)[1], 0);  // outside the dot
}

}  // namespace qvt::test
