#pragma once
// Shared pixel rules of the software bitmaps: bilinear fetches with 1/255 weights and the
// target walk of a zoomed, turned blit. RGBA bitmaps use 4 channels, channel maps 1.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "framework/ut_types.h"
#include "render/dr_bmpInfo.h"

namespace qvt::dr_raster {

// The part [x0, x1) x [y0, y1) of a buffer whose rows hold `stride` pixels.
struct area {
  int x0, y0, x1, y1, stride;
};

// Whole part of a coordinate and its fraction in 1/255 steps; false when the whole part falls
// outside [lo, hi). Coordinates just below lo truncate onto lo: their fraction is taken as 0 so
// the weights stay within 0..255 (the edge repeats).
inline bool splitCoord(float v, int lo, int hi, int& whole, int& frac) {
  if (!(v > static_cast<float>(lo) - 1.0f && v < static_cast<float>(hi))) return false;
  whole = static_cast<int>(v);
  if (whole < lo || whole >= hi) return false;
  frac = std::max(0, static_cast<int>((v - static_cast<float>(whole)) * 255.0f));
  return true;
}

inline const uint8_t* pixelAt(const uint8_t* src, int stride, int x, int y, int channels) {
  return src + (static_cast<ptrdiff_t>(y) * stride + x) * channels;
}

// Clamped bilinear fetch over an area: the neighbour of the last column (row) is the column
// (row) itself. Outside the area only the last channel (alpha, or the single value) becomes 0.
template <int N>
void bilinearClamped(uint8_t* out, const uint8_t* src, const area& a, float x, float y) {
  int X, Y, fx, fy;
  if (!splitCoord(x, a.x0, a.x1, X, fx) || !splitCoord(y, a.y0, a.y1, Y, fy)) {
    out[N - 1] = 0;
    return;
  }
  int X1 = X + 1 < a.x1 ? X + 1 : X;
  int Y1 = Y + 1 < a.y1 ? Y + 1 : Y;
  const uint8_t* p00 = pixelAt(src, a.stride, X, Y, N);
  const uint8_t* p10 = pixelAt(src, a.stride, X1, Y, N);
  const uint8_t* p01 = pixelAt(src, a.stride, X, Y1, N);
  const uint8_t* p11 = pixelAt(src, a.stride, X1, Y1, N);
  for (int c = 0; c < N; ++c) {
    int top = fx * p10[c] + (255 - fx) * p00[c];
    int bottom = fx * p11[c] + (255 - fx) * p01[c];
    out[c] = static_cast<uint8_t>((fy * bottom + (255 - fy) * top) / 65025);
  }
}

// A float clamped into [lo, hi] before it becomes an int (so huge or NaN values stay defined).
inline int clampToInt(float v, int lo, int hi) {
  if (!(v > static_cast<float>(lo))) return lo;
  if (!(v < static_cast<float>(hi))) return hi;
  return static_cast<int>(v);
}

// The part uv0..uv1 (0..1 of the size) of a bitmap of width x height pixels.
inline area uvArea(int width, int height, const vecf2& uv0, const vecf2& uv1) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  return {clampToInt(w * uv0.x, 0, width), clampToInt(h * uv0.y, 0, height), clampToInt(w * uv1.x, 0, width),
          clampToInt(h * uv1.y, 0, height), width};
}

// Walks the target pixels a blit of a cw x ch rectangle (starting at x0, y0 of its bitmap)
// covers: the unrotated box of the rectangle times the zoom, clipped to the target and to the
// target rows [rowLo, rowHi). Each pixel is mapped back into the bitmap (offsets divided by the
// zoom, turned by the angle) and handed to fn(column, row, u, v) unless u or v is negative. A
// zoom that isn't positive draws nothing. A blit touches each target pixel once, so blits cut
// into bands of rows paint the same pixels as whole ones.
template <class Fn>
void forEachBlitPixel(const dr_bmpInfo_posZoomRot& info, int cw, int ch, int x0, int y0,
                      const veci2& target, Fn&& fn, int rowLo = 0, int rowHi = INT32_MAX) {
  if (!(info.zoom > 0) || !std::isfinite(info.x) || !std::isfinite(info.y)) return;
  const float halfW = static_cast<float>(cw) * 0.5f, halfH = static_cast<float>(ch) * 0.5f;
  const int r0 = std::max(clampToInt(std::floor(info.y - halfH * info.zoom), 0, target.y), rowLo);
  const int r1 = std::min(clampToInt(std::ceil(info.y + halfH * info.zoom), 0, target.y), rowHi);
  const int c0 = clampToInt(std::floor(info.x - halfW * info.zoom), 0, target.x);
  const int c1 = clampToInt(std::ceil(info.x + halfW * info.zoom), 0, target.x);
  const float cs = std::cos(info.angle), sn = std::sin(info.angle);
  const float baseU = halfW - 0.5f + static_cast<float>(x0);
  const float baseV = halfH - 0.5f + static_cast<float>(y0);
  for (int r = r0; r < r1; ++r) {
    const float E = (static_cast<float>(r) - info.y) / info.zoom;
    for (int c = c0; c < c1; ++c) {
      const float F = (static_cast<float>(c) - info.x) / info.zoom;
      const float u = F * cs - E * sn + baseU;
      const float v = F * sn + E * cs + baseV;
      if (u < 0 || v < 0) continue;
      fn(c, r, u, v);
    }
  }
}

}  // namespace qvt::dr_raster
