/*
 * Pops up a score at a point, lets its digits drift and fades them in and out. The constructor
 * prepares the material and start time, but the digits are built by start() once the delay is
 * over. From then on prePaint derives the opacity from the age and deletes the object at the end
 * of its life.
 */
#include "play/go_scoreShow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/ga_controller.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_sdfFont.h"

namespace qvt {

namespace {
constexpr vecf2 DIGIT_SIZE{24, 32};
constexpr float DIGIT_STEP_X = 18.5f;
}  // namespace

go_scoreShow::go_scoreShow(int v, const vecf2& p, ut_color c, int delayMs)
    : pos(p), colour(c), value(v), startMs(G_gaC->gameMs + delayMs) {
  go_score::SC_fillCharsUv();
  material = go_score::SC_newDigitMaterial(colour, {0, 0, 0, colour.a});
  activateCallback(GO_CB_PREPAINT);
}

go_scoreShow::~go_scoreShow() {
  // Digits first, since they draw with the material deleted below.
  for (dr_bitmapColored*& d : digits) {
    if (d) G_drC->deleteObject(d);
    d = nullptr;
  }
  delete material;
}

void go_scoreShow::preSceneEnd() {
  if (deleted) return;
  state = ST_ENDING;
  deleteAtFrameEnd();
}

void go_scoreShow::start() {
  char text[16];
  // Clamped like the counter, so a negative value shows as 0.
  std::snprintf(text, sizeof text, "%d", std::clamp(value, 0, go_score::MAX_SHOWN_SCORE));
  digitCount = int(std::strlen(text));
  for (int i = 0; i < digitCount; ++i) {
    const int d = text[digitCount - 1 - i] - '0';
    // Built from the units leftwards, so pos is the place of the last digit.
    digitDy[i].setPos(pos.x - DIGIT_STEP_X * float(i), pos.y);
    digits[i] = new dr_bitmapColored(digitDy[i], DRAW_LEVEL, true, DIGIT_SIZE, material, go_score::chars_uv0[d],
                                     go_score::chars_uv1[d], colour);
    // Between -0.08 and -0.074 per ms, upwards; the small differences make the digits drift
    // slightly apart.
    driftSpeed[i] = -0.08f + 0.006f * float(drand48());
  }
  state = ST_FADINGIN;
}

void go_scoreShow::prePaint() {
  if (deleted) return;
  const int now = G_gaC->gameMs;
  if (state == ST_WAITING) {
    // Once the delay is over, control falls through, so the digits get their first opacity in the
    // frame that creates them.
    if (now < startMs) return;
    start();
  }
  const int age = now - startMs;
  if (age > LIFE_MS) {
    state = ST_ENDING;
    deleteAtFrameEnd();
    return;
  }
  int alpha = FULL_ALPHA;
  if (state == ST_FADINGIN) {
    if (age < FADE_IN_MS) alpha = int(float(age) / FADE_IN_MS * FULL_ALPHA);
    else state = ST_SHOWN;
  }
  // Tested after the step above, so a long frame can pass from fading in to fading out in one
  // call.
  if (state == ST_SHOWN && age > FADE_OUT_FROM_MS) state = ST_FADINGOUT;
  if (state == ST_FADINGOUT)
    alpha = std::max(0, int(FULL_ALPHA - float(age - FADE_OUT_FROM_MS) / (LIFE_MS - FADE_OUT_FROM_MS) * FULL_ALPHA));
  ut_color fill = colour, outline{0, 0, 0, 0};
  fill.a = outline.a = uint8_t(alpha);
  // The material belongs to this pop-up alone, so the fade touches no other.
  dr_sdfFont::SC_setMaterialColor(material, fill, outline);
  const float dy = float(G_gaC->frameMs);
  for (int i = 0; i < digitCount; ++i) {
    digits[i]->color.a = uint8_t(alpha);
    // Scaled by frame time: a 16 ms frame moves a digit by about 1.2 to 1.3.
    digitDy[i].setY(digitDy[i].getY() + driftSpeed[i] * dy);
  }
}

}  // namespace qvt
