#pragma once
// Small value types shared by the whole game.
#include <cmath>
#include <cstdint>

namespace qvt {

// 2D vector of floats; positions are game units of the 1020 x 680 game area unless named otherwise.
struct vecf2 {
  float x = 0, y = 0;
  constexpr vecf2() = default;
  constexpr vecf2(float x_, float y_) : x(x_), y(y_) {}
  constexpr vecf2 operator+(const vecf2& o) const { return {x + o.x, y + o.y}; }
  constexpr vecf2 operator-(const vecf2& o) const { return {x - o.x, y - o.y}; }
  constexpr vecf2 operator*(float s) const { return {x * s, y * s}; }
  constexpr vecf2 operator/(float s) const { return {x / s, y / s}; }
  constexpr vecf2 operator-() const { return {-x, -y}; }
  vecf2& operator+=(const vecf2& o) { x += o.x; y += o.y; return *this; }
  vecf2& operator-=(const vecf2& o) { x -= o.x; y -= o.y; return *this; }
  vecf2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const vecf2&) const = default;
  constexpr float dot(const vecf2& o) const { return x * o.x + y * o.y; }
  constexpr float lengthSquared() const { return x * x + y * y; }
  float length() const { return std::sqrt(lengthSquared()); }
};

// 2D vector of 32-bit integers, for pixel sizes and rectangles of bitmaps.
struct veci2 {
  int32_t x = 0, y = 0;
  constexpr veci2() = default;
  constexpr veci2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  constexpr bool operator==(const veci2&) const = default;
};

// 2D point of doubles, for high-precision curve sampling.
struct ut_point_d2 {
  double x = 0, y = 0;
  constexpr bool operator==(const ut_point_d2&) const = default;
};

// Colour of four unsigned bytes; packed as 0xAABBGGRR (lowest byte red).
struct ut_color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr ut_color() = default;
  constexpr ut_color(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr uint32_t packed() const {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
  }
  static constexpr ut_color fromPacked(uint32_t v) {
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  }
  constexpr bool operator==(const ut_color&) const = default;

  // From a packed value, or red, green and blue from the low three bytes with a separate alpha.
  constexpr ut_color(uint32_t packed) : ut_color(fromPacked(packed)) {}
  constexpr ut_color(uint32_t rgb, char alpha) : ut_color(fromPacked(rgb)) { a = uint8_t(alpha); }
  void Set(uint32_t packed) { *this = fromPacked(packed); }
  ut_color& operator=(uint32_t packed) { return *this = fromPacked(packed); }

  // Colour tables and random variations (render/ut_color.cpp).
  static void SC_init();
  // Row k, column t: the change at step t of 255 of a channel whose half-difference code is k.
  static int32_t SC_colorCombiner[256 * 256];
  static ut_color SC_distincColors[30];
  static const ut_color* SC_getDistincColor(int i);
  void setColorToDiference(ut_color other);
  void addTurbulence(float amount);
  void addTurbulenceBlue(float amount);
};

}  // namespace qvt
