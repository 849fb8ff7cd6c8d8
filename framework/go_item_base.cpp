/*
 * Builds icons that spring into view, with an optional text box beside them, and takes them away
 * again. The base constructor places the holder and makes the label; the derived constructor then
 * picks a picture from an atlas and hangs a zoom effect on it. On leaving, springFinish starts the
 * closing animations and sets a deadline in real time, which evenPausedPrePaint polls. The flying
 * counter icon stands apart: it moves by frame time and deletes itself outside the view.
 */
#include "framework/go_item_base.h"

#include <algorithm>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/go_controller.h"
#include "framework/gofx_springZoom.h"
#include "framework/ha_bbox.h"
#include "framework/ut_springFx.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

// The frame positions and sizes below are in pixels of a sheet this large; kind 4, at 896 with a
// size of 128, ends exactly at the edge.
constexpr vecf2 ATLAS_SZ{1024, 1024};
// The label box hugs its text.
constexpr vecf2 LABEL_MARGIN{12, 5};
constexpr float LABEL_MAX_WIDTH = 2000;

struct frame {
  vecf2 pos, size;
  // Shrinks the sheet frame to its size on screen before the item's own scale: kind 0 at scale 1
  // is 128 * 0.46 = 58.88 units wide.
  float zoom;
  bool guiSheet;
};
// Kinds 0 to 6 of go_itemDiamond; kinds 0 to 4 on the system game sheet, 5 and 6 on the GUI sheet.
constexpr frame FRAMES[] = {
    {{384, 0}, {128, 128}, 0.46f, false}, {{384, 0}, {128, 128}, 0.45f, false}, {{512, 0}, {128, 128}, 0.43f, false},
    {{704, 0}, {54, 72}, 0.45f, false},   {{896, 896}, {128, 128}, 0.48f, false}, {{512, 0}, {128, 128}, 0.63f, true},
    {{640, 0}, {128, 128}, 0.65f, true},
};
constexpr int NUM_FRAMES = int(sizeof FRAMES / sizeof FRAMES[0]);

// The small card frames: the never-ending energy and luck cards have their own.
vecf2 cardFramePos(int kind) {
  // The frames sit side by side, 102 apart, which is the width in SC_VIPCARD_SMALLFRAME_FRAMESZ.
  if (kind == 2) return {615, 129};
  if (kind == 5) return {717, 129};
  return {513, 129};
}

void uvOf(const vecf2& pos, const vecf2& size, vecf2& uv0, vecf2& uv1) {
  ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, ATLAS_SZ, size, pos);
}

int realMs() { return G_gaC ? G_gaC->realMs : 0; }

}  // namespace

go_item_base::go_item_base(const vecf2& pos, const std::string& text, const vecf2& offset, const vecf2& textScale,
                           int delayMs, float s)
    : labelOffset(offset), labelText(text), scale(s) {
  holder.setPos(pos);
  // Without text or without the bold font list there is no box; label stays null, and the methods
  // below test for that.
  if (!text.empty() && goGui_button::SC_guiStringList_bold) {
    gui_stringList* list = goGui_button::SC_guiStringList_bold;
    // Text size, offset, border and margins all grow with the item: at scale 2 an offset of (33,
    // -21) becomes (66, -42).
    const vecf2 ts = textScale * scale;
    label = new goGui_dialog(0, pos + offset * scale, list->computePaintWidth(text, ts.x) + 1 * scale, text, 0, ts,
                             goGui_button::SC_guiButtonList_inGame, list, LABEL_LOOK, LABEL_BORDER * scale,
                             LABEL_MARGIN * scale, LABEL_MARGIN * scale, gui_stringList::ALIGN_LEFT);
    label->setSpringFx(1.5f, 1.1f, 1.0f, 0.5f);
    label->startSpringFx(SPRFX_DLG_APPEAR, delayMs);
    if (label->text) {
      label->text->setSpringFx(1.4f, 0.4f, 1.9f, 0.5f);
      label->text->startSpringFx(SPRFX_STR_ZOOMIN, delayMs + LABEL_TEXT_DELAY_MS, 0);
    }
  }
  // Needed from the start, as this callback is what later notices the deadline set by
  // springFinish.
  activateCallback(GO_CB_EVENPAUSEDPREPAINT);
}

