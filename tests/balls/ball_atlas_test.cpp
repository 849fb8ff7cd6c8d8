// The ball atlas painted in a real headless run: a cell for every kind in list order, round
// glossy balls with a soft edge, every colour distinct with both skin sets.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "balls_fixture.h"
#include "platform/gl/texture2d.h"
#include "play/ball_materials.h"
#include "play/ball_specs.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_sprite.h"

namespace qvt::test {
namespace {

using b = ball_specs;

struct rgb {
  float r = 0, g = 0, b = 0;
};

class BallAtlas : public BallsFixture {
 protected:
  void SetUp() override {
    BallsFixture::SetUp();
    startProbe();
  }
  std::unique_ptr<ball_materials> make(const std::vector<int>& ids, bool firstSet = true) {
    ball_specs::SC_fillBallSpecs(firstSet);
    std::vector<ball_specs*> list;
    for (int id : ids) list.push_back(ball_specs::SC_getBall(id));
    auto m = std::make_unique<ball_materials>();
    m->makeTextureAndUvs(list);
    return m;
  }
  // Pixel (x, y) of cell c.
  static const uint8_t* at(const ball_materials& m, int c, int x, int y) {
    const int px = m.cell * (c % 20) + x, py = m.cell * (c / 20) + y;
    return &m.atlasPixels[(size_t(py) * size_t(m.atlasSize.x) + size_t(px)) * 4];
  }
  // Mean colour of the disc within half the radius of cell c's centre.
  static rgb mean(const ball_materials& m, int c) {
    rgb s;
    int n = 0;
    const float mid = float(m.cell) / 2, r = m.radius / 2;
    for (int y = 0; y < m.cell; ++y)
      for (int x = 0; x < m.cell; ++x) {
        if (std::hypot(x + 0.5f - mid, y + 0.5f - mid) > r) continue;
        const uint8_t* p = at(m, c, x, y);
        s.r += p[0], s.g += p[1], s.b += p[2];
        ++n;
      }
    return {s.r / n, s.g / n, s.b / n};
  }
  // Pixels of two cells whose colours differ clearly.
  static int differingPixels(const ball_materials& a, int ca, const ball_materials& b, int cb) {
    int n = 0;
    for (int y = 0; y < a.cell; ++y)
      for (int x = 0; x < a.cell; ++x) {
        const uint8_t *p = at(a, ca, x, y), *q = at(b, cb, x, y);
        if (p[3] == 0) continue;
        n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60;
      }
    return n;
  }
  static int firstCell(const ball_materials& m, int atlasIndex) {
    // The first frame's corner in cells.
    const vecf2 uv = m.getUVCoords(atlasIndex)->frame(0)[0];
    return int(std::lround(uv.y * 20)) * 20 + int(std::lround(uv.x * 20));
  }
};

TEST_F(BallAtlas, KindsTakeConsecutiveCellsInListOrderAndTwiceListedKindsTwoIndexes) {
  auto m = make({b::BALL_FIRE, b::BALL_RED, b::BALL_STONE, b::BALL_RED, b::BALL_GAS});
  const int expectedFirst[] = {0, 1, 26, 126, 151};
  const int frames[] = {1, 25, 100, 25, 5};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(m->getUVCoords(i), nullptr);
    EXPECT_EQ(m->getUVCoords(i)->frameCount, frames[i]);
    EXPECT_EQ(firstCell(*m, i), expectedFirst[i]);
  }
  EXPECT_EQ(m->getUVCoords(5), nullptr);
  // The red kind was painted twice; its record keeps the later index.
  EXPECT_EQ(ball_specs::SC_getBall(b::BALL_RED)->atlasIndex, 3);
  EXPECT_EQ(ball_specs::SC_getBall(b::BALL_FIRE)->atlasIndex, 0);
  // The stone's 100 frames run on over five rows: its 20th frame starts row 2.
  const vecf2 f19 = m->getUVCoords(2)->frame(19)[0];
  EXPECT_NEAR(f19.x, (45 % 20) / 20.0f, 1e-5f);
  EXPECT_NEAR(f19.y, (45 / 20) / 20.0f, 1e-5f);

