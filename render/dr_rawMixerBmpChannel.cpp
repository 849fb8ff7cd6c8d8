/*
 * Cuts one channel out of an RGBA picture, blurs it and stamps it in a single colour, as for
 * shadows. An init fills pixels, gaussianBlur may then replace them with a blurred and possibly
 * taller map, and the paint calls sample the result. Stamps share a coverage mask that holds the
 * strongest value drawn so far at each target pixel. Set the surface first, then enable the mask,
 * then stamp. paintRows_uv_maskShadow keeps its rectangle and mixer local, so several threads can
 * stamp separate rows of one map.
 */
#include "render/dr_rawMixerBmpChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "render/dr_rasterFetch.h"
#include "render/dr_rasterLog.h"
#include "render/dr_rasterPool.h"
#include "render/dr_rawMixerBmp.h"
#include "render/engine_image.h"

namespace qvt {

void dr_rawMixerBmpChannel::takeChannel(const uint8_t* rgba, size_t pixelCount, int channel) {
  if (channel < 0 || channel > 3) {
    eng::log("channel map: channel %d does not exist, red is used", channel);
    channel = 0;
  }
  pixels.resize(pixelCount);
  // The source has to hold pixelCount * 4 bytes without row gaps; one byte of each four is kept.
  for (size_t i = 0; i < pixelCount; ++i) pixels[i] = rgba[i * 4 + static_cast<size_t>(channel)];
  mixer.setup(dr_ut_mixer::ADDITIVE_BLEND, 255);
}

void dr_rawMixerBmpChannel::init(const char* file, int channel, const vecf2& c, int w, int h) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  centre = c;
  std::vector<uint8_t> rgba = engine_image::SC_readRgbaSized(file, width, height);
  takeChannel(rgba.data(), size_t(width) * size_t(height), channel);
}

// Copies the channel, so the bitmap may change or go away afterwards.
void dr_rawMixerBmpChannel::init(const dr_rawMixerBmp* bmp, int channel) {
  width = bmp->width;
  height = bmp->height;
  centre = bmp->centre;
  takeChannel(bmp->getPixels(), size_t(width) * size_t(height), channel);
}

void dr_rawMixerBmpChannel::init(const uint8_t* rgba, int w, int h, int, int channel) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  // Whole-number halves: a width of 5 puts the centre at 2, where dr_rawMixerBmp::init(file) gives
  // 2.5.
  centre = {static_cast<float>(width / 2), static_cast<float>(height / 2)};
  takeChannel(rgba, size_t(width) * size_t(height), channel);
}

namespace {

constexpr float TWO_PI = 6.2831855f;

// d2 is the squared distance. The constant divisor doesn't affect the blur: the size search
// compares weights with each other and the finished kernel is divided by its sum.
float gaussWeight(float d2, float sigma) {
  return std::exp(-d2 / (2 * sigma * sigma)) / std::sqrt(TWO_PI * sigma * sigma);
}

}  // namespace

int dr_rawMixerBmpChannel::computeConvMatSize(float sigma) const {
  // The half-width is the first whole distance at which the weight has fallen to 5 % of the
  // centre's.
  const float threshold = 0.05f * gaussWeight(0, sigma);
  // For sigma 2 the weight relative to the centre is 0.135 at distance 4 and 0.044 at 5, so n is 5
  // and the kernel 11 wide. The size is odd, which gives the kernel a middle cell, and sigma must
  // be positive.
  int n = 1;
  while (gaussWeight(static_cast<float>(n * n), sigma) > threshold) ++n;
  return 2 * n + 1;
}

