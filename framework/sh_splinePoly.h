#pragma once
// A curve together with a polyline sampled from it, for drawing.
#include "framework/sh_poly.h"
#include "framework/sh_spline.h"

namespace qvt {

class sh_splinePoly {
 public:
  // The straight curve from p0 to p1 and an n-vertex polyline (zeroed until computePoly).
  sh_splinePoly(sh_spline_type type, int n, const vecf2& p0, const vecf2& p1);

  // Samples the curve at n evenly spaced parameters into the polyline.
  void computePoly();

  sh_spline spline;
  sh_poly poly;
  float step;
};

}  // namespace qvt
