// The chapters' backgrounds on the same rails: each looks its own, the rails stand out from the
// ground, and a screen-size change makes the background again at the new size. With
// QVT_BACK_SHOTS=<folder> the frames are also saved there as PNG files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "background_support.h"

namespace qvt::test {
namespace {

struct Colour {
  double r = 0, g = 0, b = 0;
};

// Mean colour of a square of the frame around screen pixel (x, y) (top-left origin).
Colour around(const std::vector<uint8_t>& px, int w, int x, int y, int half) {
  Colour c;
  int n = 0;
  for (int j = y - half; j <= y + half; ++j)
    for (int i = x - half; i <= x + half; ++i, ++n) {
      const size_t k = (size_t(j) * w + i) * 4;
      c.r += px[k];
      c.g += px[k + 1];
      c.b += px[k + 2];
    }
  return {c.r / n, c.g / n, c.b / n};
}

double level(const Colour& c) { return (c.r + c.g + c.b) / 3; }
double distance(const Colour& a, const Colour& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class Chapters : public BackgroundGame {
 protected:
  void SetUp() override {
    BackgroundGame::SetUp();
    options.width = 960;
    options.height = 540;
  }
  void shot(const std::string& name) {
    if (const char* dir = std::getenv("QVT_BACK_SHOTS")) game->saveShot(std::string(dir) + "/" + name + ".png");
  }
  // The middle of the test rail between the two-way switch and the crossing, and a point of
  // open ground, as screen pixels.
  vecf2 railMiddle() {
    dr_sg_rails rails = sc_dev_back::SC_testRails();
    return *rails.rails[1].spline.getTCoords(0.5f);
  }
  Colour onRail(const std::vector<uint8_t>& px) { return around(px, 960, gx(railMiddle().x), gy(railMiddle().y), 1); }
  Colour ground(const std::vector<uint8_t>& px) { return around(px, 960, gx(520), gy(470), 3); }
  int gx(float x) const { return int((x - G_drC->viewMinX) * G_drC->pixelsPerUnit); }
  int gy(float y) const { return int((y - G_drC->viewMinY) * G_drC->pixelsPerUnit); }
};

TEST_F(Chapters, EachChapterHasItsOwnLookAndRailsStandOut) {
  startAndShow();
  std::vector<Colour> grounds;
  for (int c : {1, 5, 8}) {
    showChapter(c);
    const std::vector<uint8_t> px = frame();
    shot("chapter_" + std::to_string(c));
    const Colour rail = onRail(px), open = ground(px);
    EXPECT_GT(level(rail), level(open) + 40) << "chapter " << c;
    EXPECT_LT(level(open), 110) << "chapter " << c << ": the ground should stay calm and dark";
    grounds.push_back(open);
  }
  EXPECT_GT(distance(grounds[0], grounds[1]), 20);
  EXPECT_GT(distance(grounds[1], grounds[2]), 20);
  EXPECT_GT(distance(grounds[0], grounds[2]), 20);
}

TEST_F(Chapters, ScreenSizeChangeMakesTheBackgroundAgainAtTheNewSize) {
  startAndShow();
  game->resize(800, 600);
  game->runFrames(60);
  ASSERT_NE(G_drC->getBackBmp(), nullptr);
  EXPECT_EQ(G_drC->getBackBmp()->getMode(), dr_backBmp::BACK_LEVEL_RESIZED);
  EXPECT_EQ(G_drC->getBackBmp()->getFileName(), "tmp_back/dev_back_1800600.png");
  EXPECT_GT(level(around(frame(), 800, gx(railMiddle().x), gy(railMiddle().y), 1)), 60);
  shot("resized_800x600");
}

}  // namespace
}  // namespace qvt::test
