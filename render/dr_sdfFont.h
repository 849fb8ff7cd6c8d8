#pragma once
// Signed-distance-field fonts: the ".fnt" glyph tables and the game's four loaded fonts.
//
// A ".fnt" file (little-endian, read whole) is a 16-byte header (size, line height, 4 unused
// bytes, texture width and height, page count P, glyph count G; all 16-bit but the unused word),
// P page records of 68 bytes (a zero-terminated picture name relative to the font's folder, then
// 4 unused bytes) and G glyph records of 20 bytes (code u32; x, y, width, height u16; x offset,
// y offset, x advance s16; page u16). Pages hold distance values: 128 on the outline, higher inside.
//
// Drawing: every glyph is a quad of the page texture drawn with the SDF outline program, whose
// uniforms (smoothness, fill colour, border colour, border thickness) each text material sets.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ut_types.h"

namespace qvt {

namespace eng {
class Texture2D;
}
class dr_material;

class CSDFFont {
 public:
  struct Page {
    char name[64] = {};  // always zero-terminated
    eng::Texture2D* texture = nullptr;  // owned; null until LoadTextures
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
  // Reads a bundle font file and its page pictures. A missing, short or inconsistent file gives a
  // log line, leaves the font empty (every lookup fails) and returns false.
  bool Load(const char* path);
  // Only the glyph tables, from bytes already in memory; `path` gives the page folder and names the
  // file in logs. No page texture is made.
  bool LoadFromData(const uint8_t* data, size_t len, const char* path);
  // One texture per page from folder + page name, without mipmaps; a missing picture gives the
  // engine's fallback texture (and its log line).
  void LoadTextures(const char* folder);
  // The texture of a page, or null.
  eng::Texture2D* pageTexture(size_t page) const { return page < pages.size() ? pages[page].texture : nullptr; }

  // -1 for a line feed; the first glyph record with that code; -2 when there is none.
  int GetCharIndex(unsigned int code) const;
  const Glyph* GetCharInfo(unsigned int code) const;

  // Bundle path of a page picture: the font file's folder plus the page name.
  std::string pagePath(size_t page) const;

  // Sets all four outline uniforms on the material's program state (by name); colours / 255.
  static void SC_setupMaterial(dr_material* material, float smoothness, ut_color fill, ut_color border,
                               float thickness);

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
  // Fill and border colour of a text material through the kept uniform locations. The material
  // must have its own program state (dr_material::useOwnProgramState).
  static void SC_setMaterialColor(dr_material* material, ut_color fill, ut_color border);

  // Per-step and paint-pass hooks for temporary debug texts; the game makes none.
  void flushed() {}
  void paintDebugStrings() {}

  static CSDFFont* SC_font_monofonto;  // debug font
  static CSDFFont* SC_font_guiBold;
  static CSDFFont* SC_font_guiNormal;
  static CSDFFont* SC_font_score;

  // Locations of "u_color" and "u_borderColor" in the SDF outline program (-1 without GL).
  static int SC_glUniformLocation_color;
  static int SC_glUniformLocation_borderColor;

  // The bold GUI font is read with this line step (percent of its size) and glyph shift.
  static constexpr int BOLD_LINEHEIGHT_PERCENT = 130;
  static constexpr int BOLD_SHIFT_X = -2, BOLD_SHIFT_Y = -7;
};

extern dr_sdfFont* G_drSDF;

}  // namespace qvt
