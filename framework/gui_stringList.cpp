/*
 * Lays out distance-field text and paints a whole list with one quad call. paint counts the
 * characters of the visible strings, allocates arrays for that count and lets each string write
 * its own stretch; a string's getNumChars and fillPaintArrays must agree, since the count alone
 * moves the write position. Effects advance while a string fills its arrays, so the effect of a
 * hidden string stands still. Widths and line breaks are computed when the text is set, at the
 * scale of that moment, while zoom is applied at painting time.
 */
#include "framework/gui_stringList.h"

#include <algorithm>

#include "framework/ga_controller.h"
#include "framework/ut_springFx.h"
#include "render/dr_controller.h"
#include "render/dr_gxData.h"
#include "render/dr_material.h"
#include "render/dr_material_controller_md.h"
#include "render/dr_sdfFont.h"
#include "render/ha_paint.h"
#include "platform/log.h"

namespace qvt {

namespace {

constexpr float NORMAL_FONT_SCALE = 1.1f, BOLD_FONT_SCALE = 0.89f;
// In wrapped text both take a quad slot but draw nothing and do not move the cursor; MARKER also
// records its position.
constexpr uint8_t MARKER = 0xAB, BLANK = 0xBE;

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string> splitWords(const std::string& t) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && isWhite(t[i])) ++i;
    size_t j = i;
    while (j < t.size() && !isWhite(t[j])) ++j;
    if (j > i) words.push_back(t.substr(i, j - i));
    i = j;
  }
  return words;
}

// One character's quad: the glyph box at (x0, y0)-(x1, y1) with the glyph's texture corners.
void putQuad(float* p, vecf2* uv, float x0, float y0, float x1, float y1, const vecf2 corners[4]) {
  const float xy[4][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  for (int i = 0; i < 4; ++i) {
    p[3 * i] = xy[i][0];
    p[3 * i + 1] = xy[i][1];
    p[3 * i + 2] = 0;
    uv[i] = corners[i];
  }
}

// A character slot that shows nothing.
void putEmpty(float* p, vecf2* uv) {
  // A quad of no size keeps the slot filled, so the arrays stay in step with the character count.
  std::fill(p, p + 12, 0.f);
  std::fill(uv, uv + 4, vecf2());
}

int frameMs() { return G_gaC ? G_gaC->frameMs : 0; }

// One log line for a text with bytes its font cannot draw (white space aside); they are skipped.
void logMissingGlyphs(const gui_stringList* list, const std::string& t) {
  if (!list || !list->font || !list->font->loaded) return;
  int missing = 0;
  uint8_t first = 0;
  for (const char ch : t) {
    const uint8_t c = uint8_t(ch);
    if (isWhite(ch) || list->font->GetCharInfo(c)) continue;
    if (missing++ == 0) first = c;
  }
  if (missing > 0)
    eng::log("gui text \"%.24s\": %d bytes without a glyph (first 0x%02x), skipped", t.c_str(), missing,
             unsigned(first));
}

}  // namespace

// --- ut_guiString ------------------------------------------------------------------------------

ut_guiString::ut_guiString(gui_stringList* list, const std::string& t, const vecf2& pos, const vecf2& scale,
                           int state, int align)
    : pos(pos), scale(scale), state(state), align(align), list(list) {
  // A virtual call would reach this class anyway while the base is being built; a multi-line
  // string wraps its text in its own constructor.
  ut_guiString::prepareString(t);
}

ut_guiString::~ut_guiString() { releaseCurves(); }

void ut_guiString::releaseCurves() {
  if (ownsCurves) {
    ut_guiSpringGroup::SC_removeCurve(zoomIn);
    ut_guiSpringGroup::SC_removeCurve(zoomOut);
  }
  zoomIn = zoomOut = nullptr;
  ownsCurves = false;
}

void ut_guiString::prepareString(const std::string& t) {
  text = t;
  logMissingGlyphs(list, text);
  // Includes scale.x but not zoom, which firstCursor multiplies in.
  paintWidth = list ? list->computePaintWidth(text, scale.x) : 0;
}

