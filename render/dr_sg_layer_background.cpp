/*
 * Fills the buffer with the picture before the rails are drawn, can paint a masked part of it
 * again over them, and can change the luminance contrast of the finished result. The set-up calls
 * load the picture and its mask; prePaint then fixes the buffer size and the mapping that the
 * per-pixel calls and the sharpening reuse, so it has to run before them. Whole-buffer work is
 * split into bands of rows.
 */
#include "render/dr_sg_layer_background.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/log.h"
#include "render/dr_backBmp.h"
#include "render/dr_rasterLog.h"
#include "render/dr_rasterPool.h"
#include "render/dr_rawMixerBmpChannel.h"
#include "render/dr_splineGlow_itx.h"

namespace qvt {

vecf2 dr_sg_layer_background::SC_BACKLAYER_ZOOM{1, 1};
vecf2 dr_sg_layer_background::SC_BACKLAYER_DISP{0, 0};
bool dr_sg_layer_background::SC_BACKLAYER_ROTATE90 = false;

// Both steps come from the height, so the picture keeps its proportions and spare width is cut at
// both sides. With zoom 1 and no displacement, a 2048x1024 picture on a 1920x1080 buffer gives sx
// = 1820 / 1920 = 0.948, sy = 1024 / 1080 = 0.948 and ox = floor(113.8) = 113, so columns 0 to
// 1919 show picture x 113 to about 1932. A zoom of 2 halves the steps but leaves the offsets
// alone.
dr_sg_pictureMapping dr_sg_pictureMapping::SC_forPicture(int bw, int bh) {
  const float W = static_cast<float>(std::max(dr_backBmp::SC_sz.x, 1));
  const float H = static_cast<float>(std::max(dr_backBmp::SC_sz.y, 1));
  const vecf2 zoom = dr_sg_layer_background::SC_BACKLAYER_ZOOM, disp = dr_sg_layer_background::SC_BACKLAYER_DISP;
  const float fw = static_cast<float>(bw), fh = static_cast<float>(std::max(bh, 1));
  dr_sg_pictureMapping m;
  m.sx = std::floor(fh * W / H) / W / zoom.x;
  m.sy = (fh / H) / zoom.y;
  m.ox = std::floor((fw / fh - W / H) * fh * 0.5f) - fw * disp.x * 0.5f;
  m.oy = -(disp.y * fh) * 0.5f;
  return m;
}

dr_sg_layer_background::dr_sg_layer_background(dr_splineGlow_itx* o) : owner(o) { maxDist = 1; }

void dr_sg_layer_background::setupBackBmp(const char* file, float sharpen) {
  mixer.setup(dr_ut_mixer::NORMAL, 255);
  sharpenFactor = sharpen;
  dr_rasterLogStep("sbkb a");
  picture = std::make_unique<dr_rawMixerBmp>();
  picture->init(file);
  if (picture->width == 0) eng::log("background: picture '%s' missing, black behind the rails", file);
}

void dr_sg_layer_background::setupPostBackBmp(uint8_t alpha, const char* maskFile) {
  // Leaving before the overlay mixer is set up is what keeps paintOverlay idle when there is no
  // picture, so setupBackBmp has to come first.
  if (!picture || picture->width == 0) return;
  overlayMixer.setup(dr_ut_mixer::NORMAL, alpha);
  picture->setNewAlpha(maskFile);
}

void dr_sg_layer_background::prePaint() {
  width = dr_backBmp::SC_sz.x;
  height = dr_backBmp::SC_sz.y;
  uint8_t* buffer = owner->getPicture();
  if (!buffer || width <= 0 || height <= 0) return;
  const int bw = getBmpWidth(), bh = getBmpHeight();
  map = dr_sg_pictureMapping::SC_forPicture(bw, bh);
  const bool rotate = SC_BACKLAYER_ROTATE90;
  dr_rasterPool::forRows(height, [&](int i0, int i1) {
    uint8_t texel[4];
    for (int i = i0; i < i1; ++i) {
      // The first row and column skip the small subtraction: with a zero offset it would make the
      // coordinate negative, fail the range test below and leave a black edge.
      const float v = i == 0 ? 0.0f : static_cast<float>(i) * map.sy - 0.0001f;
      // Mapping row 0 lands in the last row of the buffer.
      uint8_t* row = buffer + size_t(width) * size_t(height - 1 - i) * 4;
      for (int j = 0; j < width; ++j) {
        const float u = j == 0 ? 0.0f : static_cast<float>(j) * map.sx - 0.0001f;
        float px = u + map.ox, py = v + map.oy;
        // A quarter turn swaps the axes after mapping: with bw = 1000, the point (30, 200) reads
        // the picture at (799, 30).
        if (rotate) {
          const float turnedX = static_cast<float>(bw - 1) - py;
          py = px;
          px = turnedX;
        }
        uint8_t* d = row + size_t(j) * 4;
        // Points beyond the picture turn black instead of repeating its edge. A missing picture
        // has bw = 0, so the whole buffer goes black.
        if (bw > 0 && px >= 0 && px <= static_cast<float>(bw - 1) && py >= 0 && py <= static_cast<float>(bh - 1)) {
          picture->get_rgba_AAtexel_xyBorderRepeatLast(texel, px, py);
          // The alpha may hold the overlay's mask by now, and the base picture has to be painted
          // in full whatever that mask says.
          texel[3] = 255;
          mixer.blendToDest_rgb(d, texel);
        } else {
          d[0] = d[1] = d[2] = 0;
        }
      }
    }
  });
  dr_rasterLogStep("2sglbpp lb");
}

void dr_sg_layer_background::paintOverlay(int x, int y, uint8_t* pixel) {
  if (!overlayMixer.beenInit() || !picture || x < 0 || y < 0 || x >= width || y >= height) return;
  const float px = map.ox + static_cast<float>(x) * map.sx, py = map.oy + static_cast<float>(y) * map.sy;
  if (px > static_cast<float>(picture->width - 1) || py > static_cast<float>(picture->height - 1)) return;
  uint8_t texel[4];
  picture->get_rgba_AAtexel_xyBorderRepeatLast(texel, px, py);
  if (texel[3] != 0) overlayMixer.blendToDest_rgb(pixel, texel);
}

void dr_sg_layer_background::paintPixel(sh_splineDist::minDistData_full& p, uint8_t* pixel) {
  paintOverlay(p.x, p.y, pixel);
}

void dr_sg_layer_background::paintPixel_afterPass(int x, int y, uint8_t* pixel) { paintOverlay(x, y, pixel); }

void dr_sg_layer_background::postPaint() {
  if (sharpenFactor != 0) sharpen();
}

namespace {

// The fraction is cut off before clamping: 254.9 gives 254 and -3.2 gives 0.
uint8_t clampByte(float v) { return static_cast<uint8_t>(std::clamp(static_cast<int>(v), 0, 255)); }

}  // namespace

// Sharpens (f > 0) or softens (f < 0) the luminance of the whole picture; colour stays.
void dr_sg_layer_background::sharpen() {
  uint8_t* buffer = owner->getPicture();
  if (!buffer || width <= 0 || height <= 0) return;
  dr_rasterLogStep("bkpp a");
  const size_t w = size_t(width);
  // Each pixel is turned in place into luminance, red difference and blue difference, in that byte
  // order; white gets a luminance of 0.859 * 255 + 16 = 235. Alpha is not touched.
  dr_rasterPool::forRows(height, [&](int r0, int r1) {
    for (size_t i = size_t(r0) * w; i < size_t(r1) * w; ++i) {
      uint8_t* p = buffer + i * 4;
      const float R = p[0], G = p[1], B = p[2];
      p[0] = clampByte(0.257f * R + 0.504f * G + 0.098f * B + 16);
      p[1] = clampByte(0.439f * R - 0.368f * G - 0.071f * B + 128);
      p[2] = clampByte(-0.148f * R - 0.291f * G + 0.439f * B + 128);
    }
  });
  // The blur is taken from byte 0, the luminance, and must be made between the two passes: the
  // next one turns the buffer back into colours.
  dr_rawMixerBmpChannel blur;
  blur.init(buffer, width, height, 0, 0);
  blur.gaussianBlur(dr_rawMixerBmpChannel::do_gBlur_border_xyRepeatLast, 1.0f);
  const bool blurred = blur.width == width && blur.height == height;
  dr_rasterPool::forRows(height, [&](int r0, int r1) {
    for (size_t i = size_t(r0) * w; i < size_t(r1) * w; ++i) {
      uint8_t* p = buffer + i * 4;
      if (blurred) {
        const int Y = p[0];
        // Moves the luminance away from its blurred value, or towards it for a negative factor.
        // With Y = 100 and a blurred value of 80, a factor of 0.5 gives 110 and -0.5 gives 90.
        p[0] = static_cast<uint8_t>(std::clamp(Y - static_cast<int>((blur.pixels[i] - Y) * sharpenFactor), 0, 255));
      }
      const float Y = 1.164f * (p[0] - 16.0f), Cr = p[1] - 128.0f, Cb = p[2] - 128.0f;
      p[0] = clampByte(Y + 1.596f * Cr);
      p[1] = clampByte(Y - 0.813f * Cr - 0.391f * Cb);
      p[2] = clampByte(Y + 2.018f * Cb);
    }
  });
}

}  // namespace qvt
