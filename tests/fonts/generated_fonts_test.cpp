/*
 * Checks the font generator and the bundle's fonts by reading them through CSDFFont. Two tests
 * build a small font in memory; one of them also writes it to a temporary folder, loads it and
 * compares it glyph by glyph. The other two point the bundle folder at the test bundle and
 * construct a dr_sdfFont, after which its static pointers give access to the fonts. BundleFonts
 * must be declared before dr_sdfFont, so that the folder is set when the fonts load and is
 * restored after they are destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/fileutils.h"
#include "render/dr_sdfFont.h"
#include "support/temp_dir.h"
#include "tools/fontgen/font_builder.h"

using qvt::CSDFFont;
using qvt::dr_sdfFont;

namespace {

qvt::fontgen::FontSpec smallSpec() {
  qvt::fontgen::FontSpec spec;
  spec.name = "tiny";
  spec.source = "/usr/share/fonts/opentype/cabin/Cabin-SemiBold.otf";
  spec.fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  spec.size = 20;
  // Mixes a space, digits, letters with and without a descender, the blank code and characters
  // beyond ASCII.
  spec.codes = {' ', '0', '1', '7', 'A', 'g', qvt::fontgen::kBlankCode, 0xF1, 0xBF, 0xA0};
  spec.preCompensateLoaderShift = true;
  spec.uniformDigitCells = true;
  return spec;
}

// Restores the bundle folder other tests of this program expect.
struct BundleFonts {
  // Initialised before the constructor body runs, so it still receives the old folder.
  std::string before = qvt::eng::FileUtils::instance().bundleDir();
  BundleFonts() { qvt::eng::FileUtils::instance().setBundleDir(qvt::test::bundleDir()); }
  ~BundleFonts() { qvt::eng::FileUtils::instance().setBundleDir(before); }
};

}  // namespace

TEST(GeneratedFonts, WrittenFontReadsBackWithTheSameMetrics) {
  qvt::fontgen::BuiltFont built;
  ASSERT_TRUE(qvt::fontgen::buildFont(smallSpec(), built));
  qvt::test::TempDir dir;
  ASSERT_TRUE(qvt::fontgen::writeFont(built, dir.path()));

  CSDFFont font;
  // The file takes its name from spec.name.
  ASSERT_TRUE(font.Load((dir.path() + "tiny.fnt").c_str()));
  EXPECT_EQ(font.size, built.size);
  EXPECT_EQ(font.lineHeight, built.lineHeight);
  EXPECT_EQ(font.texWidth, built.texWidth);
  EXPECT_EQ(font.texHeight, built.texHeight);
  ASSERT_EQ(font.pageCount, 1);
  // The page path starts with the folder of the .fnt file, so it can be opened as it stands.
  EXPECT_TRUE(std::filesystem::is_regular_file(font.pagePath(0))) << font.pagePath(0);
  // Stops the test on a mismatch, because the loop below uses one index for both lists.
  ASSERT_EQ(font.glyphs.size(), built.glyphs.size());
  for (size_t i = 0; i < built.glyphs.size(); ++i) {
    const qvt::fontgen::GlyphImage& b = built.glyphs[i];
    const CSDFFont::Glyph& g = font.glyphs[i];
    SCOPED_TRACE(testing::Message() << "code " << b.code);
    EXPECT_EQ(g.code, b.code);
    EXPECT_EQ(g.width, b.width);
    EXPECT_EQ(g.height, b.height);
    EXPECT_EQ(g.xOffset, b.xOffset);
    EXPECT_EQ(g.yOffset, b.yOffset);
    EXPECT_EQ(g.xAdvance, b.xAdvance);
    EXPECT_EQ(g.page, 0);
    // uv[0] holds the box's smaller x and y and uv[2] the larger ones, each divided by the texture
    // size. A box at x 10 on a texture 200 wide starts at 0.05.
    EXPECT_FLOAT_EQ(g.uv[0].x, float(b.x) / built.texWidth);
    EXPECT_FLOAT_EQ(g.uv[2].y, float(b.y + b.height) / built.texHeight);
  }
  const CSDFFont::Glyph* blank = font.GetCharInfo(qvt::fontgen::kBlankCode);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->width * blank->height + blank->xAdvance, 0);  // a slot that shows nothing

  // The same input gives the same bytes and pixels.
  qvt::fontgen::BuiltFont again;
  ASSERT_TRUE(qvt::fontgen::buildFont(smallSpec(), again));
  EXPECT_EQ(qvt::fontgen::encodeFnt(again), qvt::fontgen::encodeFnt(built));
  EXPECT_EQ(again.pageRgba, built.pageRgba);
}

TEST(GeneratedFonts, FieldIsHighInsideAndLowOutside) {
  qvt::fontgen::BuiltFont built;
  ASSERT_TRUE(qvt::fontgen::buildFont(smallSpec(), built));
  for (const qvt::fontgen::GlyphImage& g : built.glyphs) {
    // A glyph without width has no pixels to examine, and the maximum of an empty field can't be
    // dereferenced.
    if (g.width == 0) continue;
    SCOPED_TRACE(testing::Message() << "code " << g.code);
    // The padding ring is far outside the outline; some pixel is well inside.
    for (int c = 0; c < g.width; ++c) EXPECT_EQ(g.field[c], 0);
    EXPECT_GT(*std::max_element(g.field.begin(), g.field.end()), 150);
  }
}

TEST(GeneratedFonts, BundleFontsCoverTheirCodes) {
  BundleFonts bundle;
  dr_sdfFont fonts;
  // Constructing the object also publishes it through the global pointer.
  ASSERT_EQ(qvt::G_drSDF, &fonts);
  // Both ends of the code range are included, and a font with two ranges has two entries.
  struct Need {
    CSDFFont* font;
    unsigned first, last;
  };
  const Need needs[] = {
      {dr_sdfFont::SC_font_monofonto, 32, 126}, {dr_sdfFont::SC_font_monofonto, 160, 255},
      {dr_sdfFont::SC_font_guiBold, 32, 126},   {dr_sdfFont::SC_font_guiBold, 160, 255},
      {dr_sdfFont::SC_font_guiNormal, 32, 126}, {dr_sdfFont::SC_font_guiNormal, 160, 255},
      {dr_sdfFont::SC_font_score, 32, 126},
  };
  for (const Need& n : needs) {
    ASSERT_NE(n.font, nullptr);
    ASSERT_TRUE(n.font->loaded);
    // These page paths are relative to the bundle, so they must be resolved before the file system
    // can find them.
    EXPECT_TRUE(std::filesystem::is_regular_file(qvt::eng::FileUtils::instance().fullPathForFilename(n.font->pagePath(0))));
    for (unsigned c = n.first; c <= n.last; ++c) {
      const CSDFFont::Glyph* g = n.font->GetCharInfo(c);
      ASSERT_NE(g, nullptr) << "code " << c;
      // A corner beyond 1 would mean that the glyph's box leaves the texture.
      EXPECT_LE(g->uv[2].x, 1.0f);
      EXPECT_LE(g->uv[2].y, 1.0f);
      if (c == qvt::fontgen::kBlankCode) EXPECT_EQ(g->width + g->xAdvance, 0);
      else EXPECT_GT(g->xAdvance, 0) << "code " << c;
    }
  }
  // The score counter draws every digit in the same 3:4 box.
  const CSDFFont::Glyph* zero = dr_sdfFont::SC_font_score->GetCharInfo('0');
  // A 30 x 40 box gives 120 on both sides. The tolerance of 4 allows one pixel of width, so 31 x
  // 40 still passes with 124.
  EXPECT_NEAR(zero->width * 4.0, zero->height * 3.0, 4.0);
  for (unsigned c = '1'; c <= '9'; ++c) {
    EXPECT_EQ(dr_sdfFont::SC_font_score->GetCharInfo(c)->width, zero->width);
    EXPECT_EQ(dr_sdfFont::SC_font_score->GetCharInfo(c)->height, zero->height);
  }
}

TEST(GeneratedFonts, BoldFontSitsLikeTheNormalOneAfterTheLoaderShift) {
  BundleFonts bundle;
  dr_sdfFont fonts;
  const CSDFFont& bold = *dr_sdfFont::SC_font_guiBold;
  // Integer arithmetic rounds down: size 25 gives 325 / 10 = 32.
  EXPECT_EQ(bold.lineHeight, bold.size * 13 / 10);
  // Capitals are centred on the line, so centred texts look centred in both GUI fonts.
  for (const CSDFFont* font : {dr_sdfFont::SC_font_guiBold, dr_sdfFont::SC_font_guiNormal}) {
    const CSDFFont::Glyph* h = font->GetCharInfo('H');
    ASSERT_NE(h, nullptr);
    // Compares the middle of the letter with the middle of the line. With a line height of 52, an
    // H of height 28 at offset 12 has its middle at 26 and fits exactly.
    EXPECT_NEAR(h->yOffset + h->height / 2.0, font->lineHeight / 2.0, 1.5);
    // A sideways displacement of more than 4 pixels in either font would fail here.
    EXPECT_NEAR(h->xOffset, 0, 4);
  }
}
