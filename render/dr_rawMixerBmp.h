#pragma once
// An RGBA bitmap in memory (rows top to bottom, straight alpha) with bilinear texel fetches and
// zoomed, turned blits onto a target RGBA surface through the shared mixer.
#include <cstdint>
#include <vector>

#include "framework/ut_types.h"
#include "render/dr_bmpInfo.h"
#include "render/dr_rasterFetch.h"
#include "render/dr_ut_mixer.h"

namespace qvt {

class dr_rawMixerBmp {
 public:
  static constexpr int LIGHT_BMP_SIZE_i = 128;
  static constexpr float LIGHT_BMP_HALF_SIZE_f = 64.0f;
  // Shared by every RGBA bitmap for its blits; both init variants reset it to additive at 255.
  static dr_ut_mixer sc_mixer;

  // Loads a picture at its own size, centre in its middle. A picture that can't be read gives an
  // empty bitmap whose blits draw nothing.
  void init(const char* file);
  // Loads the first width x height pixels of a picture with the given centre; pixels the picture
  // doesn't have are transparent.
  void init(const char* file, const vecf2& centre, int width, int height);

  // The red byte of a second picture (at least this size) becomes every pixel's alpha.
  void setNewAlpha(const char* file);
  // Fully transparent pixels take the colour rgb, so bilinear fetches at shape edges blend
  // towards it.
  void setFullTansparentPixelsColor(const uint8_t* rgb);

  void setupPaintTo_glSurf(uint8_t* surface, const veci2& size, const veci2& origin);
  void clearPaintTo_glSurf();
  // One byte per target pixel that the lit blit clears under the bitmap.
  void setupPaintTo_shadowClear(uint8_t* shadow) { shadowBuffer = shadow; }
  void finishPaintTo_shadowClear() { shadowBuffer = nullptr; }

  // The part of the bitmap blits draw: uv in 0..1 of the width and height.
  void setupCurrUv(const vecf2& uv0, const vecf2& uv1);

  // Texel fetches into 4 bytes; outside the valid area only alpha becomes 0. The whole-bitmap
  // fetch runs for every pixel of a background, so it is inlined where it is called.
  void get_rgba_AAtexel_xyBorderRepeatLast(uint8_t* out, float x, float y) const {
    dr_raster::bilinearClamped<4>(out, pixels.data(), {0, 0, width, height, width}, x, y);
  }
  void get_rgba_AAtexel_xyBorderRepeatLast_currUV(uint8_t* out, float x, float y) const;
  // Columns wrap around; the rows fade out above the first and below the last.
  void get_rgba_AAtexel_xBorderTile_yBorderFadeOut(uint8_t* out, float x, float y) const;

  void paintTo_glSurf_xyBorderRepeatLast(const dr_bmpInfo_posZoomRot& info);
  void paintTo_glSurf_xyBorderRepeatLast_uv(const dr_bmpInfo_posZoomRot& info, const vecf2& uv0,
                                            const vecf2& uv1);

  uint8_t* getPixels() { return pixels.data(); }
  const uint8_t* getPixels() const { return pixels.data(); }

  std::vector<uint8_t> pixels;
  int32_t width = 0, height = 0;
  vecf2 centre;

  uint8_t* surface = nullptr;  // not owned
  veci2 surfaceSize;
  veci2 surfaceOrigin;
  uint8_t* shadowBuffer = nullptr;  // not owned

  int32_t curr_x0 = 0, curr_y0 = 0, curr_x1 = 0, curr_y1 = 0, curr_width = 0, curr_height = 0;

 protected:
  void paintTo_glSurf_xyBorderRepeatLast_ii(const dr_bmpInfo_posZoomRot& info);
};

// The clamped bilinear fetch of any RGBA buffer.
inline void ha_dr_get_rgba_AAtexel_xyBorderRepeatLast(uint8_t* out, const uint8_t* src, int width, int height,
                                                      float x, float y) {
  dr_raster::bilinearClamped<4>(out, src, {0, 0, width, height, width}, x, y);
}

}  // namespace qvt
