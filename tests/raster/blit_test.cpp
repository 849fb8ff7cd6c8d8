// Fetches and blits of RGBA bitmaps and channel stamps on tiny pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "raster_support.h"
#include "render/dr_rawMixerBmp.h"
#include "render/dr_rawMixerBmpChannel.h"
#include "render/dr_rawMixerBmp_bump.h"
#include "support/temp_dir.h"

namespace qvt {
namespace {

// Draws tiny pictures into a cleared 20 x 20 RGBA surface and compares single pixels with values
// worked out by hand. The picture tests write their source as a PNG into the temporary directory
// and load it with init; the stamp test builds its maps in memory. A target has to be bound with
// setupPaintTo_glSurf before a paint call. The placement is centre x, centre y, zoom and angle, so
// without a turn a 4-wide picture is sampled at (x - centre) / zoom + 1.5. The surface starts at
// zero, so alpha 0 marks a pixel that no blit reached.
class RasterBlit : public ::testing::Test {
 protected:
  // A 4 x 4 opaque bitmap whose red grows with x and green with y: 10, 70, 130, 190.
  std::string gradient() {
    std::vector<uint8_t> px(4 * 4 * 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        uint8_t* p = &px[size_t(y * 4 + x) * 4];
        // Steps of 60 let one pixel tell where it was sampled: red gives the column and green the
        // row, so 130 in green means row 2.
        p[0] = uint8_t(10 + 60 * x);
        p[1] = uint8_t(10 + 60 * y);
        p[2] = 0;
        p[3] = 255;
      }
    }
    return test::writePicture(dir.path(), "gradient.png", 4, 4, px);
  }
  // No range check: x and y must lie in 0 to 19.
  const uint8_t* at(int x, int y) const { return &surface[size_t(y * SIZE + x) * 4]; }

  static constexpr int SIZE = 20;
  test::TempDir dir;
  // The vector is spelled out because braces alone would be read as a list of two byte values, not
  // as a size and a fill.
  std::vector<uint8_t> surface = std::vector<uint8_t>(SIZE * SIZE * 4, 0);
};

TEST_F(RasterBlit, UnzoomedBlitCoversItsBoxAndBlendsHalfWay) {
  dr_rawMixerBmp bmp;
  bmp.init(gradient().c_str());
  // Stops here if the picture was not loaded, since the pixel checks below would then say nothing
  // about blending.
  ASSERT_EQ(bmp.width, 4);
  bmp.setupPaintTo_glSurf(surface.data(), {SIZE, SIZE}, {0, 0});
  bmp.paintTo_glSurf_xyBorderRepeatLast({10, 10, 1, 0});
  // Column and row 8 map to -0.5 and are skipped; 12 is outside the box.
  for (int i = 0; i < SIZE; ++i) {
    EXPECT_EQ(at(8, i)[3], 0);
    EXPECT_EQ(at(i, 8)[3], 0);
    EXPECT_EQ(at(12, i)[3], 0);
  }
  // (11, 11) samples 2.5, 2.5: (127*190 + 128*130) / 255 in both directions.
  EXPECT_EQ(at(11, 11)[0], 159);
  EXPECT_EQ(at(11, 11)[1], 159);
  EXPECT_EQ(at(11, 11)[3], 255);
  // (9, 9) samples 0.5, 0.5: (127*70 + 128*10) / 255.
  EXPECT_EQ(at(9, 9)[0], 39);
}

TEST_F(RasterBlit, ZoomedBlitGrowsTheBox) {
  dr_rawMixerBmp bmp;
  bmp.init(gradient().c_str());
  bmp.setupPaintTo_glSurf(surface.data(), {SIZE, SIZE}, {0, 0});
  bmp.paintTo_glSurf_xyBorderRepeatLast({10, 10, 2, 0});
  // With zoom 2 the box is 8 pixels wide, 6 to 13, and x samples (x - 10) / 2 + 1.5.
  EXPECT_EQ(at(6, 10)[3], 0);    // maps to -0.5
  EXPECT_EQ(at(7, 7)[0], 10);    // maps to texel 0 exactly
  EXPECT_EQ(at(13, 13)[0], 190);  // maps to texel 3, the last column repeats
  EXPECT_EQ(at(13, 13)[1], 190);
  // Column 14 would sample 3.5, which a fetch still answers with the last column, so it is the
  // edge of the box that keeps this pixel clear.
  EXPECT_EQ(at(14, 10)[3], 0);
}

TEST_F(RasterBlit, TurnedBlitSwapsTheAxes) {
  dr_rawMixerBmp bmp;
  bmp.init(gradient().c_str());
  bmp.setupPaintTo_glSurf(surface.data(), {SIZE, SIZE}, {0, 0});
  // The centre at 10.5 makes the samples fall on whole texels, so no blending hides a swapped
  // axis. Target (11, 9) is 0.5 right of and 1.5 above the centre; the quarter turn makes that 1.5
  // right and 0.5 down in the picture, which is texel (3, 2).
  bmp.paintTo_glSurf_xyBorderRepeatLast({10.5f, 10.5f, 1, float(M_PI / 2)});
  // Turned a quarter, target (11, 9) shows texel (3, 2) and (10, 11) texel (1, 1).
  EXPECT_NEAR(at(11, 9)[0], 190, 1);
  // Green 130 is row 2. The tolerance of 1 covers the rounding of the sine and cosine, which can
  // move a sample slightly off its texel.
  EXPECT_NEAR(at(11, 9)[1], 130, 1);
  EXPECT_NEAR(at(10, 11)[0], 70, 1);
  EXPECT_NEAR(at(10, 11)[1], 70, 1);
}

TEST_F(RasterBlit, CurrentRectangleLimitsWhatIsDrawn) {
  // Quadrants of a 64 x 64 picture in four colours; only the top-right one may appear.
  std::vector<uint8_t> px(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = &px[size_t(y * 64 + x) * 4];
      // Red marks the right half and green the lower half, so the top-right quadrant is the one
      // with red 200 and green 0.
      p[0] = x >= 32 ? 200 : 0;
      p[1] = y >= 32 ? 200 : 0;
      p[3] = 255;
    }
  }
  dr_rawMixerBmp bmp;
  bmp.init(test::writePicture(dir.path(), "quads.png", 64, 64, px).c_str());
  bmp.setupCurrUv({0.5f, 0}, {1, 0.5f});
  // The rectangle is given in fractions of the picture and kept in texels: 0.5 of 64 is 32.
  EXPECT_EQ(bmp.curr_x0, 32);
  EXPECT_EQ(bmp.curr_y1, 32);
  std::vector<uint8_t> big(80 * 80 * 4, 0);
  bmp.setupPaintTo_glSurf(big.data(), {80, 80}, {0, 0});
  bmp.paintTo_glSurf_xyBorderRepeatLast_uv({40, 40, 1, 0}, {0.5f, 0}, {1, 0.5f});
  int painted = 0;
  for (int i = 0; i < 80 * 80; ++i) {
    if (big[size_t(i) * 4 + 3] == 0) continue;
    ++painted;
    // Exact values also prove that no neighbour is blended in at the rectangle's border: one texel
    // from the left half would pull red below 200, one from the lower half would lift green above
    // 0.
    EXPECT_EQ(big[size_t(i) * 4], 200);
    EXPECT_EQ(big[size_t(i) * 4 + 1], 0);
  }
  EXPECT_EQ(painted, 31 * 31);  // the first column and row of the box map below 0
}

