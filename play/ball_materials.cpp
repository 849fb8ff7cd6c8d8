/*
 * Paints balls on the CPU into one RGBA buffer and turns the finished buffer into a texture.
 * makeTextureAndUvs drives everything: it sizes the buffer, fills a table that maps the pixels of
 * a cell to points on the sphere, then goes through the kinds and their frames. The paint methods
 * work in place on one cell and need the table, the widened skin and the occlusion picture to be
 * ready. Those helpers last only while painting; the buffer, frame rectangles and materials stay.
 */
#include "play/ball_materials.h"

#include <cmath>
#include <cstddef>
#include <algorithm>
#include <numbers>
#include <string>

#include "platform/gl/texture2d.h"
#include "platform/image.h"
#include "platform/log.h"
#include "play/ball_specs.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_rasterLog.h"
#include "render/dr_rawMixerBmp.h"
#include "render/dr_sprite.h"
#include "render/engine_image.h"

namespace qvt {

namespace {
constexpr float PI = std::numbers::pi_v<float>;
}

ball_materials::ball_materials() = default;

ball_materials::~ball_materials() {
  // The fly-ball material borrows the sprite material's texture.
  delete flyBallMaterial;
  delete spriteMaterial;
  for (ut_dr_spriteCoords*& c : uvCoords) {
    delete c;
    c = nullptr;
  }
  delete occlusion;
}

const ut_dr_spriteCoords* ball_materials::getUVCoords(int atlasIndex) const {
  if (atlasIndex < 0 || atlasIndex >= MAX_KINDS) return nullptr;
  return uvCoords[atlasIndex];
}

void ball_materials::makeTextureAndUvs(const std::vector<ball_specs*>& list) {
  dr_rasterLogStep("ballmat start");
  // Cells follow the screen's pixel density, so frames are painted at their on-screen size.
  const float a = SC_BALL_DRAW_SIZE * (G_drC ? G_drC->pixelsPerUnit : 1.0f);
  radius = a * 0.5f;
  // The two extra pixels leave a clear border between neighbouring balls: at one pixel per unit
  // the ball is 52 wide, the cell 54 and the atlas 20 * 54 = 1080 on a side.
  cell = int(a) + 2;
  const int side = CELLS_PER_ROW * cell;
  atlasSize = {side, side};
  atlasPixels.assign(size_t(side) * size_t(side) * 4, 0);
  mixer.setup(dr_ut_mixer::NORMAL, 255);
  buildSphereTable();

  occlusion = new dr_rawMixerBmp();
  occlusion->init((std::string(SC_BALL_FILEDIR) + "ball_occ.png").c_str());
  const uint8_t black[3] = {0, 0, 0};
  occlusion->setFullTansparentPixelsColor(black);
  // Later paint calls pass only a position, so the picture gets its target here, once atlasPixels
  // has its final size; resizing the buffer during painting would leave a stale pointer.
  occlusion->setupPaintTo_glSurf(atlasPixels.data(), atlasSize, {0, 0});

  int first = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    ball_specs* kind = list[i];
    if (i >= size_t(MAX_KINDS)) {
      eng::log("ball atlas: more than %d kinds, the rest are left out", MAX_KINDS);
      break;
    }
    if (!kind || kind->frames <= 0 || kind->wraps <= 0) {
      eng::log("ball atlas: kind %d has no frames to paint", kind ? kind->id : -1);
      continue;
    }
    if (first + kind->frames > MAX_CELLS) {
      eng::log("ball atlas: no room for kind %d, the rest are left out", kind->id);
      break;
    }
    // The index is the place in the list, not a cell: a skipped kind uses up an index but no
    // cells, so i and first move apart.
    kind->atlasIndex = int(i);
    uvCoords[i] = new ut_dr_spriteCoords(MAX_CELLS, DR_SPRITE_BY_ROW, CELLS_PER_ROW, first, kind->frames);
    buildSurface(*kind);
    for (int k = 0; k < kind->frames; ++k) {
      const int c = first + k;
      const int x = cell * (c % CELLS_PER_ROW), y = cell * (c / CELLS_PER_ROW);
      // The frames cover one wrap only: 25 frames and 5 wraps turn 1/125 per frame, so a frame 25
      // would have turned 1/5, one whole skin, and look like frame 0.
      paintBall(x, y, float(k) / float(kind->wraps * kind->frames));
      paintBallOcc(x, y);
      // Goes last because paintBall sets alpha to 255 over the whole cell and would undo the round
      // edge.
      paintBallAlpha(x, y);
    }
    surface.clear();
    surface.shrink_to_fit();
    surfaceW = surfaceH = 0;
    first += kind->frames;
    dr_rasterLogStep("ballmat b");
  }

  delete occlusion;
  occlusion = nullptr;
  sphere_.clear();

