#pragma once
// The game's timer and its short sleep, over the platform clock (virtual in tests).
#include <cstdint>

namespace qvt {

// Monotonic milliseconds (32-bit, as every game clock field).
int32_t ut_timerGetMs();
// Lets the system breathe for a microsecond; used by the frame pacing loop.
void ut_processMsgs();

}  // namespace qvt