void ut_guiString::startSpringFx(int type, int delayMs, int charDelayMs) {
  charDelay = charDelayMs;
  // A start delay is negative time, which effectValue clamps to 0: with 200 ms and 16 ms frames
  // the effect leaves its first value in the 13th frame.
  effectTime = -delayMs;
  effect = type;
}

void ut_guiString::setSpringFx(float freqIn, float dampIn, float freqOut, float dampOut) {
  releaseCurves();
  zoomIn = ut_guiSpringGroup::SC_makeCurve(freqIn, dampIn, 1);
  zoomOut = ut_guiSpringGroup::SC_makeCurve(freqOut, dampOut, 1);
  ownsCurves = true;
}

void ut_guiString::setSpringFx(ut_springFx* in, ut_springFx* out) {
  releaseCurves();
  zoomIn = in;
  zoomOut = out;
}

// A null other leaves the curves as they are. Taken curves are borrowed, so the other string must
// keep them while this one uses them.
void ut_guiString::setSpringFx(const ut_guiString* other) {
  if (other && other != this) setSpringFx(other->zoomIn, other->zoomOut);
}

// Returns where the first glyph starts; the default alignment starts at pos itself. Centred at
// (100, 50) with a width of 40 and a line height of 20, at scale and zoom 1, it gives (80, 40).
vecf2 ut_guiString::firstCursor() const {
  const float h = list ? list->lineHeight() : 0;
  const float w = paintWidth * zoom.x;
  const float halfLine = h / 2 * scale.y * zoom.y;
  switch (align) {
    case gui_stringList::ALIGN_RIGHT: return {pos.x - w, pos.y};
    case gui_stringList::ALIGN_CENTER: return {pos.x - w / 2, pos.y - halfLine};
    case gui_stringList::ALIGN_RIGHT_MIDDLE: return {pos.x - w, pos.y - halfLine};
    case gui_stringList::ALIGN_LEFT_MIDDLE: return {pos.x, pos.y - halfLine};
    case gui_stringList::ALIGN_BOTTOM: return {pos.x, pos.y - h * scale.y * zoom.y};
    default: return pos;
  }
}

bool ut_guiString::advanceEffect() {
  if (effect == SPRFX_NONE) return false;
  if (effect < SPRFX_STR_ZOOMOUT || effect > SPRFX_STR_ZOOMOUT_REVERSED) {
    effect = SPRFX_NONE;  // not a string effect
    return false;
  }
  // Each call adds a frame's time, so filling twice in a frame would run the effect at double
  // speed.
  effectTime += frameMs();
  return true;
}

// Each character runs the same curve, shifted by its delay: at effectTime 100 with 30 ms a
// character, character 2 is at 40 ms and character 5 still at 0.
float ut_guiString::effectValue(int delayOfK) const {
  const int t = std::max(0, effectTime - delayOfK);
  float v = ut_springFx::MS_OUT_OF_RANGE, final = 1;
  switch (effect) {
    case SPRFX_STR_ZOOMOUT: v = ut_guiSpringGroup::SC_zoomOff(zoomOut, t); final = 0; break;
    case SPRFX_STR_ZOOMIN: v = ut_guiSpringGroup::SC_zoomOn(zoomIn, t); final = 1; break;
    case SPRFX_STR_ZOOMIN_REVERSED: v = ut_guiSpringGroup::SC_zoomOff(zoomIn, t); final = 0; break;
    case SPRFX_STR_ZOOMOUT_REVERSED: v = ut_guiSpringGroup::SC_zoomOn(zoomOut, t); final = 1; break;
    default: return 1;
  }
  // A curve that has ended or is missing yields the end value of the effect, so without curves it
  // finishes at once.
  return v == ut_springFx::MS_OUT_OF_RANGE ? final : v;
}