TEST_F(RasterBlit, FetchEdges) {
  dr_rawMixerBmp bmp;
  bmp.init(gradient().c_str());
  // Starts with values that differ from the expected ones, so a fetch that writes nothing is
  // noticed.
  uint8_t out[4] = {1, 2, 3, 4};
  bmp.get_rgba_AAtexel_xyBorderRepeatLast(out, 3.5f, 0);
  EXPECT_EQ(out[0], 190);  // the last column repeats, unblended
  // Alpha is set to a value other than 0 so that the next check shows the fetch clearing it.
  out[3] = 9;
  bmp.get_rgba_AAtexel_xyBorderRepeatLast(out, -1.5f, 0);
  EXPECT_EQ(out[3], 0);
  EXPECT_EQ(out[0], 190);  // colour left as it was
  // Row 1 is a whole row, so only the columns blend: (1270 + 24320) / 255 gives 100.
  bmp.get_rgba_AAtexel_xBorderTile_yBorderFadeOut(out, 3.5f, 1);
  EXPECT_EQ(out[0], (127 * 10 + 128 * 190) / 255);  // the last column blends with column 0
}

TEST_F(RasterBlit, LitBlitTakesTheLightOfAFlatNormalAndClearsTheShadow) {
  std::vector<uint8_t> grey(4 * 4 * 4), flat(4 * 4 * 4), light(128 * 128 * 4, 0);
  for (size_t i = 0; i < 16; ++i) {
    grey[i * 4] = grey[i * 4 + 1] = grey[i * 4 + 2] = 100;
    grey[i * 4 + 3] = 255;
    // Red and green of 128 stand for a normal without tilt in x or y, which has to look up the
    // middle of the light picture.
    flat[i * 4] = flat[i * 4 + 1] = 128;
    flat[i * 4 + 3] = 255;
  }
  // Only texel (64, 64) is lit and the rest is fully clear, so a lookup that misses it would leave
  // the grey 100 in place.
  uint8_t* centre = &light[size_t(64 * 128 + 64) * 4];
  centre[0] = 255;
  centre[3] = 255;
  dr_rawMixerBmp_bump bmp;
  bmp.init(test::writePicture(dir.path(), "grey.png", 4, 4, grey).c_str());
  bmp.initBump(dr_ut_mixer::NORMAL, 255, test::writePicture(dir.path(), "flat.png", 4, 4, flat).c_str(),
               test::writePicture(dir.path(), "light.png", 128, 128, light).c_str());
  std::vector<uint8_t> shadow(SIZE * SIZE, 200);
  bmp.setupPaintTo_glSurf(surface.data(), {SIZE, SIZE}, {0, 0});
  bmp.setupPaintTo_shadowClear(shadow.data());
  // The turn of 0.3 must not matter, because a normal without tilt has no direction to rotate.
  bmp.paintTo_glSurf_xyBorderRepeatLast_uv_bump({10, 10, 1, 0.3f}, {0, 0}, {1, 1});
  EXPECT_EQ(at(10, 10)[0], 255);
  EXPECT_EQ(at(10, 10)[1], 0);
  // The shadow is cleared where the picture is drawn, while (2, 2) lies outside the box and keeps
  // its 200.
  EXPECT_EQ(shadow[10 * SIZE + 10], 0);
  EXPECT_EQ(shadow[2 * SIZE + 2], 200);
}

