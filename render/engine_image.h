#pragma once
// A picture decoded by the engine and converted to 4 bytes per pixel (r, g, b, a; rows top to
// bottom), the form every software bitmap works on.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"

namespace qvt {

class engine_image : public eng::Image {
 public:
  size_t getConvertedDataLen() const { return size_t(getWidth()) * size_t(getHeight()) * 4; }
  // Fills the converted pixels from the decoded ones (the argument is not used: RGBA8888 is
  // copied as it is, RGB888 gets alpha 255).
  void convertToPixelFormat(Format);
  std::vector<uint8_t>& convertedData() { return converted; }

  // A picture file as RGBA pixels of its own size; empty, with width and height 0, when it can't
  // be read (the image logs why).
  static std::vector<uint8_t> SC_readRgba(const char* file, int& width, int& height);
  // The first width x height pixels of a picture file; pixels the picture doesn't have are
  // transparent black, with a log line, so callers can always index the whole size.
  static std::vector<uint8_t> SC_readRgbaSized(const char* file, int width, int height);
  // Decodes the pictures a background is about to read, at the same time on the raster pool, so
  // the reads above take them ready-made (a file named n times serves n reads). A picture that
  // can't be decoded is left to its read, which then logs why. Kept until SC_forgetPrefetched.
  static void SC_prefetch(const std::vector<std::string>& files);
  static void SC_forgetPrefetched();

 private:
  void convert_RGBA8888_to_ABGR8888();
  void convert_RGBA888_to_ABGR8888();
  std::vector<uint8_t> converted;
};

}  // namespace qvt
