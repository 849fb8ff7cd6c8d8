#pragma once
// A floating score pop-up: a number in a colour that appears at a point after a delay, fades
// in, rises, fades out and deletes itself 2000 ms after it appeared.
#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"
#include "play/go_score.h"

namespace qvt {

class dr_bitmapColored;
class dr_material;

class go_scoreShow : public go_base {
 public:
  // Delay between the pop-ups of one hit.
  static constexpr int MULTISCORE_DELAY_MS = 400;
  static constexpr int DRAW_LEVEL = 120;
  static constexpr int FADE_IN_MS = 500, FADE_OUT_FROM_MS = 1500, LIFE_MS = 2000;
  static constexpr int FULL_ALPHA = 221;

  enum e_state { ST_WAITING = 0, ST_FADINGIN = 1, ST_SHOWN = 2, ST_FADINGOUT = 3, ST_ENDING = 4 };

  go_scoreShow(int value, const vecf2& pos, ut_color colour, int delayMs);
  ~go_scoreShow() override;

  void prePaint() override;
  void preSceneEnd() override;
  // Makes the digits (when the start time is reached).
  void start();

  int state = ST_WAITING;
  dr_material* material = nullptr;
  vecf2 pos;
  ut_color colour;
  dy_base digitDy[go_score::MAX_DIGITS];
  dr_bitmapColored* digits[go_score::MAX_DIGITS] = {};
  int value = 0;
  int digitCount = 0;
  int startMs = 0;
  float driftSpeed[go_score::MAX_DIGITS] = {};  // units per ms, upwards
};

}  // namespace qvt
