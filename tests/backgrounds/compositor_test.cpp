// The compositor alone, on the CPU: a small buffer, rails and a recipe of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/fileutils.h"
#include "platform/image.h"
#include "render/dr_backBmp.h"
#include "render/dr_sg_rails.h"
#include "render/dr_splineGlow_itx.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace qvt::test {
namespace {

constexpr int W = 120, H = 80;

class Compositor : public ::testing::Test {
 protected:
  void SetUp() override {
    dr_backBmp::SC_sz = {W, H};
    // One straight rail across the middle (no draw controller: one pixel per game unit).
    dr_sg_rails::SC_source = [] {
      dr_sg_rails r;
      r.rails.push_back({sh_spline(SH_SPLINE_CUBIC, {-10, 40}, {130, 40}), 0});
      return r;
    };
    picture(dir.path() + "grey.png", W * 2, H, {60, 60, 60, 255});
    picture(dir.path() + "white.png", 32, 16, {255, 255, 255, 255});
  }
  void TearDown() override { dr_sg_rails::SC_source = nullptr; }

  static void picture(const std::string& path, int w, int h, std::vector<uint8_t> rgba) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), rgba.begin(), rgba.end());
    eng::writePng(path, px.data(), w, h);
  }
  // A background of grey with a texture layer of the given file along the rail.
  std::string recipe(const std::string& texture) {
    const std::string path = dir.path() + "recipe.json";
    std::ofstream(path) << R"({"CSG_FINAL_COMPOSITION": {"ADD_LAYER": [
        {"LAYER_TYPE": "LT_CSG_BACKGROUND_LAYER", "LAYER_NAME": "b"},
        {"LAYER_TYPE": "LT_CSG_TEXTURE_LAYER", "LAYER_NAME": "t"}]},
      "CSG_BACKGROUND_LAYER": [{"NAME": "b", "BACK_BMP": ")" << dir.path() << R"(grey.png", "SHARPEN_MASK_FACTOR": 0}],
      "CSG_TEXTURE_LAYER": [{"NAME": "t", "RENDER_SIZE": 6, "TEXTURE_BMP": ")" << texture << R"(",
        "TEXTURE_MIX_MODE": "MM_NORMAL"}]})";
    return path;
  }
  // Pixel (x, y) of the compositor's picture (rows kept bottom row first).
  static const uint8_t* at(const std::vector<uint8_t>& buf, int x, int y) {
    return &buf[(size_t(x) + size_t(W) * size_t(H - 1 - y)) * 4];
  }
  std::vector<uint8_t> make(const std::string& recipePath, bool quick) {
    dr_splineGlow_itx::SC_setResizeParams("test", recipePath.c_str());
    std::vector<uint8_t> buf(size_t(W) * H * 4, 0);
    srand48(7);
    dr_splineGlow_itx c;
    c.makeAll(buf.data(), quick);
    return buf;
  }

  TempDir dir;
};

TEST_F(Compositor, TextureStripFollowsTheRailOverThePicture) {
  const std::vector<uint8_t> buf = make(recipe(dir.path() + "white.png"), false);
  EXPECT_EQ(at(buf, 60, 40)[0], 255);        // on the rail
  EXPECT_GT(at(buf, 60, 44)[0], 200);        // within the strip's half width of 6
  EXPECT_EQ(at(buf, 60, 60)[0], 60);         // open ground keeps the picture
  EXPECT_EQ(at(buf, 5, 10)[1], 60);
}

TEST_F(Compositor, QuickGenerationPaintsNoRails) {
  const std::vector<uint8_t> buf = make(recipe(dir.path() + "white.png"), true);
  EXPECT_EQ(at(buf, 60, 40)[0], 60);
}

TEST_F(Compositor, MissingTextureIsLoggedAndLeavesThePicture) {
  LogCapture log;
  const std::vector<uint8_t> buf = make(recipe(dir.path() + "no_such_strip.png"), false);
  EXPECT_TRUE(log.contains("rail texture"));
  for (int y : {0, 40, 79}) EXPECT_EQ(at(buf, 60, y)[0], 60);
}

