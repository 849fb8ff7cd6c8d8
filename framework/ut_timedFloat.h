#pragma once
// A value that waits, rises to a peak, holds and falls back, by game time.

namespace qvt {

class ut_timedFloat {
 public:
  ut_timedFloat() { finish(); }
  // Idle: from the fall start on, the value is the base.
  void finish() { fallEnd = -1; }
  void fireUP(float base, float peak, int nowMs, int delayMs, int riseMs, int holdMs, int fallMs);
  float getVal(int ms) const;

 private:
  float base = 0, peak = 0, riseStart = 0, riseEnd = 0, fallStart = 0, fallEnd = -1;
};

}  // namespace qvt
