/*
 * Fills and resizes the polyline's vertex array, raising changed with each write so that drawables
 * rebuild.
 */
#include "framework/sh_poly.h"

#include <algorithm>
#include <cmath>

namespace qvt {

sh_poly::sh_poly(int n) : vertex(size_t(std::max(n, 0)), ut_objectPool()) {}

void sh_poly::setAllVertex(const vecf2* pts, int n) {
  // Clamped, so a negative n copies nothing and a large one cannot write past the array.
  n = std::clamp(n, 0, getNumVertex());
  std::copy(pts, pts + n, vertex.begin());
  changed = true;
}

void sh_poly::setAllVertex_repeatLast(const vecf2* pts, int n) {
  if (n < 1 || vertex.empty()) return;
  int copied = std::min(n, getNumVertex());
  std::copy(pts, pts + copied, vertex.begin());
  std::fill(vertex.begin() + copied, vertex.end(), pts[n - 1]);
  changed = true;
}

void sh_poly::setAllVertex_poly(const vecf2& centre, float radius, float startAngle) {
  int n = getNumVertex();
  if (n < 2) return;
  // Only n - 1 corners are distinct: five vertices give a square with corners at 0, 90, 180 and
  // 270 degrees from startAngle.
  for (int k = 0; k < n - 1; ++k) {
    float a = startAngle + static_cast<float>(k) * 6.2831855f / static_cast<float>(n - 1);
    vertex[k] = centre + vecf2(std::cos(a), std::sin(a)) * radius;
  }
  vertex[n - 1] = vertex[0];
  changed = true;
}

void sh_poly::setVertex(int i, const vecf2& p) {
  if (i < 0 || i >= getNumVertex()) return;
  vertex[i] = p;
  changed = true;
}

void sh_poly::setNumVertex(int n) {
  vertex.assign(std::max(n, 0), vecf2());
  changed = true;
}

}  // namespace qvt
