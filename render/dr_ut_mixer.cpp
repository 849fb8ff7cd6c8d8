#include "render/dr_ut_mixer.h"

namespace qvt {

namespace {

// The light-mixing curve shared by hard light and overlay: multiply in the dark half, screen in
// the bright half; `chooser` picks the half.
int lightMix(int s, int d, int chooser) {
  return chooser < 128 ? 2 * s * d / 255 : 255 - 2 * (255 - s) * (255 - d) / 255;
}

}  // namespace

void dr_ut_mixer::setup(e_mixMode mode, uint8_t alpha) {
  layerAlpha = alpha;
  colourFn = nullptr;
  alphaFn = nullptr;
  switch (mode) {
    case NORMAL: colourFn = &dr_ut_mixer::blendToDest_NORMAL; break;
    case HARD_LIGHT: colourFn = &dr_ut_mixer::blendToDest_HARD_LIGHT; break;
    case OVERLAY: colourFn = &dr_ut_mixer::blendToDest_OVERLAY; break;
    case ADDITIVE_BLEND: alphaFn = &dr_ut_mixer::blendToDest_rgba_ADDITIVE_BLEND; break;
    default: break;
  }
}

void dr_ut_mixer::blendToDest_NORMAL(uint8_t* dest, const uint8_t* src) {
  int w = weight(src);
  if (w == 0) return;
  for (int i = 0; i < 3; ++i) dest[i] = static_cast<uint8_t>(((255 - w) * dest[i] + w * src[i]) / 255);
}

void dr_ut_mixer::blendToDest_HARD_LIGHT(uint8_t* dest, const uint8_t* src) {
  int w = weight(src);
  if (w == 0) return;
  for (int i = 0; i < 3; ++i) {
    int m = lightMix(src[i], dest[i], src[i]);
    dest[i] = static_cast<uint8_t>(((255 - w) * dest[i] + w * m) / 255);
  }
}

void dr_ut_mixer::blendToDest_OVERLAY(uint8_t* dest, const uint8_t* src) {
  int w = weight(src);
  if (w == 0) return;
  for (int i = 0; i < 3; ++i) {
    int m = lightMix(src[i], dest[i], dest[i]);
    dest[i] = static_cast<uint8_t>(((255 - w) * dest[i] + w * m) / 255);
  }
}

void dr_ut_mixer::blendToDest_rgba_ADDITIVE_BLEND(uint8_t* dest, const uint8_t* src) {
  int w = weight(src);
  if (w <= 2) return;
  if (w == 255) {
    dest[0] = src[0];
    dest[1] = src[1];
    dest[2] = src[2];
    dest[3] = 255;
    return;
  }
  int e = dest[3];
  // a' = w + k, never below 3 here, so the divisions are safe and each channel stays <= 255.
  int a = ((e - 255) * (255 - w) + 65025) / 255;
  int k = e * (255 - w) / 255;
  for (int i = 0; i < 3; ++i) dest[i] = static_cast<uint8_t>(w * src[i] / a + k * dest[i] / a);
  dest[3] = static_cast<uint8_t>(a);
}

}  // namespace qvt
