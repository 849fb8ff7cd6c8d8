#pragma once
// A straight thick segment from p0 to p1. Owners may move the end points; they set reExtrude so
// the corners follow at the next paint.
#include "render/dr_line_basic.h"

namespace qvt {

class dr_line : public dr_line_basic {
 public:
  dr_line(int level, bool shown, const ut_color& colour, const vecf2& p0, const vecf2& p1, dr_lineWidthFill mode,
          float width, float refPixelsPerUnit, dr_material* material);

  // Corners 0 and 3 on the +normal side of p0 -> p1, 1 and 2 on the -normal side.
  void extrudeLine();
  void deviceResicedCallback() override;
  int getNumVertexToPaint() override { return 4; }
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;

  vecf2 p0, p1;
  bool reExtrude = true;
  vecf2 corners[4];
};

}  // namespace qvt
