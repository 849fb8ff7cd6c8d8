/*
 * Turns a segment into the four corners of a quad and hands them over with the strip and colour
 * from the base class. The corners are cached, and painting rebuilds them only when reExtrude is
 * set.
 */
#include "render/dr_line.h"

#include "framework/ma_math.h"

namespace qvt {

dr_line::dr_line(int level, bool shown, const ut_color& colour, const vecf2& a, const vecf2& b,
                 dr_lineWidthFill mode, float width, float reference, dr_material* material)
    : dr_line_basic(level, shown, colour, mode, width, reference, material), p0(a), p1(b) {
  if (shown) extrudeLine();
}

void dr_line::extrudeLine() {
  vecf2 d = p1 - p0;
  ma_normalize(d);
  // The width goes to each side: from (0,0) to (10,0) with 2, y runs from -2 to 2.
  const vecf2 n = vecf2(-d.y, d.x) * effectiveWidth;
  corners[0] = p0 + n;
  corners[1] = p0 - n;
  corners[2] = p1 - n;
  corners[3] = p1 + n;
  reExtrude = false;
}

void dr_line::deviceResicedCallback() {
  reExtrude = true;
  dr_line_basic::deviceResicedCallback();
}

void dr_line::fillPaintArrays(vecf2* uv0, vecf2*, dr_vertexPos* positions, ut_color* colours) {
  if (reExtrude) extrudeLine();
  for (int k = 0; k < 4; ++k) positions[k] = {corners[k].x, corners[k].y, 0};
  fillQuadUvColour(uv0, colours);
}

}  // namespace qvt
