/*
 * Shows a running score that catches up with the real one. Setters change targetScore, and
 * prePaint moves shownScore towards it and redraws the digits until the two are equal. The digits
 * share one static material and a table of glyph coordinates, which the score pop-ups use too. The
 * pre-paint callback runs between show() and hide().
 */
#include "play/go_score.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "platform/log.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_sdfFont.h"

namespace qvt {

dr_material* go_score::SC_mat_score = nullptr;
vecf2 go_score::chars_uv0[10];
vecf2 go_score::chars_uv1[10];

namespace {
constexpr vecf2 DIGIT_SIZE{28.8f, 38.4f};
constexpr ut_color FILL{255, 255, 255, 0xdd}, OUTLINE{0, 0, 0, 0xdd};
bool charsUvFilled = false;
}  // namespace

void go_score::SC_fillCharsUv() {
  if (charsUvFilled) return;
  const CSDFFont* font = dr_sdfFont::SC_font_score;
  if (!font || !font->loaded) return;  // tried again by the next counter or pop-up
  for (int d = 0; d < 10; ++d) {
    const CSDFFont::Glyph* g = font->GetCharInfo(unsigned('0' + d));
    if (!g) {
      eng::log("score font has no glyph '%c'", '0' + d);
      // A missing glyph keeps its zero coordinates and is not looked up again, since the table is
      // still marked as filled.
      continue;
    }
    chars_uv0[d] = g->uv[0];
    chars_uv1[d] = g->uv[2];
  }
  charsUvFilled = true;
}

// The caller owns the result. Its own program state keeps a colour change from reaching other
// materials.
dr_material* go_score::SC_newDigitMaterial(ut_color fill, ut_color outline) {
  const CSDFFont* font = dr_sdfFont::SC_font_score;
  auto* m = new dr_material(font ? font->pageTexture(0) : nullptr, &dr_material::SC_GLPROGRAM__SDFFONT_OUTLINE);
  m->useOwnProgramState();
  CSDFFont::SC_setupMaterial(m, 0.25f, fill, outline, 0.5f);
  return m;
}

int go_score::computePostScoreHeroFlaskHits(int n) {
  // Three hits give 5000 + 7500 + 10000 = 22500; zero or fewer give 0.
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += 5000 + 2500 * i;
  return sum;
}

// Rounds to the nearest multiple after dropping the fraction: 1012 becomes 1000 and 1013 becomes
// 1025.
int go_score::SC_round25(float x) { return (int(x) + 12) / 25 * 25; }

go_score::go_score() {
  SC_fillCharsUv();
  // The material is static, so only one counter may live at a time.
  delete SC_mat_score;
  SC_mat_score = SC_newDigitMaterial(FILL, OUTLINE);
  for (int i = 0; i < MAX_DIGITS; ++i)
    digits[i] = new dr_bitmap(digitDy[i], DRAW_LEVEL, false, DIGIT_SIZE, SC_mat_score, chars_uv0[0], chars_uv1[0]);
  setPos();
}

go_score::~go_score() {
  // The digits go before the material they draw with.
  for (dr_bitmap*& d : digits) {
    G_drC->deleteObject(d);
    d = nullptr;
  }
  delete SC_mat_score;
  SC_mat_score = nullptr;
}

void go_score::preDelete() { deactivateCallback_safeRecall(GO_CB_PREPAINT); }

void go_score::setPos() {
  pos = G_drC->getPosFromCorner({20, 28.5f}, dr_controller::CORNER_MAXX_MINY);
  // Index 0 is the rightmost digit, the units, and higher ones follow to the left.
  for (int i = 0; i < MAX_DIGITS; ++i) digitDy[i].setPos(pos.x - DIGIT_STEP_X * float(i), pos.y);
}

void go_score::reset() {
  targetScore = 0;
  shownScore = -1;
  for (dr_bitmap* d : digits) d->hide();
  digitsShown = 0;
}

void go_score::show() {
  if (!getCallbackState(GO_CB_PREPAINT)) activateCallback(GO_CB_PREPAINT);
  // One below the target makes the next frame redraw and land on the target at once, without
  // counting up.
  shownScore = targetScore - 1;
}

void go_score::hide() {
  for (dr_bitmap* d : digits) d->hide();
  digitsShown = 0;
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
}

void go_score::prePaint() {
  if (shownScore == targetScore) return;
  // A tenth of the rest plus 1 to 5, capped: 1000 to go gives 101 to 105, and 3000 gives 107. A
  // target below the shown score is reached in one frame through the min below.
  const int step = std::min((targetScore - shownScore) / 10 + int(lrand48() % 5) + 1, MAX_COUNT_STEP);
  shownScore = std::min(shownScore + step, targetScore);
  showDigits(shownScore);
}

void go_score::showDigits(int value) {
  char text[16];
  // The clamp rules out a minus sign and keeps the text within the nine digits.
  std::snprintf(text, sizeof text, "%d", std::clamp(value, 0, MAX_SHOWN_SCORE));
  const int len = int(std::strlen(text));
  if (len != digitsShown) {
    for (int i = 0; i < MAX_DIGITS; ++i) {
      if (i < len) digits[i]->show();
      else digits[i]->hide();
    }
    digitsShown = len;
  }
  for (int i = 0; i < len; ++i) {
    const int d = text[len - 1 - i] - '0';
    digits[i]->setUVcoords(chars_uv0[d], chars_uv1[d]);
  }
}

}  // namespace qvt
