#pragma once
// Progress steps of the loading screen: long raster work (picture loading, blurs) calls these so
// the screen keeps moving while a background is generated.
#include "framework/ut_timeLogger.h"

namespace qvt {

inline void dr_rasterLogStep(const char* label) {
  if (G_timeLogger) G_timeLogger->log(label);
}

}  // namespace qvt
