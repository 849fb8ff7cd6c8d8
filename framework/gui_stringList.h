#pragma once
// GUI texts: one quad per character of a distance-field font. A gui_stringList holds a font, its
// own outline material and its strings, and draws all visible ones with one call. A string is one
// line (ut_guiString) anchored one of six ways, or a word-wrapped block (ut_guiStringMultiLine)
// with a maximum width, "{{" line breaks and up to two position markers for inline icons.
//
// Texts are single-byte ISO 8859-1: each byte is the code point of the same value. Four bytes
// have no width: '{', '}', 0xAB (a position marker in blocks) and 0xBE (an empty character slot).
// Strings can pop in or shrink away character by character along spring curves.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/gui_controller.h"
#include "framework/gui_springGroup.h"
#include "framework/ut_types.h"

namespace qvt {

class CSDFFont;
class dr_material;
class gui_stringList;
class ut_springFx;

// One line of text, owned by its list; its owner changes the fields directly.
class ut_guiString {
 public:
  ut_guiString(gui_stringList* list, const std::string& text, const vecf2& pos, const vecf2& scale, int state,
               int align);
  virtual ~ut_guiString();  // removes owned curves
  ut_guiString(const ut_guiString&) = delete;
  ut_guiString& operator=(const ut_guiString&) = delete;

  // Writes getNumChars() quads: 4 positions (three floats) and 4 texture corners each.
  virtual void fillPaintArrays(float* positions, vecf2* uvs);
  virtual int getNumChars() const { return int(text.size()); }
  virtual void startSpringFx(int type, int delayMs, int charDelayMs);

  // Stores the text and measures its paint width.
  virtual void prepareString(const std::string& t);
  // Two new curves (zoom-in from the first pair, zoom-out from the second), owned.
  void setSpringFx(float freqIn, float dampIn, float freqOut, float dampOut);
  void setSpringFx(ut_springFx* in, ut_springFx* out);  // shared
  void setSpringFx(const ut_guiString* other);          // the other's curves, which stay its own

  // The first cursor (top left of the line) for the current zoom and align.
  vecf2 firstCursor() const;

  vecf2 pos;
  vecf2 scale;  // game units per font pixel
  int state;    // gui_stringList::e_state; 0 hides
  int align;    // gui_stringList::e_align
  vecf2 zoom{1, 1};
  gui_stringList* list;
  std::string text;
  float paintWidth = 0;  // advances x scale x (zoom not included)
  int effect = SPRFX_NONE;
  int effectTime = -1;
  int charDelay = 0;
  ut_springFx* zoomIn = nullptr;
  ut_springFx* zoomOut = nullptr;
  bool ownsCurves = false;

 protected:
  // The zoom value during an effect of a character that starts delayOfK ms after the first.
  float effectValue(int delayOfK) const;
  // Advances the effect time by a frame; true when an effect runs.
  bool advanceEffect();
  // Ends the effect when character `last` has finished (nothing runs for an empty text).
  void endEffectIfDone(int lastIndex, int delayOfLast);
  void releaseCurves();
};

// A word-wrapped block of text.
class ut_guiStringMultiLine : public ut_guiString {
 public:
  struct ut_line {
    std::string text;
    float width = 0;  // game units at zoom 1, trailing space included
  };

  ut_guiStringMultiLine(gui_stringList* list, const std::string& text, const vecf2& pos, const vecf2& scale,
                        int state, int align, float maxWidth);

  void fillPaintArrays(float* positions, vecf2* uvs) override;
  int getNumChars() const override { return charCount; }
  void startSpringFx(int type, int delayMs, int charDelayMs) override;
  // Stores the text and wraps it anew (the paint width stays that of the first text).
  void prepareString(const std::string& t) override;

