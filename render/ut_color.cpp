// The colour tables (interpolation steps and the debug colours) and random colour variations.
#include <cstdlib>

#include "framework/ut_types.h"

namespace qvt {

int32_t ut_color::SC_colorCombiner[256 * 256];
ut_color ut_color::SC_distincColors[30];

namespace {

constexpr uint32_t DISTINCT_PACKED[30] = {
    0xff8a8010, 0xff0f74d5, 0xff6d3b2a, 0xff299966, 0xff8a239e, 0xff2559b5, 0xff4e8836, 0xff231a80,
    0xff7b7062, 0xff863b4d, 0xff161f83, 0xffca701a, 0xff2d5c69, 0xff408799, 0xff3b9729, 0xffad7e2d,
    0xff6d3a83, 0xffadab22, 0xff636a77, 0xff116eaf, 0xff009a1f, 0xffaf00e4, 0xff4c890e, 0xff6fcb11,
    0xffc11700, 0xffcc00da, 0xff14aaab, 0xffca0085, 0xff5c6159, 0xff9f5a1c,
};

uint8_t halfDifference(uint8_t c, uint8_t o) { return c <= o ? uint8_t((o - c) / 2) : uint8_t(128 + (c - o) / 2); }

uint8_t turbulent(uint8_t c, float amount) {
  const long r = lrand48();
  const int v = int(c) + int(float((r % 512) - 255) * amount);
  return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

void ut_color::SC_init() {
  for (int k = 0; k < 256; ++k)
    for (int t = 0; t < 256; ++t) {
      const float v = k < 128 ? float(k) / 127.f * float(t) : -(float(k - 128) / 127.f * float(t));
      SC_colorCombiner[k * 256 + t] = int32_t(v);
    }
  for (int i = 0; i < 30; ++i) SC_distincColors[i] = fromPacked(DISTINCT_PACKED[i]);
}

const ut_color* ut_color::SC_getDistincColor(int i) { return &SC_distincColors[((i % 30) + 30) % 30]; }

void ut_color::setColorToDiference(ut_color o) {
  r = halfDifference(r, o.r);
  g = halfDifference(g, o.g);
  b = halfDifference(b, o.b);
  a = halfDifference(a, o.a);
}

void ut_color::addTurbulence(float amount) {
  r = turbulent(r, amount);
  g = turbulent(g, amount);
  b = turbulent(b, amount);
}

void ut_color::addTurbulenceBlue(float amount) { b = turbulent(b, amount); }

}  // namespace qvt
