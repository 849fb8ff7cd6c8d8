#pragma once
// The screen background. For now only its generation size: the pixel size of every background
// generation buffer, read by the raster toolkit and the spline distance tables.
#include "framework/ut_types.h"

namespace qvt {

class dr_backBmp {
 public:
  static veci2 SC_sz;
};

}  // namespace qvt