// The last character starts last, so the effect is over when its curve is. An empty text has
// lastIndex -1 and is done at once.
void ut_guiString::endEffectIfDone(int lastIndex, int delayOfLast) {
  if (effect == SPRFX_NONE) return;
  bool done = lastIndex < 0;
  if (!done) {
    const int t = std::max(0, effectTime - delayOfLast);
    ut_springFx* c = (effect == SPRFX_STR_ZOOMOUT || effect == SPRFX_STR_ZOOMOUT_REVERSED) ? zoomOut : zoomIn;
    done = ut_guiSpringGroup::SC_zoomOn(c, t) == ut_springFx::MS_OUT_OF_RANGE;
  }
  if (!done) return;
  // Shrunk strings stay invisible until their owner sets a scale again.
  if (effect == SPRFX_STR_ZOOMOUT || effect == SPRFX_STR_ZOOMIN_REVERSED) scale = {0, 0};
  effect = SPRFX_NONE;
}

void ut_guiString::fillPaintArrays(float* positions, vecf2* uvs) {
  const bool animated = advanceEffect();
  const CSDFFont* font = list ? list->font : nullptr;
  vecf2 c = firstCursor();
  const float kx = scale.x * zoom.x, ky = scale.y * zoom.y;
  const int n = int(text.size());
  for (int k = 0; k < n; ++k, positions += 12, uvs += 4) {
    const CSDFFont::Glyph* g = font ? font->GetCharInfo(uint8_t(text[size_t(k)])) : nullptr;
    if (!g) {
      putEmpty(positions, uvs);
      continue;
    }
    const float v = animated ? effectValue(k * charDelay) : 1;
    // Shrinks the glyph about the middle of its box: with kx 1 and no offset, width 10 at v = 0.5
    // starts 2.5 further right and is 5 wide.
    const float x0 = c.x + g->width * kx * (1 - v) / 2 + g->xOffset * kx * v;
    const float y0 = c.y + g->height * ky * (1 - v) / 2 + g->yOffset * ky * v;
    putQuad(positions, uvs, x0, y0, x0 + g->width * kx * v, y0 + g->height * ky * v, g->uv);
    // Advances by the full width whatever v is, so characters do not shift while others pop in.
    c.x += g->xAdvance * kx;
  }
  if (animated) endEffectIfDone(n - 1, (n - 1) * charDelay);
}

// --- ut_guiStringMultiLine ---------------------------------------------------------------------

ut_guiStringMultiLine::ut_guiStringMultiLine(gui_stringList* list, const std::string& t, const vecf2& pos,
                                             const vecf2& scale, int state, int align, float maxWidth)
    : ut_guiString(list, t, pos, scale, state, align), maxWidth(maxWidth) {
  wrapLines(t);  // the base has stored and checked the text
}

void ut_guiStringMultiLine::prepareString(const std::string& t) {
  text = t;
  logMissingGlyphs(list, text);
  wrapLines(t);
}

void ut_guiStringMultiLine::wrapLines(const std::string& t) {
  lines.clear();
  markerCount = 0;
  charCount = 0;
  const float sw = list ? list->computePaintWidth(" ", scale.x) : 0;
  auto width = [this](const std::string& s) { return list ? list->computePaintWidth(s, scale.x) : 0.f; };
  const std::vector<std::string> words = splitWords(t);
  const float h = list ? list->lineHeight() : 0;
  if (words.empty()) {
    // A text without words still has one empty line and so the height of one line.
    lines.push_back({"", 0});
    totalHeight = h * scale.y;
    return;
  }
  std::string line = words[0] + " ";
  float d = width(line);
  // Spaces are not counted, as fillPaintArrays gives them no slot.
  charCount = int(words[0].size());
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "{{") {
      lines.push_back({line, d});
      line.clear();
      d = 0;
      continue;
    }
    charCount += int(w.size());
    const float f = width(w) + sw;
    // The sum includes the space after each word: with words 40 and 50 wide and a space of 5 it is
    // 100, so a maxWidth of 98 breaks here. A word wider than maxWidth is not split.
    if (d + f <= maxWidth) {
      line += w + " ";
      d += f;
    } else {
      lines.push_back({line, d});
      line = w + " ";
      d = f;
    }
  }
  // The last line drops its trailing space from text and width; lines closed by the width test
  // keep theirs.
  if (!line.empty()) line.pop_back();
  lines.push_back({line, d - sw});
  totalHeight = float(lines.size()) * h * scale.y;
}