go_item_base::~go_item_base() {
  // The picture is handed back only while the draw controller still exists.
  if (bmp && G_drC) G_drC->deleteObject(bmp);
  bmp = nullptr;
}

void go_item_base::makeBmp(int level, const vecf2& size, dr_material* material, const vecf2& uv0, const vecf2& uv1,
                           int delayMs, bool badgeCurve, ut_springFx* curve) {
  using zoomIn = gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>;
  bmp = new dr_bitmap(holder, level, true, size, material, uv0, uv1);
  // badgeCurve is tested first, so a curve passed along with it is not used; the constructors
  // below pass at most one of the two.
  gofx_base* fx = badgeCurve ? static_cast<gofx_base*>(new zoomIn(this, bmp, false, delayMs, 0, 1, 2.4f, 0.15f, 1,
                                                                   0.002f, 0.002f))
                             : new zoomIn(this, bmp, false, delayMs, 0, 1,
                                          curve ? curve : ut_springFx::SC_spr_freq075_damp095);
  fx->enableEvenPausedStep();
}

void go_item_base::preSceneEnd() {
  if (!deleted) deleteAtFrameEnd();
}

// Only the first call counts: a repeat neither restarts the animations nor moves the deadline.
void go_item_base::springFinish(int delayMs) {
  if (finishing || deleted) return;
  finishing = true;
  // The label is a separate game object and may have gone before the item, so its address is
  // looked up before its deleted flag is read.
  if (label && G_goC->doesObjectStillExists(label) && !label->deleted) label->startSpringFx(SPRFX_DLG_DISAPPEAR, delayMs);
  // From here the label is on its own; later setPos and setLabel calls no longer reach it.
  label = nullptr;
  if (bmp) {
    // Starts from the current zoom, so an item that is still growing shrinks from the size it has
    // reached.
    auto* fx = new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, bmp, true, delayMs, bmp->zoom, 0, 1.3f, 0.85f,
                                                                      1, ut_springFx::DEFAULT_MINSPEED,
                                                                      ut_springFx::DEFAULT_MINDIST);
    fx->enableEvenPausedStep();
  }
  // With a delay of 300 ms at real time 10000, the item goes at the first poll from 11000 on, even
  // if the spring has not settled.
  deleteAtMs = realMs() + delayMs + FINISH_DELETE_MS;
}

void go_item_base::evenPausedPrePaint() {
  if (finishing && !deleted && realMs() >= deleteAtMs) deleteAtFrameEnd();
}

void go_item_base::setPos(const vecf2& p) {
  holder.setPos(p);
  // The same sum as in the constructor, so the box keeps its place beside the picture.
  if (label) label->setPos(p + labelOffset * scale);
}

// The text is remembered even when there is no box, so getLabel returns it, but no box is made for
// an item created without one.
void go_item_base::setLabel(const std::string& text, const vecf2& textScale) {
  labelText = text;
  if (!label || !label->text) return;
  label->text->scale = label->stringList->fontScale(textScale * scale);
  label->text->maxWidth = LABEL_MAX_WIDTH;  // a label is one line
  label->text->prepareString(text);
  adjustDialogWidthToText();
}

// The widest line decides: lines of 40 and 65 at scale 2 give a width of 67, with the same spare
// unit per scale as in the constructor.
void go_item_base::adjustDialogWidthToText() {
  if (!label || !label->text) return;
  float w = 0;
  for (int i = 0; i < label->text->getNumLines(); ++i) w = std::max(w, label->text->getPaintWidth_multiLine(i));
  label->textWidth = w + 1 * scale;
  label->setTextWidth(label->textWidth);
}

