/*
 * Tests a point against the holder's position, read anew on each call, so the box follows a moving
 * holder without any update. A holder at (100, 50) with half size 10 covers x from 90 to 110 and y
 * from 40 to 60.
 */
#include "framework/gen_mouse_dyBBox.h"

#include "framework/dy_base.h"

namespace qvt {

gen_mouse_dyBBox::gen_mouse_dyBBox(dy_base* holder, const vecf2& minOff, const vecf2& maxOff)
    : mouseHolder(holder), minOffset(minOff), maxOffset(maxOff) {}

gen_mouse_dyBBox::gen_mouse_dyBBox(dy_base* holder, float halfSize)
    : mouseHolder(holder), minOffset(-halfSize, -halfSize), maxOffset(halfSize, halfSize) {}

bool gen_mouse_dyBBox::isInside(const vecf2& p) {
  if (alwaysInside) return true;
  if (neverInside) return false;
  const float x = mouseHolder->getX(), y = mouseHolder->getY();
  return x + minOffset.x <= p.x && p.x <= x + maxOffset.x && y + minOffset.y <= p.y && p.y <= y + maxOffset.y;
}

void gen_mouse_dyBBox::setMouseSize_halfSize(float h) { setMouseSize_halfSize(vecf2(h, h)); }

void gen_mouse_dyBBox::setMouseSize_halfSize(const vecf2& h) {
  minOffset = -h;
  maxOffset = h;
  // Giving a full size ends alwaysInside but not neverInside. The setters for width or height
  // alone leave both flags as they are.
  alwaysInside = false;
}

void gen_mouse_dyBBox::setMouseSize_halfWidth(float w) {
  minOffset.x = -w;
  maxOffset.x = w;
}

void gen_mouse_dyBBox::setMouseSize_halfHeight(float h) {
  minOffset.y = -h;
  maxOffset.y = h;
}

}  // namespace qvt
