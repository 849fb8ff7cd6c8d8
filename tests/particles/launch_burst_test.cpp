// Real frames on the headless EGL view: the fragments a good hit throws out are dark-rimmed
// shards over a light ground, not shards on dark discs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/ga_controller.h"
#include "framework/sc_base.h"
#include "framework/sc_controller.h"
#include "play/ball_specs.h"
#include "play/go_flyBall.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"

namespace qvt::test {

namespace {

constexpr vecf2 BURST_AT{510, 340};
constexpr uint8_t GROUND = 225;

// A light ground; a red projectile leaves from its middle with no mask to fly to, so only its
// launch burst stays.
class sc_burstProbe : public sc_base {
 public:
  int getSceneType() override { return 2; }
  void sceneStart() override {
    G_drC->setColClear({GROUND, GROUND, GROUND, 255});
    go_flyBall::SC_init();
  }
  void sceneEnd() override { go_flyBall::SC_finish(); }
};

}  // namespace

class LaunchBurst : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    sc_controller::SC_addScene("test_burstProbe", [] { return new sc_burstProbe(); });
    options.scene = "test_burstProbe";
    options.width = 1020;
    options.height = 680;
  }
};

TEST_F(LaunchBurst, FragmentsShowTheirShapeNotADarkDisc) {
  start();
  settle();
  new go_flyBall(ball_specs::SC_getBall(ball_specs::BALL_RED), BURST_AT, nullptr, 0);
  // A third of a second: the fragments have spread out and are still at full size.
  game->runFrames(20);
  if (const char* shot = std::getenv("QVT_BURST_SHOT")) game->saveShot(shot);
  int w = 0, h = 0;
  const std::vector<uint8_t> px = game->readPixels(w, h);
  const vecf2 c = G_drC->getGameAreaCoordinatesToScreen(BURST_AT);
  const int reach = int(150 * G_drC->pixelsPerUnit);
  int dark = 0, coloured = 0;
  for (int y = std::max(0, int(c.y) - reach); y < std::min(h, int(c.y) + reach); ++y)
    for (int x = std::max(0, int(c.x) - reach); x < std::min(w, int(c.x) + reach); ++x) {
      const uint8_t* p = &px[(size_t(y) * w + x) * 4];
      const int hi = std::max({p[0], p[1], p[2]});
      if (hi < 70) ++dark;
      else if (p[0] > p[1] + 40) ++coloured;  // red, the fragments' colour
    }
  ASSERT_GT(coloured, 200) << "no fragment drawn";
  // A shard's dark rim is a thin line round it; a dark disc behind it shows all round.
  EXPECT_LT(dark * 5, coloured) << dark << " dark pixels, " << coloured << " red ones";
}

}  // namespace qvt::test
