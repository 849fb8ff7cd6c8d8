/*
 * Writes a rectangle's four corners in order around its edge, all in one colour with zero texture
 * coordinates.
 */
#include "render/dr_quad.h"

namespace qvt {

dr_material* dr_quad::SC_quadMaterial = nullptr;

// SC_quadMaterial is read at construction, so it has to be set first.
dr_quad::dr_quad(int level, bool shown, const ut_color& colour, const vecf2& a_, const vecf2& b_)
    : dr_base(SC_quadMaterial, level, shown), color(colour), a(a_), b(b_) {}

void dr_quad::fillPaintArrays(vecf2* uv0, vecf2*, dr_vertexPos* p, ut_color* colours) {
  p[0] = {a.x, a.y, 0};
  p[1] = {a.x, b.y, 0};
  p[2] = {b.x, b.y, 0};
  p[3] = {b.x, a.y, 0};
  for (int k = 0; k < 4; ++k) {
    uv0[k] = {0, 0};
    colours[k] = color;
  }
}

}  // namespace qvt
