/*
 * Blits a bitmap whose texels are first lit per pixel from a bump map and a light map, then
 * blended onto the surface while the shadow beneath is reduced. Call the base init before
 * initBump, which takes the bump map's size from it. Both paint calls end in one shared routine;
 * the row version passes its own rectangle instead of storing it.
 */
#include "render/dr_rawMixerBmp_bump.h"

#include <cmath>

#include "render/dr_rasterFetch.h"
#include "render/engine_image.h"

namespace qvt {

void dr_rawMixerBmp_bump::initBump(dr_ut_mixer::e_mixMode mode, uint8_t alpha, const char* bumpFile,
                                   const char* lightFile) {
  bumpMixer.setup(mode, alpha);
  bumpPixels = engine_image::SC_readRgbaSized(bumpFile, width, height);
  lightPixels = engine_image::SC_readRgbaSized(lightFile, LIGHT_BMP_SIZE_i, LIGHT_BMP_SIZE_i);
}

void dr_rawMixerBmp_bump::finishBump() {
  // An empty bump map makes hasBump false, so later blits are unlit and don't touch the light map.
  bumpPixels.clear();
  lightPixels.clear();
}

void dr_rawMixerBmp_bump::paintTo_glSurf_xyBorderRepeatLast_uv_bump(const dr_bmpInfo_posZoomRot& info,
                                                                   const vecf2& uv0, const vecf2& uv1) {
  setupCurrUv(uv0, uv1);
  paintTo_glSurf_xyBorderRepeatLast_bump_ii(info, {curr_x0, curr_y0, curr_x1, curr_y1, width}, 0, surfaceSize.y);
}

void dr_rawMixerBmp_bump::paintRows_uv_bump(const dr_bmpInfo_posZoomRot& info, const vecf2& uv0, const vecf2& uv1,
                                            int rowLo, int rowHi) {
  paintTo_glSurf_xyBorderRepeatLast_bump_ii(info, dr_raster::uvArea(width, height, uv0, uv1), rowLo, rowHi);
}

void dr_rawMixerBmp_bump::paintTo_glSurf_xyBorderRepeatLast_bump_ii(const dr_bmpInfo_posZoomRot& info,
                                                                   const dr_raster::area& rect, int rowLo, int rowHi) {
  if (!surface) return;
  // The normals are turned with the blit so the light keeps its direction on the target.
  const int C = static_cast<int>(255.0f * std::cos(info.angle));
  const int S = static_cast<int>(255.0f * std::sin(info.angle));
  const int half = static_cast<int>(LIGHT_BMP_HALF_SIZE_f);
  const bool lit = hasBump();
  dr_raster::forEachBlitPixel(info, rect.x1 - rect.x0, rect.y1 - rect.y0, rect.x0, rect.y0, surfaceSize,
                              [&](int c, int r, float u, float v) {
    uint8_t texel[4] = {0, 0, 0, 0};
    // Stays zero without a bump map, so the alpha test below skips the lighting.
    uint8_t bump[4] = {0, 0, 0, 0};
    dr_raster::bilinearClamped<4>(texel, pixels.data(), rect, u, v);
    if (lit) dr_raster::bilinearClamped<4>(bump, bumpPixels.data(), rect, u, v);
    if (bump[3] >= 3) {
      const int nx = bump[0] - 128, ny = bump[1] - 128;
      // The cosine and sine carry a factor of 255, so 520 roughly halves the normal: 127 unturned
      // gives 62. Turned by 45 degrees, a normal of 127, 127 reaches 87, beyond the light map,
      // hence the range check.
      const int lx = (C * nx + S * ny) / 520, ly = (C * ny - S * nx) / 520;
      if (lx >= -half && lx < half && ly >= -half && ly < half) {
        const uint8_t* l = dr_raster::pixelAt(lightPixels.data(), LIGHT_BMP_SIZE_i, lx + half, ly + half, 4);
        // The bump map's alpha sets how strongly the light acts on this texel.
        const uint8_t light[4] = {l[0], l[1], l[2], bump[3]};
        bumpMixer.blendToDest_rgb(texel, light);
      }
    }
    if (texel[3] <= 2) return;
    const ptrdiff_t idx = static_cast<ptrdiff_t>(r) * surfaceSize.x + c;
    sc_mixer.blendToDest_rgba(surface + idx * 4, texel);
    if (shadowBuffer && shadowBuffer[idx] != 0) {
      // The shadow keeps the share the texel lets through: alpha 128 turns 200 into 127 * 200 /
      // 255 = 99, and an opaque texel clears it.
      shadowBuffer[idx] = static_cast<uint8_t>((255 - texel[3]) * shadowBuffer[idx] / 255);
    }
  }, rowLo, rowHi);
}

}  // namespace qvt