void ut_guiStringMultiLine::startSpringFx(int type, int delayMs, int charDelayMs) {
  if (effect != SPRFX_NONE) finishSpringFx();
  ut_guiString::startSpringFx(type, delayMs, charDelayMs);
  fastFinishTime = INT_MAX;
}

void ut_guiStringMultiLine::finishSpringFx() {
  fastFinishTime = INT_MAX;
  // Does not touch scale, so a zoom-out cut short here shows the text at full size again, unlike
  // one that ends by itself.
  effect = SPRFX_NONE;
}

void ut_guiStringMultiLine::fastFinishSpringFx() {
  // Caps the start delays at the present time, so characters still waiting begin together now and
  // those already popping in go on. At 300 ms with 30 ms a character, character 20 starts at 300
  // instead of 600. A second call keeps the first time.
  if (effect == SPRFX_STR_ZOOMIN && fastFinishTime == INT_MAX) fastFinishTime = std::max(0, effectTime);
}

bool ut_guiStringMultiLine::isTyped() const {
  // With 11 counted characters 30 ms apart this turns true at 300 ms, or earlier at
  // fastFinishTime.
  return effect != SPRFX_STR_ZOOMIN || effectTime >= std::min(std::max(0, charCount - 1) * charDelay, fastFinishTime);
}

float ut_guiStringMultiLine::lineStartX(int i) const {
  const float w = (i >= 0 && i < int(lines.size())) ? lines[size_t(i)].width * zoom.x : 0;
  switch (align) {
    // This alignment ends at the right edge of the box, ALIGN_RIGHT_MIDDLE at pos.x: with pos.x
    // 100, maxWidth 200 and a width of 50 they start at 250 and 50.
    case gui_stringList::ALIGN_RIGHT: return pos.x + maxWidth - w;
    case gui_stringList::ALIGN_CENTER:
    case gui_stringList::ALIGN_BOTTOM: return pos.x - w / 2;
    case gui_stringList::ALIGN_RIGHT_MIDDLE: return pos.x - w;
    default: return pos.x;
  }
}

float ut_guiStringMultiLine::firstLineY() const {
  const float h = list ? list->lineHeight() : 0;
  switch (align) {
    case gui_stringList::ALIGN_CENTER:
    case gui_stringList::ALIGN_RIGHT_MIDDLE:
    case gui_stringList::ALIGN_LEFT_MIDDLE: return pos.y - totalHeight / 2;
    case gui_stringList::ALIGN_BOTTOM: return pos.y - totalHeight;
    // Moves the first line by what zoom takes from its height, so its far edge stays put: a height
    // of 20 at zoom 0.5 moves by 10.
    default: return pos.y + (1 - zoom.y) * h * scale.y;
  }
}

void ut_guiStringMultiLine::recordMarker(float x, float y) {
  if (markerCount < 2) markers[markerCount++] = {x, y};
}

