#pragma once
// A painter of a generated background, made from one layer of its recipe. The compositor calls it
// at fixed moments: once at set-up, once per rail group, once per pixel near the rails (the
// shadow pass and the final pass), once per pixel elsewhere, and at the end.
#include <cstdint>
#include <vector>

#include "render/sh_splineDist.h"

namespace qvt {

class dr_sg_layer_base {
 public:
  virtual ~dr_sg_layer_base() = default;
  virtual void prePaint() {}
  virtual void postPaint() {}
  virtual void prePaint_group(std::vector<sh_splineDist*>& tables, int groupId) {}
  virtual void mapShadowPixel(sh_splineDist::minDistData_full& p) {}
  virtual void shadowDisplace() {}
  // pixel: the group colour of a pixel near a rail (rgb of the picture, alpha 0 until a layer
  // paints it: painting layers set alpha 255).
  virtual void paintPixel(sh_splineDist::minDistData_full& p, uint8_t* pixel) {}
  // pixel: a pixel of the picture that no rail group covered.
  virtual void paintPixel_afterPass(int x, int y, uint8_t* pixel) {}

  // The reach the layer needs around a rail, pixels.
  float maxDist = 0;
};

// The part of the background buffer a picture-aligned layer shows: pixel (x, y) of the buffer
// shows the picture point (ox + x * sx, oy + y * sy).
struct dr_sg_pictureMapping {
  float sx = 1, sy = 1, ox = 0, oy = 0;
  // For a picture of bw x bh pixels on the current buffer size with the layer statics of the
  // background layer.
  static dr_sg_pictureMapping SC_forPicture(int bw, int bh);
};

}  // namespace qvt
