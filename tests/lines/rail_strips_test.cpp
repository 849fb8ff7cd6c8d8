// The switch-rail strips: which rails get into the streams and where, the wobble's envelope, the
// refills after a colour or size change, the limits, and when the band draws nothing.
#include <memory>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/sh_splinePoly.h"
#include "framework/ut_fnTable.h"
#include "render/dr_offsetPoly.h"
#include "render/dr_rails.h"
#include "render/render_fixture.h"
#include "levels/ga_controller_ii.h"
#include "support/game_fixture.h"

namespace qvt::test {

namespace {

// A rail as the strips see it: a sampled straight curve and its double line.
struct TestRail {
  TestRail(int type, int points, vecf2 from = {100, 100}, vecf2 to = {200, 100})
      : type(type), curve(SH_SPLINE_CUBIC, points, from, to) {
    curve.computePoly();
    drawing = new dr_offsetPoly(14, false, ut_color{255, 255, 255, 102}, &curve, 0.5f, DR_LWF_6, 2.4f, 0.75f,
                                dr_line_basic::dr_LINES_MATERIAL_ADD);
  }
  ~TestRail() { G_drC->deleteObject(drawing); }
  int type;
  sh_splinePoly curve;
  dr_offsetPoly* drawing;
  int slot = -1;
};

float noise(uint32_t phase) { return ut_fnTable::SC_get(ut_fnTable::NOISE, int((phase >> 16) & 16383)); }

}  // namespace

class RailStrips : public DrawFixture {
 protected:
  void SetUp() override {
    DrawFixture::SetUp();
    ut_fnTable::SC_ut_fnTable_init();
    strips = std::make_unique<dr_rails>();
  }
  void TearDown() override {
    rails.clear();
    strips.reset();
    DrawFixture::TearDown();
  }
  TestRail& add(int type, int points, vecf2 from = {100, 100}, vecf2 to = {200, 100}) {
    rails.push_back(std::make_unique<TestRail>(type, points, from, to));
    TestRail& r = *rails.back();
    strips->addRail(r.drawing, r.type, &r.slot);
    return r;
  }
  void remove(TestRail& r) {
    strips->removeRail(r.drawing);
    std::erase_if(rails, [&r](const auto& p) { return p.get() == &r; });
  }

