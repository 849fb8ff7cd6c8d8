// Real frames: a string and a button quad land on screen where the layout says, with the
// distance-field fill and its dark outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/goGui_button.h"
#include "framework/gui_layoutProbe.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/texture2d.h"
#include "render/dr_material.h"
#include "framework/gui_stringList.h"
#include "gui_fixture.h"
#include "render/dr_sdfFont.h"

namespace qvt::test {

namespace {

struct Counts {
  int bright = 0, dark = 0, other = 0;
};

}  // namespace

class HeadlessGuiPixels : public HeadlessGui {
 protected:
  // Pixels of the game rectangle min..max, sorted into near white, near black and the rest.
  Counts count(const vecf2& min, const vecf2& max) {
    int w = 0, h = 0;
    const std::vector<uint8_t> px = game->readPixels(w, h);
    const vecf2 a = screen(min), b = screen(max);
    Counts c;
    for (int y = int(a.y); y < int(b.y); ++y)
      for (int x = int(a.x); x < int(b.x); ++x) {
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        const uint8_t* p = &px[(size_t(y) * w + x) * 4];
        if (p[0] > 220 && p[1] > 220 && p[2] > 220) ++c.bright;
        else if (p[0] < 40 && p[1] < 40 && p[2] < 40) ++c.dark;
        else ++c.other;
      }
    return c;
  }
};

TEST_F(HeadlessGuiPixels, StringIsDrawnInsideItsBoxWithAnOutline) {
  G_drC->setColClear({90, 120, 160, 255});
  gui_stringList* list = goGui_button::SC_guiStringList_normal;
  ut_guiString* s = list->addString("HELLO", {300, 200}, {2, 2}, gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_LEFT);
  frames(3);
  const float h = list->lineHeight() * s->scale.y;
  const vecf2 boxMin{300, 200}, boxMax{300 + s->paintWidth, 200 + h};
  const Counts inside = count(boxMin, boxMax);
  EXPECT_GT(inside.bright, 1500);  // the white fill
  EXPECT_GT(inside.dark, 300);     // the black outline around it
  // Nothing of it outside its box.
  const Counts right = count({boxMax.x + 10, boxMin.y}, {boxMax.x + 200, boxMax.y});
  const Counts below = count({boxMin.x, boxMax.y + 10}, {boxMax.x, boxMax.y + 150});
  EXPECT_EQ(right.bright + right.dark, 0);
  EXPECT_EQ(below.bright + below.dark, 0);

  // Hidden, it is gone.
  s->state = gui_stringList::STATE_HIDDEN;
  frames(1);
  EXPECT_EQ(count(boxMin, boxMax).bright, 0);
  list->deleteString(s);
}

TEST_F(HeadlessGuiPixels, ButtonQuadCoversItsRectangle) {
  G_drC->setColClear({0, 0, 0, 255});
  ut_guiButton* q = goGui_button::SC_guiButtonList->addButton({500, 400}, {120, 40}, 3, 24);  // gold
  frames(2);
  const std::vector<uint8_t> centre = pixel(int(screen({500, 400}).x), int(screen({500, 400}).y));
  ASSERT_EQ(centre.size(), 4u);
  EXPECT_GT(centre[0], 150);
  EXPECT_GT(centre[0], centre[2] + 60);  // gold: red well above blue
  // The stretched middle reaches near the ends; beyond them is the background.
  EXPECT_GT(pixel(int(screen({500 - 100, 400}).x), int(screen({500, 400}).y))[0], 150);
  EXPECT_EQ(pixel(int(screen({500 + 130, 400}).x), int(screen({500, 400}).y))[0], 0);
  goGui_button::SC_guiButtonList->deleteButton(q);
}

TEST_F(HeadlessGuiPixels, FontPagesAndTextMaterialsCarryTheirUniforms) {
  for (const CSDFFont* f : {dr_sdfFont::SC_font_guiBold, dr_sdfFont::SC_font_guiNormal, dr_sdfFont::SC_font_score}) {
    const eng::Texture2D* page = f->pageTexture(0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isFallback());
    EXPECT_EQ(page->getPixelsWide(), f->texWidth);
  }
  ASSERT_GE(dr_sdfFont::SC_glUniformLocation_color, 0);
  ASSERT_GE(dr_sdfFont::SC_glUniformLocation_borderColor, 0);
  auto uniform = [](dr_material* m, int location) {
    float v[4] = {-1, -1, -1, -1};
    EXPECT_TRUE(m->program->programState->getUniform(location, v));
    return std::vector<float>(v, v + 4);
  };
  // The draw controller's text material and a string list's own one, each with its colours.
  EXPECT_EQ(uniform(dr_controller::SC_mat_sdfFont, dr_sdfFont::SC_glUniformLocation_color),
            (std::vector<float>{187 / 255.f, 1, 1, 1}));
  dr_material* bold = goGui_button::SC_guiStringList_bold->material;
  EXPECT_EQ(uniform(bold, dr_sdfFont::SC_glUniformLocation_color), (std::vector<float>{1, 1, 1, 221 / 255.f}));
  EXPECT_EQ(uniform(bold, dr_sdfFont::SC_glUniformLocation_borderColor), (std::vector<float>{0, 0, 0, 221 / 255.f}));
  // Recolouring one list's material leaves the others as they were.
  dr_sdfFont::SC_setMaterialColor(bold, {255, 0, 0, 255}, {0, 0, 255, 255});
  EXPECT_EQ(uniform(bold, dr_sdfFont::SC_glUniformLocation_color), (std::vector<float>{1, 0, 0, 1}));
  EXPECT_EQ(uniform(goGui_button::SC_guiStringList_normal->material, dr_sdfFont::SC_glUniformLocation_color),
            (std::vector<float>{1, 1, 1, 1}));
  EXPECT_EQ(uniform(dr_controller::SC_mat_sdfFont, dr_sdfFont::SC_glUniformLocation_borderColor),
            (std::vector<float>{0, 0, 0, 1}));
}

// The layout probe's rectangle of a text is where its ink lands on screen, and a button's quad
// and caption share one owner.
TEST_F(HeadlessGuiPixels, LayoutProbeRectanglesMatchTheDrawnPixels) {
  G_drC->setColClear({90, 120, 160, 255});
  gui_stringList* list = goGui_button::SC_guiStringList_normal;
  list->addString("HELLO", {300, 200}, {2, 2}, gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_LEFT);
  auto* b = new goGui_button(7, {600, 500}, {120, 40}, 40, "Go", {1, 1}, goGui_button::SC_guiButtonList,
                             goGui_button::SC_guiStringList_bold);
  b->showNoSpring();
  frames(3);
  const gui_layoutSnapshot s = gui_takeLayoutSnapshot();
  const gui_layoutItem* hello = nullptr;
  const gui_layoutItem* caption = nullptr;
  for (const gui_layoutItem& i : s.items) {
    if (i.text == "HELLO") hello = &i;
    if (i.text == "Go") caption = &i;
  }
  ASSERT_NE(hello, nullptr);
  ASSERT_NE(caption, nullptr);
  const gui_layoutItem* quad = nullptr;
  for (const gui_layoutItem& i : s.items)
    if (i.panel && i.owner == caption->owner) quad = &i;
  ASSERT_NE(quad, nullptr);
  EXPECT_TRUE(caption->ownerIsButton);
  EXPECT_NEAR(quad->rect.x0, 480, 0.01f);
  EXPECT_NEAR(quad->rect.y1, 540, 0.01f);
  EXPECT_GT(caption->level, quad->level);  // drawn over its quad

  // The bright fill of "HELLO", searched well around the rectangle, stays within it (the dark
  // outline may pass it by a unit or two) and reaches near each of its sides.
  int w = 0, h = 0;
  const std::vector<uint8_t> px = game->readPixels(w, h);
  const vecf2 a = screen({hello->rect.x0 - 40, hello->rect.y0 - 40}), z = screen({hello->rect.x1 + 40, hello->rect.y1 + 40});
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int y = std::max(0, int(a.y)); y < std::min(h, int(z.y)); ++y)
    for (int x = std::max(0, int(a.x)); x < std::min(w, int(z.x)); ++x) {
      const uint8_t* p = &px[(size_t(y) * w + x) * 4];
      if (p[0] < 220 || p[1] < 220 || p[2] < 220) continue;
      const vecf2 g = G_drC->getScreenCoordinatesToGameArea(x, y);
      x0 = std::min(x0, g.x), y0 = std::min(y0, g.y), x1 = std::max(x1, g.x), y1 = std::max(y1, g.y);
    }
  const float unit = 1 / G_drC->pixelsPerUnit;
  EXPECT_GE(x0, hello->rect.x0 - unit);
  EXPECT_GE(y0, hello->rect.y0 - unit);
  EXPECT_LE(x1, hello->rect.x1 + unit);
  EXPECT_LE(y1, hello->rect.y1 + unit);
  EXPECT_LT(x0 - hello->rect.x0, 6);
  EXPECT_LT(hello->rect.x1 - x1, 6);
  EXPECT_LT(y0 - hello->rect.y0, 6);
  EXPECT_LT(hello->rect.y1 - y1, 6);
}

}  // namespace qvt::test
