#include "render/engine_image.h"

#include <algorithm>

#include "platform/log.h"

namespace qvt {

void engine_image::convertToPixelFormat(Format) {
  converted.assign(getConvertedDataLen(), 0);
  if (getFormat() == Format::RGBA8888) {
    convert_RGBA8888_to_ABGR8888();
  } else if (getFormat() == Format::RGB888) {
    convert_RGBA888_to_ABGR8888();
  }
}

void engine_image::convert_RGBA8888_to_ABGR8888() {
  const uint8_t* src = getData();
  std::copy(src, src + std::min(getDataLen(), converted.size()), converted.begin());
}

void engine_image::convert_RGBA888_to_ABGR8888() {
  const uint8_t* src = getData();
  size_t n = std::min(getDataLen() / 3, converted.size() / 4);
  for (size_t i = 0; i < n; ++i) {
    converted[i * 4] = src[i * 3];
    converted[i * 4 + 1] = src[i * 3 + 1];
    converted[i * 4 + 2] = src[i * 3 + 2];
    converted[i * 4 + 3] = 255;
  }
}

std::vector<uint8_t> engine_image::SC_readRgba(const char* file, int& width, int& height) {
  width = height = 0;
  engine_image img;
  if (!file || !img.initWithImageFile(file)) return {};
  img.convertToPixelFormat(Format::RGBA8888);
  width = img.getWidth();
  height = img.getHeight();
  return std::move(img.converted);
}

std::vector<uint8_t> engine_image::SC_readRgbaSized(const char* file, int width, int height) {
  int w = 0, h = 0;
  std::vector<uint8_t> px = SC_readRgba(file, w, h);
  size_t wanted = size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4;
  if (px.size() < wanted) {
    eng::log("picture %s has %dx%d pixels, fewer than the %dx%d wanted", file ? file : "(none)", w, h,
             width, height);
  }
  px.resize(wanted, 0);
  return px;
}

}  // namespace qvt
