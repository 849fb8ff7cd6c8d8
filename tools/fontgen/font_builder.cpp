/*
 * Turns outline glyphs into a packed page of distance fields and the binary metrics that describe
 * it. buildFont renders each code at kOversample times its page size as an Ink, picks a Box for it
 * in page pixels and has the field computed inside that box. The glyphs are then packed into the
 * first listed page that holds them and copied into its pixels. writeFont stores the resulting
 * BuiltFont, so it must follow a successful buildFont. Ink counts y upwards while boxes, offsets
 * and pages count it downwards, hence the negated ink.top.
 */
#include "tools/fontgen/font_builder.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "tools/fontgen/sdf.h"

namespace qvt::fontgen {
namespace {

// Glyphs are rendered this many times larger than their page size before the distance transform.
constexpr int kOversample = 4;
// Distance range of the field, as a fraction of the em size.
constexpr float kSpreadPerEm = 0.15f;
// Line step of every font, as a fraction of the em size (the game sets the bold font's this way).
constexpr int kLineHeightPercent = 130;
constexpr int kLoaderShiftX = 2, kLoaderShiftY = 7;
// Empty pixels kept between packed glyphs and along the page edges, so filtered sampling at a
// glyph's border doesn't blend in its neighbour.
constexpr int kPageGap = 1;

// Rounds towards minus infinity; b must be positive. Bearings left of the pen are negative:
// floorDiv(-5, 4) = -((5 + 3) / 4) = -2, while plain -5 / 4 gives -1 and would cut off ink.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int ceilDiv(int a, int b) { return -floorDiv(-a, b); }

// lib stays null when FreeType can't start, which buildFont tests before it opens a face. Declare
// this before any FtFace: locals are destroyed in reverse order, and a face must be released while
// its library still exists.
struct FtLibrary {
  FT_Library lib = nullptr;
  FtLibrary() { FT_Init_FreeType(&lib); }
  ~FtLibrary() { if (lib) FT_Done_FreeType(lib); }
};

struct FtFace {
  FT_Face face = nullptr;
  ~FtFace() { if (face) FT_Done_Face(face); }
  bool open(FT_Library lib, const std::string& path, int pixels) {
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
      std::fprintf(stderr, "fontgen: cannot open font %s\n", path.c_str());
      face = nullptr;
      return false;
    }
    return FT_Set_Pixel_Sizes(face, 0, pixels) == 0;
  }
};

// A glyph rendered at the oversampled size: 8-bit coverage with its bearing, y up.
struct Ink {
  std::vector<uint8_t> coverage;
  int left = 0, top = 0, width = 0, height = 0;
  double advance = 0;  // oversampled pixels
};

// Rectangle of a glyph in page pixels relative to the pen position on the baseline, y down.
struct Box {
  int x0 = 0, y0 = 0, width = 0, height = 0;
};

bool renderInk(FT_Face face, uint32_t code, Ink& ink) {
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return false;
  const FT_GlyphSlot g = face->glyph;
  const FT_Bitmap& bm = g->bitmap;
  ink.left = g->bitmap_left;
  ink.top = g->bitmap_top;
  ink.width = int(bm.width);
  ink.height = int(bm.rows);
  // linearHoriAdvance is 16.16 fixed point: 1,572,864 / 65536 = 24 oversampled pixels, or 6 page
  // pixels.
  ink.advance = double(g->linearHoriAdvance) / 65536.0;
  ink.coverage.assign(size_t(ink.width) * ink.height, 0);
  for (int r = 0; r < ink.height; ++r) {
    // A negative pitch means that the bitmap's memory begins with the bottom row, so the source
    // row is counted from the other end. The pitch may also exceed the width, so rows are copied
    // one at a time.
    const int src = bm.pitch >= 0 ? r : ink.height - 1 - r;
    const unsigned char* row = bm.buffer + ptrdiff_t(src) * std::abs(bm.pitch);
    std::copy(row, row + ink.width, ink.coverage.begin() + ptrdiff_t(r) * ink.width);
  }
  return true;
}

// The threshold of 128 must match the one in fieldInBox: a glyph that passes here then has at
// least one mask pixel set.
bool hasInk(const Ink& ink) {
  return std::any_of(ink.coverage.begin(), ink.coverage.end(), [](uint8_t c) { return c >= 128; });
}

// Rounds the ink outwards to whole page pixels, then adds the margin. With left = 5, width = 10
// and pad = 7, the ink spans 5 to 15, which rounds to 1 and 4, so the box gets x0 = -6 and width 3
// + 14 = 17.
Box naturalBox(const Ink& ink, int pad) {
  const int x0 = floorDiv(ink.left, kOversample), x1 = ceilDiv(ink.left + ink.width, kOversample);
  const int y0 = floorDiv(-ink.top, kOversample), y1 = ceilDiv(-ink.top + ink.height, kOversample);
  return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

std::vector<uint8_t> fieldInBox(const Ink& ink, const Box& box, float spread) {
  const int w = box.width * kOversample, h = box.height * kOversample;
  std::vector<uint8_t> mask(size_t(w) * h, 0);
  // Moves ink pixels into the box. For left = 5 and x0 = -6, dx = 5 + 24 = 29: 28 pixels of margin
  // and 1 from the rounding.
  const int dx = ink.left - box.x0 * kOversample, dy = -ink.top - box.y0 * kOversample;
  for (int r = 0; r < ink.height; ++r) {
    for (int c = 0; c < ink.width; ++c) {
      const int x = c + dx, y = r + dy;
      if (x >= 0 && y >= 0 && x < w && y < h && ink.coverage[size_t(r) * ink.width + c] >= 128)
        mask[size_t(y) * w + x] = 1;
    }
  }
  return signedDistanceField(mask, w, h, kOversample, spread);
}

// One cell shape for the ten digits: the union of their boxes, centred on each digit's ink, widened
// or heightened to 3:4.
std::optional<Box> digitCell(const std::vector<Ink>& digits, int pad) {
  int width = 0, top = 0, bottom = 0;
  bool any = false;
  for (const Ink& ink : digits) {
    if (!hasInk(ink)) continue;
    const Box b = naturalBox(ink, pad);
    width = std::max(width, b.width);
    top = any ? std::min(top, b.y0) : b.y0;
    bottom = any ? std::max(bottom, b.y0 + b.height) : b.y0 + b.height;
    any = true;
  }
  if (!any) return std::nullopt;
  int height = bottom - top;
  // One side grows, and ceilDiv keeps the cell from ending up smaller than a digit's box. A union
  // 20 wide and 40 high becomes 30 x 40; one 30 wide and 36 high also becomes 30 x 40, with top
  // moved up by 2.
  if (width * 4 < height * 3) {
    width = ceilDiv(height * 3, 4);
  } else {
    const int grown = ceilDiv(width * 4, 3);
    top -= (grown - height) / 2;
    height = grown;
  }
  return Box{0, top, width, height};
}

Box centredIn(const Box& cell, const Ink& ink, int pad) {
  const Box b = naturalBox(ink, pad);
  // A box with x0 = -6 and width 17 in a cell 30 wide gives floorDiv(-25, 2) = -13, so the
  // centres, 2.5 and 2, differ by half a pixel at most. y0 stays the cell's own, which keeps the
  // digits on one baseline.
  return {floorDiv(2 * b.x0 + b.width - cell.width, 2), cell.y0, cell.width, cell.height};
}

// Shelf packing, tallest glyphs first; false when the page is too small.
bool pack(std::vector<GlyphImage>& glyphs, int pageW, int pageH) {
  // Pointers are sorted, not the glyphs, so the vector keeps the order of the codes. Glyphs
  // without area take no space.
  std::vector<GlyphImage*> order;
  for (GlyphImage& g : glyphs)
    if (g.width > 0 && g.height > 0) order.push_back(&g);
  std::stable_sort(order.begin(), order.end(),
                   [](const GlyphImage* a, const GlyphImage* b) { return a->height > b->height; });
  int x = kPageGap, y = kPageGap, shelf = 0;
  for (GlyphImage* g : order) {
    if (x + g->width + kPageGap > pageW) {
      x = kPageGap;
      y += shelf + kPageGap;
      shelf = 0;
    }
    // The width is tested again because a glyph wider than the page fails on a new shelf too.
    // Positions set before a false return are overwritten by the next attempt.
    if (x + g->width + kPageGap > pageW || y + g->height + kPageGap > pageH) return false;
    g->x = x;
    g->y = y;
    x += g->width + kPageGap;
    shelf = std::max(shelf, g->height);
  }
  return true;
}

// Negative offsets come out as two's complement: -3 becomes fd ff.
void put16(std::vector<uint8_t>& out, int v) {
  out.push_back(uint8_t(v & 0xff));
  out.push_back(uint8_t((v >> 8) & 0xff));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

bool writePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info;
  // libpng reports an error by jumping back to this setjmp, which then returns non-zero, so the
  // cleanup below still runs.
  if (ok && setjmp(png_jmpbuf(png))) ok = false;
  else if (ok) {
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, rgba.data() + size_t(y) * w * 4);
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // fclose is evaluated first, so the file is closed after a failed write too.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

std::vector<uint32_t> asciiCodes() {
  std::vector<uint32_t> codes;
  for (uint32_t c = 32; c < 127; ++c) codes.push_back(c);
  return codes;
}

std::vector<uint32_t> latin1TextCodes() {
  std::vector<uint32_t> codes = asciiCodes();
  // Starts at 160 because 127 to 159 are control codes. With the 95 ASCII codes this makes 191,
  // kBlankCode among them.
  for (uint32_t c = 160; c < 256; ++c) codes.push_back(c);
  return codes;
}

bool buildFont(const FontSpec& spec, BuiltFont& out) {
  FtLibrary ft;
  FtFace primary, fallback;
  const int hiSize = spec.size * kOversample;
  if (!ft.lib || !primary.open(ft.lib, spec.source, hiSize) || !fallback.open(ft.lib, spec.fallback, hiSize))
    return false;
  // Size 40 gives a spread of 6 and a pad of 7. The extra pixel lets the field reach 0 before the
  // box ends.
  const int spread = std::max(2, int(std::lround(spec.size * kSpreadPerEm)));
  const int pad = spread + 1;

  // The H supplies the height of the capitals. With a line height of 52 and an H 112 oversampled
  // pixels high, the baseline is 26 + 14 = 40, and the H covers 12 to 40.
  Ink capital;
  if (!renderInk(primary.face, 'H', capital)) return false;
  // Also sets texWidth to 0, by which the page search below tells that nothing fitted.
  out = BuiltFont{};
  out.name = spec.name;
  out.size = spec.size;
  out.lineHeight = spec.size * kLineHeightPercent / 100;
  // Capitals sit centred on the middle of the line, which is where the GUI centres a text.
  const int baseline = int(std::lround(out.lineHeight / 2.0 + capital.top / (2.0 * kOversample)));
  out.pageName = spec.name + "_0.png";

  // Rendering is a pass of its own because digitCell needs the ink of the digits before the first
  // digit gets its box.
  std::vector<Ink> inks(spec.codes.size());
  std::vector<Ink> digits;
  for (size_t i = 0; i < spec.codes.size(); ++i) {
    const uint32_t code = spec.codes[i];
    if (code == kBlankCode) continue;
    // Glyph index 0 means that the face lacks the code. A code missing from both faces ends the
    // build.
    FT_Face face = FT_Get_Char_Index(primary.face, code) ? primary.face : fallback.face;
    if (!FT_Get_Char_Index(face, code) || !renderInk(face, code, inks[i])) {
      std::fprintf(stderr, "fontgen: %s has no glyph for code %u\n", spec.name.c_str(), code);
      return false;
    }
    if (code >= '0' && code <= '9') digits.push_back(inks[i]);
  }
  const std::optional<Box> cell = spec.uniformDigitCells ? digitCell(digits, pad) : std::nullopt;

  for (size_t i = 0; i < spec.codes.size(); ++i) {
    const uint32_t code = spec.codes[i];
    const Ink& ink = inks[i];
    GlyphImage g;
    g.code = code;
    if (code != kBlankCode) {
      g.xAdvance = int(std::lround(ink.advance / kOversample));
      if (hasInk(ink)) {
        const bool digit = code >= '0' && code <= '9';
        const Box box = cell && digit ? centredIn(*cell, ink, pad) : naturalBox(ink, pad);
        g.width = box.width;
        g.height = box.height;
        g.xOffset = box.x0;
        g.yOffset = baseline + box.y0;
        g.field = fieldInBox(ink, box, float(spread));
      }
    }
    if (spec.preCompensateLoaderShift) {
      g.xOffset += kLoaderShiftX;
      g.yOffset += kLoaderShiftY;
    }
    out.glyphs.push_back(std::move(g));
  }

  static constexpr int kPageSizes[][2] = {{256, 256}, {512, 256}, {512, 512}, {1024, 512},
                                          {1024, 1024}, {2048, 1024}, {2048, 2048}};
  for (const auto& sz : kPageSizes) {
    if (pack(out.glyphs, sz[0], sz[1])) {
      out.texWidth = sz[0];
      out.texHeight = sz[1];
      break;
    }
  }
  if (out.texWidth == 0) {
    std::fprintf(stderr, "fontgen: %s does not fit on one page\n", spec.name.c_str());
    return false;
  }
  // The same value in all four channels, so a shader may read the field from any of them.
  out.pageRgba.assign(size_t(out.texWidth) * out.texHeight * 4, 0);
  for (const GlyphImage& g : out.glyphs) {
    for (int r = 0; r < g.height; ++r) {
      for (int c = 0; c < g.width; ++c) {
        uint8_t* px = &out.pageRgba[(size_t(g.y + r) * out.texWidth + g.x + c) * 4];
        std::fill(px, px + 4, g.field[size_t(r) * g.width + c]);
      }
    }
  }
  return true;
}

std::vector<uint8_t> encodeFnt(const BuiltFont& font) {
  std::vector<uint8_t> out;
  put16(out, font.size);
  put16(out, font.lineHeight);
  put32(out, 0);
  put16(out, font.texWidth);
  put16(out, font.texHeight);
  put16(out, 1);
  put16(out, int(font.glyphs.size()));
  // 63 characters leave room for a closing zero, and the padding fills the record to its fixed 68
  // bytes.
  std::string name = font.pageName.substr(0, 63);
  name.resize(68, '\0');
  out.insert(out.end(), name.begin(), name.end());
  for (const GlyphImage& g : font.glyphs) {
    put32(out, g.code);
    put16(out, g.x);
    put16(out, g.y);
    put16(out, g.width);
    put16(out, g.height);
    put16(out, g.xOffset);
    put16(out, g.yOffset);
    put16(out, g.xAdvance);
    put16(out, 0);
  }
  return out;
}

bool writeFont(const BuiltFont& font, const std::string& folder) {
  const std::vector<uint8_t> bytes = encodeFnt(font);
  const std::string fntPath = folder + font.name + ".fnt";
  FILE* f = std::fopen(fntPath.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0 || !written) return false;
  return writePng(folder + font.pageName, font.pageRgba, font.texWidth, font.texHeight);
}

}  // namespace qvt::fontgen
