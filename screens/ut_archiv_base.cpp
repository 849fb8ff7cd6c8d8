/*
 * Builds the wooden signs from frames of two item atlases and keeps their parts together while the
 * list scrolls. init_base picks board and ropes by show type and places them through step_base,
 * which derives pos from basePos and the offset; the caption and score boards lay out their
 * strings from that same pos. The strings live on a shared list of sc_archiv, which has to exist
 * at init. finish takes down strings and bitmaps, the base destructor the bitmaps only.
 */
#include "screens/ut_archiv_base.h"

#include "framework/ha_bbox.h"
#include "framework/la_controller.h"
#include "framework/gui_stringList.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "screens/sc_archiv.h"

namespace qvt {

namespace {

// Position and size are in atlas pixels, before the paint zoom; atlasB selects the second material
// together with its size, since the UVs depend on both.
struct frame {
  vecf2 p0, size;
  bool atlasB;
};
// Boards by show type, then the rope strips.
constexpr frame BOARD_NORMAL{{0, 0}, ut_archiv_base::SC_BMP_WOOD_NORMAL_SZ, false};
// The boards of the first atlas are stacked with four free rows between them: the normal one ends
// at 196, this one runs from 200 to 332 and the next starts at 336.
constexpr frame BOARD_EXTPCT{{0, 200}, ut_archiv_base::SC_BMP_WOOD_EXTPCT_SZ, false};
constexpr frame BOARD_EXTLIST_10{{0, 336}, ut_archiv_base::SC_BMP_WOOD_EXTLIST_10_SZ, false};
constexpr frame BOARD_EXTLIST_15{{0, 0}, ut_archiv_base::SC_BMP_WOOD_EXTLIST_15_SZ, true};
constexpr frame ROPE{{850, 0}, {46, 261}, false};
constexpr frame LONG_ROPE{{978, 0}, {46, 1024}, false};
// The ropes hang from these x offsets of the board's centre.
constexpr float ROPE_DX = 230;

const frame& boardFrame(int showType) {
  switch (showType) {
    case ut_archiv_base::SHOW_EXTPCT: return BOARD_EXTPCT;
    case ut_archiv_base::SHOW_EXTLIST_10: return BOARD_EXTLIST_10;
    case ut_archiv_base::SHOW_EXTLIST_15: return BOARD_EXTLIST_15;
    default: return BOARD_NORMAL;
  }
}

// The painted size is the frame size times zoom: the normal board of 837 by 196 at 0.65 measures
// about 544 by 127. The caller keeps the pointer until finish_base hands it to G_drC.
dr_bitmap* makeBmp(dy_base& holder, int level, const frame& f, float zoom) {
  dr_material* m = f.atlasB ? sc_archiv::SC_mat_items_ii_b : sc_archiv::SC_mat_items_ii_a;
  const vecf2 atlas = f.atlasB ? sc_archiv::SC_mat_items_ii_b_SZ : sc_archiv::SC_mat_items_ii_a_SZ;
  vecf2 uv0, uv1;
  ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, atlas, f.size, f.p0);
  return new dr_bitmap(holder, level, true, f.size * zoom, m, uv0, uv1);
}

bool isLongRope(int showType) {
  return showType == ut_archiv_base::SHOW_LONGROPE_TOP || showType == ut_archiv_base::SHOW_LONGROPE_BOTTOM;
}

// Where a rope's centre sits from the board's centre.
vecf2 ropeOffset(int showType, int side) {
  const float x = side == 0 ? -ROPE_DX : ROPE_DX;
  if (isLongRope(showType)) {
    // 1024 * 0.46 is about 471, so the centre lies about 235 above or below and one end of the
    // rope stays at the base position.
    const float h = LONG_ROPE.size.y * ut_archiv_base::SC_ROPE_PAINTZOOM;
    return {x, showType == ut_archiv_base::SHOW_LONGROPE_TOP ? -h * 0.5f : h * 0.5f};
  }
  const float boardH = ut_archiv_base::SC_adjustPaintSzFromWoodToBorder(showType).y;
  // The 8 lets the rope reach into the board: for the normal one the centre is at about -63.7 - 60
  // + 8 = -115.7, so the rope's lower end at -55.7 lies inside the board's upper edge at -63.7.
  return {x, -boardH * 0.5f - ROPE.size.y * ut_archiv_base::SC_ROPE_PAINTZOOM * 0.5f + 8};
}

}  // namespace

ut_archiv_base::~ut_archiv_base() { finish_base(); }

vecf2 ut_archiv_base::SC_adjustPaintSzFromWoodToBorder(int showType) {
  return boardFrame(showType).size * SC_WOOD_PAINTZOOM;
}

