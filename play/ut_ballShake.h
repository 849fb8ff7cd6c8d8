#pragma once
// The shake of a special ball's picture: a displaced body that follows the ball's own body plus
// an offset read from a function table at two phases, so only the picture shakes while the ball
// runs smoothly.
#include <cstdint>
#include <cstdlib>

#include "framework/dy_displaced.h"
#include "framework/ut_fnTable.h"

namespace qvt {

struct ut_ballShake {
  explicit ut_ballShake(dy_base& ball) { body.parent = &ball; }

  // Both phases advance by their increments per ms; the offset is the table at them times a.
  void step(int frameMs, float a, ut_fnTable::e_table table) {
    phase[0] += uint32_t(incr[0]) * uint32_t(frameMs);
    phase[1] += uint32_t(incr[1]) * uint32_t(frameMs);
    body.offset = {ut_fnTable::SC_get(table, int((phase[0] >> 14) % UT_FNTABLE_SIZE)) * a,
                   ut_fnTable::SC_get(table, int((phase[1] >> 14) % UT_FNTABLE_SIZE)) * a};
    body.setOrient(body.parent->getSin(), body.parent->getCos());
  }
  // Increments base + step x random(0..n-1), each axis its own.
  void randomIncrements(int base, int stepSize, int n) {
    incr[0] = base + stepSize * int(lrand48() % n);
    incr[1] = base + stepSize * int(lrand48() % n);
  }
  // New random increments and a new amplitude.
  void restart(int base, int stepSize, int n, float a) {
    randomIncrements(base, stepSize, n);
    amplitude = a;
  }

  dy_displaced body;
  uint32_t phase[2] = {};
  int incr[2] = {};
  float amplitude = 0;
};

}  // namespace qvt
