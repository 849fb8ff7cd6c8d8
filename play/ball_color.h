#pragma once
// The nine ball colours and the six per-colour tables of the balls and of their effects.
#include "framework/ut_types.h"

namespace qvt {

class ball_color {
 public:
  enum e_color {
    COLOR_RED = 0, COLOR_ORANGE = 1, COLOR_YELLOW = 2, COLOR_GREEN = 3, COLOR_BLUE = 4,
    COLOR_LILAC = 5, COLOR_PINK = 6, COLOR_WHITE = 7, COLOR_BLACK = 8, COLOR_COUNT = 9,
  };

  // Fills the six tables below, indexed by e_color.
  static void SC_fillBallColors();

  // Under-mask tint and ring particles of a ball.
  static ut_color SC_COLOR_NORMAL[COLOR_COUNT];
  // Overlap line and the fly ball's glow.
  static ut_color SC_COLOR_FLYBALL_GLOW[COLOR_COUNT];
  // Start and end colours of spawn bursts and fly-ball blasts.
  static ut_color SC_COLOR_FLYBALL_EXP_A[COLOR_COUNT];
  static ut_color SC_COLOR_FLYBALL_EXP_B[COLOR_COUNT];
  // Blink, trail and overlap particles and the bad-hit rays.
  static ut_color SC_COLOR_RAYBALL_RAY[COLOR_COUNT];
  // Force-field shadow and the ray's glow.
  static ut_color SC_COLOR_RAYBALL_FORCEFIELD[COLOR_COUNT];
};

}  // namespace qvt
