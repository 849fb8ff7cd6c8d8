#pragma once
// Sprites that cross-fade between two consecutive frames: frame i is drawn, and frame i + 1 over it
// with an alpha that grows with the fraction of the frame position.
#include "render/dr_sprite.h"

namespace qvt {

class dr_spriteInterp_t0anim_t1fixed : public dr_bitmap_base {
 public:
  dr_spriteInterp_t0anim_t1fixed(dy_base& dy, int level, bool shown, const vecf2& drawSize, dr_material* material,
                                 const ut_dr_spriteCoords* sheet, const vecf2& uv0, const vecf2& uv1);
  int getNumVertexToPaint() override { return 8; }
  bool getUsesSecondTextureUV() override { return true; }
  bool getUsesColorModulation() override { return true; }
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;

  void setFrameF(float f) { frameF = f; }
  void advanceFrameF(float d);

  const ut_dr_spriteCoords* sheet;  // not owned
  vecf2 fixedUv[4];
  float frameF = 0;

 protected:
  // The two frames shown: i = integer part of frameF, j = the next one (0 after the last).
  void currentFrames(int& i, int& j) const;
  // Vertices 0-3 opaque white, 4-7 white with the alpha of frameF's fraction.
  void fillColours(ut_color* colours) const;
};

// The same, optionally cut to a part of the quad given by four crop corners (fractions 0 to 1 of
// the quad on each axis, in corner order), showing the matching part of the frames.
class dr_spriteInterp_t0anim_t1fixed_cropable : public dr_spriteInterp_t0anim_t1fixed {
 public:
  using dr_spriteInterp_t0anim_t1fixed::dr_spriteInterp_t0anim_t1fixed;
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;
  // A copy bound to another position holder (crop off); this one is hidden and deleted.
  dr_spriteInterp_t0anim_t1fixed_cropable* recreateWithNewDy__dr_spriteInterp_t0anim_t1fixed_cropable(dy_base& dy);

  vecf2 crop[4];
  bool cropped = false;
};

}  // namespace qvt
