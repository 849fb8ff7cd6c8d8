#pragma once
// Builds one distance-field font: glyph metrics, one packed page picture and the ".fnt" bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace qvt::fontgen {

struct FontSpec {
  std::string name;      // file stem: "<name>.fnt" and its page "<name>_0.png"
  std::string source;    // outline font file
  std::string fallback;  // used for codes the source lacks
  int size = 40;         // em size in page pixels
  std::vector<uint32_t> codes;
  // The game's loader moves every glyph of the bold GUI font by (-2, -7): add them back here.
  bool preCompensateLoaderShift = false;
  // All ten digits get the same 3:4 cell, so a counter can draw them in fixed boxes.
  bool uniformDigitCells = false;
};

struct GlyphImage {
  uint32_t code = 0;
  int x = 0, y = 0, width = 0, height = 0;  // rectangle in the page
  int xOffset = 0, yOffset = 0, xAdvance = 0;
  std::vector<uint8_t> field;  // width x height distance values
};

struct BuiltFont {
  std::string name;
  int size = 0, lineHeight = 0;
  int texWidth = 0, texHeight = 0;
  std::string pageName;
  std::vector<GlyphImage> glyphs;  // in the order of FontSpec::codes
  std::vector<uint8_t> pageRgba;   // texWidth x texHeight x 4
};

// The codes a text font covers: printable ASCII and the printable upper half of ISO 8859-1.
std::vector<uint32_t> latin1TextCodes();
std::vector<uint32_t> asciiCodes();

// Code that the game uses as an invisible character slot: written as an empty glyph.
constexpr uint32_t kBlankCode = 190;

// False (with a message on stderr) when a font file can't be opened or the page overflows.
bool buildFont(const FontSpec& spec, BuiltFont& out);

// The binary layout: 16-byte header, one 68-byte page record, 20-byte glyph records, little-endian.
std::vector<uint8_t> encodeFnt(const BuiltFont& font);

// Writes "<folder><name>.fnt" and its page PNG; folder ends with '/'.
bool writeFont(const BuiltFont& font, const std::string& folder);

}  // namespace qvt::fontgen
