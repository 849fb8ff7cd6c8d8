/*
 * Reads binary font files into glyph and page tables, loads the page textures and passes text
 * colours to the shader. CSDFFont::Load runs LoadFromData and then LoadTextures, which needs the
 * page names and the folder found by the first step. dr_sdfFont owns four fonts held in static
 * pointers, creates them in SC_init and deletes them in SC_finish. It also caches two uniform
 * locations there for quick colour changes.
 */
#include "render/dr_sdfFont.h"

#include <algorithm>
#include <cstring>

#include "platform/fileutils.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/texture2d.h"
#include "platform/log.h"
#include "render/dr_material.h"

namespace qvt {
namespace {

// Puts the little-endian value together byte by byte, so neither the alignment of p nor the
// machine's byte order matters.
uint16_t u16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
int16_t s16(const uint8_t* p) { return int16_t(u16(p)); }
uint32_t u32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

void toUnit(const ut_color& c, float out[4]) {
  out[0] = c.r / 255.f;
  out[1] = c.g / 255.f;
  out[2] = c.b / 255.f;
  out[3] = c.a / 255.f;
}

eng::GLProgramState* stateOf(dr_material* m) { return m && m->program ? m->program->programState : nullptr; }

// Keeps the slash, so a page name can be appended directly: font/overlock.fnt gives font/. A path
// without a slash gives an empty folder.
std::string folderOf(const char* path) {
  const std::string p = path ? path : "";
  const size_t slash = p.rfind('/');
  return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

}  // namespace

void CSDFFont::Clear() {
  size = lineHeight = 0;
  unused = 0;
  texWidth = texHeight = pageCount = glyphCount = 0;
  // Each page holds one reference to its texture; it has to be given back before the page list is
  // dropped.
  for (auto& p : pages)
    if (p.texture) p.texture->release();
  pages.clear();
  glyphs.clear();
  loaded = false;
  folder_.clear();
}

bool CSDFFont::Load(const char* path) {
  Clear();
  std::vector<uint8_t> data;
  if (!path || !eng::FileUtils::instance().getDataFromFile(path, data)) {
    eng::log("font %s: cannot be read", path ? path : "(null)");
    return false;
  }
  // The result tells whether the font data was usable. A page texture that fails to load doesn't
  // change it.
  if (!LoadFromData(data.data(), data.size(), path)) return false;
  LoadTextures(folder_.c_str());
  return true;
}

void CSDFFont::LoadTextures(const char* folder) {
  const std::string base = folder ? folder : "";
  for (Page& page : pages) {
    // Lets the textures be loaded again without keeping the old references.
    if (page.texture) page.texture->release();
    // Linear sampling without mipmaps is what a distance field wants: the edge stays sharp.
    page.texture = eng::Texture2D::createFromFile(base + page.name);
  }
}

void CSDFFont::SC_setupMaterial(dr_material* material, float smoothness, ut_color fill, ut_color border,
                                float thickness) {
  eng::GLProgramState* state = stateOf(material);
  if (!state) return;
  float f[4], b[4];
  toUnit(fill, f);
  toUnit(border, b);
  state->setUniformFloat("u_smoothness", smoothness);
  state->setUniformVec4("u_color", f);
  state->setUniformVec4("u_borderColor", b);
  state->setUniformFloat("u_borderThickness", thickness);
}

bool CSDFFont::LoadFromData(const uint8_t* data, size_t len, const char* path) {
  // Starting empty, and checking everything before the first field is filled, means a failed load
  // leaves an empty font rather than half of one.
  Clear();
  const char* name = path ? path : "(memory)";
  if (!data || len < HEADER_BYTES) {
    eng::log("font %s: %zu bytes, shorter than its header", name, data ? len : size_t(0));
    return false;
  }
  const uint16_t tw = u16(data + 8), th = u16(data + 10);
  const uint16_t np = u16(data + 12), ng = u16(data + 14);
  // Texture corners divide by the texture size, and every record must lie inside the file.
  if (tw == 0 || th == 0) {
    eng::log("font %s: texture size %ux%u", name, unsigned(tw), unsigned(th));
    return false;
  }
  // Tested once here, so the loops below can walk the records without checking the length again.
  const size_t needed = HEADER_BYTES + PAGE_BYTES * np + GLYPH_BYTES * ng;
  if (len < needed) {
    eng::log("font %s: %zu bytes, %u pages and %u glyphs need %zu", name, len, unsigned(np), unsigned(ng), needed);
    return false;
  }
  size = u16(data);
  lineHeight = u16(data + 2);
  unused = u32(data + 4);
  texWidth = tw;
  texHeight = th;
  pageCount = np;

  pages.resize(np);
  const uint8_t* rec = data + HEADER_BYTES;
  for (Page& page : pages) {
    std::memcpy(page.name, rec, sizeof page.name - 1);
    // A name that fills its whole field has no terminator in the file, so one is forced at the
    // end.
    page.name[sizeof page.name - 1] = '\0';
    rec += PAGE_BYTES;
  }

  glyphs.reserve(ng);
  int skipped = 0;
  // rec advances in the loop head, so a skipped glyph still moves on to the next record.
  for (uint16_t i = 0; i < ng; ++i, rec += GLYPH_BYTES) {
    Glyph g;
    g.code = u32(rec);
    const uint16_t x = u16(rec + 4), y = u16(rec + 6);
    g.width = u16(rec + 8);
    g.height = u16(rec + 10);
    g.xOffset = s16(rec + 12);
    g.yOffset = s16(rec + 14);
    g.xAdvance = s16(rec + 16);
    g.page = u16(rec + 18);
    // Keeps page a valid index into pages for every glyph stored.
    if (g.page >= np) {
      ++skipped;
      continue;
    }
    // Texel positions become fractions of the texture: x 64 and width 32 on a 256 wide page give
    // 0.25 and 0.375. The corners run from x, y down the left edge, across, and up the right edge.
    const float uA = float(x) / tw, vA = float(y) / th;
    const float uB = float(x + g.width) / tw, vB = float(y + g.height) / th;
    g.uv[0] = {uA, vA};
    g.uv[1] = {uA, vB};
    g.uv[2] = {uB, vB};
    g.uv[3] = {uB, vA};
    glyphs.push_back(g);
  }
  if (skipped > 0) eng::log("font %s: %d glyphs name a missing page, skipped", name, skipped);
  // Counts the glyphs kept, which can be fewer than the header names.
  glyphCount = uint16_t(glyphs.size());
  folder_ = folderOf(path);
  loaded = true;
  return true;
}

int CSDFFont::GetCharIndex(unsigned int code) const {
  if (code == CODE_LINE_FEED) return INDEX_LINE_FEED;
  // A linear search; if a code occurs twice, the first record wins.
  const auto it = std::find_if(glyphs.begin(), glyphs.end(), [code](const Glyph& g) { return g.code == code; });
  return it == glyphs.end() ? INDEX_NONE : int(it - glyphs.begin());
}

const CSDFFont::Glyph* CSDFFont::GetCharInfo(unsigned int code) const {
  const int i = GetCharIndex(code);
  // The pointer leads into glyphs and is valid until the font is cleared or loaded again.
  return i < 0 ? nullptr : &glyphs[size_t(i)];
}

std::string CSDFFont::pagePath(size_t page) const {
  return page < pages.size() ? folder_ + pages[page].name : std::string();
}

dr_sdfFont* G_drSDF = nullptr;
CSDFFont* dr_sdfFont::SC_font_monofonto = nullptr;
CSDFFont* dr_sdfFont::SC_font_guiBold = nullptr;
CSDFFont* dr_sdfFont::SC_font_guiNormal = nullptr;
CSDFFont* dr_sdfFont::SC_font_score = nullptr;
int dr_sdfFont::SC_glUniformLocation_color = -1;
int dr_sdfFont::SC_glUniformLocation_borderColor = -1;

dr_sdfFont::dr_sdfFont() {
  G_drSDF = this;
  SC_init();
}

dr_sdfFont::~dr_sdfFont() {
  // Runs while the fonts still exist; SC_finish deletes them next.
  flushed();
  SC_finish();
  G_drSDF = nullptr;
}

void dr_sdfFont::SC_init() {
  // Deletes the fonts of an earlier call, so calling this again doesn't leak them.
  SC_finish();
  // A font that fails to load stays as an empty font, so its users find no glyphs but never null.
  auto load = [](const char* path) {
    auto* font = new CSDFFont();
    font->Load(path);
    return font;
  };
  SC_font_monofonto = load("font/monofonto.fnt");
  SC_font_guiBold = load("font/mitrsemiboldl.fnt");
  SC_font_guiNormal = load("font/overlock.fnt");
  SC_font_score = load("font/scoreplusalpha.fnt");

  CSDFFont& bold = *SC_font_guiBold;
  // Replaces the line height from the file by a percentage of the font size, rounded down. The
  // shifts below are added to freshly loaded glyphs, so they don't build up when SC_init runs
  // again.
  bold.lineHeight = uint16_t(bold.size * BOLD_LINEHEIGHT_PERCENT / 100);
  for (CSDFFont::Glyph& g : bold.glyphs) {
    g.xOffset = int16_t(g.xOffset + BOLD_SHIFT_X);
    g.yOffset = int16_t(g.yOffset + BOLD_SHIFT_Y);
  }

  // The locations are looked up once, so the outline program must exist by now; otherwise both
  // stay at -1.
  eng::GLProgramState* sdf = dr_material::SC_GLPROGRAM__SDFFONT_OUTLINE.programState;
  SC_glUniformLocation_color = sdf ? sdf->getGLProgram()->getUniformLocation("u_color") : -1;
  SC_glUniformLocation_borderColor = sdf ? sdf->getGLProgram()->getUniformLocation("u_borderColor") : -1;
}

void dr_sdfFont::SC_setMaterialColor(dr_material* material, ut_color fill, ut_color border) {
  eng::GLProgramState* state = stateOf(material);
  if (!state) return;
  float f[4], b[4];
  toUnit(fill, f);
  toUnit(border, b);
  // A location belongs to one program, so the material has to use the outline program the
  // locations were taken from.
  state->setUniformVec4(SC_glUniformLocation_color, f);
  state->setUniformVec4(SC_glUniformLocation_borderColor, b);
}

void dr_sdfFont::SC_finish() {
  // Goes through the addresses of the pointers so each can be set to null, which makes a second
  // call harmless.
  for (CSDFFont** font : {&SC_font_monofonto, &SC_font_guiBold, &SC_font_guiNormal, &SC_font_score}) {
    delete *font;
    *font = nullptr;
  }
}

}  // namespace qvt
