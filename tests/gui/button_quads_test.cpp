// Nine-slice button quads and the look table: vertex grid, caps, zoom, filled quads, and which
// quads a list paints.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/gui_buttonList.h"
#include "render/dr_gxData.h"
#include "render/dr_material.h"

namespace qvt::test {

namespace {

struct Grid {
  std::vector<float> pos = std::vector<float>(48);
  std::vector<uint16_t> idx = std::vector<uint16_t>(36);
  std::vector<vecf2> uv = std::vector<vecf2>(16);
  std::vector<ut_color> col = std::vector<ut_color>(16);
  float x(int col) const { return pos[size_t(3 * col)]; }
  float y(int row) const { return pos[size_t(3 * 4 * row + 1)]; }
};

Grid fill(ut_guiButton& b, const gui_buttonList& list, uint16_t first = 0, bool colours = false) {
  Grid g;
  b.fillPaintArrays(list, g.pos.data(), g.idx.data(), first, g.uv.data(), colours ? g.col.data() : nullptr);
  return g;
}

class ButtonQuads : public ::testing::Test {
 protected:
  void SetUp() override { gui_buttonList::SC_fillSlotsUVs(); }
  gui_buttonList list{gui_Controller::GUI_LEVEL_TOP, nullptr};
};

}  // namespace

TEST_F(ButtonQuads, LookTableCuts) {
  struct Case {
    int look;
    float u0, u1, u3, v0, v3;
  };
  const Case cases[] = {
      {1, 0, 0.0625f, 0.125f, 0, 0.125f},                                  // cell (0, 0) of 8 x 8
      {12, 0.375f, 0.4375f, 0.5f, 0.125f, 0.25f},                          // cell (3, 1)
      {13, 768 / 1024.f, 810 / 1024.f, 852 / 1024.f, 598 / 1024.f, 682 / 1024.f},  // G pixel rectangle
      {24, 1 / 1024.f, 1 / 1024.f, 1 / 1024.f, 1 / 1024.f, 1 / 1024.f},    // one texel
      {48, 1 / 16.f, 1.5f / 16, 2 / 16.f, 6 / 16.f, 7 / 16.f},             // cell (1, 6) of 16 x 16
      {52, 1 / 2048.f, 43 / 2048.f, 85 / 2048.f, 513 / 2048.f, 597 / 2048.f},  // the 2048 atlas
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look);
    EXPECT_FLOAT_EQ(gui_buttonList::v_uv_z[c.look].x, c.u0);
    EXPECT_FLOAT_EQ(gui_buttonList::v_uv_n[c.look].x, c.u1);
    EXPECT_FLOAT_EQ(gui_buttonList::v_uv_m[c.look].x, c.u1);  // the inner cuts meet
    EXPECT_FLOAT_EQ(gui_buttonList::v_uv_o[c.look].x, c.u3);
    EXPECT_FLOAT_EQ(gui_buttonList::v_uv_z[c.look].y, c.v0);
    EXPECT_FLOAT_EQ(gui_buttonList::v_uv_o[c.look].y, c.v3);
  }
}

