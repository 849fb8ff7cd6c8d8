#pragma once
// The background picture of a generated background: painted into the whole buffer, fitted to the
// screen's height and centred; optionally a masked part of it painted again over the rails, and
// the final picture's luminance sharpened or softened.
#include <memory>

#include "framework/ut_types.h"
#include "render/dr_rawMixerBmp.h"
#include "render/dr_sg_layer_base.h"

namespace qvt {

class dr_splineGlow_itx;

class dr_sg_layer_background : public dr_sg_layer_base {
 public:
  // Set before a background is made by the scenes that frame the picture their own way.
  static vecf2 SC_BACKLAYER_ZOOM;
  static vecf2 SC_BACKLAYER_DISP;
  static bool SC_BACKLAYER_ROTATE90;

  explicit dr_sg_layer_background(dr_splineGlow_itx* owner);

  void setupBackBmp(const char* file, float sharpen);
  // The picture's alpha becomes the mask's first channel; the mask has the picture's size.
  void setupPostBackBmp(uint8_t alpha, const char* maskFile);
  int getBmpWidth() const { return picture ? picture->width : 0; }
  int getBmpHeight() const { return picture ? picture->height : 0; }
  void clearBackBmp() { picture.reset(); }

  void prePaint() override;
  void postPaint() override;
  void paintPixel(sh_splineDist::minDistData_full& p, uint8_t* pixel) override;
  void paintPixel_afterPass(int x, int y, uint8_t* pixel) override;

 private:
  void paintOverlay(int x, int y, uint8_t* pixel);
  void sharpen();

  dr_splineGlow_itx* owner;
  std::unique_ptr<dr_rawMixerBmp> picture;
  dr_ut_mixer mixer;
  dr_ut_mixer overlayMixer;
  float sharpenFactor = 0;
  dr_sg_pictureMapping map;
  int width = -1, height = -1;
};

}  // namespace qvt