  void finishSpringFx();
  // During a pop-in, every character not started yet starts now.
  void fastFinishSpringFx();
  // Whether every character has begun to come in (the last ones may still be settling).
  bool isTyped() const;
  const ut_line& getString_multiLine(int i) const { return lines[size_t(i)]; }
  float getPaintWidth_multiLine(int i) const { return lines[size_t(i)].width; }
  int getNumLines() const { return int(lines.size()); }
  // Marker i (0 or 1) as the last paint or computePositionMarkers recorded it.
  vecf2 getPositionMarker(int i) const { return i == 0 || i == 1 ? markers[i] : vecf2(); }
  // Records the markers of a text laid out on the current lines, without painting.
  void computePositionMarkers(const std::string& t);

  // Start x of line i and the first line's y for the current zoom and align.
  float lineStartX(int i) const;
  float firstLineY() const;

  float maxWidth;
  int charCount = 0;
  float totalHeight = 0;
  int fastFinishTime = INT_MAX;
  int markerCount = 0;
  vecf2 markers[2];
  std::vector<ut_line> lines;

 private:
  void wrapLines(const std::string& t);
  void recordMarker(float x, float y);
};

class gui_stringList : public gui_element_base {
 public:
  enum e_state { STATE_HIDDEN = 0, STATE_SHOWN = 1 };
  // Where pos sits on a string (one line / block):
  enum e_align {
    ALIGN_LEFT = 0,          // top left / top left
    ALIGN_RIGHT = 1,         // top right / lines end at pos.x + max width
    ALIGN_CENTER = 2,        // centre / lines centred on pos.x, block centred on pos.y
    ALIGN_RIGHT_MIDDLE = 3,  // right end, middle / lines end at pos.x, block centred on pos.y
    ALIGN_LEFT_MIDDLE = 4,   // left end, middle / block centred on pos.y
    ALIGN_BOTTOM = 5,        // bottom left / lines centred on pos.x, block ends at pos.y
  };

  static constexpr float SMOOTHNESS = 0.2f;
  static constexpr float OUTLINE_THICKNESS = 0.5f;
  // Longest text trimAndRemoveInvalidChars takes.
  static constexpr size_t MAX_TRIM_INPUT = 1023;

  // Makes its own material on the font's first page with the outline program.
  gui_stringList(gui_Controller::e_guiDrawLevel level, CSDFFont* font, ut_color textColour, ut_color outlineColour);
  ~gui_stringList() override;  // deletes the material, frees the list, not the strings

  // The GUI fonts are drawn a little larger (normal) or smaller (bold) than the scale asked for.
  ut_guiString* addString(const std::string& text, const vecf2& pos, const vecf2& scale, int state, int align);
  ut_guiStringMultiLine* addStringMultiLine(const std::string& text, const vecf2& pos, const vecf2& scale,
                                            int state, int align, float maxWidth);
  void deleteString(ut_guiString* s);
  void deleteAll() override;
  void paint() override;

  // Sum of the advances x scale; the four special bytes have no width.
  float computePaintWidth(const std::string& text, float scale) const;
  // Trimmed of white space, without bytes from 0x80, braces and bytes the font has no glyph for.
  std::string trimAndRemoveInvalidChars(const std::string& text) const;
  // The font's line height (0 without a font).
  float lineHeight() const;
  // Height of the text wrapped to maxWidth at a scale.
  float wrappedHeight(const std::string& text, float scale, float maxWidth) const;
  // The largest scale from `scale` down to `minScale` at which the text, wrapped to maxWidth,
  // is at most maxHeight tall (minScale when none is): long texts of other languages shrink to
  // the room a layout has instead of running into what stands beside it.
  float fitScale(const std::string& text, float scale, float minScale, float maxWidth, float maxHeight) const;
  // Number of characters the next paint draws.
  int countPaintedChars() const;

  static bool SC_isZeroWidth(uint8_t c) { return c == '{' || c == '}' || c == 0xAB || c == 0xBE; }
  // The scale a string of this list is drawn at for the scale asked for.
  vecf2 fontScale(const vecf2& scale) const;

  dr_material* material;  // owned
  CSDFFont* font;         // not owned
  std::vector<ut_guiString*> strings;
};

}  // namespace qvt
