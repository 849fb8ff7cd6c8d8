#pragma once
// The level's score counter in the top-right corner: up to nine digits of the score font whose
// value counts up towards the score a few percent of the rest per frame.
#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmap;
class dr_material;

class go_score : public go_base {
 public:
  static constexpr int MAX_DIGITS = 9;
  static constexpr int MAX_SHOWN_SCORE = 999999999;
  static constexpr int DRAW_LEVEL = 5;
  static constexpr float DIGIT_STEP_X = 22.2f;
  static constexpr int MAX_COUNT_STEP = 107;  // points a frame

  // Made by the game controller when it loads a level scene; hidden until show().
  go_score();
  ~go_score() override;

  void preDelete() override;
  void prePaint() override;
  void screenResized() override { setPos(); }

  void setScoreRel(int d) { targetScore += d; }
  void setScore(int s) { targetScore = s; }
  void setInstantScore(int s) { targetScore = shownScore = s; }
  void reset();
  void show();
  void hide();
  // Rightmost digit at (20, 28.5) in from the view's top-right corner.
  void setPos();

  // End-of-level bonus for n hits left in the hero's flask: 5000 + 2500 i for i = 0 .. n - 1.
  static int computePostScoreHeroFlaskHits(int n);
  // Scores are multiples of 25: ((int) x + 12) / 25 x 25.
  static int SC_round25(float x);

  // The glyph corners of "0" to "9" of the score font, read once from the font.
  static void SC_fillCharsUv();
  // A score-font material of its own with the outline program and these colours.
  static dr_material* SC_newDigitMaterial(ut_color fill, ut_color outline);

  static dr_material* SC_mat_score;
  static vecf2 chars_uv0[10];
  static vecf2 chars_uv1[10];

  vecf2 pos;  // rightmost digit
  dy_base digitDy[MAX_DIGITS];
  dr_bitmap* digits[MAX_DIGITS] = {};
  int targetScore = 0;
  int shownScore = -1;  // -1 makes the next frame redraw
  int digitsShown = 0;

 private:
  void showDigits(int value);
};

}  // namespace qvt
