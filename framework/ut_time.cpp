/*
 * Reads the platform clock as 32-bit milliseconds and sleeps on it for one microsecond.
 */
#include "framework/ut_time.h"

#include "platform/clock.h"

namespace qvt {

int32_t ut_timerGetMs() { return static_cast<int32_t>(eng::clock().nowMs()); }

void ut_processMsgs() { eng::clock().sleepUs(1); }

}  // namespace qvt
