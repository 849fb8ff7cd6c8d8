#pragma once
// A tint (mode 1: one channel of a picture says how much of a colour goes where) or an overlay
// (mode 2: an RGBA picture) aligned with the background picture.
#include <memory>
#include <vector>

#include "framework/ut_types.h"
#include "render/dr_rawMixerBmp.h"
#include "render/dr_rawMixerBmpChannel.h"
#include "render/dr_sg_layer_base.h"

namespace qvt {

class dr_splineGlow_itx;

class dr_sg_layer_effect : public dr_sg_layer_base {
 public:
  enum e_mode : uint8_t { MODE_TINT = 1, MODE_OVERLAY = 2 };

  explicit dr_sg_layer_effect(dr_splineGlow_itx* owner);

  // The picture is read at the background picture's size; without a background layer before
  // it the layer paints nothing (logged).
  void setupEffect(int mode, dr_ut_mixer::e_mixMode mix, const ut_color& colour, const char* file, int channel);
  void clearBmpChannel();

  void paintPixel(sh_splineDist::minDistData_full& p, uint8_t* pixel) override { paintAt(p.x, p.y, pixel); }
  void paintPixel_afterPass(int x, int y, uint8_t* pixel) override { paintAt(x, y, pixel); }

 private:
  void paintAt(int x, int y, uint8_t* pixel);

  dr_splineGlow_itx* owner;
  uint8_t mode = 0;
  std::unique_ptr<dr_rawMixerBmpChannel> channelPicture;
  std::vector<uint8_t> rgbaPicture;
  dr_ut_mixer mixer;
  ut_color colour;
  dr_sg_pictureMapping map;
  int bw = 0, bh = 0;
};

}  // namespace qvt