// The part pointers are overwritten here, so a sign that is set up again needs finish_base first.
void ut_archiv_base::init_base(const vecf2& position, int type) {
  basePos = pos = position;
  showType = type;
  if (!isLongRope(type)) {
    const bool panel = type == SHOW_EXTPCT || type == SHOW_EXTLIST_10 || type == SHOW_EXTLIST_15;
    board = makeBmp(boardHolder, panel ? LEVEL_EXT : LEVEL_BOARD, boardFrame(type), SC_WOOD_PAINTZOOM);
  }
  // The panels that spring out below a sign hang from it, with no ropes of their own.
  if (type != SHOW_EXTPCT && type != SHOW_EXTLIST_10 && type != SHOW_EXTLIST_15) makeRopeBmps();
  step_base({0, 0});
}

void ut_archiv_base::makeRopeBmps() {
  for (int side = 0; side < 2; ++side)
    ropes[side] = makeBmp(ropeHolder[side], LEVEL_ROPE, isLongRope(showType) ? LONG_ROPE : ROPE, SC_ROPE_PAINTZOOM);
}

// The offset is the whole displacement from basePos, not the change since the last frame, so
// repeating a value leaves the sign where it is.
void ut_archiv_base::step_base(const vecf2& offset) {
  pos = basePos + offset;
  boardHolder.setPos(pos);
  for (int side = 0; side < 2; ++side) ropeHolder[side].setPos(pos + ropeOffset(showType, side));
}

// Runs from finish and again from the destructor; nulling the pointers keeps the second pass from
// handing over bitmaps that are already deleted.
void ut_archiv_base::finish_base() {
  if (!G_drC) return;
  G_drC->deleteObject(board);
  board = nullptr;
  for (dr_bitmap*& r : ropes) {
    G_drC->deleteObject(r);
    r = nullptr;
  }
}

// -- caption -------------------------------------------------------------------------------------

void ut_archiv_caption::init(const vecf2& position, const std::string& t) {
  init_base(position, SHOW_CAPTION);
  text = sc_archiv::SC_stringList_bold_bottom->addStringMultiLine(t, position, {1.1f, 1.1f}, gui_stringList::STATE_SHOWN,
                                                                 gui_stringList::ALIGN_CENTER, MAX_TEXT_WIDTH);
}

void ut_archiv_caption::step(const vecf2& offset) {
  // Has to come first, as the text takes the pos worked out here.
  step_base(offset);
  if (text) text->pos = pos;
}

void ut_archiv_caption::finish() {
  if (text && sc_archiv::SC_stringList_bold_bottom) sc_archiv::SC_stringList_bold_bottom->deleteString(text);
  text = nullptr;
  finish_base();
}

// -- score board ---------------------------------------------------------------------------------

namespace {
constexpr vecf2 SCORE_LABEL_AT[2] = {{-240, -22}, {-240, 22}};
constexpr vecf2 SCORE_VALUE_AT[2] = {{240, -22}, {240, 22}};
constexpr vecf2 SCORE_SCALE{0.95f, 0.95f};
}  // namespace

void ut_archiv_score::init(const vecf2& position) {
  init_base(position, SHOW_SCORE);
  gui_stringList* list = sc_archiv::SC_stringList_bold_bottom;
  const e_gt keys[2] = {gta_SCORE_NUMDONE, gta_SCORE_STARS};
  for (int i = 0; i < 2; ++i) {
    labels[i] = list->addString(G_langC->getGT(keys[i]), position + SCORE_LABEL_AT[i], SCORE_SCALE,
                                gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_LEFT_MIDDLE);
    values[i] = list->addString("", position + SCORE_VALUE_AT[i], SCORE_SCALE, gui_stringList::STATE_SHOWN,
                                gui_stringList::ALIGN_RIGHT_MIDDLE);
  }
}

void ut_archiv_score::setStrings(const std::string& achievements, const std::string& stars) {
  if (values[0]) values[0]->prepareString(achievements);
  if (values[1]) values[1]->prepareString(stars);
}

void ut_archiv_score::step(const vecf2& offset) {
  step_base(offset);
  for (int i = 0; i < 2; ++i) {
    if (labels[i]) labels[i]->pos = pos + SCORE_LABEL_AT[i];
    if (values[i]) values[i]->pos = pos + SCORE_VALUE_AT[i];
  }
}

void ut_archiv_score::finish() {
  gui_stringList* list = sc_archiv::SC_stringList_bold_bottom;
  for (ut_guiString** s : {&labels[0], &labels[1], &values[0], &values[1]}) {
    if (*s && list) list->deleteString(*s);
    *s = nullptr;
  }
  finish_base();
}

}  // namespace qvt
