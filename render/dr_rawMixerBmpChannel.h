#pragma once
// A one-byte-per-pixel grey map (one channel of a picture): blurred with a normalised Gaussian
// kernel, sampled bilinearly, and stamped in one colour onto an RGBA surface through a coverage
// mask, so overlapping stamps never darken twice.
#include <cstdint>
#include <vector>

#include "framework/ut_types.h"
#include "render/dr_bmpInfo.h"
#include "render/dr_rasterFetch.h"
#include "render/dr_ut_mixer.h"
#include "render/dr_zeroedBuffer.h"

namespace qvt {

class dr_rawMixerBmp;

class dr_rawMixerBmpChannel {
 public:
  enum e_gBlur_borderMode : int32_t {
    // Columns wrap around; rows of 0 are added above and below for the blur to spill into.
    do_gBlur_border_xLoop_yTransFill = 0,
    // Edges repeat; the size stays.
    do_gBlur_border_xyRepeatLast = 1,
  };

  // Byte `channel` (0 red, 1 green, 2 blue, 3 alpha) of the first width x height pixels of a
  // picture. A channel number beyond 3 reads red, with a log line.
  void init(const char* file, int channel, const vecf2& centre, int width, int height);
  void init(const dr_rawMixerBmp* bmp, int channel);
  // The fourth argument is not read.
  void init(const uint8_t* rgba, int width, int height, int, int channel);

  // Blurs in place; modes other than 0 and 1 only build the kernel. A sigma that isn't positive
  // blurs nothing.
  void gaussianBlur(e_gBlur_borderMode mode, float sigma);
  int computeConvMatSize(float sigma) const;
  void computeGaussConvolutionMatrix(float sigma);

  // One-byte fetches; 0 outside the valid area.
  void get_c_AAtexel_xyBorderRepeatLast_currUV(uint8_t* out, float x, float y) const;
  // Columns wrap (callers wrap x into the width first); rows fade out above the first and below
  // the last.
  void get_c_AAtexel_xBorderTile_yBorderFadeOut(uint8_t* out, float x, float y) const;

  void setupPaintTo_glSurf(uint8_t* surface, const veci2& size, const ut_color& colour, const veci2& origin);
  void clearPaintTo_glSurf();
  // The coverage mask of the current target, one byte per target pixel.
  void enableSurfMask();
  void finishSurfMask();
  uint8_t* getMaskData() { return mask.empty() ? nullptr : mask.data(); }

  // Stamps the part uv0..uv1 of the map in the stamp colour wherever it covers more than the
  // mask already holds.
  void paintTo_glSurf_xyBorderRepeatLast_uv_maskShadow(const dr_bmpInfo_posZoomRot& info, const vecf2& uv0,
                                                       const vecf2& uv1);
  // The same stamp in stampColour on the target rows [rowLo, rowHi) only, leaving the map's state
  // alone, so bands of rows can be stamped at the same time.
  void paintRows_uv_maskShadow(const dr_bmpInfo_posZoomRot& info, const vecf2& uv0, const vecf2& uv1,
                               const ut_color& stampColour, int rowLo, int rowHi);

  std::vector<uint8_t> pixels;
  int32_t width = 0, height = 0;
  vecf2 centre;

  uint8_t* surface = nullptr;  // not owned
  veci2 surfaceSize;
  veci2 surfaceOrigin;
  ut_color colour;
  dr_zeroedBuffer mask;
  dr_ut_mixer mixer;

  int32_t curr_x0 = 0, curr_y0 = 0, curr_x1 = 0, curr_y1 = 0, curr_width = 0, curr_height = 0;

  std::vector<float> kernel;
  int32_t kernelSize = 0;

 private:
  void takeChannel(const uint8_t* rgba, size_t pixelCount, int channel);
  void setupCurrUv(const vecf2& uv0, const vecf2& uv1);
  void blur(bool wrapColumns);
  void paintTo_glSurf_xyBorderRepeatLast_maskShadow_ii(const dr_bmpInfo_posZoomRot& info, const dr_raster::area& rect,
                                                       const ut_color& tint, dr_ut_mixer& blend, int rowLo,
                                                       int rowHi);
};

// The clamped bilinear fetch of any one-byte buffer (inlined: shadows fetch it for every pixel).
inline void ha_dr_get_c_AAtexel_xyBorderRepeatLast(uint8_t* out, const uint8_t* src, int width, int height, float x,
                                                   float y) {
  dr_raster::bilinearClamped<1>(out, src, {0, 0, width, height, width}, x, y);
}

}  // namespace qvt
