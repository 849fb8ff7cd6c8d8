/*
 * Prepares a tint or overlay picture at the background picture's size, then blends it into single
 * pixels through the same kind of mapping. The mode stays 0 until set-up has succeeded, and
 * paintAt does nothing while it is 0.
 */
#include "render/dr_sg_layer_effect.h"

#include "platform/log.h"
#include "render/dr_sg_layer_background.h"
#include "render/dr_splineGlow_itx.h"

namespace qvt {

dr_sg_layer_effect::dr_sg_layer_effect(dr_splineGlow_itx* o) : owner(o) { maxDist = 1; }

void dr_sg_layer_effect::setupEffect(int m, dr_ut_mixer::e_mixMode mix, const ut_color& c, const char* file,
                                     int channel) {
  mixer.setup(mix, c.a);
  colour = c;
  // An unknown mode ends here and leaves the layer idle.
  if (m != MODE_TINT && m != MODE_OVERLAY) return;
  dr_sg_layer_background* back = owner ? owner->getBackgroundLayer() : nullptr;
  if (!back || back->getBmpWidth() == 0) {
    eng::log("background: effect '%s' has no background picture to align with; left out", file);
    return;
  }
  bw = back->getBmpWidth();
  bh = back->getBmpHeight();
  const std::vector<uint8_t>& rgba = owner->getSizedPicture(file, bw, bh);
  if (m == MODE_TINT) {
    if (channel > 3) eng::log("background: effect '%s' channel %d read as red", file, channel);
    channelPicture = std::make_unique<dr_rawMixerBmpChannel>();
    channelPicture->init(rgba.data(), bw, bh, 0, channel > 3 ? 0 : channel);
  } else {
    rgbaPicture = rgba;
  }
  // Computed at set-up, so the buffer size and the background's zoom and displacement must already
  // have their final values.
  map = dr_sg_pictureMapping::SC_forPicture(bw, bh);
  // Set last, so that paintAt finds the picture and mapping for this mode ready.
  mode = static_cast<uint8_t>(m);
}

void dr_sg_layer_effect::clearBmpChannel() {
  channelPicture.reset();
  rgbaPicture = {};
  mode = 0;
}

void dr_sg_layer_effect::paintAt(int x, int y, uint8_t* pixel) {
  if (mode == 0) return;
  const float px = map.ox + static_cast<float>(x) * map.sx, py = map.oy + static_cast<float>(y) * map.sy;
  if (px > static_cast<float>(bw - 1) || py > static_cast<float>(bh - 1)) return;
  uint8_t src[4];
  if (mode == MODE_TINT) {
    // The sampled channel becomes the source alpha, so a value of 0 leaves the pixel alone; the
    // colour's own alpha went into the mixer at set-up.
    ha_dr_get_c_AAtexel_xyBorderRepeatLast(&src[3], channelPicture->pixels.data(), bw, bh, px, py);
    src[0] = colour.r;
    src[1] = colour.g;
    src[2] = colour.b;
  } else {
    ha_dr_get_rgba_AAtexel_xyBorderRepeatLast(src, rgbaPicture.data(), bw, bh, px, py);
  }
  if (src[3] != 0) mixer.blendToDest_rgb(pixel, src);
}

}  // namespace qvt