void dr_rawMixerBmpChannel::computeGaussConvolutionMatrix(float sigma) {
  // Reads kernelSize, so that has to be set for the same sigma first.
  const int n = kernelSize / 2;
  kernel.assign(size_t(kernelSize) * size_t(kernelSize), 0.0f);
  float sum = 0;
  for (int i = -n; i <= n; ++i) {
    for (int j = -n; j <= n; ++j) {
      float w = gaussWeight(static_cast<float>(i * i + j * j), sigma);
      kernel[size_t(n + i) * size_t(kernelSize) + size_t(n + j)] = w;
      sum += w;
    }
  }
  // With weights that sum to 1, an evenly grey area keeps its value apart from rounding.
  for (float& w : kernel) w /= sum;
}

void dr_rawMixerBmpChannel::gaussianBlur(e_gBlur_borderMode mode, float sigma) {
  // Written as a negation so that NaN is turned away as well; an infinite sigma would keep the
  // size search from ending.
  if (!(sigma > 0) || !std::isfinite(sigma)) {
    eng::log("channel map: blur radius %g blurs nothing", static_cast<double>(sigma));
    return;
  }
  kernelSize = computeConvMatSize(sigma);
  computeGaussConvolutionMatrix(sigma);
  dr_rasterLogStep("gblr a");
  if (mode == do_gBlur_border_xLoop_yTransFill) {
    blur(true);
  } else if (mode == do_gBlur_border_xyRepeatLast) {
    blur(false);
  }
}

void dr_rawMixerBmpChannel::blur(bool wrapColumns) {
  // Also keeps the column wrap below from dividing by 0.
  if (width <= 0) return;
  const int n = kernelSize / 2;
  const int outHeight = wrapColumns ? height + 2 * n : height;
  if (outHeight <= 0) return;
  // Column of every offset -n..n around every column: wrapped (also for kernels wider than the
  // map) or held at the edges.
  std::vector<int> cols(size_t(width + 2 * n));
  for (int k = 0; k < width + 2 * n; ++k) {
    int c = k - n;
    // % keeps the sign of c, hence the second wrap. With width 4 and n 2 the table is 2 3 0 1 2 3
    // 0 1 wrapped, or 0 0 0 1 2 3 3 3 held at the edges.
    cols[size_t(k)] = wrapColumns ? ((c % width) + width) % width : std::clamp(c, 0, width - 1);
  }
  // Progress steps: one per 30 rows with wrapped columns, else six over the map.
  const int steps =
      wrapColumns ? (outHeight - 1) / 30 + 1 : std::min(6, (outHeight - 1) / std::max(1, (height - 1) / 6) + 1);
  // Columns whose kernel lies inside the map read it straight, the others through cols.
  const int inner0 = std::min(n, width), inner1 = std::max(inner0, width - n);
  // A separate buffer, because the rows of all bands still need the unblurred neighbours.
  std::vector<uint8_t> out(size_t(width) * size_t(outHeight));
  dr_rasterPool::forRows(outHeight, [&](int r0, int r1) {
    // A whole row of sums at a time, each summed in the kernel's order (rows, then columns), so
    // it is the sum pixel by pixel, while the columns are worked together.
    std::vector<float> sums(static_cast<size_t>(width));
    for (int r = r0; r < r1; ++r) {
      std::fill(sums.begin(), sums.end(), 0.0f);
      for (int i = -n; i <= n; ++i) {
        // Mode 0 reads row r - n + i of the unpadded map; its added rows are all 0.
        int sr = wrapColumns ? r - n + i : std::clamp(r + i, 0, height - 1);
        // A skipped row counts as 0 and the remaining weights aren't scaled up, which is what
        // makes the map fade out into the added rows.
        if (sr < 0 || sr >= height) continue;
        const uint8_t* row = &pixels[size_t(sr) * size_t(width)];
        const float* k = &kernel[size_t(n + i) * size_t(kernelSize)];
        for (int j = 0; j < kernelSize; ++j) {
          const float kj = k[j];
          // ci[c] is cols[j + c], the source column for c + j - n.
          const int* ci = &cols[size_t(j)];
          float* sum = sums.data();
          const int shift = j - n;
          for (int c = 0; c < inner0; ++c) sum[c] += static_cast<float>(row[ci[c]]) * kj;
          for (int c = inner0; c < inner1; ++c) sum[c] += static_cast<float>(row[c + shift]) * kj;
          for (int c = inner1; c < width; ++c) sum[c] += static_cast<float>(row[ci[c]]) * kj;
        }
      }
      uint8_t* o = &out[size_t(r) * size_t(width)];
      // Rounding in the weights can lift a sum slightly above 255. The fraction is cut off, so
      // 199.9 is stored as 199.
      for (int c = 0; c < width; ++c) o[c] = static_cast<uint8_t>(std::min(sums[size_t(c)], 255.0f));
    }
  }, steps, wrapColumns ? "bl ii lo 1 a" : "bl ii lo 2 ll15");
  // The bands read pixels, so the swap has to wait until forRows has returned.
  pixels = std::move(out);
  if (wrapColumns) {
    height = outHeight;
    // n rows were added on top, so the centre moves down with the picture: height 100, centre 50
    // and n 5 become 110 and 55.
    centre.y += static_cast<float>(n);
  }
}

