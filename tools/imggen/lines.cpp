// The line texture: each 4-texel column block holds one cross-section profile that the
// line width modes sample across a line (0 at one edge, 1 at the other).
#include <cmath>
#include <functional>

#include "tools/imggen/sheets.h"

namespace qvt::img {
namespace {

// Short, so that across a line of a few pixels the texture is magnified and the 4-texel columns
// never blur into their neighbours in the small mipmap levels.
constexpr int kW = 64, kH = 32;

float gauss(float d, float sigma) { return std::exp(-d * d / (2 * sigma * sigma)); }
float core(float d, float w) { return 1 - smoothstep(w, w + 0.16f, d); }

struct Strip {
  int block;          // column block (texels 4 * block .. 4 * block + 3)
  float v0, v1;       // rows as fractions of the height
  std::function<float(float)> profile;  // alpha by distance from the centre, 0..1
};

const std::vector<Strip>& strips() {
  static const std::vector<Strip> s = {
      {0, 0, 0.25f, [](float d) { return core(d, 0.55f); }},                                   // hard thin line
      {1, 0, 0.25f, [](float d) { return 1 - smoothstep(0.4f, 0.9f, d); }},                    // soft-edged line
      {2, 0, 0.25f, [](float d) { return std::max(core(d, 0.28f), 0.4f * gauss(d, 0.35f)); }},  // line with halo
      {3, 0, 0.25f, [](float d) { return std::sqrt(std::max(0.0f, 1 - d * d)) * (1 - smoothstep(0.85f, 1, d)); }},
      {4, 0, 0.25f, [](float d) { return gauss(d, 0.33f); }},                                  // soft glow
      {5, 0, 0.25f, [](float d) { return gauss(d, 0.45f) * (1 - smoothstep(0.8f, 1, d)); }},   // wide glow
      {6, 0, 0.25f, [](float d) { return std::max(core(d, 0.2f), 0.5f * gauss(d, 0.3f)); }},   // rails: core + glow
      {7, 0, 0.25f, [](float d) { return std::max(core(d, 0.35f), 0.6f * gauss(d, 0.4f)); }},      // bold line
      {8, 0, 0.5f, [](float d) { return gauss(d, 0.3f); }},
      {9, 0, 0.5f, [](float d) { return std::max(0.85f * core(d, 0.12f), 0.6f * gauss(d, 0.38f)); }},
      {10, 0, 0.5f, [](float d) { return std::max(core(d, 0.06f), 0.55f * gauss(d, 0.22f)); }},  // ray
      {12, 0, 0.5f, [](float d) { return (1 - d) * (1 - d); }},
      {13, 0, 1.0f, [](float d) { float q = 1 - d * d; return q * q; }},
      {14, 0, 1.0f, [](float d) { return std::max(core(d, 0.25f), 0.6f * gauss(d, 0.4f)); }},
      {15, 0, 0.859375f, [](float d) { return gauss(d, 0.38f); }},
      {0, 0.5f, 1.0f, [](float d) { return gauss(d, 0.35f); }},
  };
  return s;
}

}  // namespace

Image makeLines() {
  Image img(kW, kH);
  for (const Strip& s : strips()) {
    int r0 = int(s.v0 * kH), r1 = int(s.v1 * kH);
    for (int y = r0; y < r1; ++y) {
      float t = (y + 0.5f - r0) / float(r1 - r0);
      float a = clamp01(s.profile(std::fabs(t - 0.5f) * 2));
      for (int x = s.block * 4; x < s.block * 4 + 4; ++x) img.set(x, y, Rgba{1, 1, 1, a});
    }
  }
  return img;
}

}  // namespace qvt::img
