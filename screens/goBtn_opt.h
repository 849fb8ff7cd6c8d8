#pragma once
// The options' picture buttons: the square buttons of the left pane (help pages, rating, credits,
// the maker's site, and the data-connection kinds) and the language flag buttons. They only
// choose their event and picture; everything else is the plain button's.
#include "framework/goGui_button.h"

namespace qvt {

class goBtn_optSq : public goGui_button {
 public:
  enum e_btn : int {
    BTN_FACEBOOK = 0, BTN_TWITTER = 1, BTN_GOOGLEPLAYGAMES = 2, BTN_EMAIL = 3,
    BTN_HELP = 4, BTN_RATE = 5, BTN_CREDITS = 6, BTN_SITE = 7, BTN_NONE = 8,
  };
  enum e_paintStyle : int { STYLE_NORMAL = 0, STYLE_ENABLED = 1, STYLE_DISABLED = 2, STYLE_ENABLED_TOO = 3, STYLE_UNSET = 4 };
  static constexpr float HALF_SIZE = 48, BORDER = 33, PICTURE_SIZE = 80;
  static constexpr int PICTURE_LEVEL = 31;

  goBtn_optSq(e_btn btn, e_paintStyle style, const vecf2& position);
  void setPaintStyle(e_paintStyle style);

  static e_btn SC_getBtn(int conType);
  static e_scEvent SC_getScEvent(e_btn btn);
  // Top-left and bottom-right corners of the button's picture in the GUI texture.
  static vecf2 SC_getTextureP0(e_btn btn, e_paintStyle style);
  static vecf2 SC_getTextureP1(e_btn btn, e_paintStyle style);

  e_btn btn;
  e_paintStyle paintStyle = STYLE_UNSET;
};

class goBtn_optLang : public goGui_button {
 public:
  static constexpr float WIDTH = 140, FLAG_SCALE = 0.75f;
  static constexpr int FLAG_LEVEL = 103;

  goBtn_optLang(int language, const vecf2& position);
  static e_scEvent SC_getScEvent(int language);

  int language;
};

}  // namespace qvt
