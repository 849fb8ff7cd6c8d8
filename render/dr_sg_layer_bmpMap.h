#pragma once
// Sprites placed along the rails and on switches by the layer's fillers: each group's sprites are
// stamped (with their soft shadows and bump lighting) onto a surface of the buffer's size, which
// then shows through the per-pixel calls.
#include <memory>
#include <vector>

#include "framework/ut_randomGenerator_f.h"
#include "render/dr_rawMixerBmpChannel.h"
#include "render/dr_rawMixerBmp_bump.h"
#include "render/dr_sg_layer_base.h"
#include "render/dr_sprite.h"
#include "render/dr_ut_rawMixer_bmpMapFiller.h"
#include "render/dr_zeroedBuffer.h"

namespace qvt {

class dr_sg_layer_bmpMap : public dr_sg_layer_base {
 public:
  struct ut_texture {
    std::unique_ptr<dr_rawMixerBmp_bump> sheet;
    std::unique_ptr<ut_dr_spriteCoords> cells;
    std::unique_ptr<dr_rawMixerBmpChannel> shadow;
  };
  struct ut_filler {
    ut_texture* texture = nullptr;
    std::unique_ptr<dr_ut_rawMixer_bmpMapFiller_base> filler;
    bool hasShadow = false;
    float shadowDx = 0, shadowDy = 0;  // pixels
    ut_color shadowColour;
  };
  struct placement {
    dr_bmpInfo_posZoomRot info;
    ut_filler* filler;
  };

  dr_sg_layer_bmpMap() { maxDist = 1; }

  void setupBmpMapTexture(dr_ut_mixer::e_mixMode mix, uint8_t alpha) { mixer.setup(mix, alpha); }
  // A sheet of count sprites, perRow in each row. A sheet that can't be read gives a log line and
  // draws nothing.
  ut_texture* addTexture(const char* file, int count, int perRow);
  void setupBump(ut_texture* t, dr_ut_mixer::e_mixMode mix, uint8_t alpha, const char* bumpFile, const char* lightFile);
  void setupTextureShadow(ut_texture* t, float radius);
  ut_filler* addFiller_stones(ut_texture* t, float density, bool shuffle, std::unique_ptr<ut_randomGenerator_f> y,
                              std::unique_ptr<ut_randomGenerator_f> zoom,
                              std::unique_ptr<ut_randomGenerator_f> rotation);
  ut_filler* addFiller_switches(ut_texture* t, int kind, std::unique_ptr<ut_randomGenerator_f> position,
                                std::unique_ptr<ut_randomGenerator_f> zoom, std::unique_ptr<ut_randomGenerator_f> tilt,
                                const dr_sg_rails* rails);
  void setupFillerShadow(ut_filler* f, const ut_color& colour, const vecf2& offset);

  void prePaint() override;
  void postPaint() override;
  void prePaint_group(std::vector<sh_splineDist*>& tables, int groupId) override;
  void paintPixel(sh_splineDist::minDistData_full& p, uint8_t* pixel) override { paintAt(p.x, p.y, pixel); }
  void paintPixel_afterPass(int x, int y, uint8_t* pixel) override { paintAt(x, y, pixel); }

 private:
  void paint_v_bmpsInfo();
  void paintAt(int x, int y, uint8_t* pixel);

  std::vector<std::unique_ptr<ut_texture>> textures;
  std::vector<std::unique_ptr<ut_filler>> fillers;
  std::vector<placement> placements;
  dr_zeroedBuffer surface;
  dr_ut_mixer mixer;
  int width = 0, height = 0;
};

}  // namespace qvt
