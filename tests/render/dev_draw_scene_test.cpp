// The drawing test scene on a real view: with its fade cycle stopped it settles at full brightness,
// its outlined texts carry a dark rim that the plain ones lack, and leaving it takes its text lists
// along.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/sc_controller.h"
#include "platform/engine/node.h"
#include "render/dr_controller.h"
#include "render/dr_sdfFont.h"
#include "support/game_fixture.h"

namespace qvt::test {

class HeadlessDevDraw : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    options.scene = "dev_draw";
    options.width = 1020;
    options.height = 680;
  }
  void press(int code) {
    game->key(code, true);
    game->runFrame();
    game->key(code, false);
    game->runFrame();
  }
  // Darkest and brightest grey level (channel mean) over a box of the game area.
  std::pair<int, int> range(float x0, float y0, float x1, float y1) {
    int w = 0, h = 0;
    const std::vector<uint8_t> frame = game->readPixels(w, h);
    int lo = 255, hi = 0;
    for (float y = y0; y <= y1; y += 1)
      for (float x = x0; x <= x1; x += 1) {
        const vecf2 s = G_drC->getGameAreaCoordinatesToScreen({x, y});
        const uint8_t* p = &frame[(size_t(s.y) * size_t(w) + size_t(s.x)) * 4];
        const int grey = (p[0] + p[1] + p[2]) / 3;
        lo = std::min(lo, grey);
        hi = std::max(hi, grey);
      }
    return {lo, hi};
  }
  static int debugFontLists() {
    int n = 0;
    for (gui_element_base* e : G_guiC->elements) {
      auto* list = dynamic_cast<gui_stringList*>(e);
      n += list && list->font == dr_sdfFont::SC_font_monofonto;
    }
    return n;
  }
};

TEST_F(HeadlessDevDraw, OutlinedTextsHaveADarkRimAndTheListsGoWithTheScene) {
  start();
  settle();
  ASSERT_EQ(G_scC->currentName, "dev_draw");
  press(eng::keyForLetter('f'));  // stop the fade cycle
  for (int i = 0; i < 300 && G_drC->getFadeState() != dr_controller::FADE_NONE; ++i) game->runFrame();
  game->runFrames(3);
  ASSERT_EQ(G_drC->getFadeState(), dr_controller::FADE_NONE);
  EXPECT_EQ(debugFontLists(), 2);

  // The large monofonto line, plain on the left and outlined on the right, over the text panel.
  const auto plain = range(135, 112, 380, 140);
  const auto outlined = range(420, 112, 665, 140);
  EXPECT_GT(plain.second, 200);
  EXPECT_GT(outlined.second, 200);
  EXPECT_GT(plain.first, 70);  // no darker than a blend of the fill with the panel
  EXPECT_LT(outlined.first, 50);

  press(eng::KEY_SPACE);
  settle();
  EXPECT_EQ(G_scC->currentName, "dev_levels");  // back to the level picker
  EXPECT_EQ(debugFontLists(), 0);
}

}  // namespace qvt::test
