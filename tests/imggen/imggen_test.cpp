/*
 * Checks generated pictures and text files against what the game needs from them: sizes, drawn
 * areas, opacity, line profiles, seams, path data and the bytes written to disk. Many tests work
 * on images in memory, fetched by path through picture(), which builds an image on first use and
 * shares it with later tests in the same run. The ball skins are built afresh from allPictures(),
 * while the write test runs writeAll() into two temporary folders and reads the files back. Area
 * checks rest on maxAlpha(), so they ask whether something is drawn there and not what it looks
 * like.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "support/temp_dir.h"
#include "tools/imggen/sheets.h"

namespace qvt::img {
namespace {

// The returned reference stays valid for the whole run, because a std::map does not move its
// entries when others are added. An unknown path records a failure without stopping the test,
// which then goes on with a default-made image.
const Image& picture(const std::string& path) {
  static std::map<std::string, Image> cache;
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  for (const auto& def : allPictures())
    if (def.path == path) return cache.emplace(path, def.make()).first->second;
  static const Image none;
  ADD_FAILURE() << "no picture " << path;
  return none;
}

// The result is the strongest single pixel, so one opaque pixel is enough for a whole rectangle to
// count as drawn. A rectangle with no area gives 0.
float maxAlpha(const Image& im, int x, int y, int w, int h) {
  float m = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) m = std::max(m, im.get(i, j).a);
  return m;
}

struct Rect {
  int x, y, w, h;
};

// An entry with no rectangles has its size checked and nothing else.
struct Sheet {
  std::string path;
  int w, h;                 // 0: any height
  std::vector<Rect> drawn;  // rectangles the game samples: each must show something
};

// Positions the game's code reads from each sheet.
const std::vector<Sheet>& sheets() {
  static const std::vector<Sheet> s = {
      {"img/system/system_gui.png", 1024, 1024,
       {{0, 0, 128, 128}, {128, 0, 128, 128}, {0, 128, 128, 128}, {128, 128, 128, 128}, {256, 384, 128, 128},
        {768, 598, 84, 84}, {853, 598, 84, 84}, {513, 598, 84, 84}, {598, 598, 84, 84}, {513, 513, 84, 84},
        {598, 513, 84, 84}, {513, 683, 84, 84}, {598, 683, 84, 84}, {938, 598, 84, 84}, {684, 599, 20, 20},
        {706, 599, 20, 20}, {684, 621, 20, 20}, {683, 642, 32, 32}, {512, 256, 64, 64}, {512, 0, 128, 128},
        {640, 0, 128, 128}, {896, 128, 128, 128}, {896, 384, 128, 128}}},
      {"img/system/system_game.png", 1024, 1024,
       {{0, 0, 96, 372}, {96, 0, 96, 372}, {192, 30, 96, 342}, {288, 30, 96, 342}, {384, 0, 128, 128},
        {512, 0, 128, 128}, {704, 0, 54, 72}, {896, 896, 128, 128}, {513, 129, 102, 84}, {615, 129, 102, 84},
        {717, 129, 102, 84}, {512, 384, 128, 128}, {896, 384, 128, 128}, {512, 512, 128, 128}, {896, 640, 128, 128},
        {640, 768, 128, 128}, {768, 768, 128, 128}, {512, 768, 128, 128}, {512, 896, 128, 128}, {640, 64, 64, 64},
        {384, 256, 128, 128}, {384, 128, 128, 128}, {640, 0, 64, 64}, {0, 384, 128, 128}, {384, 384, 128, 128}}},
      // Particle cells in 64 px: bubble 14, dot 16, glow 56, mask glows 57 and 93, ball halo 102.
      {"img/system/ps_basic.png", 1024, 1024,
       {{384, 128, 64, 64}, {256, 128, 64, 64}, {0, 192, 64, 64}, {896, 0, 128, 128}, {640, 384, 128, 128},
        {384, 384, 128, 128}, {512, 256, 128, 256}}},
      {"img/system/system_lang.png", 0, 0, {{30, 0, 88, 44}, {10, 45, 104, 69}}},
      {"img/switch/switches.png", 256, 512, {}},
      {"img/system/lines_16_3.png", 64, 0, {}},
      // Map atlas: locked slot, story, tutorial and frontier frames; markers; selection; dot; stars.
      {"img/map/bigthubs.png", 2048, 2048,
       {{0, 0, 150, 100}, {0, 100, 150, 100}, {150, 0, 150, 100}, {150, 100, 150, 100}, {128, 640, 128, 128},
        {256, 640, 128, 128}, {384, 640, 128, 128}, {0, 768, 128, 128}, {256, 833, 16, 16}, {256, 768, 64, 64},
        {320, 768, 64, 64}}},
      // Icon cells 0, 29, 60 and 74; looks 52, 53, 55, 56.
      {"img/map/archarchivs.png", 2048, 2048,
       {{3, 3, 226, 226}, {457, 684, 226, 226}, {1365, 1365, 226, 226}, {457, 1819, 226, 226}, {1, 513, 84, 84},
        {86, 513, 84, 84}, {256, 513, 84, 84}, {341, 513, 84, 84}}},
      // Boards, ropes, looks 50, 51 and 54, the up and down arrows, the ready picture.
      {"img/map/architems_ii_a.png", 1024, 1024,
       {{0, 0, 837, 196}, {0, 200, 737, 132}, {0, 336, 737, 235}, {850, 0, 46, 261}, {978, 0, 46, 1024},
        {312, 660, 128, 128}, {440, 660, 128, 128}, {2, 731, 44, 44}, {600, 600, 96, 96}, {700, 600, 96, 96},
        {0, 798, 226, 226}}},
      {"img/map/architems_ii_b.png", 0, 0, {{0, 0, 737, 330}}},
      // Pins, sticks, ball, waiting ball, bumper, frame strips.
      {"img/map/pachinkoitems.png", 512, 512,
       {{0, 0, 64, 64}, {192, 192, 64, 64}, {256, 0, 40, 120}, {456, 0, 40, 120}, {256, 128, 48, 48},
        {320, 128, 48, 48}, {384, 128, 56, 56}, {0, 448, 512, 32}, {448, 192, 32, 256}}},
      {"img/story/bookshop_actors.png", 512, 512,
       {{136, 1, 101, 321}, {239, 1, 97, 309}, {1, 324, 101, 155}, {207, 324, 153, 125}, {338, 154, 163, 121},
        {104, 324, 101, 155}, {338, 1, 168, 151}}},
      // Tutorial switch glows: the three quarters the scenes use.
      {"img/story/items/tut_switchglow.png", 128, 128, {{0, 0, 64, 64}, {64, 0, 64, 64}, {0, 64, 64, 64}}},
      {"img/story/items/tut_switchglow_n3.png", 128, 128, {{0, 0, 64, 64}, {64, 0, 64, 64}, {0, 64, 64, 64}}},
      {"img/story/cast/ch_angry_b.png", 253, 318, {}},
      {"img/story/cast/ch_broken.png", 263, 332, {}},
      {"img/story/cast/cs_normal.png", 204, 291, {}},
      {"img/story/cast/cm_upset.png", 286, 337, {}},
      {"img/story/cast/cc_surprised.png", 242, 292, {}},
      {"img/story/cast/cn_normal.png", 305, 405, {}},
      {"img/story/cast/ar_normal.png", 219, 291, {}},
      {"img/story/cast/op_normal.png", 186, 291, {}},
      {"img/dbg/gui/btn_98x24_selected.png", 98, 24, {{0, 0, 98, 24}}},
      {"img/dbg/gui/btn_24x24_disabled.png", 24, 24, {}},
  };
  return s;
}

TEST(ImgGen, SheetsHaveTheirSizesAndDrawWhereTheGameSamples) {
  for (const Sheet& s : sheets()) {
    SCOPED_TRACE(s.path);
    const Image& im = picture(s.path);
    // A width of 0 switches this check off, just as a height of 0 does below.
    if (s.w) {
      EXPECT_EQ(im.width(), s.w);
    }
    if (s.h) {
      EXPECT_EQ(im.height(), s.h);
    }
    for (const Rect& r : s.drawn) EXPECT_GT(maxAlpha(im, r.x, r.y, r.w, r.h), 0.5f) << r.x << "," << r.y;
  }
  // Every switch frame (5 kinds x 4) is drawn.
  const Image& sw = picture("img/switch/switches.png");
  // Cells are 64 pixels square, with kinds going down and frames going across: kind 4, frame 3
  // starts at (192, 256), inside the 256 x 512 sheet.
  for (int row = 0; row < 5; ++row)
    for (int f = 0; f < 4; ++f) EXPECT_GT(maxAlpha(sw, f * 64, row * 64, 64, 64), 0.5f) << row << "," << f;
  // Look 24 is the single texel (1, 1): it must stay transparent.
  EXPECT_EQ(picture("img/system/system_gui.png").get(1, 1).a, 0.0f);
}

// Story pictures that are blown into particles keep only samples with alpha of at least 180:
// the figures must have plenty of them.
TEST(ImgGen, PicturesBlownIntoParticlesAreMostlyOpaqueOnTheFigure) {
  for (const char* path : {"img/story/items/hero_flipped.png", "img/story/items/she.png",
                           "img/story/items/cast_hero_normal.png", "img/story/items/cast_she_normal.png",
                           "img/story/items/cast_cn_normal.png", "img/story/items/cast_en09_she_flipped.png",
                           "img/story/items/cast_en13_alien_flipped.png", "img/story/items/cast_en14_master_flipped.png",
                           "img/story/items/cast_en15_sarimon_flipped.png", "img/story/items/cast_master_normal_flipped.png"}) {
    SCOPED_TRACE(path);
    const Image& im = picture(path);
    int strong = 0, any = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 0; x < im.width(); ++x) {
        // The share is taken of visible pixels, not of the whole picture, so a wide transparent
        // margin does not count against a figure.
        float a = im.get(x, y).a;
        any += a > 0.02f;
        // 180 / 255 is about 0.706. With 1000 visible pixels, more than 800 must reach it; soft
        // edges have to fit into the rest.
        strong += a >= 180 / 255.0f;
      }
    ASSERT_GT(any, 0);
    EXPECT_GT(strong, any * 0.8);
  }
}

// Each cast picture hangs on its rig at the given centre: the figure must stand over it.
TEST(ImgGen, CastFiguresCoverTheirHangingPoint) {
  struct Case { const char* path; int cx, cy; };
  for (const Case& c : {Case{"img/story/cast/ch_normal.png", 147, 273}, Case{"img/story/cast/cc_normal.png", 147, 247},
                        Case{"img/story/cast/cn_normal.png", 156, 310}, Case{"img/story/cast/ar_normal.png", 83, 240}}) {
    SCOPED_TRACE(c.path);
    // The point is the middle of a 50 x 50 box: (147, 273) searches x 122 to 171 and y 248 to 297.
    // Some nearly opaque pixel in the box is enough, so the point itself may fall in a small gap.
    EXPECT_GT(maxAlpha(picture(c.path), c.cx - 25, c.cy - 25, 50, 50), 0.9f);
  }
}

TEST(ImgGen, EveryLineWidthModeHasAProfilePeakingAtTheCentreAndFadingAtTheEdges) {
  const Image& im = picture("img/system/lines_16_3.png");
  struct Mode { int column; float v0, v1; };
  // Each mode is a column and a range of v, given as fractions of the sheet's height because that
  // height is not fixed here. Column 2 appears twice: one profile in the top quarter and another
  // in the lower half.
  const Mode modes[] = {{2, 0, .25f}, {6, 0, .25f}, {10, 0, .25f}, {14, 0, .25f}, {18, 0, .25f}, {22, 0, .25f},
                        {26, 0, .25f}, {30, 0, .25f}, {34, 0, .5f}, {38, 0, .5f}, {50, 0, .5f}, {54, 0, 1},
                        {58, 0, 1}, {62, 0, .859375f}, {42, 0, .5f}, {2, .5f, 1}};
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.column);
    // The strip is sampled on the texel border, so both neighbouring columns must agree.
    for (int x : {m.column - 1, m.column}) {
      // The range includes top and excludes v1. At a height of 128, v 0 to 0.25 gives rows 0 to
      // 31, and v1 = 0.859375 ends at row 109.
      int top = int(m.v0 * im.height()), bottom = int(m.v1 * im.height()) - 1;
      // An even number of rows has two middle ones, so both are read: for rows 0 to 31 these are
      // 15 and 16.
      float centre = maxAlpha(im, x, (top + bottom) / 2, 1, 2);
      EXPECT_GT(centre, 0.25f);
      // The limit follows the profile's own peak: a centre of 0.6 needs both end rows below 0.3.
      EXPECT_LT(im.get(x, top).a, centre * 0.5f);
      EXPECT_LT(im.get(x, bottom).a, centre * 0.5f);
    }
  }
}

TEST(ImgGen, BallSkinsAreOpaqueAndSeamlessAcrossTheWrap) {
  int skins = 0;
  for (const auto& def : allPictures()) {
    // rfind with position 0 matches at the very start only, which makes this a prefix test. The
    // occlusion picture shares the folder but is transparent outside the ball, so it would fail
    // the opacity check.
    if (def.path.rfind("img/ball/", 0) != 0 || def.path == "img/ball/ball_occ.png") continue;
    SCOPED_TRACE(def.path);
    ++skins;
    Image im = def.make();
    double seam = 0, inner = 0;
    for (int y = 0; y < im.height(); ++y) {
      for (int x = 0; x < im.width(); ++x) ASSERT_EQ(im.get(x, y).a, 1.0f);
      // Sums the colour differences of two columns in the current row; alpha is left out, as it
      // has just been checked to be 1.
      auto diff = [&](int a, int b) {
        Rgba p = im.get(a, y), q = im.get(b, y);
        return std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b);
      };
      seam += diff(im.width() - 1, 0);
      // Dividing by the number of steps adds one average step per row, so inner and seam both grow
      // by one step a row and can be compared. The fixed 0.5 below leaves room for plain skins,
      // whose average step is close to 0.
      for (int x = 1; x < im.width(); ++x) inner += diff(x - 1, x) / (im.width() - 1);
    }
    // The step from the last column to the first is no bigger than an ordinary step.
    EXPECT_LE(seam, inner * 2.5 + 0.5);
  }
  // Adding or removing a skin means changing this count. It also keeps the test from passing when
  // no path matches the prefix.
  EXPECT_EQ(skins, 22);
  const Image& occ = picture("img/ball/ball_occ.png");
  EXPECT_EQ(occ.get(0, 0).a, 0.0f);  // outside the ball
  EXPECT_GT(occ.get(40, 40).r, occ.get(88, 88).r);  // lit at the top left, dark at the bottom right
}

// A file that cannot be opened reads as an empty string, which is how the write test notices a
// missing picture. Binary mode keeps the bytes unchanged on every platform.
std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(ImgGen, WritesTheSameBytesOnEveryRunAndReadablePngs) {
  test::TempDir a, b;
  ASSERT_TRUE(writeAll(a.path()));
  ASSERT_TRUE(writeAll(b.path()));
  for (const auto& def : allPictures()) {
    SCOPED_TRACE(def.path);
    std::string x = readFile(a.path() + def.path), y = readFile(b.path() + def.path);
    ASSERT_FALSE(x.empty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files.
    EXPECT_TRUE(x == y);
    if (def.jpeg) {
      // A JPEG starts with the marker FF D8, and the next marker begins with FF again.
      EXPECT_EQ(x.substr(0, 3), "\xff\xd8\xff");
      continue;
    }
    png_image pi{};
    // libpng refuses the structure unless it is zeroed and its version is set before reading
    // begins.
    pi.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&pi, x.data(), x.size()));
    // After the header is read, format describes the file itself, so each PNG must be stored with
    // an alpha channel.
    EXPECT_EQ(pi.format & PNG_FORMAT_FLAG_ALPHA, unsigned(PNG_FORMAT_FLAG_ALPHA));
    // The pixels are never read, so the reader's memory has to be released by hand.
    png_image_free(&pi);
  }
  for (const auto& def : allTextFiles()) EXPECT_EQ(readFile(a.path() + def.path), def.make()) << def.path;
}

// Counts the cubic segments of a path's first subpath ("M x y C ... C ..."), -1 when the data
// is not of that form.
int firstSubpathCubics(const std::string& d) {
  std::istringstream in(d);
  std::string cmd;
  float v;
  // Tokens are split at white space, so "M0,0" is refused with -1. Both coordinates go into v and
  // are dropped.
  if (!(in >> cmd) || cmd != "M" || !(in >> v >> v)) return -1;
  int n = 0;
  // Any other command ends the count: "M 0 0 C 1 2 3 4 5 6 M 9 9" gives 1. The letter must be
  // repeated for each segment, since a bare number here also ends the loop.
  while (in >> cmd && cmd == "C") {
    for (int i = 0; i < 6; ++i)
      if (!(in >> v)) return -1;
    ++n;
  }
  return n;
}

TEST(ImgGen, BookshopWalkPathsAreTwoShapesOfCubicsInGameUnits) {
  const std::string svg = bookshopPathSvg();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(svg.c_str()));
  pugi::xml_node root = doc.child("svg");
  ASSERT_TRUE(root);
  EXPECT_STREQ(root.attribute("width").value(), "1122px");
  std::vector<pugi::xml_node> paths;
  // Direct children of the root are taken in document order, so a path inside a group would not be
  // found, and swapping the two routes would break the checks below.
  for (pugi::xml_node p : root.children("path")) paths.push_back(p);
  ASSERT_GE(paths.size(), 2u);
  EXPECT_GE(firstSubpathCubics(paths[0].attribute("d").value()), 38);  // the hero's route
  EXPECT_GE(firstSubpathCubics(paths[1].attribute("d").value()), 12);  // hers
}

TEST(ImgGen, ReportsAFolderItCannotWriteTo) {
  test::TempDir t;
  // The temporary stream closes at the end of this statement, so a regular file already stands
  // where writeAll() is told to find its folder.
  std::ofstream(t.path() + "blocker") << "x";
  EXPECT_FALSE(writeAll(t.path() + "blocker"));
}

}  // namespace
}  // namespace qvt::img