void ut_guiStringMultiLine::fillPaintArrays(float* positions, vecf2* uvs) {
  const bool animated = advanceEffect();
  const CSDFFont* font = list ? list->font : nullptr;
  const CSDFFont::Glyph* space = font ? font->GetCharInfo(' ') : nullptr;
  const float kx = scale.x * zoom.x, ky = scale.y * zoom.y;
  const float step = (list ? list->lineHeight() : 0) * scale.y;
  auto delayOf = [this](int k) { return std::min(k * charDelay, fastFinishTime); };
  markerCount = 0;
  float y = firstLineY();
  int k = 0, quads = 0;
  for (int i = 0; i < int(lines.size()); ++i, y += step) {
    float x = lineStartX(i);
    for (const char ch : lines[size_t(i)].text) {
      const uint8_t c = uint8_t(ch);
      // k counts spaces as well, so a space adds a pause to the pop-in, while quads counts slots
      // alone.
      const int index = k++;
      if (c == ' ') {
        if (space) x += space->xAdvance * kx;
        continue;
      }
      // Never more quads than were counted for the arena.
      if (quads++ == charCount) return;
      const CSDFFont::Glyph* g = (c == MARKER || c == BLANK || !font) ? nullptr : font->GetCharInfo(c);
      if (c == MARKER) recordMarker(x, y);
      if (!g) {
        putEmpty(positions, uvs);
      } else {
        const float v = animated ? effectValue(delayOf(index)) : 1;
        const float x0 = x + g->width * kx * (1 - v) / 2 + g->xOffset * kx * v;
        // There is no halving here as there is for x, so apart from yOffset the glyph grows from
        // its y1 edge, which stays in place.
        const float y0 = y + g->height * ky * (1 - v) + g->yOffset * ky * v;
        putQuad(positions, uvs, x0, y0, x0 + g->width * kx * v, y0 + g->height * ky * v, g->uv);
        x += g->xAdvance * kx;
      }
      positions += 12;
      uvs += 4;
    }
  }
  // paint draws charCount slots whatever was written, so the rest must not hold stale data.
  for (; quads < charCount; ++quads, positions += 12, uvs += 4) putEmpty(positions, uvs);
  if (animated) endEffectIfDone(k - 1, delayOf(k - 1));
}

// Finds the markers without painting. Text is not wrapped here: a double opening brace is what
// starts a new line, so t needs its breaks written in, while the line starts use the widths of the
// last wrap.
void ut_guiStringMultiLine::computePositionMarkers(const std::string& t) {
  const CSDFFont* font = list ? list->font : nullptr;
  const float kx = scale.x * zoom.x;
  const float step = (list ? list->lineHeight() : 0) * scale.y;
  markerCount = 0;
  int line = 0;
  float x = lineStartX(0), y = firstLineY();
  for (size_t i = 0; i < t.size(); ++i) {
    const uint8_t c = uint8_t(t[i]);
    if (c == '{' || c == '}') {
      if (c == '{' && i + 1 < t.size() && t[i + 1] == '{') {
        ++i;
        x = lineStartX(++line);
        y += step;
      }
      continue;
    }
    if (c == BLANK) continue;
    if (c == MARKER) {
      recordMarker(x, y);
      continue;
    }
    const CSDFFont::Glyph* g = font ? font->GetCharInfo(c) : nullptr;
    if (g) x += g->xAdvance * kx;
  }
}

// --- gui_stringList ----------------------------------------------------------------------------

gui_stringList::gui_stringList(gui_Controller::e_guiDrawLevel level, CSDFFont* font, ut_color textColour,
                               ut_color outlineColour)
    : gui_element_base(level), font(font) {
  material = new dr_material(font ? font->pageTexture(0) : nullptr, &dr_material::SC_GLPROGRAM__SDFFONT_OUTLINE);
  material->useOwnProgramState();
  CSDFFont::SC_setupMaterial(material, SMOOTHNESS, textColour, outlineColour, OUTLINE_THICKNESS);
}

gui_stringList::~gui_stringList() {
  // The controller would otherwise keep a pointer to the deleted material.
  if (G_drC && G_drC->getMaterialController()->getActiveMaterial() == material)
    G_drC->getMaterialController()->forgetActiveMaterial();
  delete material;
}

vecf2 gui_stringList::fontScale(const vecf2& s) const {
  // Callers pass a nominal scale and strings store the adjusted one: 1 becomes 1.1 for the normal
  // font. Feeding a stored scale back in would apply the factor twice.
  if (font && font == dr_sdfFont::SC_font_guiNormal) return s * NORMAL_FONT_SCALE;
  if (font && font == dr_sdfFont::SC_font_guiBold) return s * BOLD_FONT_SCALE;
  return s;
}

ut_guiString* gui_stringList::addString(const std::string& text, const vecf2& pos, const vecf2& scale, int state,
                                        int align) {
  strings.push_back(new ut_guiString(this, text, pos, fontScale(scale), state, align));
  return strings.back();
}

