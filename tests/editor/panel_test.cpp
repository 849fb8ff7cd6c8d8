// The editor's panel at the screen shapes the game runs on: the widgets stand where the panel's
// layout puts them (the view's column by pixels per unit when it fits left of the game area),
// none covers another or leaves the view, and every caption fits its box.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editor/sc_edit.h"
#include "editor/uiMa_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "framework/sc_controller.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

struct Shape {
  int w, h;
  bool columnLeft;  // the view's column fits left of the game area
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.w << "x" << s.h; }

class EditorPanel : public HeadlessFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    options.scene = "edit";
    options.width = GetParam().w;
    options.height = GetParam().h;
    start();
    settle();
    game->runFrames(2);
  }
  static goGui_button* button(const std::string& caption) {
    for (goGui_button* b : G_ma_uiC->getButtons())
      if (b->caption && b->caption->text == caption) return b;
    return nullptr;
  }
  static vecf2 corner(goGui_button* b) { return b->holder.getPos() + b->minOffset; }
};

TEST_P(EditorPanel, WidgetsStandWhereThePanelPutsThemAndNoneCoversAnother) {
  sc_edit* edit = dynamic_cast<sc_edit*>(G_scC->currentScene);
  ASSERT_NE(edit, nullptr);
  const float x0 = G_drC->viewMinX, y0 = G_drC->viewMinY, x1 = G_drC->viewMaxX, y1 = G_drC->viewMaxY;
  // Game-area widgets at their place moved by (20, 20).
  EXPECT_FLOAT_EQ(corner(edit->fileNameField->box).x, 20);
  EXPECT_FLOAT_EQ(corner(edit->fileNameField->box).y, 294);
  // The view's column: from the top-left corner by pixels per unit, or mirrored to the right edge.
  for (const auto& [caption, y] : {std::pair<const char*, float>{"GO!", 10}, {"Next", 70}, {"Prev", 110}}) {
    SCOPED_TRACE(caption);
    goGui_button* b = button(caption);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(corner(b).y, y0 + y + 20);
    EXPECT_FLOAT_EQ(corner(b).x, GetParam().columnLeft ? x0 + 30 : x1 - 30 - b->getWidth());
  }

  const std::vector<goGui_button*>& all = G_ma_uiC->getButtons();
  for (size_t i = 0; i < all.size(); ++i) {
    goGui_button* a = all[i];
    const vecf2 a0 = corner(a), a1 = a->holder.getPos() + a->maxOffset;
    const std::string name = a->caption ? a->caption->text : "#" + std::to_string(i);
    SCOPED_TRACE(name);
    EXPECT_GE(a0.x, x0);
    EXPECT_GE(a0.y, y0);
    EXPECT_LE(a1.x, x1);
    EXPECT_LE(a1.y, y1);
    if (a->caption) {
      EXPECT_LE(a->caption->paintWidth, a->getWidth());
    }
    for (size_t j = i + 1; j < all.size(); ++j) {
      goGui_button* b = all[j];
      const vecf2 b0 = corner(b), b1 = b->holder.getPos() + b->maxOffset;
      const bool overlap = a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
      EXPECT_FALSE(overlap) << "covers " << (b->caption ? b->caption->text : "#" + std::to_string(j));
    }
    // The message and state labels stand clear of every widget.
    for (const ut_guiString* l : {sc_edit::SC_labelEditMsg, edit->stateLabel}) {
      const bool over = l->pos.x < a1.x && a0.x < l->pos.x + l->paintWidth && l->pos.y < a1.y && a0.y < l->pos.y + 14;
      EXPECT_FALSE(over) << l->text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EditorPanel,
                         ::testing::Values(Shape{600, 400, false}, Shape{1020, 680, false}, Shape{1280, 800, false},
                                           Shape{1920, 1080, false}, Shape{2400, 1080, true}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace qvt::test
