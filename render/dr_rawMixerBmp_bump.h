#pragma once
// An RGBA bitmap lit through a bump map (the surface normal in red and green, offset by 128;
// alpha says where lighting applies) and a 128 x 128 light map (the light colour for each normal
// direction, centre at 64, 64).
#include <cstdint>
#include <vector>

#include "render/dr_rasterFetch.h"
#include "render/dr_rawMixerBmp.h"

namespace qvt {

class dr_rawMixerBmp_bump : public dr_rawMixerBmp {
 public:
  // The bump map has the bitmap's size; the light map is 128 x 128. Missing pixels are
  // transparent (no lighting there) or black.
  void initBump(dr_ut_mixer::e_mixMode mode, uint8_t alpha, const char* bumpFile, const char* lightFile);
  void finishBump();
  bool hasBump() const { return !bumpPixels.empty(); }

  // The lit blit; without a bump map the texels are blended unlit. Either way a bound shadow
  // buffer is cleared under the bitmap.
  void paintTo_glSurf_xyBorderRepeatLast_uv_bump(const dr_bmpInfo_posZoomRot& info, const vecf2& uv0,
                                                 const vecf2& uv1);
  // The same blit on the target rows [rowLo, rowHi) only, leaving the bitmap's state alone, so
  // bands of rows can be stamped at the same time.
  void paintRows_uv_bump(const dr_bmpInfo_posZoomRot& info, const vecf2& uv0, const vecf2& uv1, int rowLo, int rowHi);

  std::vector<uint8_t> bumpPixels;
  dr_ut_mixer bumpMixer;
  std::vector<uint8_t> lightPixels;

 private:
  void paintTo_glSurf_xyBorderRepeatLast_bump_ii(const dr_bmpInfo_posZoomRot& info, const dr_raster::area& rect,
                                                 int rowLo, int rowHi);
};

}  // namespace qvt
