/*
 * Computes the four vertices of textured quads that follow a position holder. The setters keep
 * derived values ready (half size times zoom, texture corners in vertex order), and
 * fillPaintArrays places them from the holder's current position, so moving the holder needs no
 * call here. The holder is kept by pointer and has to outlive the last paint.
 */
#include "render/dr_bitmap.h"

#include <utility>

#include "render/dr_controller.h"

namespace qvt {

void dr_setRectCorners(vecf2 c[4], const vecf2& uv0, const vecf2& uv1) {
  c[0] = {uv0.x, uv0.y};
  c[1] = {uv0.x, uv1.y};
  c[2] = {uv1.x, uv1.y};
  c[3] = {uv1.x, uv0.y};
}

dr_bitmap_base::dr_bitmap_base(dy_base& d, int level, bool shown, const vecf2& drawSize, dr_material* material)
    : dr_base(material, level, shown), dy(&d) {
  setDrawSize(drawSize);
}

void dr_bitmap_base::setZoom(float z) {
  zoom = z;
  // Derived from halfSize, not from the last zoomed size: setZoom(2) called twice still gives
  // double size.
  zoomedHalfSize = halfSize * z;
}

void dr_bitmap_base::setDrawSize(const vecf2& size) { setHalfDrawSize(size / 2.f); }

void dr_bitmap_base::setHalfDrawSize(const vecf2& half) {
  halfSize = half;
  zoomedHalfSize = halfSize * zoom;
  square = half.x == half.y;
}

void dr_bitmap_base::fillScreenCoordsArray(dr_vertexPos* p) {
  const float x = dy->getX(), y = dy->getY();
  const float s = dy->getSin(), c = dy->getCos();
  const float w = zoomedHalfSize.x, h = zoomedHalfSize.y;
  // Exact comparison: sin and cos have to be precisely 0 and 1 for this shortcut.
  if (s == 0.f && c == 1.f) {
    p[0] = {x - w, y - h, 0};
    p[1] = {x - w, y + h, 0};
    p[2] = {x + w, y + h, 0};
    p[3] = {x + w, y - h, 0};
    return;
  }
  // Corner k = (±w, ±h) turned: (a·c − b·s, a·s + b·c); with a square quad w = h.
  const float wc = w * c, ws = w * s;
  const float hc = square ? wc : h * c, hs = square ? ws : h * s;
  // A quarter turn (s = 1, c = 0) with w = 30 and h = 10 takes vertex 0 from (-30, -10) to (10,
  // -30).
  p[0] = {x - wc + hs, y - ws - hc, 0};
  p[1] = {x - wc - hs, y - ws + hc, 0};
  p[2] = {x + wc - hs, y + ws + hc, 0};
  p[3] = {x + wc + hs, y + ws - hc, 0};
}

void dr_bitmap_base::fillScreenCoordsArray(dr_vertexPos* p, const vecf2 local[4]) {
  const float x = dy->getX(), y = dy->getY();
  const float s = dy->getSin(), c = dy->getCos();
  for (int k = 0; k < 4; ++k) {
    const float a = local[k].x, b = local[k].y;
    p[k] = {x + a * c - b * s, y + a * s + b * c, 0};
  }
}

dr_bitmap::dr_bitmap(dy_base& d, int level, bool shown, const vecf2& drawSize, dr_material* material,
                     const vecf2& uv0, const vecf2& uv1)
    : dr_bitmap_base(d, level, shown, drawSize, material) {
  setUVcoords(uv0, uv1);
}

void dr_bitmap::flipHorizontal() {
  std::swap(uv[0].x, uv[2].x);
  std::swap(uv[1].x, uv[3].x);
}

void dr_bitmap::fillPaintArrays(vecf2* uv0, vecf2*, dr_vertexPos* positions, ut_color*) {
  for (int k = 0; k < 4; ++k) uv0[k] = uv[k];
  fillScreenCoordsArray(positions);
}

dr_bitmap_vFill::dr_bitmap_vFill(dy_base& d, int level, bool shown, const vecf2& drawSize, dr_material* material,
                                 const vecf2& uv0, const vecf2& uv1, float f)
    : dr_bitmap(d, level, shown, drawSize, material, uv0, uv1) {
  for (int k = 0; k < 4; ++k) fullUv[k] = uv[k];
  setFill(f);
}

void dr_bitmap_vFill::setFill(float f) {
  fill = f;
  const float vA = fullUv[0].y, vB = fullUv[1].y;
  // Changes only v, so a flipHorizontal survives. With v from 0 to 1 and f = 0.25 the moving edge
  // gets 0.75: the picture is cut, not squeezed.
  uv[0].y = uv[3].y = vB - (vB - vA) * f;
}

void dr_bitmap_vFill::fillPaintArrays(vecf2* uv0, vecf2*, dr_vertexPos* p, ut_color*) {
  for (int k = 0; k < 4; ++k) uv0[k] = uv[k];
  const float x = dy->getX(), y = dy->getY();
  const float w = zoomedHalfSize.x, h = zoomedHalfSize.y;
  // The same fraction in position: h = 40 and fill = 0.25 put the edge at y + 20, leaving 20 of 80
  // units.
  const float top = y + h - 2.f * h * fill;
  p[0] = {x - w, top, 0};
  p[1] = {x - w, y + h, 0};
  p[2] = {x + w, y + h, 0};
  p[3] = {x + w, top, 0};
}

dr_bitmapColored::dr_bitmapColored(dy_base& d, int level, bool shown, const vecf2& drawSize, dr_material* material,
                                   const vecf2& uv0, const vecf2& uv1, const ut_color& colour)
    : dr_bitmap(d, level, shown, drawSize, material, uv0, uv1), color(colour) {}

void dr_bitmapColored::fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) {
  dr_bitmap::fillPaintArrays(uv0, uv1, positions, colours);
  for (int k = 0; k < 4; ++k) colours[k] = color;
}

// The level is const and orders the paint set, so another level takes a new object. Its new serial
// paints it after the drawables already there.
dr_bitmapColored* dr_bitmapColored::recreateWithNewDrawLevel__bitmapColored(int newLevel) {
  auto* copy = new dr_bitmapColored(*dy, newLevel, state == DR_STATE_SHOWN, halfSize * 2.f, material, uv[0], uv[2],
                                    color);
  copy->zoom = zoom;
  copy->zoomedHalfSize = zoomedHalfSize;
  hide();
  // Destroys this object: only the local copy may be used afterwards.
  G_drC->deleteObject(this);
  return copy;
}

}  // namespace qvt