TEST_F(Compositor, MissingRecipeGivesABlackPicture) {
  LogCapture log;
  const std::vector<uint8_t> buf = make(dir.path() + "none.json", false);
  EXPECT_FALSE(log.lines().empty());
  EXPECT_EQ(at(buf, 60, 40)[0], 0);
}

// Two rails of one group that meet chain into one arc length; rails 0.2 pixels apart don't.
TEST_F(Compositor, RailsJoinedEndToEndFormOneChain) {
  struct Case {
    float gap;
    bool reversedSecond;
  };
  for (const Case& c : {Case{0.05f, false}, Case{0.2f, false}, Case{0.05f, true}}) {
    dr_sg_rails::SC_source = [c] {
      dr_sg_rails r;
      r.rails.push_back({sh_spline(SH_SPLINE_CUBIC, {10, 40}, {60, 40}), 0});
      const vecf2 a{60 + c.gap, 40}, b{110, 40};
      r.rails.push_back({c.reversedSecond ? sh_spline(SH_SPLINE_CUBIC, b, a) : sh_spline(SH_SPLINE_CUBIC, a, b), 0});
      return r;
    };
    struct Probe : dr_splineGlow_itx {
      std::vector<splineToPaint> order;
      void displaceShadows_do() override {
        order = getOrderedRails();
        dr_splineGlow_itx::displaceShadows_do();
      }
    } probe;
    dr_splineGlow_itx::SC_setResizeParams("test", recipe(dir.path() + "white.png").c_str());
    std::vector<uint8_t> buf(size_t(W) * H * 4, 0);
    probe.makeAll(buf.data(), false);
    ASSERT_EQ(probe.order.size(), 2u);
    const bool joined = c.gap < 0.1f;
    // The first rail's start is free, its end touches the second rail when joined.
    EXPECT_FALSE(probe.order[0].reversed) << c.gap;
    EXPECT_EQ(probe.order[1].reversed, joined && c.reversedSecond) << c.gap;
    EXPECT_NEAR(probe.order[1].startLength, 50, 0.5) << c.gap;
  }
}

// Rails no level has are refused before their tables and sprites are sized from them: the
// picture keeps its background alone. Group ids far apart cost nothing.
TEST_F(Compositor, RailsBeyondAnyLevelAreRefusedQuickly) {
  struct Case {
    const char* name;
    std::vector<dr_sg_rails::rail> rails;
    bool made;
  };
  std::vector<dr_sg_rails::rail> thousands;
  for (int i = 0; i < 3000; ++i) thousands.push_back({sh_spline(SH_SPLINE_CUBIC, {10, 40}, {20, 40}), 0});
  const Case cases[] = {
      {"a rail a billion units long", {{sh_spline(SH_SPLINE_CUBIC, {-10, 40}, {1e9f, 40}), 0}}, false},
      {"a rail of points at 1e30", {{sh_spline(SH_SPLINE_CUBIC, {-1e30f, 40}, {1e30f, 40}), 0}}, false},
      {"thousands of rails", thousands, false},
      {"groups far apart", {{sh_spline(SH_SPLINE_CUBIC, {-10, 40}, {130, 40}), 2000000000},
                            {sh_spline(SH_SPLINE_CUBIC, {-10, 20}, {130, 20}), 0}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dr_sg_rails::SC_source = [&c] {
      dr_sg_rails r;
      r.rails = c.rails;
      return r;
    };
    dr_splineGlow_itx::SC_setResizeParams("test", recipe(dir.path() + "white.png").c_str());
    std::vector<uint8_t> buf(size_t(W) * H * 4, 0);
    LogCapture log;
    dr_splineGlow_itx compositor;
    EXPECT_EQ(compositor.makeAll(buf.data(), false), c.made);
    EXPECT_EQ(log.contains("not made"), !c.made);
    EXPECT_EQ(at(buf, 60, 40)[0], c.made ? 255 : 60);  // the rail's strip, or the picture alone
  }
}

}  // namespace
}  // namespace qvt::test
