// Real frames on the headless EGL view: a thick line lands where the game puts it, with its core
// along the centre line and nothing beyond its width; switch-rail strips are drawn too.
#include "framework/sc_base.h"
#include "framework/sc_controller.h"
#include "framework/sh_splinePoly.h"
#include "render/dr_controller.h"
#include "render/dr_line.h"
#include "render/dr_offsetPoly.h"
#include "render/dr_rails.h"
#include "support/game_fixture.h"

namespace qvt::test {

namespace {

// A red horizontal line across the game area at y = 300, and a white switch-rail strip at y = 500.
class sc_lineProbe : public sc_base {
 public:
  int getSceneType() override { return 2; }
  void sceneStart() override {
    G_drC->setColClear({0, 0, 0, 255});
    line = new dr_line(20, true, {255, 0, 0, 255}, {100, 300}, {900, 300}, DR_LWF_11, 20.f, 0.1f,
                       dr_line_basic::dr_LINES_MATERIAL_BLEND);
    curve.computePoly();
    strip = new dr_offsetPoly(14, false, {255, 255, 255, 255}, &curve, 0.5f, DR_LWF_11, 12.f, 0.1f,
                              dr_line_basic::dr_LINES_MATERIAL_ADD);
    G_dr_rails->addRail(strip, 1, &slot);
  }
  void sceneEnd() override {
    G_dr_rails->removeRail(strip);
    G_drC->deleteObject(strip);
    G_drC->deleteObject(line);
  }
  dr_line* line = nullptr;
  sh_splinePoly curve{SH_SPLINE_CUBIC, 20, {100, 500}, {900, 500}};
  dr_offsetPoly* strip = nullptr;
  int slot = -1;
};

}  // namespace

class HeadlessLines : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    sc_controller::SC_addScene("test_lineProbe", [] { return new sc_lineProbe(); });
    options.scene = "test_lineProbe";
    options.width = 1020;
    options.height = 680;
  }
  std::vector<uint8_t> at(float gx, float gy) {
    const vecf2 s = G_drC->getGameAreaCoordinatesToScreen({gx, gy});
    return pixel(int(s.x), int(s.y));
  }
};

TEST_F(HeadlessLines, LineAndStripLandWhereTheGameSays) {
  start();
  settle();
  game->runFrames(2);
  // The line's core is on its centre line, red; 45 units off it (past its 20-unit half width) the
  // screen is black.
  const auto core = at(500, 300);
  EXPECT_GT(core[0], 150);
  EXPECT_LT(core[1], 40);
  EXPECT_GT(core[0], at(500, 312)[0]);  // the profile fades towards the edges
  EXPECT_EQ(at(500, 345)[0], 0);
  EXPECT_EQ(at(500, 255)[0], 0);
  EXPECT_EQ(at(50, 300)[0], 0);   // before its start
  EXPECT_EQ(at(950, 300)[0], 0);  // past its end
  // The strip (drawn by the rails band, not as a drawable) shows white along its curve, at most a
  // few units off it while it wobbles.
  int lit = 0;
  for (int dy = -4; dy <= 4; ++dy) lit = std::max(lit, int(at(500, 500.f + dy)[1]));
  EXPECT_GT(lit, 100);
  EXPECT_EQ(at(500, 540)[1], 0);
}

}  // namespace qvt::test