// Uses the rectangle left by the last paintTo_glSurf_xyBorderRepeatLast_uv_maskShadow call;
// neither init nor a blur sets it.
void dr_rawMixerBmpChannel::get_c_AAtexel_xyBorderRepeatLast_currUV(uint8_t* out, float x, float y) const {
  dr_raster::bilinearClamped<1>(out, pixels.data(), {curr_x0, curr_y0, curr_x1, curr_y1, width}, x, y);
}

void dr_rawMixerBmpChannel::get_c_AAtexel_xBorderTile_yBorderFadeOut(uint8_t* out, float x, float y) const {
  // Rows between -1 and 0 truncate onto row 0 and fade in with their negative fraction.
  if (!(x > -1.0f && x < static_cast<float>(width) && y > -1.0f && y < static_cast<float>(height))) {
    *out = 0;
    return;
  }
  const int X = static_cast<int>(x), Y = static_cast<int>(y);
  const int fx = std::max(0, static_cast<int>((x - static_cast<float>(X)) * 255.0f));
  const int fy = static_cast<int>((y - static_cast<float>(Y)) * 255.0f);
  const int X1 = X + 1 < width ? X + 1 : 0;
  const uint8_t* row = &pixels[size_t(Y) * size_t(width)];
  // Blend of two columns scaled by 255, hence at most 65025. In the last row at a fraction of 0.5,
  // fy is 127 and a value of 200 comes out as 128 * 51000 / 65025 = 100.
  const int h = fx * row[X1] + (255 - fx) * row[X];
  if (y < 0) {
    *out = static_cast<uint8_t>((fy + 255) * h / 65025);
  } else if (Y == height - 1) {
    *out = static_cast<uint8_t>((255 - fy) * h / 65025);
  } else {
    // Safe to step down one row, since the last row was handled in the branch before.
    const uint8_t* below = row + width;
    *out = static_cast<uint8_t>((fy * (fx * below[X1] + (255 - fx) * below[X]) + (255 - fy) * h) / 65025);
  }
}

void dr_rawMixerBmpChannel::setupPaintTo_glSurf(uint8_t* s, const veci2& size, const ut_color& c,
                                                const veci2& origin) {
  surface = s;
  surfaceSize = size;
  colour = c;
  surfaceOrigin = origin;
}

void dr_rawMixerBmpChannel::clearPaintTo_glSurf() {
  surface = nullptr;
  surfaceSize = {};
  surfaceOrigin = {};
}

void dr_rawMixerBmpChannel::enableSurfMask() {
  // Sized from the surface bound at this moment. After binding a target with another pixel count
  // the mask no longer matches, and stamps ignore it until this is called again.
  mask = dr_zeroedBuffer(size_t(std::max(surfaceSize.x, 0)) * size_t(std::max(surfaceSize.y, 0)));
}

