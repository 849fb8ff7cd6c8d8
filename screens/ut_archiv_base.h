#pragma once
// The wooden signs of the achievements list: a board from the item atlases hanging from two
// ropes, placed at a base position plus the list's scroll offset. Plain classes owned and stepped
// by the list; besides the base, the caption board, the score board and the long ropes that hang
// the column from above the top and below the bottom.
#include <string>

#include "framework/dy_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmap;
class ut_guiString;
class ut_guiStringMultiLine;

class ut_archiv_base {
 public:
  enum e_showType : int {
    SHOW_NORMAL = 0,
    SHOW_LASTINBLOCK = 1,
    SHOW_EXTPCT = 2,
    SHOW_EXTLIST_10 = 3,
    SHOW_EXTLIST_15 = 4,
    SHOW_CAPTION = 5,
    SHOW_SCORE = 6,
    SHOW_LONGROPE_TOP = 7,
    SHOW_LONGROPE_BOTTOM = 8,
  };
  static constexpr vecf2 SC_BMP_WOOD_NORMAL_SZ{837, 196};
  static constexpr vecf2 SC_BMP_WOOD_EXTPCT_SZ{737, 132};
  static constexpr vecf2 SC_BMP_WOOD_EXTLIST_10_SZ{737, 235};
  static constexpr vecf2 SC_BMP_WOOD_EXTLIST_15_SZ{737, 330};
  static constexpr float SC_WOOD_PAINTZOOM = 0.65f;
  static constexpr float SC_ROPE_PAINTZOOM = 0.46f;
  // Draw levels, under the bottom GUI texts.
  static constexpr int LEVEL_EXT = 22, LEVEL_ROPE = 23, LEVEL_BOARD = 24, LEVEL_ICON = 25, LEVEL_BAR = 26;

  virtual ~ut_archiv_base();

  void init_base(const vecf2& position, int showType);
  void step_base(const vecf2& offset);
  void finish_base();
  // The painted size of a board of a show type (the normal board for 0, 1, 5 and 6).
  static vecf2 SC_adjustPaintSzFromWoodToBorder(int showType);

  vecf2 basePos;
  vecf2 pos;
  int showType = SHOW_NORMAL;

 protected:
  void makeRopeBmps();

  dy_base boardHolder;
  dy_base ropeHolder[2];
  dr_bitmap* board = nullptr;
  dr_bitmap* ropes[2] = {};
};

class ut_archiv_caption : public ut_archiv_base {
 public:
  static constexpr float MAX_TEXT_WIDTH = 475;
  void init(const vecf2& position, const std::string& text);
  void step(const vecf2& offset);
  void finish();
  ut_guiStringMultiLine* text = nullptr;
};

class ut_archiv_score : public ut_archiv_base {
 public:
  void init(const vecf2& position);
  void step(const vecf2& offset);
  void finish();
  // The two value texts: achievements claimed and stars gained.
  void setStrings(const std::string& achievements, const std::string& stars);
  ut_guiString* labels[2] = {};
  ut_guiString* values[2] = {};
};

class ut_archiv_longRope : public ut_archiv_base {
 public:
  void init(const vecf2& position, bool top) { init_base(position, top ? SHOW_LONGROPE_TOP : SHOW_LONGROPE_BOTTOM); }
  void step(const vecf2& offset) { step_base(offset); }
  void finish() { finish_base(); }
};

}  // namespace qvt
