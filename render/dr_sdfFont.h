#pragma once
// Signed-distance-field fonts: the ".fnt" glyph tables and the game's four loaded fonts.
//
// A ".fnt" file (little-endian, read whole) is a 16-byte header (size, line height, 4 unused
// bytes, texture width and height, page count P, glyph count G; all 16-bit but the unused word),
// P page records of 68 bytes (a zero-terminated picture name relative to the font's folder, then
// 4 unused bytes) and G glyph records of 20 bytes (code u32; x, y, width, height u16; x offset,
// y offset, x advance s16; page u16). Pages hold distance values: 128 on the outline, higher inside.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ut_types.h"

namespace qvt {

class CSDFFont {
 public:
  struct Page {
    char name[64] = {};  // always zero-terminated
  };

  struct Glyph {
    uint32_t code = 0;
    vecf2 uv[4];  // texture corners in quad corner order: (uA, vA), (uA, vB), (uB, vB), (uB, vA)
    uint16_t width = 0, height = 0;
    int16_t xOffset = 0, yOffset = 0;
    int16_t xAdvance = 0;
    uint16_t page = 0;
  };

  static constexpr size_t HEADER_BYTES = 16, PAGE_BYTES = 68, GLYPH_BYTES = 20;
  static constexpr unsigned int CODE_LINE_FEED = 10;
  static constexpr int INDEX_LINE_FEED = -1, INDEX_NONE = -2;

  CSDFFont() = default;
  ~CSDFFont() { Clear(); }
  CSDFFont(const CSDFFont&) = delete;
  CSDFFont& operator=(const CSDFFont&) = delete;

  void Clear();
  // Reads a bundle font file. A missing, short or inconsistent file gives a log line, leaves the
  // font empty (every lookup fails) and returns false.
  bool Load(const char* path);
  // The same from bytes already in memory; `path` gives the page folder and names the file in logs.
  bool LoadFromData(const uint8_t* data, size_t len, const char* path);

  // -1 for a line feed; the first glyph record with that code; -2 when there is none.
  int GetCharIndex(unsigned int code) const;
  const Glyph* GetCharInfo(unsigned int code) const;

  // Bundle path of a page picture: the font file's folder plus the page name.
  std::string pagePath(size_t page) const;

  // Header fields, as in the file (glyphCount: the glyphs kept).
  uint16_t size = 0, lineHeight = 0;
  uint32_t unused = 0;
  uint16_t texWidth = 0, texHeight = 0;
  uint16_t pageCount = 0, glyphCount = 0;
  std::vector<Page> pages;
  bool loaded = false;
  std::vector<Glyph> glyphs;  // in file order

 private:
  std::string folder_;  // up to and including the last '/' of the font path
};

// The game's fonts, loaded once when the draw controller starts (global G_drSDF).
class dr_sdfFont {
 public:
  dr_sdfFont();
  ~dr_sdfFont();
  dr_sdfFont(const dr_sdfFont&) = delete;
  dr_sdfFont& operator=(const dr_sdfFont&) = delete;

  static void SC_init();
  static void SC_finish();

  // Per-step and paint-pass hooks for temporary debug texts; the game makes none.
  void flushed() {}
  void paintDebugStrings() {}

  static CSDFFont* SC_font_monofonto;  // debug font
  static CSDFFont* SC_font_guiBold;
  static CSDFFont* SC_font_guiNormal;
  static CSDFFont* SC_font_score;

  // The bold GUI font is read with this line step (percent of its size) and glyph shift.
  static constexpr int BOLD_LINEHEIGHT_PERCENT = 130;
  static constexpr int BOLD_SHIFT_X = -2, BOLD_SHIFT_Y = -7;
};

extern dr_sdfFont* G_drSDF;

}  // namespace qvt
