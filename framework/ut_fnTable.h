#pragma once
// Precomputed function tables built once at start-up, and the shared cursor that steps through
// the random-direction tables.
#include "framework/ut_types.h"

namespace qvt {

constexpr int UT_FNTABLE_SIZE = 16384;
constexpr int UT_FNTABLE_COUNT = 11;

// Table k occupies entries k * UT_FNTABLE_SIZE to k * UT_FNTABLE_SIZE + UT_FNTABLE_SIZE - 1:
// 0 sine and 1 cosine of one turn, 2 uniform noise in [-1, 1), 3 smooth noise, 4 random steps,
// 5 zero, 6 summed random steps, 7/8 random unit directions (cos, sin), 9/10 random points of
// the unit disc (x, y).
extern float ut_fnTables[UT_FNTABLE_COUNT * UT_FNTABLE_SIZE];

class ut_fnTable {
 public:
  enum e_table {
    SIN = 0, COS = 1, RANDOM = 2, NOISE = 3, STEPS = 4, ZERO = 5, SUMMED_STEPS = 6,
    RADIAL_X = 7, RADIAL_Y = 8, RADIAL_AREA_X = 9, RADIAL_AREA_Y = 10,
  };

  // Builds every table from the C library's 48-bit generator as it stands (the game does not
  // seed it before), so the tables are the same on every run. Later calls leave the tables as
  // they are; one made from the state the build started from (a game started again in the same
  // process) puts the generator where the build left it and the cursor back to its start.
  static void SC_ut_fnTable_init();
  // Entry i of table k.
  static float SC_get(e_table k, int i) { return ut_fnTables[k * UT_FNTABLE_SIZE + i]; }

  static void SC_incrementIndex();
  // A random unit direction; the cursor then moves on. The result lives in tmpReturn.
  static vecf2& SC_getRandomRadial_step();
  // A random point of the unit disc; the cursor then moves on. The result lives in tmpReturn.
  static vecf2& SC_getRandomRadialArea_step();

  static int currIndex;
  static vecf2 tmpReturn;

 private:
  static bool built;
};

}  // namespace qvt
