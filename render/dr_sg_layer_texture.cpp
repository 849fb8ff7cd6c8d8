/*
 * Paints a textured strip along the rails, with optional bump lighting and a soft shadow. The
 * set-up methods load the pictures, and prePaint then derives the layer's reach and texture scale
 * from them. For each group the shadow pass writes blurred alpha into map A, shadowDisplace merges
 * it, moved, into map B, and paintPixel blends shadow, strip and light in that order. Pixels
 * arrive from several row workers at once, so map bytes are written by their own row's worker and
 * the group box is atomic.
 */
#include "render/dr_sg_layer_texture.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "render/dr_backBmp.h"
#include "render/dr_controller.h"
#include "render/dr_rasterLog.h"
#include "render/dr_rasterPool.h"

namespace qvt {

namespace {

float ppu() { return G_drC ? G_drC->pixelsPerUnit : 1.0f; }

// A failed read shows as width 0 and becomes null, so a picture that is kept has a width
// stripCoords can divide by.
std::unique_ptr<dr_rawMixerBmp> loadPicture(const char* file, const char* what) {
  auto b = std::make_unique<dr_rawMixerBmp>();
  b->init(file);
  if (b->width == 0) {
    eng::log("background: %s '%s' missing, left out", what, file);
    return nullptr;
  }
  return b;
}

}  // namespace

void dr_sg_layer_texture::setupTexture(dr_ut_mixer::e_mixMode mix, uint8_t alpha, const char* file, float size) {
  textureMixer.setup(mix, alpha);
  renderSize = size * ppu();
  texture = loadPicture(file, "rail texture");
}

void dr_sg_layer_texture::setupBump(dr_ut_mixer::e_mixMode mix, uint8_t alpha, const char* bumpFile,
                                    const char* lightFile) {
  bumpMixer.setup(mix, alpha);
  bump = loadPicture(bumpFile, "bump map");
  light = loadPicture(lightFile, "light map");
  const int L = dr_rawMixerBmp::LIGHT_BMP_SIZE_i;
  // paintPixel indexes the light map with L as its row length, so another size would read the
  // wrong texels.
  if (light && (light->width != L || light->height != L)) {
    eng::log("background: light map '%s' is not %dx%d, left out", lightFile, L, L);
    light.reset();
  }
  // Bump and light are kept as a pair: paintPixel tests bump alone before it reads light.
  if (!bump || !light) clearBump();
}

void dr_sg_layer_texture::setupShadow(dr_ut_mixer::e_mixMode mix, const ut_color& c, const vecf2& offset,
                                      float radius) {
  // The shadow is cut from the texture's channel 3, so setupTexture has to come first.
  if (!texture) return;
  shadowMixer.setup(mix, c.a);
  shadowBlurRadius = radius;
  shadow = std::make_unique<dr_rawMixerBmpChannel>();
  shadow->init(texture.get(), 3);
  if (radius > 0) shadow->gaussianBlur(dr_rawMixerBmpChannel::do_gBlur_border_xLoop_yTransFill, radius * ppu());
  shadowDx = offset.x * ppu();
  shadowDy = offset.y * ppu();
  shadowColour = c;
  // A negative size is raised to 0 before the cast, which would otherwise turn it into a huge
  // count.
  const size_t n = size_t(std::max(dr_backBmp::SC_sz.x, 0)) * size_t(std::max(dr_backBmp::SC_sz.y, 0));
  shadowMapA = dr_zeroedBuffer(n);
  shadowMapB = dr_zeroedBuffer(n);
}

void dr_sg_layer_texture::clearShadow() {
  shadow.reset();
  shadowMapA = {};
  shadowMapB = {};
}

void dr_sg_layer_texture::prePaint() {
  maxDist = renderSize + 1;
  // shadowBlurRadius stays in game units, unlike renderSize. With renderSize 40, radius 4 and 2
  // pixels per unit the reach is 41 + 2.5 * 4 * 2 = 61 pixels.
  if (shadow) maxDist += 2.5f * shadowBlurRadius * ppu();
  // Texels per pixel, chosen so that a distance of renderSize covers half the height: 128 texels
  // over renderSize 32 give 2.
  verticalScale = texture && renderSize > 0 ? static_cast<float>(texture->height) / renderSize * 0.5f : 1.0f;
  resetGroupBox();
}

// An inside-out box means empty: the first pixel moves all four edges, and shadowDisplace skips a
// box whose maximum is not above its minimum.
void dr_sg_layer_texture::resetGroupBox() {
  groupBox[0] = dr_backBmp::SC_sz.x;
  groupBox[1] = dr_backBmp::SC_sz.y;
  groupBox[2] = 0;
  groupBox[3] = 0;
}

namespace {

// The box changes seldom once a few pixels are in: mostly a read.
void growTo(std::atomic<int>& edge, int v, bool low) {
  int e = edge.load(std::memory_order_relaxed);
  while (low ? v < e : v > e) {
    // A failed exchange reloads e, so the loop tests again and stops if another worker has already
    // moved the edge far enough.
    if (edge.compare_exchange_weak(e, v, std::memory_order_relaxed)) return;
  }
}

}  // namespace

void dr_sg_layer_texture::stripCoords(const sh_splineDist::minDistData_full& p, int w, int h, float& u,
                                      float& v) const {
  const float k = verticalScale, fw = static_cast<float>(w);
  const float U = p.data->phase + k * p.data->distAlong + fw * 0.5f;
  // Wraps U into one texture width: for width 256, U = 600 gives 600 - 2 * 256 = 88.
  u = U - fw * std::trunc(U / fw);
  // The rail runs along the middle row: with k = 2, height 128 and distance 10, v is 84 on the
  // normal side and 44 on the other.
  v = (p.onNormalSide ? k * p.dist : -k * p.dist) + static_cast<float>(h) * 0.5f;
}

void dr_sg_layer_texture::mapShadowPixel(sh_splineDist::minDistData_full& p) {
  if (!shadow || shadow->width == 0) return;
  float u, v;
  stripCoords(p, shadow->width, shadow->height, u, v);
  uint8_t c = 0;
  shadow->get_c_AAtexel_xBorderTile_yBorderFadeOut(&c, u, v);
  if (c == 0) return;
  const veci2 sz = dr_backBmp::SC_sz;
  if (p.x < 0 || p.y < 0 || p.x >= sz.x || p.y >= sz.y) return;
  shadowMapA[size_t(p.x) + size_t(sz.x) * size_t(p.y)] = c;
  growTo(groupBox[0], p.x, true);
  growTo(groupBox[1], p.y, true);
  // The upper edges are exclusive, hence the + 1.
  growTo(groupBox[2], p.x + 1, false);
  growTo(groupBox[3], p.y + 1, false);
}

// Map B gathers every group's shadow moved by the offset. Only where this group wrote into map A
// (moved by the offset, plus the fetch's one pixel) can map B change.
void dr_sg_layer_texture::shadowDisplace() {
  if (!shadow) return;
  const int W = dr_backBmp::SC_sz.x, H = dr_backBmp::SC_sz.y;
  const veci2 groupMin{groupBox[0], groupBox[1]}, groupMax{groupBox[2], groupBox[3]};
  if (groupMax.x > groupMin.x && groupMax.y > groupMin.y) {
    // Rounding outward keeps fractional offsets covered: for shadowDx 2.5 and group columns 10 to
    // 20 the range is 11 to 24.
    const int x0 = std::clamp(groupMin.x + static_cast<int>(std::floor(shadowDx)) - 1, 0, W);
    const int x1 = std::clamp(groupMax.x + static_cast<int>(std::ceil(shadowDx)) + 1, 0, W);
    const int y0 = std::clamp(groupMin.y + static_cast<int>(std::floor(shadowDy)) - 1, 0, H);
    const int y1 = std::clamp(groupMax.y + static_cast<int>(std::ceil(shadowDy)) + 1, 0, H);
    dr_rasterPool::forRows(y1 - y0, [&](int r0, int r1) {
      for (int y = y0 + r0; y < y0 + r1; ++y)
        for (int x = x0; x < x1; ++x) {
          uint8_t a = 0;
          ha_dr_get_c_AAtexel_xyBorderRepeatLast(&a, shadowMapA.data(), W, H, static_cast<float>(x) - shadowDx,
                                                 static_cast<float>(y) - shadowDy);
          uint8_t& b = shadowMapB[size_t(x) + size_t(W) * size_t(y)];
          // Map A keeps earlier groups' pixels, which may be fetched again here; a maximum does
          // not darken them twice as a sum would.
          b = std::max(b, a);
        }
    });
  }
  // The number of log steps depends on H alone, not on the box: six for H = 720, four for H = 4.
  const int every = std::max(1, (H - 1) / 6);
  for (int y = 0, steps = 0; y < H && steps < 6; y += every, ++steps) dr_rasterLogStep("sdd _2 t_b ll6");
  resetGroupBox();
}

void dr_sg_layer_texture::paintShadow(int x, int y, uint8_t* pixel) {
  if (shadowMapB.empty()) return;
  const uint8_t b = shadowMapB[size_t(x) + size_t(dr_backBmp::SC_sz.x) * size_t(y)];
  if (b == 0) return;
  const uint8_t src[4] = {shadowColour.r, shadowColour.g, shadowColour.b, b};
  shadowMixer.blendToDest_rgb(pixel, src);
  // Alpha marks the pixel as painted; the compositor drops group pixels whose alpha is still 0.
  pixel[3] = 255;
}

void dr_sg_layer_texture::paintPixel(sh_splineDist::minDistData_full& p, uint8_t* pixel) {
  paintShadow(p.x, p.y, pixel);
  if (!texture) return;
  float u, v;
  stripCoords(p, texture->width, texture->height, u, v);
  uint8_t texel[4];
  texture->get_rgba_AAtexel_xBorderTile_yBorderFadeOut(texel, u, v);
  if (texel[3] != 0) {
    textureMixer.blendToDest_rgb(pixel, texel);
    pixel[3] = 255;
  }
  if (!bump) return;
  uint8_t bt[4];
  // Rescales the coordinates, so the bump map may differ in size from the texture: u = 100 of 512
  // becomes 50 of 256.
  bump->get_rgba_AAtexel_xBorderTile_yBorderFadeOut(bt, u * bump->width / texture->width,
                                                   v * bump->height / texture->height);
  if (bt[3] == 0) return;
  const int bx = bt[0] - 128, by = bt[1] - 128;
  const int A = static_cast<int>(std::floor(p.data->normal.y * 255)), B = static_cast<int>(std::floor(-p.data->normal.x * 255));
  // Turns the bump's slope by the rail's normal and centres it on the light map. A flat texel
  // (128, 128) lands on (64, 64); normal (0, 1) with bx = 64, by = 0 gives (95, 64). Steep
  // diagonal slopes can fall outside, hence the range test below.
  const int lx = (A * bx - B * by) / 520 + 64, ly = (A * by + B * bx) / 520 + 64;
  const int L = dr_rawMixerBmp::LIGHT_BMP_SIZE_i;
  if (lx < 0 || ly < 0 || lx >= L || ly >= L) return;
  const uint8_t* l = &light->pixels[(size_t(ly) * L + size_t(lx)) * 4];
  const uint8_t src[4] = {l[0], l[1], l[2], bt[3]};
  bumpMixer.blendToDest_rgb(pixel, src);
  pixel[3] = 255;
}

}  // namespace qvt
