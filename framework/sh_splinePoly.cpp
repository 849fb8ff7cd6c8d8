/*
 * Samples the curve into its polyline, from the first control point to the last.
 */
#include "framework/sh_splinePoly.h"

namespace qvt {

namespace {
// Five vertices give 0.25; a single vertex gets 0 rather than a division by zero.
float sampleStep(int n) { return n > 1 ? 1.0f / static_cast<float>(n - 1) : 0.0f; }
}  // namespace

sh_splinePoly::sh_splinePoly(sh_spline_type type, int n, const vecf2& p0, const vecf2& p1)
    : spline(type, p0, p1), poly(n), step(sampleStep(n)) {}

void sh_splinePoly::computePoly() {
  int n = poly.getNumVertex();
  // Taken again because poly is public and may have been resized.
  step = sampleStep(n);
  float s = 0;
  for (int i = 0; i < n; ++i) {
    poly.setVertex(i, *spline.getTCoords(s));
    s += step;
  }
  poly.changed = true;
}

}  // namespace qvt