ut_guiStringMultiLine* gui_stringList::addStringMultiLine(const std::string& text, const vecf2& pos,
                                                          const vecf2& scale, int state, int align,
                                                          float maxWidth) {
  auto* s = new ut_guiStringMultiLine(this, text, pos, fontScale(scale), state, align, maxWidth);
  strings.push_back(s);
  return s;
}

void gui_stringList::deleteString(ut_guiString* s) {
  if (!s) return;
  // s must belong to this list; a string of another list would be deleted while that list still
  // points to it.
  strings.erase(std::remove(strings.begin(), strings.end(), s), strings.end());
  delete s;
}

void gui_stringList::deleteAll() {
  for (ut_guiString* s : strings) delete s;
  strings.clear();
}

float gui_stringList::lineHeight() const { return font ? float(font->lineHeight) : 0.f; }

float gui_stringList::wrappedHeight(const std::string& text, float scale, float maxWidth) const {
  auto* self = const_cast<gui_stringList*>(this);  // the probe only measures; it is never listed
  return ut_guiStringMultiLine(self, text, {}, fontScale({scale, scale}), 0, ALIGN_LEFT, maxWidth).totalHeight;
}

float gui_stringList::fitScale(const std::string& text, float scale, float minScale, float maxWidth,
                               float maxHeight) const {
  constexpr float STEP = 0.95f;
  // From 1 down to a minimum of 0.9 this tries 1, 0.95 and 0.9025, then returns 0.9 untested, so
  // the text may still be too high.
  for (float s = scale; s > minScale; s *= STEP)
    if (wrappedHeight(text, s, maxWidth) <= maxHeight) return s;
  return minScale;
}

float gui_stringList::computePaintWidth(const std::string& text, float s) const {
  if (!font) return 0;
  float w = 0;
  for (const char ch : text) {
    const uint8_t c = uint8_t(ch);
    if (SC_isZeroWidth(c)) continue;
    if (const CSDFFont::Glyph* g = font->GetCharInfo(c)) w += g->xAdvance;
  }
  return w * s;
}

std::string gui_stringList::trimAndRemoveInvalidChars(const std::string& text) const {
  std::string out;
  const size_t n = std::min(text.size(), MAX_TRIM_INPUT);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t c = uint8_t(text[i]);
    // Drops braces, which mark line breaks in wrapped text, and every byte above ASCII, MARKER and
    // BLANK included.
    if (c >= 0x80 || c == '{' || c == '}') continue;
    if (!font || !font->GetCharInfo(c)) continue;
    out.push_back(char(c));
  }
  const size_t first = out.find_first_not_of(" \t\n\r\v\f");
  if (first == std::string::npos) return "";
  const size_t last = out.find_last_not_of(" \t\n\r\v\f");
  return out.substr(first, last - first + 1);
}

// Must skip the same strings as the loop in paint, or that loop would write past the arrays.
int gui_stringList::countPaintedChars() const {
  int n = 0;
  for (const ut_guiString* s : strings)
    if (s->state != STATE_HIDDEN) n += s->getNumChars();
  return n;
}

void gui_stringList::paint() {
  // A list over the limit is not painted at all: 16384 characters use 65536 corners, the last one
  // being index 65535. Its effects do not advance then either.
  const int chars = countPaintedChars();
  // 16-bit quad indices reach 16384 characters per call.
  if (chars <= 0 || chars > 16384 || !G_gxData) return;
  auto* positions = reinterpret_cast<float*>(G_gxData->alloc(size_t(chars) * 4 * 3 * sizeof(float)));
  auto* uvs = reinterpret_cast<vecf2*>(G_gxData->alloc(size_t(chars) * 4 * sizeof(vecf2)));
  if (!positions || !uvs) return;
  float* p = positions;
  vecf2* uv = uvs;
  for (ut_guiString* s : strings) {
    if (s->state == STATE_HIDDEN) continue;
    s->fillPaintArrays(p, uv);
    const int n = s->getNumChars();
    p += size_t(n) * 12;
    uv += size_t(n) * 4;
  }
  if (G_drC) G_drC->getMaterialController()->setActiveMaterial(material);
  ha_paintQuads(positions, uvs, nullptr, nullptr, chars * 4);
}

}  // namespace qvt