void dr_rawMixerBmpChannel::finishSurfMask() { mask = {}; }

void dr_rawMixerBmpChannel::setupCurrUv(const vecf2& uv0, const vecf2& uv1) {
  const dr_raster::area a = dr_raster::uvArea(width, height, uv0, uv1);
  curr_x0 = a.x0;
  curr_y0 = a.y0;
  curr_x1 = a.x1;
  curr_y1 = a.y1;
  curr_width = curr_x1 - curr_x0;
  curr_height = curr_y1 - curr_y0;
}

void dr_rawMixerBmpChannel::paintTo_glSurf_xyBorderRepeatLast_uv_maskShadow(const dr_bmpInfo_posZoomRot& info,
                                                                            const vecf2& uv0, const vecf2& uv1) {
  setupCurrUv(uv0, uv1);
  // Set again for each stamp, so the opacity follows the current colour.
  mixer.setup(dr_ut_mixer::ADDITIVE_BLEND, colour.a);
  paintTo_glSurf_xyBorderRepeatLast_maskShadow_ii(info, {curr_x0, curr_y0, curr_x1, curr_y1, width}, colour, mixer, 0,
                                                  surfaceSize.y);
}

void dr_rawMixerBmpChannel::paintRows_uv_maskShadow(const dr_bmpInfo_posZoomRot& info, const vecf2& uv0,
                                                    const vecf2& uv1, const ut_color& stampColour, int rowLo,
                                                    int rowHi) {
  // A mixer of its own and a rectangle computed on the spot leave the members unwritten. Calls
  // running together share the surface and the mask, so their row ranges must not overlap.
  dr_ut_mixer own;
  own.setup(dr_ut_mixer::ADDITIVE_BLEND, stampColour.a);
  paintTo_glSurf_xyBorderRepeatLast_maskShadow_ii(info, dr_raster::uvArea(width, height, uv0, uv1), stampColour, own,
                                                  rowLo, rowHi);
}

void dr_rawMixerBmpChannel::paintTo_glSurf_xyBorderRepeatLast_maskShadow_ii(const dr_bmpInfo_posZoomRot& info,
                                                                          const dr_raster::area& rect,
                                                                          const ut_color& tint, dr_ut_mixer& blend,
                                                                          int rowLo, int rowHi) {
  if (!surface) return;
  // Without a mask of this target every stamp starts from no coverage.
  uint8_t* coverage =
      mask.size() == size_t(std::max(surfaceSize.x, 0)) * size_t(std::max(surfaceSize.y, 0)) ? getMaskData()
                                                                                               : nullptr;
  const int a = tint.a;
  dr_raster::forEachBlitPixel(info, rect.x1 - rect.x0, rect.y1 - rect.y0, rect.x0, rect.y0, surfaceSize,
                              [&](int col, int row, float u, float v) {
    uint8_t c = 0;
    dr_raster::bilinearClamped<1>(&c, pixels.data(), rect, u, v);
    if (c * a <= 764) return;  // under 3/255 of full coverage
    const ptrdiff_t idx = static_cast<ptrdiff_t>(row) * surfaceSize.x + col;
    const int m = coverage ? coverage[idx] : 0;
    // Only coverage above what the mask holds is drawn, so a second identical stamp on the same
    // spot changes nothing.
    if (c <= m) return;
    // The alpha is the added coverage plus a correction for what is already there: m 100, c 200
    // and a 128 give 19 + 100 = 119. It can't exceed 255, even with c and a at 255.
    const uint8_t src[4] = {tint.r, tint.g, tint.b,
                            static_cast<uint8_t>(m * (c - m) * a / 65025 + (c - m))};
    blend.blendToDest_rgba(surface + idx * 4, src);
    // Stores c itself, not the blended alpha, so the mask remains the maximum of the stamps.
    if (coverage) coverage[idx] = c;
  }, rowLo, rowHi);
}

}  // namespace qvt
