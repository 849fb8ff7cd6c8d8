/*
 * Draws and moves the highlight that tells which show switch turns next. The create methods build
 * the marker, arrows and glow pictures; showSwitches_focusChange then turns the test switch's
 * state into a row and hands that row's pictures to showSwitches_showGuideBlinks. Outside mode 0
 * that method ends the glows of the old row, remembered in lightArrow, switchGlow and lineGlows,
 * before it starts the new ones. The effects are tied to switches but work on pictures owned here,
 * so preSceneEnd takes them down in a fixed order.
 */
#include "story/sc_tutorial_sw_base.h"

#include "framework/go_controller.h"
#include "framework/gofx_alphaRamp.h"
#include "framework/gofx_glow.h"
#include "framework/gofx_splineSpringMove.h"
#include "framework/gofx_springZoom.h"
#include "framework/ut_springFx.h"
#include "levels/ut_levelLoad.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"
#include "rails/gu_railSplineController.h"
#include "render/dr_bitmap.h"
#include "render/dr_offsetPoly.h"
#include "render/dr_ut_bmpColored_material.h"
#include "story/go_cast.h"

namespace qvt {

namespace {
constexpr vecf2 LONG_ARROW_AT{817, 28};
constexpr vecf2 SHORT_ARROWS_AT[2] = {{744, 209}, {884, 209}};
constexpr unsigned char ARROW_DIM = 100, LIT = 255;
constexpr int ARROW_FADE_MS_PER_STEP = 2;
// The quarter of the glow picture each show switch uses.
constexpr vecf2 GLOW_UV[3][2] = {{{0, 0}, {0.5f, 0.5f}}, {{0.5f, 0}, {1, 0.5f}}, {{0, 0.5f}, {0.5f, 1}}};
constexpr float GLOW_PICTURE_SIZE = 64;
}  // namespace

sc_tutorial_sw_base::sc_tutorial_sw_base(int id, float y, int rails) : sc_tutorial_base(id, y), internalRails(rails) {}

// The pictures are released by preSceneEnd, not here.
sc_tutorial_sw_base::~sc_tutorial_sw_base() = default;

dr_bitmapColored* sc_tutorial_sw_base::arrow(int i) const {
  // Arrow 0 is the long one; 1 and 2 are items 0 and 1 of the short ones. A picture not made yet
  // gives null, which the callers test for.
  if (i == 0) return longArrow ? longArrow->bmp : nullptr;
  return shortArrows && size_t(i - 1) < shortArrows->items.size() ? shortArrows->items[size_t(i - 1)]->bmp : nullptr;
}

dr_bitmapColored* sc_tutorial_sw_base::glowBmp(int i) const {
  return glows && size_t(i) < glows->items.size() ? glows->items[size_t(i)]->bmp : nullptr;
}

void sc_tutorial_sw_base::create_bmp_overSelSwitch(go_railSwitch* s) {
  if (!s || marker) return;
  marker = new dr_ut_bmpColored_material_dyBase(s->place.getPos());
  marker->makeFromFile(go_cast::SC_getFullItemFileName("tut_overselswitch.png"), DRAW_LEVEL, 1, false);
  marker->bmp->show();
  new gofx_bmpSpringZoom(s, marker->bmp, false, 800, 0, 1, 0.5f, 0.7f, 1, 0.5f, ut_springFx::DEFAULT_MINDIST,
                         ut_springFx::DEFAULT_MINSPEED);
}

void sc_tutorial_sw_base::create_bmp_switchOrderArrows() {
  if (longArrow) return;
  longArrow = new dr_ut_bmpColored_material_dyBase(LONG_ARROW_AT);
  longArrow->makeFromFile(go_cast::SC_getFullItemFileName("tut_arrow_longleft.png"), DRAW_LEVEL, 1, false);
  shortArrows = new dr_ut_bmpColored_material_multyDyBase();
  shortArrows->makeTextureFromFile(go_cast::SC_getFullItemFileName("tut_arrow_shortright.png"), false);
  for (const vecf2& at : SHORT_ARROWS_AT) shortArrows->addBmp(at, DRAW_LEVEL, 1);
  for (int i = 0; i < 3; ++i)
    if (dr_bitmapColored* a = arrow(i)) {
      a->color.a = ARROW_DIM;
      a->show();
    }
}

void sc_tutorial_sw_base::create_bmp_showSwitchesGlow(const char* file, float switchDrawSize) {
  if (glows) return;
  glows = new dr_ut_bmpColored_material_multyDyBase();
  glows->makeTextureFromFile(go_cast::SC_getFullItemFileName(file), false);
  for (int i = 0; i < 3; ++i) {
    go_railSwitch* s = showSwitch(i);
    // The scale fits the picture to the switch: a draw size of 96 gives 96 / 64 = 1.5.
    glows->addBmp(s ? s->place.getPos() : vecf2{}, DRAW_LEVEL, switchDrawSize / GLOW_PICTURE_SIZE, GLOW_UV[i][0],
                  GLOW_UV[i][1]);
    dr_bitmapColored* g = glowBmp(i);
    // Shown but fully transparent, so nothing appears until an effect raises the alpha.
    g->color.a = 0;
    g->show();
  }
}

void sc_tutorial_sw_base::showSwitches_showGuideBlinks(dr_bitmapColored* arrowA, dr_bitmapColored* arrowB,
                                                        dr_bitmapColored* glow, go_railSwitch* switchA,
                                                        go_railSwitch* switchB) {
  if (!switchA || !switchB) return;
  if (marker) {
    const vecf2 p = marker->dy.getPos(), q = switchA->place.getPos();
    // The doubled end points p, p, q, q put the curve on a straight line from where the marker is
    // now to switchA.
    new gofx_splineSpringMove(switchA, marker->dy, p, p, q, q, false, false, 1.4f, 0.65f, 1, 0.005f,
                              ut_springFx::DEFAULT_MINDIST_BIG, ut_springFx::DEFAULT_MINSPEED_BIG);
  }
  // Mode 0 blinks the arrow that leads to this row and leaves the remembered glows alone.
  if (guideMode == 0) {
    if (arrowA) new gofx_bmpGlow(switchA, arrowA, 0, 1, 160, 0, 160, 0, 1, 1.1f, ARROW_DIM, LIT);
    return;
  }
  if (lightArrow) new gofx_bmpAlphaRamp(switchA, lightArrow, LIT, ARROW_DIM, ARROW_FADE_MS_PER_STEP);
  lightArrow = nullptr;
  // The old glow runs its cycle out instead of being cut off; the pointer is dropped at once, so
  // the slot is free for the new row's glow.
  if (switchGlow) switchGlow->finishAtCycleEnd();
  switchGlow = nullptr;
  for (int i = 0; i < internalRails && i < MAX_LINE_GLOWS; ++i) {
    if (lineGlows[size_t(i)]) lineGlows[size_t(i)]->finishAtCycleEnd();
    lineGlows[size_t(i)] = nullptr;
  }
  if (arrowB) {
    new gofx_bmpAlphaRamp(switchA, arrowB, ARROW_DIM, LIT, ARROW_FADE_MS_PER_STEP);
    lightArrow = arrowB;
  }
  if (glow) switchGlow = new gofx_bmpGlow(switchA, glow, 500, 0, 360, 100, 360, 920, 1, 1, 0, LIT);
  const unsigned char lineAlpha = gu_railSplineController::SC_clickShow_color.a;
  const float width = gu_railSplineController::SC_clickShow_lineWidth;
  // Three bounds hold: the rails to light, those switchB has, and the 12 slots of lineGlows. A
  // rail without a drawing leaves its slot null, which the loop above skips next time.
  for (int i = 0; i < internalRails && i < switchB->nInternal && i < MAX_LINE_GLOWS; ++i) {
    gu_railSpline* r = switchB->internal[i];
    if (!r || !r->drawing) continue;
    lineGlows[size_t(i)] =
        new gofx_lineGlow(switchB, r->drawing, 1420, 0, 360, 100, 360, 920, width, 5.0f, lineAlpha, lineAlpha);
  }
}

void sc_tutorial_sw_base::showSwitches_focusChange(bool force) {
  go_railSwitch* test = testSwitch();
  const int s = SC_switchState(test);
  // States 0 to 5 have a row; beyond them the highlight stays put.
  if (s < 0 || s > 5) return;
  const int row = rowOfState(s);
  // focus starts at 6, which neither tutorial's rows yield, so the first call gets through even
  // without force. In the three-way scene states 2 and 3 both give row 1 and focus 2, so a turn
  // between them moves nothing.
  if (!force && focus == focusOfRow(row)) return;
  focus = focusOfRow(row);
  // Row r lights the arrow after show switch r and the glow on it; the rails of the next one glow.
  static constexpr int ARROW_A[3] = {0, 1, 2}, ARROW_B[3] = {1, 2, 0};
  go_railSwitch* a = showSwitch(row);
  showSwitches_showGuideBlinks(arrow(ARROW_A[row]), arrow(ARROW_B[row]), glowBmp(row), a, showSwitch((row + 1) % 3));
  focusMoved(a);
}

void sc_tutorial_sw_base::preSceneEnd() {
  // The effects on the pictures go first; they belong to the switches, which go at the frame's end.
  if (board.loader && gofx_base::SC_gofxC)
    for (const auto& list : board.loader->switches)
      for (go_railSwitch* s : list) gofx_base::SC_gofxC->deleteGofxFromGo(s);
  // These point at effects or, for lightArrow, at a picture freed below, so they are cleared and
  // not deleted.
  switchGlow = nullptr;
  lightArrow = nullptr;
  lineGlows.fill(nullptr);
  delete marker;
  delete longArrow;
  delete shortArrows;
  delete glows;
  marker = longArrow = nullptr;
  shortArrows = glows = nullptr;
  sc_tutorial_base::preSceneEnd();
}

}  // namespace qvt
