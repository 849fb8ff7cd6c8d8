#pragma once
// A rail's drawing: two thick polylines running at +-offset on both sides of a sampled curve.
// Its vertices are side A's quads followed by side B's.
#include <memory>

#include "framework/sh_splinePoly.h"
#include "render/dr_poly.h"

namespace qvt {

class dr_offsetPoly : public dr_line_basic {
 public:
  // The source curve is not owned (a rail owns it) and must outlive the drawable.
  dr_offsetPoly(int level, bool shown, const ut_color& colour, sh_splinePoly* source, float offset,
                dr_lineWidthFill mode, float width, float refPixelsPerUnit, dr_material* material);

  int getNumVertexToPaint() override;
  void setColor(const ut_color& c) override;
  void setAlpha(unsigned char a) override;
  // Resizes both sides (the source keeps its own count).
  void setNumVertex(int n);
  void deviceResicedCallback() override;
  // Resamples the source curve and moves each of its points by the offset along the curve's
  // normal, to side A (-) and side B (+).
  void conputeOffsetPolys();
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;

  sh_splinePoly* source;

 private:
  std::unique_ptr<sh_poly> polyA_, polyB_;

 public:
  ut_sh_dr_poly sideA, sideB;
  float offset;
  // Set by a colour change; the rail-strip drawer copies the vertices again and clears it.
  bool streamsDirty = false;
};

}  // namespace qvt
