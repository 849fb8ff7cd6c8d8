/*
 * Loads RGBA pictures into a byte vector, samples them with bilinear weights and blends them,
 * zoomed and turned, onto a borrowed target surface. An init comes first, then
 * setupPaintTo_glSurf, then the paint calls. These choose a rectangle of the bitmap through
 * setupCurrUv and hand each target pixel's fetched texel to the shared sc_mixer. The rectangle
 * stays in the curr_ fields after a paint, where the currUV fetch reads it.
 */
#include "render/dr_rawMixerBmp.h"

#include <algorithm>

#include "render/dr_rasterFetch.h"
#include "render/dr_rasterLog.h"
#include "render/engine_image.h"

namespace qvt {

dr_ut_mixer dr_rawMixerBmp::sc_mixer;

void dr_rawMixerBmp::init(const char* file) {
  dr_rasterLogStep("rmin a");
  pixels = engine_image::SC_readRgba(file, width, height);
  // The read fills in width and height, so the centre and the uv rectangle can be worked out only
  // after it.
  centre = {static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
  setupCurrUv({0, 0}, {1, 1});
  sc_mixer.setup(dr_ut_mixer::ADDITIVE_BLEND, 255);
}

void dr_rawMixerBmp::init(const char* file, const vecf2& c, int w, int h) {
  // A negative size becomes 0, since the pixel count is a product and two negative sides would
  // give a positive one.
  width = std::max(w, 0);
  height = std::max(h, 0);
  pixels = engine_image::SC_readRgbaSized(file, width, height);
  centre = c;
  setupCurrUv({0, 0}, {1, 1});
  sc_mixer.setup(dr_ut_mixer::ADDITIVE_BLEND, 255);
}

void dr_rawMixerBmp::setNewAlpha(const char* file) {
  dr_rasterLogStep("2sna a");
  std::vector<uint8_t> mask = engine_image::SC_readRgbaSized(file, width, height);
  // i stands on an alpha byte, so i - 3 is the red byte of the same pixel; the mask is read at the
  // bitmap's size to make the indices match.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = mask[i - 3];
}

void dr_rawMixerBmp::setFullTansparentPixelsColor(const uint8_t* rgb) {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    if (pixels[i + 3] == 0) std::copy(rgb, rgb + 3, pixels.begin() + static_cast<ptrdiff_t>(i));
  }
}

// The pointer is kept, not the pixels: the surface must outlive the blits, with 4 bytes per pixel
// and no gap between rows.
void dr_rawMixerBmp::setupPaintTo_glSurf(uint8_t* s, const veci2& size, const veci2& origin) {
  surface = s;
  surfaceSize = size;
  surfaceOrigin = origin;
}

void dr_rawMixerBmp::clearPaintTo_glSurf() {
  surface = nullptr;
  surfaceSize = {};
  surfaceOrigin = {};
}

void dr_rawMixerBmp::setupCurrUv(const vecf2& uv0, const vecf2& uv1) {
  // Coordinates beyond the bitmap are held at its edges so blits never read outside it.
  const dr_raster::area a = dr_raster::uvArea(width, height, uv0, uv1);
  curr_x0 = a.x0;
  curr_y0 = a.y0;
  curr_x1 = a.x1;
  curr_y1 = a.y1;
  curr_width = curr_x1 - curr_x0;
  curr_height = curr_y1 - curr_y0;
}

void dr_rawMixerBmp::get_rgba_AAtexel_xyBorderRepeatLast_currUV(uint8_t* out, float x, float y) const {
  dr_raster::bilinearClamped<4>(out, pixels.data(), {curr_x0, curr_y0, curr_x1, curr_y1, width}, x, y);
}

void dr_rawMixerBmp::get_rgba_AAtexel_xBorderTile_yBorderFadeOut(uint8_t* out, float x, float y) const {
  // Rows between -1 and 0 truncate onto row 0 and fade in with their negative fraction.
  if (!(x > -1.0f && x < static_cast<float>(width) && y > -1.0f && y < static_cast<float>(height))) {
    // The negated range test sends NaN coordinates here too, before they could be turned into an
    // index.
    out[3] = 0;
    return;
  }
  const int X = static_cast<int>(x), Y = static_cast<int>(y);
  // For x between -1 and 0 the fraction is negative; held at 0, it gives plain column 0.
  const int fx = std::max(0, static_cast<int>((x - static_cast<float>(X)) * 255.0f));
  const int fy = static_cast<int>((y - static_cast<float>(Y)) * 255.0f);
  // The right neighbour of the last column is column 0, which closes the seam of a tiled picture.
  const int X1 = X + 1 < width ? X + 1 : 0;
  const uint8_t* p0 = dr_raster::pixelAt(pixels.data(), width, X, Y, 4);
  const uint8_t* p1 = dr_raster::pixelAt(pixels.data(), width, X1, Y, 4);
  auto across = [&](int c) { return fx * p1[c] + (255 - fx) * p0[c]; };
  if (y < 0 || Y == height - 1) {
    for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(across(c) / 255);
    // At y = -0.25, fy is -63 and fade 192; an alpha of 200 becomes 51000 * 192 / 65025 = 150. The
    // colour isn't faded, as alpha is straight.
    const int fade = y < 0 ? fy + 255 : 255 - fy;
    out[3] = static_cast<uint8_t>(across(3) * fade / 65025);
    return;
  }
  // Row Y + 1 exists here, because the last row has returned above.
  const uint8_t* q0 = dr_raster::pixelAt(pixels.data(), width, X, Y + 1, 4);
  const uint8_t* q1 = dr_raster::pixelAt(pixels.data(), width, X1, Y + 1, 4);
  for (int c = 0; c < 4; ++c) {
    const int below = fx * q1[c] + (255 - fx) * q0[c];
    out[c] = static_cast<uint8_t>((fy * below + (255 - fy) * across(c)) / 65025);
  }
}

void dr_rawMixerBmp::paintTo_glSurf_xyBorderRepeatLast(const dr_bmpInfo_posZoomRot& info) {
  // Resets the rectangle that an earlier uv blit may have narrowed.
  setupCurrUv({0, 0}, {1, 1});
  paintTo_glSurf_xyBorderRepeatLast_ii(info);
}

void dr_rawMixerBmp::paintTo_glSurf_xyBorderRepeatLast_uv(const dr_bmpInfo_posZoomRot& info,
                                                          const vecf2& uv0, const vecf2& uv1) {
  setupCurrUv(uv0, uv1);
  paintTo_glSurf_xyBorderRepeatLast_ii(info);
}

void dr_rawMixerBmp::paintTo_glSurf_xyBorderRepeatLast_ii(const dr_bmpInfo_posZoomRot& info) {
  if (!surface) return;
  dr_raster::forEachBlitPixel(info, curr_width, curr_height, curr_x0, curr_y0, surfaceSize,
                              [&](int c, int r, float u, float v) {
                                // Starts at zero because a fetch outside the area writes alpha
                                // alone.
                                uint8_t texel[4] = {0, 0, 0, 0};
                                get_rgba_AAtexel_xyBorderRepeatLast_currUV(texel, u, v);
                                if (texel[3] <= 2) return;
                                sc_mixer.blendToDest_rgba(
                                    surface + (static_cast<ptrdiff_t>(r) * surfaceSize.x + c) * 4, texel);
                              });
}

}  // namespace qvt
