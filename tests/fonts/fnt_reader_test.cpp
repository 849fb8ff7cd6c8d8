/*
 * Composes font files byte by byte and checks how CSDFFont parses them, finds glyphs and reacts to
 * damaged input. fntBytes() turns page names and GlyphRec values into a file, and Parsed loads it
 * while collecting the log lines. The tests then compare the font's public fields, its lookups and
 * page paths, and often the number of log lines. The log sink is shared by the whole program, so
 * whoever replaces it must put the previous one back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "render/dr_sdfFont.h"

using qvt::CSDFFont;

namespace {

// One glyph as it is stored: a 4-byte code and eight 2-byte values, 20 bytes together.
struct GlyphRec {
  uint32_t code;
  uint16_t x, y, w, h;
  int16_t xo, yo, adv;
  uint16_t page;
};

// Low byte first, whatever the host's order. Negative values come out in two's complement, so -1
// gives ff ff.
void put16(std::vector<uint8_t>& o, int v) { o.push_back(uint8_t(v)); o.push_back(uint8_t(v >> 8)); }
void put32(std::vector<uint8_t>& o, uint32_t v) { for (int i = 0; i < 4; ++i) o.push_back(uint8_t(v >> (8 * i))); }

// A font file with the given header counts (the records actually present may differ).
std::vector<uint8_t> fntBytes(uint16_t tw, uint16_t th, std::vector<std::string> pages, std::vector<GlyphRec> glyphs,
                              int pageCount = -1, int glyphCount = -1) {
  std::vector<uint8_t> o;
  put16(o, 40);
  put16(o, 48);
  put32(o, 0);
  put16(o, tw);
  put16(o, th);
  // A negative argument means the true count. Zero is a real count, so it can't serve as the
  // default.
  put16(o, pageCount < 0 ? int(pages.size()) : pageCount);
  put16(o, glyphCount < 0 ? int(glyphs.size()) : glyphCount);
  for (std::string p : pages) {
    // Page records have a fixed length of 68 bytes, and shorter names are filled up with zeros.
    p.resize(68, '\0');
    o.insert(o.end(), p.begin(), p.end());
  }
  for (const GlyphRec& g : glyphs) {
    put32(o, g.code);
    for (int v : {int(g.x), int(g.y), int(g.w), int(g.h), int(g.xo), int(g.yo), int(g.adv), int(g.page)}) put16(o, v);
  }
  return o;
}

const GlyphRec kA{'A', 10, 20, 30, 40, -1, 5, 28, 0};
const GlyphRec kB{'B', 50, 20, 20, 40, 2, 5, 24, 0};

// Parses from a heap block of exactly the file's size, so any read past its end is caught.
struct Parsed {
  CSDFFont font;
  bool ok = false;
  std::vector<std::string> logs;
  Parsed(const std::vector<uint8_t>& bytes, const char* path = "font/test.fnt") {
    // For an empty file this is a valid block of length zero. The copy is skipped then, because
    // the vector's data pointer may be null.
    std::unique_ptr<uint8_t[]> block(new uint8_t[bytes.size()]);
    if (!bytes.empty()) std::memcpy(block.get(), bytes.data(), bytes.size());
    // The sink holds a pointer to this object, so it must be removed before the object's life
    // ends.
    auto prev = qvt::eng::setLogSink([this](const std::string& l) { logs.push_back(l); });
    ok = font.LoadFromData(block.get(), bytes.size(), path);
    qvt::eng::setLogSink(prev);
  }
};

}  // namespace

TEST(FntReader, ReadsHeaderPagesAndGlyphCorners) {
  const std::vector<uint8_t> bytes = fntBytes(512, 256, {"test_0.png"}, {kA, kB});
  ASSERT_EQ(bytes.size(), 124u);  // 16 + 68 + 2 x 20
  Parsed p(bytes);
  ASSERT_TRUE(p.ok);
  EXPECT_TRUE(p.logs.empty());
  EXPECT_TRUE(p.font.loaded);
  EXPECT_EQ(p.font.size, 40);
  EXPECT_EQ(p.font.lineHeight, 48);
  EXPECT_EQ(p.font.texWidth, 512);
  EXPECT_EQ(p.font.texHeight, 256);
  EXPECT_EQ(p.font.pageCount, 1);
  EXPECT_EQ(p.font.glyphCount, 2);
  EXPECT_STREQ(p.font.pages[0].name, "test_0.png");
  EXPECT_EQ(p.font.pagePath(0), "font/test_0.png");

  const CSDFFont::Glyph* a = p.font.GetCharInfo('A');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->width, 30);
  EXPECT_EQ(a->height, 40);
  EXPECT_EQ(a->xOffset, -1);
  EXPECT_EQ(a->yOffset, 5);
  EXPECT_EQ(a->xAdvance, 28);
  // kA at x 10, y 20, size 30 x 40 on a 512 x 256 texture: 10/512 and 40/512 across, 20/256 and
  // 60/256 down. The order is left at the smaller y, left at the larger y, right at the larger y,
  // right at the smaller y.
  const qvt::vecf2 corners[4] = {{0.01953125f, 0.078125f}, {0.01953125f, 0.234375f},
                                 {0.078125f, 0.234375f}, {0.078125f, 0.078125f}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a->uv[i], corners[i]) << "corner " << i;
}

TEST(FntReader, LookupRules) {
  // dupA keeps kB's width of 20 while kA has 30, so the width reveals which of the two 'A' records
  // was found.
  GlyphRec lf = kB, dupA = kB;
  lf.code = 10;
  dupA.code = 'A';
  Parsed p(fntBytes(512, 256, {"p.png"}, {lf, kA, dupA}), "noslash.fnt");
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.font.GetCharIndex(10), CSDFFont::INDEX_LINE_FEED);  // even with a glyph for it
  EXPECT_EQ(p.font.GetCharInfo(10), nullptr);
  EXPECT_EQ(p.font.GetCharIndex('A'), 1);  // the first of two records
  EXPECT_EQ(p.font.GetCharInfo('A')->width, 30);
  EXPECT_EQ(p.font.GetCharIndex('Z'), CSDFFont::INDEX_NONE);
  EXPECT_EQ(p.font.GetCharInfo('Z'), nullptr);
  EXPECT_EQ(p.font.pagePath(0), "p.png");  // no folder: pages come from the bundle root
  EXPECT_EQ(p.font.pagePath(1), "");
}

TEST(FntReader, DamagedFilesGiveALogLineAndASafeFont) {
  std::vector<uint8_t> good = fntBytes(512, 256, {"p.png"}, {kA, kB});
  // Its page 3 doesn't exist in a file with one page. The glyph is dropped and the rest of the
  // font still loads.
  GlyphRec stray = kB;
  stray.page = 3;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool loads;
    int glyphsKept;
  };
  // The intact file has 16 + 68 + 40 = 124 bytes. Cutting to 15 misses the header's last byte, 50
  // lies inside the page record that ends at 84, and 123 lacks one byte of the last glyph.
  const Case cases[] = {
      {"empty file", {}, false, 0},
      {"cut inside the header", std::vector<uint8_t>(good.begin(), good.begin() + 15), false, 0},
      {"zero texture width", fntBytes(0, 256, {"p.png"}, {kA}), false, 0},
      {"zero texture height", fntBytes(512, 0, {"p.png"}, {kA}), false, 0},
      {"cut inside a page record", std::vector<uint8_t>(good.begin(), good.begin() + 50), false, 0},
      {"cut inside the last glyph", std::vector<uint8_t>(good.begin(), good.end() - 1), false, 0},
      {"counts far beyond the file", fntBytes(512, 256, {"p.png"}, {kA, kB}, 65535, 65535), false, 0},
      {"glyph on a missing page", fntBytes(512, 256, {"p.png"}, {kA, stray}), true, 1},
      {"no pages at all", fntBytes(512, 256, {}, {kA}), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parsed p(c.bytes);
    EXPECT_EQ(p.ok, c.loads);
    EXPECT_EQ(p.font.loaded, c.loads);
    // Exactly one line per damaged file, including those that still load.
    EXPECT_EQ(p.logs.size(), 1u);
    EXPECT_EQ(int(p.font.glyphs.size()), c.glyphsKept);
    // The count follows the glyphs kept, not the number in the header.
    EXPECT_EQ(p.font.glyphCount, c.glyphsKept);
    EXPECT_EQ(p.font.GetCharInfo('B'), nullptr);
    EXPECT_EQ(p.font.GetCharInfo('A') != nullptr, c.glyphsKept > 0);
    if (!c.loads) {
      // A failed load leaves no header values behind, even when the header itself was readable.
      EXPECT_EQ(p.font.texWidth, 0);
    }
  }
}

TEST(FntReader, PageNameEndsWithinItsRecord) {
  std::vector<uint8_t> bytes = fntBytes(512, 256, {"x"}, {kA});
  // The page record starts right after the 16-byte header.
  std::memset(bytes.data() + 16, 'n', 68);  // no terminator anywhere in the record
  Parsed p(bytes);
  ASSERT_TRUE(p.ok);
  // The name is cut to 63 characters, although the record offers 68.
  EXPECT_EQ(std::strlen(p.font.pages[0].name), 63u);
  EXPECT_EQ(p.font.pagePath(0), "font/" + std::string(63, 'n'));
}

TEST(FntReader, MissingFileAndReloading) {
  CSDFFont font;
  std::vector<std::string> logs;
  auto prev = qvt::eng::setLogSink([&](const std::string& l) { logs.push_back(l); });
  const std::vector<uint8_t> bytes = fntBytes(512, 256, {"p.png"}, {kA});
  ASSERT_TRUE(font.LoadFromData(bytes.data(), bytes.size(), "a.fnt"));
  // Loads into the font that has just been filled, so the checks below show what remains of the
  // first one.
  EXPECT_FALSE(font.Load("/nonexistent/qelvar/none.fnt"));
  qvt::eng::setLogSink(prev);
  // The good load logs nothing, so this one line belongs to the failed load.
  EXPECT_EQ(logs.size(), 1u);
  EXPECT_FALSE(font.loaded);  // the earlier font is gone, not half kept
  EXPECT_TRUE(font.glyphs.empty());
  EXPECT_TRUE(font.pages.empty());
  EXPECT_EQ(font.GetCharInfo('A'), nullptr);
}
