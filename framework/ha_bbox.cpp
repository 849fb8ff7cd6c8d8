/*
 * Does box arithmetic on a min and a max corner, works out texture corners and edits raw pixel
 * buffers in place. The functions keep no state: results go into the caller's references or
 * buffer. The margin test and the sheet-frame function only adjust their input and pass it on to
 * the simpler function beside them.
 */
#include "framework/ha_bbox.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qvt {

void ha_bBox_grow(veci2& min, veci2& max, const veci2& otherMin, const veci2& otherMax) {
  min = {std::min(min.x, otherMin.x), std::min(min.y, otherMin.y)};
  max = {std::max(max.x, otherMax.x), std::max(max.y, otherMax.y)};
}

// Each side stops at its own limit: 10..20 with margin 5 inside 0..22 becomes 5..22.
void ha_bBox_addMarginWithLimits(const veci2& margin, veci2& min, veci2& max,
                                 const veci2& limitMin, const veci2& limitMax) {
  min = {std::max(min.x - margin.x, limitMin.x), std::max(min.y - margin.y, limitMin.y)};
  max = {std::min(max.x + margin.x, limitMax.x), std::min(max.y + margin.y, limitMax.y)};
}

// A box wholly outside the limits ends with min above max: 30..40 cropped to 0..20 gives 30..20.
void ha_bBox_cropToLimits(veci2& min, veci2& max, const veci2& limitMin, const veci2& limitMax) {
  min = {std::max(min.x, limitMin.x), std::max(min.y, limitMin.y)};
  max = {std::min(max.x, limitMax.x), std::min(max.y, limitMax.y)};
}

// Points on the border count as inside.
bool ha_isPointInsideBBox(const vecf2& p, const vecf2& min, const vecf2& max) {
  return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
}

bool ha_isPointInsideBBox_withMargin(const vecf2& p, const vecf2& min, const vecf2& max, float margin) {
  return ha_isPointInsideBBox(p, min - vecf2(margin, margin), max + vecf2(margin, margin));
}

// The lower bound is applied last, so it wins if min exceeds max.
void ha_setPointInsideBBoxLimit(vecf2& p, const vecf2& min, const vecf2& max) {
  p.x = std::max(min.x, std::min(p.x, max.x));
  p.y = std::max(min.y, std::min(p.y, max.y));
}

void ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(vecf2& uv0, vecf2& uv1, const vecf2& bmpSize,
                                               const vecf2& frameSize, const vecf2& frameP0) {
  uv0 = {frameP0.x / bmpSize.x, frameP0.y / bmpSize.y};
  uv1 = uv0 + vecf2(frameSize.x / bmpSize.x, frameSize.y / bmpSize.y);
}

void ha_getUvP0UvP1_from_bmpSz_frameSz_firstFrameP0_framesInARow_frameNum(
    vecf2& uv0, vecf2& uv1, const vecf2& bmpSize, const vecf2& frameSize, const vecf2& firstFrameP0,
    int framesInARow, int n) {
  // n counts from 0: with 4 frames in a row, frame 6 is in column 2 of row 1. framesInARow must
  // not be 0, as it divides integers.
  vecf2 p0 = firstFrameP0 + vecf2(static_cast<float>(n % framesInARow) * frameSize.x,
                                  static_cast<float>(n / framesInARow) * frameSize.y);
  ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, bmpSize, frameSize, p0);
}

void ha_rawImg_flipVertical(uint8_t* pixels, int width, int bytesPerPixel, int height) {
  size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel;
  std::vector<uint8_t> scratch(rowBytes);
  // Swaps rows from the outside inwards; with 5 rows, 0 trades with 4, 1 with 3, and row 2 stays.
  for (int r = 0; r < height / 2; ++r) {
    uint8_t* a = pixels + r * rowBytes;
    uint8_t* b = pixels + (height - 1 - r) * rowBytes;
    std::memcpy(scratch.data(), a, rowBytes);
    std::memcpy(a, b, rowBytes);
    std::memcpy(b, scratch.data(), rowBytes);
  }
}

void ha_rawImg_setRGBAChannel(uint8_t* pixels, int pixelStep, int width, int height, uint8_t value,
                              int channel) {
  // Widened before multiplying, so a large image doesn't overflow int.
  size_t count = static_cast<size_t>(width) * height;
  for (size_t i = 0; i < count; ++i) pixels[i * pixelStep + channel] = value;
}

}  // namespace qvt
