// Fitting the game area and its menu strip into screens of several shapes, and the conversions
// between screen pixels and game units.
#include "render/render_fixture.h"

namespace qvt::test {

TEST_F(DrawFixture, FitsTheViewAndConvertsBothWays) {
  struct Case {
    int w, h;
    float zoom;
    float viewW, viewH, ppu, ox, oy, menuStart;
  } cases[] = {
      {2048, 1536, 1.f, 1122.f, 841.5f, 1.82531f, 0.f, 80.75f, 1020.f},
      {1920, 1080, 1.f, 1208.889f, 680.f, 1.58824f, 43.444f, 0.f, 1063.444f},
      {1020, 680, 1.f, 1122.f, 748.f, 0.909091f, 0.f, 34.f, 1020.f},
      {1280, 1024, 1.f, 1122.f, 897.6f, 1.140820f, 0.f, 108.8f, 1020.f},
      // Zoomed out: the configured area stays centred in the 1530 x 1020 one.
      {1920, 1080, 1.5f, 1813.333f, 1020.f, 1.058824f, 320.167f, 170.f, 1595.167f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " zoom " << c.zoom);
    dc->screenW = c.w;
    dc->screenH = c.h;
    for (int twice = 0; twice < 2; ++twice) dc->setViewZoomOut(c.zoom);
    EXPECT_NEAR(dc->viewW, c.viewW, 1e-2);
    EXPECT_NEAR(dc->viewH, c.viewH, 1e-2);
    EXPECT_NEAR(dc->pixelsPerUnit, c.ppu, 1e-4);
    EXPECT_NEAR(dc->ox, c.ox, 1e-2);
    EXPECT_NEAR(dc->oy, c.oy, 1e-2);
    EXPECT_NEAR(dc->menuStart, c.menuStart, 1e-2);

    // The screen's corners are the view rectangle's; the fade quad covers it.
    const vecf2 tl = dc->getScreenCoordinatesToGameArea(0, 0);
    EXPECT_NEAR(tl.x, dc->viewMinX, 1e-3);
    EXPECT_NEAR(tl.y, dc->viewMinY, 1e-3);
    const vecf2 br = dc->getScreenCoordinatesToGameArea(c.w, c.h);
    EXPECT_NEAR(br.x, dc->viewMaxX, 1e-2);
    EXPECT_NEAR(br.y, dc->viewMaxY, 1e-2);
    EXPECT_EQ(dc->fadeQuadPos[2].x, dc->viewMaxX);
    EXPECT_EQ(dc->fadeQuadPos[1].y, dc->viewMaxY);

    // Game to screen and back.
    for (vecf2 p : {vecf2{0, 0}, vecf2{1020, 680}, vecf2{333.5f, 12.25f}}) {
      const vecf2 s = dc->getGameAreaCoordinatesToScreen(p);
      const vecf2 back = dc->getScreenCoordinatesToGameArea(int(std::lround(s.x)), int(std::lround(s.y)));
      EXPECT_NEAR(back.x, p.x, 1.f / dc->pixelsPerUnit);
      EXPECT_NEAR(back.y, p.y, 1.f / dc->pixelsPerUnit);
    }
    const vecf2 corner = dc->getPosFromCorner({10, 20}, dr_controller::CORNER_MAXX_MAXY);
    EXPECT_FLOAT_EQ(corner.x, dc->viewMaxX - 10);
    EXPECT_FLOAT_EQ(corner.y, dc->viewMaxY - 20);
  }
}

}  // namespace qvt::test