go_itemDiamond::go_itemDiamond(int k, const vecf2& pos, const std::string& text, int delayMs, float s, int drawLevel)
    : go_item_base(pos, text, LABEL_OFFSET, SC_DIALOG_FONTSZ_NORMAL, delayMs, s), kind(k) {
  // Kinds outside the table, MODE_CUSTOM (7) among them, get the picture of kind 0.
  const frame& f = FRAMES[k >= 0 && k < NUM_FRAMES ? k : 0];
  vecf2 uv0, uv1;
  uvOf(f.pos, f.size, uv0, uv1);
  dr_material* m = f.guiSheet ? dr_controller::SC_systemGui_mat : dr_controller::SC_systemGame_mat;
  // The dimmed diamond is the same picture in the locked look of unearned achievements.
  if (k == MODE_DIAMOND_DIMMED) m = dr_controller::SC_gameSystem_mat_archivlocked;
  makeBmp(drawLevel, f.size * f.zoom * scale, m, uv0, uv1, delayMs, k == MODE_BEST_SCORE);
}

go_itemDiamond::go_itemDiamond(const vecf2& size, dr_material* material, const vecf2& uv0, const vecf2& uv1,
                               ut_springFx* spring, const vecf2& pos, const std::string& text, int delayMs, float s,
                               int drawLevel)
    : go_item_base(pos, text, LABEL_OFFSET, SC_DIALOG_FONTSZ_NORMAL, delayMs, s), kind(MODE_CUSTOM) {
  // The given size is final apart from the item scale; no zoom from the frame table applies.
  makeBmp(drawLevel, size * scale, material, uv0, uv1, delayMs, false, spring);
}

go_itemMiniCard::go_itemMiniCard(int k, const vecf2& pos, const std::string& text, int delayMs, float s)
    : go_item_base(pos, text, LABEL_OFFSET, go_itemDiamond::SC_DIALOG_FONTSZ_NORMAL, delayMs, s),
      cardKind(k) {
  vecf2 uv0, uv1;
  uvOf(cardFramePos(k), SC_VIPCARD_SMALLFRAME_FRAMESZ, uv0, uv1);
  // Made here and not through makeBmp because the card has spring values of its own; at scale 1 it
  // measures 81.6 by 67.2.
  bmp = new dr_bitmap(holder, DRAW_LEVEL, true, SC_VIPCARD_SMALLFRAME_FRAMESZ * 0.8f * scale,
                      dr_controller::SC_systemGame_mat, uv0, uv1);
  auto* fx = new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, bmp, false, delayMs, 0, 1, 1.3f, 0.4f, 1,
                                                                    ut_springFx::DEFAULT_MINDIST,
                                                                    ut_springFx::DEFAULT_MINSPEED);
  fx->enableEvenPausedStep();
}

go_diamondShowCompsumption::go_diamondShowCompsumption(int kind, const vecf2& pos, const vecf2& v, float s)
    : velocity(v) {
  holder.setPos(pos);
  // Any kind other than 1 shows the diamond. Both rows lie on the game sheet, which is why the
  // material below is fixed.
  const frame& f = FRAMES[kind == 1 ? go_itemDiamond::MODE_ENERGY : go_itemDiamond::MODE_DIAMOND];
  vecf2 uv0, uv1;
  uvOf(f.pos, f.size, uv0, uv1);
  // The table's zoom is not applied, so s carries the full reduction: 0.5 gives 64 units.
  bmp = new dr_bitmap(holder, DRAW_LEVEL, true, f.size * s, dr_controller::SC_systemGame_mat, uv0, uv1);
  activateCallback(GO_CB_PREPAINT);
}

go_diamondShowCompsumption::~go_diamondShowCompsumption() {
  if (bmp && G_drC) G_drC->deleteObject(bmp);
}

void go_diamondShowCompsumption::preSceneEnd() {
  if (!deleted) deleteAtFrameEnd();
}

void go_diamondShowCompsumption::prePaint() {
  // A queued object remains in the callback list until the end of the frame and may still be
  // called.
  if (deleted) return;
  const float ms = float(G_gaC->frameMs);
  // A velocity of 0.5 over a 16 ms frame moves the icon 8 units.
  const vecf2 p = holder.getPos() + velocity * ms;
  holder.setPos(p);
  const float m = VIEW_MARGIN;
  // The position must pass the edge by more than the margin on one side; an icon with zero
  // velocity inside the view stays until preSceneEnd.
  if (p.x < G_drC->viewMinX - m || p.x > G_drC->viewMaxX + m || p.y < G_drC->viewMinY - m || p.y > G_drC->viewMaxY + m)
    deleteAtFrameEnd();
}

}  // namespace qvt
