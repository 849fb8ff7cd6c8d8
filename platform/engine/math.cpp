/*
 * Builds and combines column-major transforms, where element (row, column) lies at m[column * 4 +
 * row].
 */
#include "platform/engine/math.h"

namespace qvt::eng {

Mat4 Mat4::ortho(float l, float r, float b, float t, float n, float f) {
  Mat4 o;
  // With l = 0 and r = 800, m[0] is 0.0025 and m[12] is -1, so x = 800 lands on 1.
  o.m[0] = 2 / (r - l);
  o.m[5] = 2 / (t - b);
  o.m[10] = -2 / (f - n);
  o.m[12] = -(r + l) / (r - l);
  o.m[13] = -(t + b) / (t - b);
  o.m[14] = -(f + n) / (f - n);
  return o;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 res;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[k * 4 + r] * o.m[c * 4 + k];
      res.m[c * 4 + r] = s;
    }
  return res;
}

void Mat4::scale(float sx, float sy, float sz) {
  for (int r = 0; r < 4; ++r) {
    m[r] *= sx;
    m[4 + r] *= sy;
    m[8 + r] *= sz;
  }
}

void Mat4::translate(float tx, float ty, float tz) {
  // Only the last column changes.
  for (int r = 0; r < 4; ++r) m[12 + r] += m[r] * tx + m[4 + r] * ty + m[8 + r] * tz;
}

}  // namespace qvt::eng