TEST_F(ButtonQuads, NineSliceGridCapsAndZoom) {
  struct Case {
    vecf2 half, zoom;
    float border;
    float xs[4], ys[4];
  };
  const Case cases[] = {
      {{60, 20}, {1, 1}, 10, {40, 50, 150, 160}, {30, 40, 60, 70}},
      {{8, 5}, {1, 1}, 30, {92, 100, 100, 108}, {45, 50, 50, 55}},        // caps meet in the middle
      {{60, 20}, {2, 2}, 10, {-20, -10, 210, 220}, {10, 20, 80, 90}},     // caps keep their size
      {{60, 20}, {0, 0}, 10, {100, 100, 100, 100}, {50, 50, 50, 50}},     // degenerate at the centre
  };
  for (const Case& c : cases) {
    ut_guiButton b({100, 50}, c.half, 3, c.border);
    b.zoom = c.zoom;
    const Grid g = fill(b, list);
    for (int i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(g.x(i), c.xs[i]) << "column " << i;
      EXPECT_FLOAT_EQ(g.y(i), c.ys[i]) << "row " << i;
    }
  }
  // Cells as quads of the 4 x 4 grid, numbered from the first vertex; colours when asked for.
  ut_guiButton b({0, 0}, {10, 10}, 3, 2);
  b.colour = {1, 2, 3, 4};
  const Grid g = fill(b, list, 32, true);
  EXPECT_EQ(std::vector<uint16_t>(g.idx.begin(), g.idx.begin() + 8), (std::vector<uint16_t>{32, 33, 37, 36, 33, 34, 38, 37}));
  EXPECT_EQ(g.idx[32], 32 + 10);
  EXPECT_EQ(g.idx[35], 32 + 14);
  EXPECT_EQ(g.col[15], ut_color(1, 2, 3, 4));
  EXPECT_EQ(g.uv[5], vecf2(gui_buttonList::v_uv_n[3].x, gui_buttonList::v_uv_n[3].y));
}

TEST_F(ButtonQuads, FilledQuadsCutTheirCaps) {
  // 120 wide from x = 40, caps of 10.
  ut_guiButton plain({100, 50}, {60, 20}, 3, 10);
  const Grid full = fill(plain, list);
  const float u0 = gui_buttonList::v_uv_z[3].x, u1 = gui_buttonList::v_uv_n[3].x;
  const float u2 = gui_buttonList::v_uv_m[3].x, u3 = gui_buttonList::v_uv_o[3].x;
  struct Case {
    float fill;
    float xs[4];
    float us1, us3;
  };
  const Case cases[] = {
      {0, {40, 40, 40, 40}, u0, u3},
      {5.f / 120, {40, 45, 45, 45}, u0 + (u1 - u0) * 0.5f, u3},  // half of the left cap shows
      {0.5f, {40, 50, 100, 100}, u1, u3},
      {115.f / 120, {40, 50, 150, 155}, u1, u2 + (u3 - u2) * 0.5f},
      {1, {40, 50, 150, 160}, u1, u3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    ut_guiButton_fill b({100, 50}, {60, 20}, 3, 10, c.fill);
    const Grid g = fill(b, list);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(g.x(i), c.xs[i], 1e-4f) << "column " << i;
    EXPECT_NEAR(g.uv[1].x, c.us1, 1e-6f);
    EXPECT_NEAR(g.uv[3].x, c.us3, 1e-6f);
  }
  ut_guiButton_fill one({100, 50}, {60, 20}, 3, 10, 1);
  EXPECT_EQ(fill(one, list).pos, full.pos);
  // Without caps nothing divides by zero.
  ut_guiButton_fill noCaps({100, 50}, {60, 20}, 3, 0, 0.3f);
  for (float v : fill(noCaps, list).pos) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(ButtonQuads, OnlyPaintedLooksTakeArenaSpace) {
  dr_gxData arena;
  dr_material material(&dr_material::SC_GLPROGRAM__TEXTURE);
  list.material = &material;
  list.addButton({0, 0}, {10, 10}, 0, 4);
  list.addButton({0, 0}, {10, 10}, 999, 4);  // not a look: not drawn
  EXPECT_EQ(list.countPainted(), 0);
  list.paint();
  EXPECT_EQ(arena.used(), 0u);
  ut_guiButton* b = list.addButton({0, 0}, {10, 10}, 5, 4);
  ut_guiButton_fill* f = list.addButton_fill({0, 0}, {10, 10}, 6, 4, 0.5f);
  EXPECT_EQ(list.countPainted(), 2);
  list.paint();
  // Positions, quad indices and texture coordinates of two buttons, then the triangle indices.
  EXPECT_EQ(arena.used(), size_t(2) * (16 * 12 + 36 * 2 + 16 * 8) + size_t(18) * 6 * 2);
  list.deleteButton(b);
  list.deleteButton(f);
  EXPECT_EQ(list.countPainted(), 0);
  list.deleteAll();
  EXPECT_TRUE(list.buttons.empty());
}

}  // namespace qvt::test
