/*
 * Works out the thickness and texture strip that thick lines share; derived lines add the
 * geometry. The constructor and setWidth both refresh the effective width and then the strip,
 * which fillQuadUvColour later writes out with the colour.
 */
#include "render/dr_line_basic.h"

#include <cmath>

#include "render/dr_controller.h"

namespace qvt {

void ma_normalize_factor_normalDirection(vecf2& v, float f) {
  const float sq = v.lengthSquared();
  // The limit is on the squared length, so vectors shorter than about 0.032 take the fixed
  // direction and the division below never meets zero.
  if (sq < 0.001f) {
    v = {0, f};
    return;
  }
  v = vecf2(-v.y, v.x) * (f / std::sqrt(sq));
}

namespace {

// Per width mode: the texel column of the 64-texel-wide texture and the v range across the line.
struct StripMode {
  int column;
  float vLow, vHigh;
};
constexpr StripMode STRIP_MODES[16] = {
    {2, 0, 0.25f},  {6, 0, 0.25f},  {10, 0, 0.25f}, {14, 0, 0.25f},      {18, 0, 0.25f}, {22, 0, 0.25f},
    {26, 0, 0.25f}, {30, 0, 0.25f}, {34, 0, 0.5f},  {38, 0, 0.5f},       {50, 0, 0.5f},  {54, 0, 1},
    {58, 0, 1},     {62, 0, 0.859375f},             {42, 0, 0.5f},       {2, 0.5f, 1},
};
constexpr float TEXTURE_WIDTH = 64;

}  // namespace

dr_line_basic::dr_line_basic(int level, bool shown, const ut_color& colour, dr_lineWidthFill mode, float w,
                             float reference, dr_material* material)
    : dr_base(material, level, shown),
      color(colour),
      width(w),
      effectiveWidth(w),
      refPixelsPerUnit(reference),
      widthMode(mode) {
  dr_line_basic::deviceResicedCallback();
  setStripFromMode();
}

void dr_line_basic::deviceResicedCallback() {
  const float p = G_drC ? G_drC->pixelsPerUnit : refPixelsPerUnit;
  // With width 2 and reference 1, a screen at 0.5 pixels per unit gets 2 * 1 / 0.5 = 4 units,
  // still 2 pixels.
  effectiveWidth = p < refPixelsPerUnit ? width * refPixelsPerUnit / p : width;
}

void dr_line_basic::setWidth(dr_lineWidthFill mode, float w, float reference) {
  widthMode = mode;
  width = w;
  refPixelsPerUnit = reference;
  // Runs after the fields it reads are set; being virtual, it also makes a dr_line mark its
  // corners for rebuilding.
  deviceResicedCallback();
  setStripFromMode();
}

void dr_line_basic::setStripFromMode() {
  const int m = int(widthMode);
  // Keeps the index inside the 16-entry table.
  if (m < 0 || m > 15) return;
  u = float(STRIP_MODES[m].column) / TEXTURE_WIDTH;
  vLow = STRIP_MODES[m].vLow;
  vHigh = STRIP_MODES[m].vHigh;
}

void dr_line_basic::fillQuadUvColour(vecf2* uv0, ut_color* colours) const {
  uv0[0] = {u, vHigh};
  uv0[1] = {u, vLow};
  uv0[2] = {u, vLow};
  uv0[3] = {u, vHigh};
  for (int k = 0; k < 4; ++k) colours[k] = color;
}

}  // namespace qvt