  eng::Image image;
  image.initWithRawData(atlasPixels.data(), side, side, true);
  spriteMaterial = new dr_material(&dr_material::SC_GLPROGRAM__TEXTURE_COLOR);
  spriteMaterial->setTexture(image, false);
  texture = spriteMaterial->texture;
  flyBallMaterial = new dr_material(texture, &dr_material::SC_GLPROGRAM__TEXTURE);
  dr_rasterLogStep("ballmat done");
}

void ball_materials::buildSphereTable() {
  // Every cell has the same geometry: pixel (j, i) lies at x = (j + 0.5 - cell / 2) / r on the
  // unit disc. Inside it the skin's longitude and latitude give u (before rotation) and v.
  sphere_.assign(size_t(cell) * size_t(cell), spherePixel());
  const float r = radius;
  for (int i = 0; i < cell; ++i) {
    const float y = -float(cell) / (2 * r) + 0.5f / r + float(i) / r;
    for (int j = 0; j < cell; ++j) {
      const float x = -float(cell) / (2 * r) + 0.5f / r + float(j) / r;
      spherePixel& p = sphere_[size_t(i) * size_t(cell) + size_t(j)];
      const float d2 = x * x + y * y;
      p.d = std::sqrt(d2);
      if (d2 > 1) continue;
      const float z = std::sqrt(1 - d2);
      // Only the front half of the sphere is seen, so u runs from 0.25 at the left rim through 0.5
      // in the middle to 0.75 at the right, while v goes from 0 at the top to 1 at the bottom.
      const float longitude = std::atan2(x, z);
      const float latitude = std::asin(std::fmax(-1.0f, std::fmin(1.0f, y)));
      p.u = (longitude + PI) / (2 * PI);
      p.v = (latitude + PI / 2) / PI;
    }
  }
}

// Lays the skin side by side wraps times, row by row: a 100-pixel skin with 5 wraps makes rows of
// 500 pixels, and copy 2 in the first row starts at byte 800.
void ball_materials::buildSurface(const ball_specs& kind) {
  int w = 0, h = 0;
  const std::vector<uint8_t> skin = engine_image::SC_readRgba(kind.skinPath, w, h);
  surfaceW = w * kind.wraps;
  surfaceH = h;
  surface.assign(size_t(surfaceW) * size_t(surfaceH) * 4, 0);
  const size_t rowBytes = size_t(w) * 4;
  for (int y = 0; y < h; ++y)
    for (int k = 0; k < kind.wraps; ++k)
      std::copy_n(skin.begin() + std::ptrdiff_t(size_t(y) * rowBytes), rowBytes,
                  surface.begin() + std::ptrdiff_t(size_t(y) * size_t(surfaceW) * 4 + size_t(k) * rowBytes));
}

void ball_materials::paintBall(int cellX, int cellY, float rotation) {
  for (int i = 0; i < cell; ++i) {
    uint8_t* row = atlasPixels.data() + (size_t(cellY + i) * size_t(atlasSize.x) + size_t(cellX)) * 4;
    for (int j = 0; j < cell; ++j) {
      uint8_t* dest = row + size_t(j) * 4;
      dest[3] = 255;
      const spherePixel& p = sphere_[size_t(i) * size_t(cell) + size_t(j)];
      if (p.d > 1) continue;
      float u = p.u - rotation;
      // One correction is enough because rotation stays below 1: 0.3 - 0.99 = -0.69 becomes 0.31.
      if (u < 0) u += 1;
      uint8_t texel[4] = {0, 0, 0, 0};
      ha_dr_get_rgba_AAtexel_xyBorderRepeatLast(texel, surface.data(), surfaceW, surfaceH, u * float(surfaceW),
                                                p.v * float(surfaceH));
      if (texel[3] != 0) mixer.blendToDest_rgb(dest, texel);
    }
  }
}

void ball_materials::paintBallOcc(int cellX, int cellY) {
  // The zoom below divides by this width.
  if (occlusion->width <= 0) return;
  dr_bmpInfo_posZoomRot info;
  info.x = float(cellX) + float(cell) / 2 - 0.5f;
  info.y = float(cellY) + float(cell) / 2 - 0.5f;
  info.zoom = 2 * radius / float(occlusion->width);
  occlusion->paintTo_glSurf_xyBorderRepeatLast(info);
}

void ball_materials::paintBallAlpha(int cellX, int cellY) {
  const float r = radius;
  for (int i = 0; i < cell; ++i) {
    uint8_t* row = atlasPixels.data() + (size_t(cellY + i) * size_t(atlasSize.x) + size_t(cellX)) * 4;
    for (int j = 0; j < cell; ++j) {
      const float d = sphere_[size_t(i) * size_t(cell) + size_t(j)].d;
      uint8_t& alpha = row[size_t(j) * 4 + 3];
      // The last pixel inside the rim fades out: (1 - d) * r is the distance to the rim in pixels,
      // so half a pixel gives alpha 127.
      if (d > 1) alpha = 0;
      else if (d > 1 - 1 / r) alpha = uint8_t((1 - d) * r * 255);
      else alpha = 255;
    }
  }
}

}  // namespace qvt