  std::unique_ptr<dr_rails> strips;
  std::vector<std::unique_ptr<TestRail>> rails;
};

TEST_F(RailStrips, OnlySwitchRailsGetSlotsInRegistrationOrder) {
  TestRail& path = add(0, 20);
  TestRail& a = add(1, 5);
  TestRail& b = add(2, 10);
  EXPECT_EQ(G_dr_rails, strips.get());
  EXPECT_EQ(path.slot, -1);
  EXPECT_EQ(a.slot, 0);
  EXPECT_EQ(b.slot, 4 * 8);
  EXPECT_EQ(strips->getNumSwitchRails(), 2);
  EXPECT_EQ(strips->getTotalVertex(), (4 + 9) * 8);
  // The streams hold the drawings' own vertices.
  std::vector<vecf2> uv(72);
  std::vector<dr_vertexPos> pos(72);
  std::vector<ut_color> col(72);
  b.drawing->fillPaintArrays(uv.data(), nullptr, pos.data(), col.data());
  for (int i = 0; i < 72; ++i) {
    EXPECT_EQ(strips->basePositions[b.slot + i].x, pos[i].x);
    EXPECT_EQ(strips->basePositions[b.slot + i].y, pos[i].y);
    EXPECT_EQ(strips->uvs[b.slot + i], uv[i]);
  }
  // Removing a rail moves the next one up.
  remove(a);
  EXPECT_EQ(b.slot, 0);
  EXPECT_EQ(strips->getTotalVertex(), 72);
}

TEST_F(RailStrips, WobbleTapersToBothEnds) {
  TestRail& r = add(1, 10);
  strips->addTrurbulenceEffect();
  const dr_rails::entry& e = strips->entries[0];
  const float env[9] = {0, 0.5f, 1, 1.5f, 2, 1.5f, 1, 0.5f, 0};
  for (int side = 0; side < 2; ++side) {
    const vecf2 a{noise(e.phase[2 * side]), noise(e.phase[2 * side + 1])};
    for (int j = 0; j < 9; ++j) {
      SCOPED_TRACE(testing::Message() << "side " << side << " quad " << j);
      const int v = r.slot + side * 36 + 4 * j;
      const float nearEnv = j == 0 ? 0 : env[j - 1];
      for (int k = 0; k < 4; ++k) {
        const float f = k < 2 ? nearEnv : env[j];
        EXPECT_NEAR(strips->displacedPositions[v + k].x - strips->basePositions[v + k].x, a.x * f, 1e-4);
        EXPECT_NEAR(strips->displacedPositions[v + k].y - strips->basePositions[v + k].y, a.y * f, 1e-4);
        EXPECT_EQ(strips->displacedPositions[v + k].z, 0.f);
      }
    }
  }
}

TEST_F(RailStrips, BandDrawsOnlyWithSwitchRailsAndNotWhileLoading) {
  add(0, 20);
  const uint32_t calls = dc->statDrawCalls;
  strips->paint_switchRails();
  EXPECT_EQ(dc->statDrawCalls, calls);  // no switch rails

  TestRail& r = add(1, 6);
  const uint32_t phase = strips->entries[0].phase[0];
  dc->fadeState = dr_controller::FADE_LOADING;
  strips->paint_switchRails();
  EXPECT_EQ(dc->statDrawCalls, calls);
  dc->fadeState = dr_controller::FADE_NONE;
  strips->paint_switchRails();
  EXPECT_EQ(dc->statDrawCalls, calls + 1);  // one call for all strips
  EXPECT_EQ(strips->entries[0].phase[0], phase);  // no game clock: no time passed

  // A new colour reaches the streams at the next band, and the flag is cleared.
  r.drawing->setColor({10, 20, 30, 40});
  EXPECT_TRUE(r.drawing->streamsDirty);
  strips->paint_switchRails();
  EXPECT_FALSE(r.drawing->streamsDirty);
  for (int i = 0; i < strips->getTotalVertex(); ++i) EXPECT_EQ(strips->colours[i], (ut_color{10, 20, 30, 40}));
}

TEST_F(RailStrips, LimitsLeaveRailsOutInsteadOfOverflowing) {
  LogCapture log;
  // 12,000 vertices: 149 rails of 11 points (80 vertices each) leave room for 80 more.
  for (int i = 0; i < 149; ++i) add(1 + i % 2, 11);
  TestRail& big = add(1, 12);   // 88 vertices: too many
  TestRail& fits = add(2, 11);  // the 150th rail, fills the streams exactly
  TestRail& extra = add(1, 2);  // the 151st rail
  EXPECT_EQ(big.slot, -1);
  EXPECT_EQ(fits.slot, 149 * 80);
  EXPECT_EQ(extra.slot, -1);
  EXPECT_EQ(strips->getNumSwitchRails(), dr_rails::MAX_SWITCH_RAILS);
  EXPECT_EQ(strips->getTotalVertex(), dr_rails::MAX_VERTICES);
  EXPECT_TRUE(log.contains("rail strips: 2 switch rails left out"));
  strips->paint_switchRails();
}

TEST_F(RailStrips, RefillOfAResizedRailRebuildsEverything) {
  TestRail& a = add(1, 5);
  TestRail& b = add(2, 5);
  ASSERT_EQ(b.slot, 32);
  // The switch re-samples its rail with more points: a plain copy would run into b's vertices.
  a.curve.poly.setNumVertex(8);
  a.drawing->setNumVertex(8);
  strips->refillSwitchRailStreams(a.drawing);
  EXPECT_EQ(b.slot, 56);
  EXPECT_EQ(strips->getTotalVertex(), 56 + 32);
  // A rail the strips don't hold is ignored.
  TestRail path(0, 5);
  strips->refillSwitchRailStreams(path.drawing);
  EXPECT_EQ(strips->getTotalVertex(), 88);
}

TEST_F(RailStrips, ScreenSizeChangeRefillsTheStreams) {
  // Start on a large screen, where the rail is drawn at its own width.
  dc->screenW = 4080;
  dc->screenH = 2720;
  dc->setView();
  const float reference = 1.5f;
  TestRail& r = add(1, 5);
  r.drawing->setWidth(DR_LWF_6, 2.4f, reference);
  strips->refilStreams_switchRails();
  EXPECT_NEAR(strips->basePositions[r.slot].y, 100 - 0.5f - 2.4f, 1e-3);
  // Back to 1020 x 680: fewer pixels per unit than the reference, so the rail widens, and the
  // draw controller's size change copies it into the streams again.
  dc->prePrePaint();
  ASSERT_LT(dc->pixelsPerUnit, reference);
  const float widened = 2.4f * reference / dc->pixelsPerUnit;
  EXPECT_NEAR(strips->basePositions[r.slot].y, 100 - 0.5f - widened, 1e-3);
}

// The real game makes the drawer and paints its band.
class RailStripsInGame : public ControllerFixture {};

TEST_F(RailStripsInGame, GameControllerOwnsTheDrawer) {
  ASSERT_NE(G_dr_rails, nullptr);
  ASSERT_TRUE(G_drC->hooks.switchRails);
  ASSERT_TRUE(G_drC->hooks.refillSwitchRails);
  settle();
  {
    TestRail r(1, 10);
    G_dr_rails->addRail(r.drawing, r.type, &r.slot);
    const uint32_t phase = G_dr_rails->entries[0].phase[0];
    const uint32_t calls = G_drC->statDrawCalls;
    frame(16);
    EXPECT_GT(G_drC->statDrawCalls, calls);
    // Each painted frame moves the phases on by the frame's length.
    EXPECT_EQ(G_dr_rails->entries[0].phase[0], phase + uint32_t(G_gaC->frameMs) * dr_rails::PHASE_SPEED[0]);
    // Paused, the rails stand still, to the vertex: a paused frame draws what the one before drew.
    G_gaC->pause();
    frame(16);
    frame(16);
    ASSERT_EQ(G_gaC->pauseState, 1);
    const std::vector<dr_vertexPos> still(&G_dr_rails->displacedPositions[0],
                                          &G_dr_rails->displacedPositions[0] + G_dr_rails->getTotalVertex());
    for (int i = 0; i < 3; ++i) frame(16);
    for (size_t v = 0; v < still.size(); ++v) {
      EXPECT_EQ(G_dr_rails->displacedPositions[v].x, still[v].x) << "vertex " << v;
      EXPECT_EQ(G_dr_rails->displacedPositions[v].y, still[v].y) << "vertex " << v;
    }
    G_gaC->resume();
    G_dr_rails->removeRail(r.drawing);
  }
  EXPECT_EQ(G_dr_rails->getTotalVertex(), 0);
}

}  // namespace qvt::test
