#pragma once
// Textured rectangles that follow a position holder: its centre and rotation come from the
// dy_base, size, zoom and texture corners from the drawable.
//
// Corner order of every quad, for texture corners A = (uA, vA) and B = (uB, vB) and the zoomed half
// size (w, h): vertex 0 at (-w, -h) with (uA, vA), 1 at (-w, +h) with (uA, vB), 2 at (+w, +h) with
// (uB, vB), 3 at (+w, -h) with (uB, vA).
#include "framework/dy_base.h"
#include "render/dr_base.h"

namespace qvt {

class dr_bitmap_base : public dr_base {
 public:
  dr_bitmap_base(dy_base& dy, int level, bool shown, const vecf2& drawSize, dr_material* material);

  void setZoom(float z);
  void setDrawSize(const vecf2& size);
  void setHalfDrawSize(const vecf2& half);
  // The four placed corners of the quad, z = 0.
  void fillScreenCoordsArray(dr_vertexPos* positions);
  // The same for arbitrary local corners (always rotated by the general formula).
  void fillScreenCoordsArray(dr_vertexPos* positions, const vecf2 local[4]);

  int getNumVertexToPaint() override { return 4; }
  bool getUsesSecondTextureUV() override { return false; }
  bool getUsesColorModulation() override { return false; }

  dy_base* dy;  // not owned
  float zoom = 1;
  vecf2 halfSize;
  bool square = false;
  vecf2 zoomedHalfSize;
};

// Writes the rectangle uv0-uv1 in corner order.
void dr_setRectCorners(vecf2 corners[4], const vecf2& uv0, const vecf2& uv1);

class dr_bitmap : public dr_bitmap_base {
 public:
  dr_bitmap(dy_base& dy, int level, bool shown, const vecf2& drawSize, dr_material* material, const vecf2& uv0,
            const vecf2& uv1);
  void setUVcoords(const vecf2& uv0, const vecf2& uv1) { dr_setRectCorners(uv, uv0, uv1); }
  // Mirrors the picture left to right; a second call restores it.
  void flipHorizontal();
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;

  vecf2 uv[4];
};

// A picture cut to a fill fraction: the edge at +h stays, the edge at -h moves towards it.
class dr_bitmap_vFill : public dr_bitmap {
 public:
  dr_bitmap_vFill(dy_base& dy, int level, bool shown, const vecf2& drawSize, dr_material* material,
                  const vecf2& uv0, const vecf2& uv1, float fill);
  void setFill(float f);
  // Drawn without rotation.
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;

  vecf2 fullUv[4];
  float fill = 1;
};

class dr_bitmapColored : public dr_bitmap {
 public:
  dr_bitmapColored(dy_base& dy, int level, bool shown, const vecf2& drawSize, dr_material* material,
                   const vecf2& uv0, const vecf2& uv1, const ut_color& colour);
  bool getUsesColorModulation() override { return true; }
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;
  // A copy at another level; this one is hidden and deleted. The caller replaces its pointer.
  dr_bitmapColored* recreateWithNewDrawLevel__bitmapColored(int level);

  ut_color color;
};

}  // namespace qvt
