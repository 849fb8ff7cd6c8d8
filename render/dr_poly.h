#pragma once
// Thick polylines with mitre joins: the screen outline of an sh_poly, and the drawable that
// paints it as one quad per segment.
#include <vector>

#include "framework/sh_poly.h"
#include "render/dr_line_basic.h"

namespace qvt {

// The two offset outlines of a polyline: entry 2i is point i moved along the +normal, entry
// 2i + 1 along the -normal. The polyline is the caller's.
class ut_sh_dr_poly {
 public:
  ut_sh_dr_poly() = default;
  explicit ut_sh_dr_poly(sh_poly* poly);

  // Resizes the polyline and the outline; the draw controller recounts its vertices.
  void setNumVertex(int n);
  // Outline at w from the centre line, then clears the polyline's changed flag. Polylines of
  // fewer than two points have no outline.
  void computeScreenCoords(float w);

  sh_poly* poly = nullptr;
  std::pmr::vector<vecf2> screen{ut_objectPool()};
  // Long mitres fall back to a square join.
  bool mitreCheck = true;
};

class dr_poly : public dr_line_basic {
 public:
  // The caller owns poly and keeps it alive as long as the drawable.
  dr_poly(int level, bool shown, const ut_color& colour, sh_poly* poly, dr_lineWidthFill mode, float width,
          float refPixelsPerUnit, dr_material* material);

  int getNumVertexToPaint() override;
  void deviceResicedCallback() override;
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;

  ut_sh_dr_poly outline;
};

// Quads of an outline, one per segment, into the paint arrays; returns the vertices written.
int dr_fillPolyQuads(const ut_sh_dr_poly& outline, const dr_line_basic& line, vecf2* uv0, dr_vertexPos* positions,
                     ut_color* colours);

}  // namespace qvt
