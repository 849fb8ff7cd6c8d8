// Real frames: a string and a button quad land on screen where the layout says, with the
// distance-field fill and its dark outline.
#include <gtest/gtest.h>

#include <vector>

#include "framework/goGui_button.h"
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

}  // namespace qvt::test
