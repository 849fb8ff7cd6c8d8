#pragma once
// Engine-side vectors and the 4x4 column-major transform handed to layers.
#include <cstring>

namespace qvt::eng {

struct Vec2 {
  float x = 0, y = 0;
};

struct Size {
  float width = 0, height = 0;
};

struct Color4F {
  float r = 0, g = 0, b = 0, a = 1;
};

// Column-major 4x4 matrix, as GL expects it.
struct Mat4 {
  float m[16];
  Mat4() { setIdentity(); }
  void setIdentity() {
    std::memset(m, 0, sizeof m);
    m[0] = m[5] = m[10] = m[15] = 1;
  }
  static Mat4 ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
  Mat4 operator*(const Mat4& o) const;
  // this := this * scale(sx, sy, sz)
  void scale(float sx, float sy, float sz);
  // this := this * translation(tx, ty, tz)
  void translate(float tx, float ty, float tz);
};

}  // namespace qvt::eng
