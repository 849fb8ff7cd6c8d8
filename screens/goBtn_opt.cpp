#include "screens/goBtn_opt.h"

#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "screens/sc_options.h"

namespace qvt {

namespace {
constexpr int CELL = 128;
constexpr int SQ_EVENTS[goBtn_optSq::BTN_NONE] = {103, 104, 105, 106, 121, 126, 129, 132};
// Resting, pressed and selected looks by paint style.
constexpr int SQ_LOOKS[4][3] = {{13, 14, 14}, {59, 60, 60}, {15, 16, 16}, {61, 62, 62}};

struct flagCut {
  veci2 p0, p1;
};
// Each flag in its own proportions: English 2:1, Spanish 3:2.
constexpr flagCut FLAGS[2] = {{{30, 0}, {118, 44}}, {{10, 45}, {114, 114}}};
}  // namespace

goBtn_optSq::e_btn goBtn_optSq::SC_getBtn(int conType) {
  return conType >= BTN_FACEBOOK && conType <= BTN_EMAIL ? e_btn(conType) : BTN_NONE;
}

e_scEvent goBtn_optSq::SC_getScEvent(e_btn b) { return b >= 0 && b < BTN_NONE ? SQ_EVENTS[b] : 1; }

vecf2 goBtn_optSq::SC_getTextureP0(e_btn b, e_paintStyle style) {
  const bool connection = b >= BTN_FACEBOOK && b <= BTN_EMAIL;
  const bool page = b >= BTN_HELP && b <= BTN_SITE;
  veci2 p{0, 0};
  if (style == STYLE_NORMAL && page) p = {512 + CELL * (b - BTN_HELP), 384};
  else if ((style == STYLE_ENABLED || style == STYLE_ENABLED_TOO) && connection) p = {512 + CELL * b, 0};
  else if (style == STYLE_DISABLED && connection) p = {512 + CELL * b, 128};
  return sc_options::SC_guiUV(p);
}

vecf2 goBtn_optSq::SC_getTextureP1(e_btn b, e_paintStyle style) {
  return SC_getTextureP0(b, style) + sc_options::SC_guiUV({CELL, CELL});
}

goBtn_optSq::goBtn_optSq(e_btn b, e_paintStyle style, const vecf2& p)
    : goGui_button(SC_getScEvent(b), p, {HALF_SIZE, HALF_SIZE}, BORDER, "", {1, 1}, sc_options::SC_btnList_bottom,
                   sc_options::SC_stringList_bottom_bold),
      btn(b) {
  makeBmp(PICTURE_LEVEL, {PICTURE_SIZE, PICTURE_SIZE}, dr_controller::SC_systemGui_mat, {0, 0}, {0, 0});
  setPaintStyle(style);
}

void goBtn_optSq::setPaintStyle(e_paintStyle style) {
  paintStyle = style;
  if (style >= STYLE_NORMAL && style <= STYLE_ENABLED_TOO) {
    const int* l = SQ_LOOKS[style];
    setCosmeticStates(l[0], l[1], l[2]);
  }
  if (icon) icon->setUVcoords(SC_getTextureP0(btn, style), SC_getTextureP1(btn, style));
}

e_scEvent goBtn_optLang::SC_getScEvent(int l) { return l == 0 ? 143 : l == 1 ? 144 : 1; }

goBtn_optLang::goBtn_optLang(int l, const vecf2& p)
    : goGui_button(SC_getScEvent(l), p, {WIDTH / 2, sc_options::SC_BTN_BORDERRADI}, sc_options::SC_BTN_BORDERRADI, "",
                   {1, 1}, sc_options::SC_btnList_top, sc_options::SC_stringList_bottom_bold),
      language(l) {
  setCosmeticStates(1, 2, 2);
  if (l != 0 && l != 1) return;
  const flagCut& f = FLAGS[l];
  const veci2 sz = sc_options::SC_BMP_LANGS_SZ;
  const vecf2 size = vecf2(float(f.p1.x - f.p0.x), float(f.p1.y - f.p0.y)) * FLAG_SCALE;
  makeBmp(FLAG_LEVEL, size, sc_options::SC_btnList_material,
          {float(f.p0.x) / float(sz.x), float(f.p0.y) / float(sz.y)},
          {float(f.p1.x) / float(sz.x), float(f.p1.y) / float(sz.y)});
}

}  // namespace qvt
