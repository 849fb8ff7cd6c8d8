#pragma once
// A texture strip laid along every rail: the texture's width runs along the rails (flowing across
// the joints of a group), its height spans the band of +-render size across them. Optionally lit
// through a bump map and a 128 x 128 light map, and with a soft shadow of the strip's alpha.
#include <atomic>
#include <memory>
#include <vector>

#include "framework/ut_types.h"
#include "render/dr_rawMixerBmp.h"
#include "render/dr_rawMixerBmpChannel.h"
#include "render/dr_sg_layer_base.h"
#include "render/dr_zeroedBuffer.h"

namespace qvt {

class dr_sg_layer_texture : public dr_sg_layer_base {
 public:
  // renderSize in game units. A texture that can't be read gives a log line and no strip.
  void setupTexture(dr_ut_mixer::e_mixMode mix, uint8_t alpha, const char* file, float renderSize);
  void setupBump(dr_ut_mixer::e_mixMode mix, uint8_t alpha, const char* bumpFile, const char* lightFile);
  // colour's alpha is the shadow mixer's alpha; offset and radius in game units.
  void setupShadow(dr_ut_mixer::e_mixMode mix, const ut_color& colour, const vecf2& offset, float radius);
  void clearTexture() { texture.reset(); }
  void clearBump() { bump.reset(); light.reset(); }
  void clearShadow();

  void prePaint() override;
  void mapShadowPixel(sh_splineDist::minDistData_full& p) override;
  void shadowDisplace() override;
  void paintPixel(sh_splineDist::minDistData_full& p, uint8_t* pixel) override;
  void paintPixel_afterPass(int x, int y, uint8_t* pixel) override { paintShadow(x, y, pixel); }

 private:
  // Strip coordinates of a pixel for a picture of w x h pixels.
  void stripCoords(const sh_splineDist::minDistData_full& p, int w, int h, float& u, float& v) const;
  void paintShadow(int x, int y, uint8_t* pixel);

  float renderSize = 0;  // pixels
  std::unique_ptr<dr_rawMixerBmp> texture;
  dr_ut_mixer textureMixer;
  float verticalScale = 1;
  std::unique_ptr<dr_rawMixerBmp> bump, light;
  dr_ut_mixer bumpMixer;
  std::unique_ptr<dr_rawMixerBmpChannel> shadow;
  dr_ut_mixer shadowMixer;
  dr_zeroedBuffer shadowMapA, shadowMapB;
  ut_color shadowColour;
  float shadowBlurRadius = 0;
  float shadowDx = 0, shadowDy = 0;
  // The pixels the current group wrote into map A, for its displacement: x0, y0, x1, y1, grown
  // from the rows the shadow pass maps at the same time.
  std::atomic<int> groupBox[4];
  void resetGroupBox();
};

}  // namespace qvt