  // Cells follow the screen's density: 52 units plus two pixels, 20 a row.
  EXPECT_EQ(m->cell, int(52 * G_drC->pixelsPerUnit) + 2);
  EXPECT_EQ(m->atlasSize, (veci2{20 * m->cell, 20 * m->cell}));
  ASSERT_NE(m->texture, nullptr);
  EXPECT_FALSE(m->texture->isFallback());
  EXPECT_EQ(m->texture->getPixelsWide(), m->atlasSize.x);
  EXPECT_EQ(m->spriteMaterial->texture, m->flyBallMaterial->texture);
  EXPECT_EQ(m->spriteMaterial->program, &dr_material::SC_GLPROGRAM__TEXTURE_COLOR);
  EXPECT_EQ(m->flyBallMaterial->program, &dr_material::SC_GLPROGRAM__TEXTURE);
}

TEST_F(BallAtlas, BallsAreOpaqueRoundAndShadedWithASoftEdge) {
  auto m = make({b::BALL_WHITE});
  const int mid = m->cell / 2;
  for (int c : {0, 12, 24}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(at(*m, c, mid, mid)[3], 255);
    EXPECT_EQ(at(*m, c, 0, 0)[3], 0);              // corner
    EXPECT_EQ(at(*m, c, 0, mid)[3], 0);            // outside the left edge
    EXPECT_EQ(at(*m, c, m->cell - 1, mid)[3], 0);  // and the right one
    // The last pixel inside the edge is partly transparent.
    int x = 0;
    while (at(*m, c, x, mid)[3] == 0) ++x;
    EXPECT_LT(at(*m, c, x, mid)[3], 255);
  }
  // Lit from the top left: the upper left of the ball is brighter than its lower right.
  const int q = int(m->radius * 0.45f);
  const uint8_t* hi = at(*m, 0, mid - q, mid - q);
  const uint8_t* lo = at(*m, 0, mid + q, mid + q);
  EXPECT_GT(hi[0] + hi[1] + hi[2], lo[0] + lo[1] + lo[2] + 60);
}

TEST_F(BallAtlas, FramesTurnTheSkinAndTheOneFrameFireBallStandsStill) {
  auto m = make({b::BALL_RAINBOW, b::BALL_FIRE});
  const int mid = m->cell / 2;
  int changed = 0;
  for (int x = 4; x < m->cell - 4; ++x)
    for (int ch = 0; ch < 3; ++ch) changed += std::abs(at(*m, 0, x, mid)[ch] - at(*m, 5, x, mid)[ch]) > 20;
  EXPECT_GT(changed, 10);
  EXPECT_EQ(m->getUVCoords(1)->frameCount, 1);
  EXPECT_EQ(firstCell(*m, 1), 25);
}

TEST_F(BallAtlas, EveryColourHasItsOwnLookInBothSkinSets) {
  const std::vector<int> colours = {b::BALL_RED,  b::BALL_ORANGE, b::BALL_YELLOW, b::BALL_GREEN, b::BALL_BLUE,
                                    b::BALL_LILAC, b::BALL_PINK,  b::BALL_WHITE,  b::BALL_BLACK};
  auto check = [&](const ball_materials& m, const char* set) {
    std::vector<rgb> means;
    for (int i = 0; i < 9; ++i) means.push_back(mean(m, firstCell(m, i)));
    const rgb& red = means[0], &orange = means[1], &yellow = means[2], &green = means[3], &blue = means[4];
    const rgb& lilac = means[5], &pink = means[6], &white = means[7], &black = means[8];
    SCOPED_TRACE(set);
    EXPECT_GT(red.r, red.g + 60);
    EXPECT_GT(orange.r, orange.b + 60);
    EXPECT_GT(orange.g, orange.b + 20);
    EXPECT_GT(yellow.r, yellow.b + 60);
    EXPECT_GT(yellow.g, yellow.b + 60);
    EXPECT_GT(green.g, green.r + 30);
    EXPECT_GT(blue.b, blue.r + 60);
    EXPECT_GT(lilac.b, lilac.g + 40);
    EXPECT_GT(pink.r, pink.g + 40);
    EXPECT_GT(white.r + white.g + white.b, 3 * 150);
    EXPECT_LT(black.r + black.g + black.b, 3 * 100);
    // Plain skins differ in their mean colour, patterned ones at least in their pixels.
    for (int i = 0; i < 9; ++i)
      for (int j = i + 1; j < 9; ++j) {
        const float d = std::fabs(means[i].r - means[j].r) + std::fabs(means[i].g - means[j].g) +
                        std::fabs(means[i].b - means[j].b);
        if (std::string(set) == "cb") {
          EXPECT_GT(d, 40) << i << " vs " << j;
        }
        EXPECT_GT(differingPixels(m, firstCell(m, i), m, firstCell(m, j)), 100) << i << " vs " << j;
      }
  };
  auto normal = make(colours, true);
  check(*normal, "cb");
  auto blind = make(colours, false);
  check(*blind, "t1");
  // The colour-blind skins carry patterns: their cells differ from the plain ones.
  for (int i = 0; i < 9; ++i)
    EXPECT_GT(differingPixels(*normal, firstCell(*normal, i), *blind, firstCell(*blind, i)), 20) << i;
}

TEST_F(BallAtlas, ListsPastTheAtlasLimitsAreCutWithALogLine) {
  LogCapture log;
  std::vector<int> many(17, b::BALL_RED);
  auto m = make(many);
  EXPECT_NE(m->getUVCoords(14), nullptr);
  EXPECT_EQ(m->getUVCoords(15), nullptr);
  EXPECT_TRUE(log.contains("more than 15 kinds"));

  LogCapture log2;
  auto full = make({b::BALL_STONE, b::BALL_STONE, b::BALL_STONE, b::BALL_STONE, b::BALL_RED, b::BALL_GAS});
  EXPECT_NE(full->getUVCoords(3), nullptr);  // 400 cells used
  EXPECT_EQ(full->getUVCoords(4), nullptr);
  EXPECT_TRUE(log2.contains("no room for kind 10"));

  // An unused kind has nothing to paint and takes no cells.
  auto gap = make({5, b::BALL_FIRE});
  EXPECT_EQ(gap->getUVCoords(0), nullptr);
  EXPECT_EQ(firstCell(*gap, 1), 0);
}

}  // namespace
}  // namespace qvt::test
