/*
 * Turns a sampled curve into two parallel thick lines and writes their quads for painting. Work is
 * done lazily in fillPaintArrays: a changed source moves the side points, a changed side gets a
 * new outline, and then the quads are copied out.
 */
#include "render/dr_offsetPoly.h"

namespace qvt {

// polyA_ and polyB_ are declared before sideA and sideB, so the polylines exist when the sides
// read their vertex counts.
dr_offsetPoly::dr_offsetPoly(int level, bool shown, const ut_color& colour, sh_splinePoly* src, float off,
                             dr_lineWidthFill mode, float width, float reference, dr_material* material)
    : dr_line_basic(level, shown, colour, mode, width, reference, material),
      source(src),
      polyA_(std::make_unique<sh_poly>(src->poly.getNumVertex())),
      polyB_(std::make_unique<sh_poly>(src->poly.getNumVertex())),
      sideA(polyA_.get()),
      sideB(polyB_.get()),
      offset(off) {}

int dr_offsetPoly::getNumVertexToPaint() {
  const int n = source->poly.getNumVertex();
  // Two sides of four vertices per segment: 5 points give 4 segments and 32 vertices.
  return n < 2 ? 0 : (n - 1) * 8;
}

void dr_offsetPoly::setColor(const ut_color& c) {
  dr_line_basic::setColor(c);
  streamsDirty = true;
}

void dr_offsetPoly::setAlpha(unsigned char a) {
  dr_line_basic::setAlpha(a);
  streamsDirty = true;
}

void dr_offsetPoly::setNumVertex(int n) {
  sideA.setNumVertex(n);
  sideB.setNumVertex(n);
}

void dr_offsetPoly::deviceResicedCallback() {
  dr_line_basic::deviceResicedCallback();
  // Only the outlines need rebuilding at the new width; the side points stay valid.
  polyA_->changed = true;
  polyB_->changed = true;
}

void dr_offsetPoly::conputeOffsetPolys() {
  source->computePoly();
  const int n = source->poly.getNumVertex();
  // Sides that were not resized with the source follow it here.
  if (polyA_->getNumVertex() != n) setNumVertex(n);
  for (int i = 0; i < n; ++i) {
    const vecf2 t = *source->spline.getNormalizedTangent(float(i) * source->step);
    // The tangent turned a quarter: tangent (1, 0) with offset 3 gives (0, 3), so point (10, 5)
    // yields A (10, 2) and B (10, 8).
    const vecf2 m = vecf2(-t.y, t.x) * offset;
    const vecf2& p = source->poly.getVertex(i);
    polyA_->setVertex(i, p - m);
    polyB_->setVertex(i, p + m);
  }
}

void dr_offsetPoly::fillPaintArrays(vecf2* uv0, vecf2*, dr_vertexPos* positions, ut_color* colours) {
  if (source->poly.getNumVertex() < 2) return;
  // The source stays flagged (computePoly flags it again), so the sides follow every move of
  // the curve's control points.
  if (source->poly.changed) conputeOffsetPolys();
  if (polyA_->changed) sideA.computeScreenCoords(effectiveWidth);
  if (polyB_->changed) sideB.computeScreenCoords(effectiveWidth);
  // Side B starts where A ended, at vertex 16 for a 5-point curve.
  const int a = dr_fillPolyQuads(sideA, *this, uv0, positions, colours);
  dr_fillPolyQuads(sideB, *this, uv0 + a, positions + a, colours + a);
}

}  // namespace qvt