TEST_F(RasterBlit, StampsKeepTheHighestCoverage) {
  auto map = [](uint8_t v) {
    // All four channels hold v, so the coverage is v whichever channel init picks.
    std::vector<uint8_t> rgba(4 * 4 * 4, v);
    dr_rawMixerBmpChannel c;
    c.init(rgba.data(), 4, 4, 0, 0);
    return c;
  };
  dr_rawMixerBmpChannel weak = map(100), strong = map(200);
  const ut_color colour{10, 20, 30, 255};
  weak.setupPaintTo_glSurf(surface.data(), {SIZE, SIZE}, colour, {0, 0});
  // The mask records the coverage already stamped on each pixel; the repeated stamp below relies
  // on it to add nothing.
  weak.enableSurfMask();
  weak.paintTo_glSurf_xyBorderRepeatLast_uv_maskShadow({10, 10, 1, 0}, {0, 0}, {1, 1});
  EXPECT_EQ(at(10, 10)[3], 100);
  EXPECT_EQ(at(10, 10)[0], 10);
  // The same stamp again adds nothing.
  weak.paintTo_glSurf_xyBorderRepeatLast_uv_maskShadow({10, 10, 1, 0}, {0, 0}, {1, 1});
  EXPECT_EQ(at(10, 10)[3], 100);
  // A stronger one adds only the difference: alpha 100*100*255/65025 + 100 = 139 over 100.
  strong.setupPaintTo_glSurf(surface.data(), {SIZE, SIZE}, colour, {0, 0});
  // The strong stamp has to start from the coverage the weak one recorded; that is what reduces
  // its 200 to a difference of 100.
  strong.mask = weak.mask;
  strong.paintTo_glSurf_xyBorderRepeatLast_uv_maskShadow({10, 10, 1, 0}, {0, 0}, {1, 1});
  // This comes to 184: alpha 139 laid over the 100 already there. The mask itself moves up to the
  // full 200.
  EXPECT_EQ(at(10, 10)[3], ((100 - 255) * (255 - 139) + 65025) / 255);
  EXPECT_EQ(strong.mask[10 * SIZE + 10], 200);
}

TEST_F(RasterBlit, MissingOrShortPicturesGiveTransparentPixels) {
  // Must exist before the first init, because the missing file is reported while loading.
  test::LogCatcher logs;
  dr_rawMixerBmp none;
  none.init((dir.path() + "nothing.png").c_str());
  EXPECT_EQ(none.width, 0);
  none.setupPaintTo_glSurf(surface.data(), {SIZE, SIZE}, {0, 0});
  none.paintTo_glSurf_xyBorderRepeatLast({10, 10, 1, 0});
  dr_rawMixerBmp sized;
  // The file has 4 x 4 texels but the buffer is asked to be 8 x 8, so the last pixel has no source
  // and must stay transparent.
  sized.init(gradient().c_str(), {4, 4}, 8, 8);
  ASSERT_EQ(sized.pixels.size(), size_t(8 * 8 * 4));
  EXPECT_EQ(sized.pixels[size_t(7 * 8 + 7) * 4 + 3], 0);
  dr_rawMixerBmp zero;
  zero.init(gradient().c_str());
  zero.setupPaintTo_glSurf(surface.data(), {SIZE, SIZE}, {0, 0});
  // Zoom 0 leaves no box to fill and must not lead to a division by it.
  zero.paintTo_glSurf_xyBorderRepeatLast({10.5f, 10.5f, 0, 0});
  // Covers both blits above, the one without a picture and the one with zoom 0.
  for (uint8_t b : surface) EXPECT_EQ(b, 0);
  EXPECT_FALSE(logs.lines.empty());
}

}  // namespace
}  // namespace qvt
