#pragma once
// A plain coloured rectangle fixed in game units, drawn with the colour-only material.
#include "render/dr_base.h"

namespace qvt {

class dr_quad : public dr_base {
 public:
  // a and b are opposite corners in game units.
  dr_quad(int level, bool shown, const ut_color& colour, const vecf2& a, const vecf2& b);
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;
  int getNumVertexToPaint() override { return 4; }
  bool getUsesSecondTextureUV() override { return false; }
  bool getUsesColorModulation() override { return true; }

  static dr_material* SC_quadMaterial;  // the draw controller's colour-only material

  ut_color color;
  vecf2 a, b;
};

}  // namespace qvt
