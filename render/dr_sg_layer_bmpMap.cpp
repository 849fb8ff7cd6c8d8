/*
 * Stamps sprites group by group onto a surface of its own and later blends that surface into the
 * picture pixel by pixel. Textures, bump maps, shadows and fillers are set up first, because
 * prePaint ties the sheets and shadows to the new surface. Each prePaint_group call asks the
 * fillers for positions and adds its stamps to what earlier groups left there. postPaint unties
 * everything and drops the surface, so it has to come last.
 */
#include "render/dr_sg_layer_bmpMap.h"

#include <cstdlib>

#include "platform/log.h"
#include "render/dr_backBmp.h"
#include "render/dr_controller.h"
#include "render/dr_rasterLog.h"
#include "render/dr_rasterPool.h"

namespace qvt {

namespace {

// Converts set-up distances into buffer pixels; without a draw controller one unit counts as one
// pixel.
float ppu() { return G_drC ? G_drC->pixelsPerUnit : 1.0f; }

}  // namespace

dr_sg_layer_bmpMap::ut_texture* dr_sg_layer_bmpMap::addTexture(const char* file, int count, int perRow) {
  auto t = std::make_unique<ut_texture>();
  t->sheet = std::make_unique<dr_rawMixerBmp_bump>();
  t->sheet->init(file);
  if (t->sheet->width == 0) eng::log("background: sprite sheet '%s' missing, its sprites left out", file);
  t->cells = std::make_unique<ut_dr_spriteCoords>(std::max(count, 1), DR_SPRITE_BY_ROW, std::max(perRow, 1));
  // The returned pointer stays good when more textures are added, since the vector moves only the
  // owning pointers. It is also returned for a sheet that failed to load, so the set-up calls that
  // follow still have an object to work on.
  textures.push_back(std::move(t));
  return textures.back().get();
}

void dr_sg_layer_bmpMap::setupBump(ut_texture* t, dr_ut_mixer::e_mixMode mix, uint8_t alpha, const char* bumpFile,
                                   const char* lightFile) {
  t->sheet->initBump(mix, alpha, bumpFile, lightFile);
}

// The shadow's shape is the sheet's channel 3, its alpha, softened by a radius given in units. A
// radius of 0.01 or less keeps the hard outline. Has to be called before prePaint, which ties the
// shadow to the surface.
void dr_sg_layer_bmpMap::setupTextureShadow(ut_texture* t, float radius) {
  t->shadow = std::make_unique<dr_rawMixerBmpChannel>();
  t->shadow->init(t->sheet.get(), 3);
  dr_rasterLogStep("sts a");
  if (radius > 0.01f) t->shadow->gaussianBlur(dr_rawMixerBmpChannel::do_gBlur_border_xyRepeatLast, radius * ppu());
}

dr_sg_layer_bmpMap::ut_filler* dr_sg_layer_bmpMap::addFiller_stones(ut_texture* t, float density, bool shuffle,
                                                                    std::unique_ptr<ut_randomGenerator_f> y,
                                                                    std::unique_ptr<ut_randomGenerator_f> zoom,
                                                                    std::unique_ptr<ut_randomGenerator_f> rotation) {
  auto f = std::make_unique<dr_ut_rawMixer_bmpMapFiller_stones>();
  f->init_stones(density, shuffle, std::move(y), std::move(zoom), std::move(rotation));
  fillers.push_back(std::make_unique<ut_filler>());
  fillers.back()->texture = t;
  fillers.back()->filler = std::move(f);
  return fillers.back().get();
}

dr_sg_layer_bmpMap::ut_filler* dr_sg_layer_bmpMap::addFiller_switches(ut_texture* t, int kind,
                                                                      std::unique_ptr<ut_randomGenerator_f> position,
                                                                      std::unique_ptr<ut_randomGenerator_f> zoom,
                                                                      std::unique_ptr<ut_randomGenerator_f> tilt,
                                                                      const dr_sg_rails* rails) {
  auto f = std::make_unique<dr_ut_rawMixer_bmpMapFiller_switches>();
  f->init_switches(static_cast<unsigned char>(kind), std::move(position), std::move(zoom), std::move(tilt), rails);
  fillers.push_back(std::make_unique<ut_filler>());
  fillers.back()->texture = t;
  fillers.back()->filler = std::move(f);
  return fillers.back().get();
}

// Takes effect only if the filler's texture also got a shadow through setupTextureShadow; stamping
// tests for both.
void dr_sg_layer_bmpMap::setupFillerShadow(ut_filler* f, const ut_color& colour, const vecf2& offset) {
  f->hasShadow = true;
  f->shadowColour = colour;
  f->shadowDx = offset.x * ppu();
  f->shadowDy = offset.y * ppu();
}

void dr_sg_layer_bmpMap::prePaint() {
  width = std::max(dr_backBmp::SC_sz.x, 0);
  height = std::max(dr_backBmp::SC_sz.y, 0);
  // Starts at alpha 0 everywhere, which paintAt reads as "no sprite here". The sheets and shadows
  // are given this buffer's address, so it must not be replaced before postPaint has untied them.
  surface = dr_zeroedBuffer(size_t(width) * size_t(height) * 4);
  const veci2 size{width, height}, origin{0, 0};
  for (auto& t : textures) {
    t->sheet->setupPaintTo_glSurf(surface.data(), size, origin);
    if (!t->shadow) continue;
    t->shadow->setupPaintTo_glSurf(surface.data(), size, {0, 0, 0, 255}, origin);
    // The mask has to be enabled before its data is handed to the sheet on the next line.
    t->shadow->enableSurfMask();
    t->sheet->setupPaintTo_shadowClear(t->shadow->getMaskData());
  }
}

void dr_sg_layer_bmpMap::prePaint_group(std::vector<sh_splineDist*>& tables, int groupId) {
  // Dropping the previous group's sprites keeps them from being stamped a second time; their
  // pixels are already on the surface.
  placements.clear();
  std::vector<dr_bmpInfo_posZoomRot> own;
  for (auto& f : fillers) {
    // The list is shared by all fillers, so the loop relies on each call replacing its contents;
    // leftovers would be stamped again under the wrong filler.
    f->filler->fill_v_bmpsMapIfo_splineGroup(tables, groupId, own);
    for (const dr_bmpInfo_posZoomRot& p : own) placements.push_back({p, f.get()});
  }
  paint_v_bmpsInfo();
}

// Stamps the group's sprites onto the surface, each with its shadow first. The sprites' cells are
// drawn in order first; then bands of the surface's rows are stamped apart (and at the same
// time), each with every sprite in order, so every pixel sees the stamps in the same order.
void dr_sg_layer_bmpMap::paint_v_bmpsInfo() {
  struct stamp {
    const placement* p;
    dr_bmpInfo_posZoomRot shadowAt;
    vecf2 uv0, uv1;
  };
  std::vector<stamp> stamps;
  stamps.reserve(placements.size());
  for (placement& p : placements) {
    ut_texture* t = p.filler->texture;
    // lrand48 advances one state shared by the process, so the cells are picked here and not
    // inside the bands, where the order of calls would depend on timing. With 8 frames the result
    // is 0 to 7.
    const int cell = static_cast<int>(lrand48() % std::max(t->cells->frameCount, 1));
    const vecf2* corners = t->cells->frame(cell);
    stamp s{&p, p.info, corners[0], corners[2]};
    if (p.filler->hasShadow && t->shadow) {
      // The position is shifted only while shadowAt copies it, then moved back, so the sprite
      // itself is stamped at its own place.
      p.info.x += p.filler->shadowDx;
      p.info.y += p.filler->shadowDy;
      s.shadowAt = p.info;
      p.info.x -= p.filler->shadowDx;
      p.info.y -= p.filler->shadowDy;
    }
    stamps.push_back(s);
  }
  dr_rasterPool::forRows(height, [&](int y0, int y1) {
    // The stamps point into placements, which therefore must not change until all bands are done.
    for (const stamp& s : stamps) {
      const ut_filler* f = s.p->filler;
      ut_texture* t = f->texture;
      if (f->hasShadow && t->shadow)
        t->shadow->paintRows_uv_maskShadow(s.shadowAt, s.uv0, s.uv1, f->shadowColour, y0, y1);
      t->sheet->paintRows_uv_bump(s.p->info, s.uv0, s.uv1, y0, y1);
    }
  });
}

void dr_sg_layer_bmpMap::paintAt(int x, int y, uint8_t* pixel) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // Four bytes per pixel, row after row: at width 100, pixel (5, 2) starts at byte (5 + 200) * 4 =
  // 820.
  const uint8_t* s = &surface[(size_t(x) + size_t(width) * size_t(y)) * 4];
  if (s[3] == 0) return;
  mixer.blendToDest_rgb(pixel, s);
  // Marks the pixel as painted, as the base class asks of painting layers.
  pixel[3] = 255;
}

void dr_sg_layer_bmpMap::postPaint() {
  // Undoes prePaint in reverse: the sheet lets go of the shadow's mask before the shadow ends it,
  // and both let go of the surface before it is dropped below.
  for (auto& t : textures) {
    t->sheet->finishPaintTo_shadowClear();
    t->sheet->clearPaintTo_glSurf();
    if (t->shadow) {
      t->shadow->finishSurfMask();
      t->shadow->clearPaintTo_glSurf();
    }
  }
  for (auto& f : fillers) f->filler->deleteGenerators();
  // No pixel call may follow, because width and height keep their values and would still let
  // paintAt index the dropped surface.
  surface = {};
}

}  // namespace qvt
