#pragma once
// Per-pixel blend of a source pixel into a destination pixel with a layer alpha. Weights are
// integers in 1/255 steps with truncating division, so results are the same on every machine.
#include <cstdint>

namespace qvt {

class dr_ut_mixer {
 public:
  enum e_mixMode : int32_t {
    NO_MIX = 0,  // recipes without a mode: nothing is selected
    NORMAL = 2,
    HARD_LIGHT = 3,
    OVERLAY = 4,
    ADDITIVE_BLEND = 5,  // source-over with straight alpha, the only mode that writes alpha
  };

  // Stores the alpha and selects the colour function (modes 2 to 4) or the alpha function
  // (mode 5); any other mode selects nothing.
  void setup(e_mixMode mode, uint8_t layerAlpha);
  bool beenInit() const { return colourFn != nullptr || alphaFn != nullptr; }

  // Blend one 4-byte source pixel into one 4-byte destination pixel with the selected colour or
  // alpha function; without one selected the destination stays as it is.
  void blendToDest_rgb(uint8_t* dest, const uint8_t* src) {
    if (colourFn) (this->*colourFn)(dest, src);
  }
  void blendToDest_rgba(uint8_t* dest, const uint8_t* src) {
    if (alphaFn) (this->*alphaFn)(dest, src);
  }

  uint8_t layerAlpha = 0;

 private:
  using blendFn = void (dr_ut_mixer::*)(uint8_t*, const uint8_t*);

  int weight(const uint8_t* src) const { return src[3] * layerAlpha / 255; }
  void blendToDest_NORMAL(uint8_t* dest, const uint8_t* src);
  void blendToDest_HARD_LIGHT(uint8_t* dest, const uint8_t* src);
  void blendToDest_OVERLAY(uint8_t* dest, const uint8_t* src);
  void blendToDest_rgba_ADDITIVE_BLEND(uint8_t* dest, const uint8_t* src);

  blendFn colourFn = nullptr;
  blendFn alphaFn = nullptr;
};

}  // namespace qvt
