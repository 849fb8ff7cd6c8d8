#pragma once
// Decoded pictures: PNG and JPEG into RGB888 or RGBA8888 rows (top row first), and PNG saving.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/node.h"

namespace qvt::eng {

class Image : public Ref {
 public:
  enum class Format { RGB888, RGBA8888 };

  // Decodes a bundle picture (or an absolute path); false with a log line when it can't.
  bool initWithImageFile(const std::string& path);
  bool initWithImageData(const uint8_t* data, size_t len);
  // Wraps raw pixels (RGBA when hasAlpha, else RGB), top row first.
  bool initWithRawData(const uint8_t* data, int width, int height, bool hasAlpha);
  // The same, taking the pixels over; false (and the pixels left alone) when they don't fill the size.
  bool initWithRawData(std::vector<uint8_t>&& data, int width, int height, bool hasAlpha);
  // Writes a PNG under a full path; false when the file can't be written.
  bool saveToFile(const std::string& fullPath) const;

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  Format getFormat() const { return format_; }
  bool hasAlpha() const { return format_ == Format::RGBA8888; }
  const uint8_t* getData() const { return pixels_.data(); }
  size_t getDataLen() const { return pixels_.size(); }
  int bytesPerPixel() const { return hasAlpha() ? 4 : 3; }

 private:
  bool decodePng(const uint8_t* data, size_t len);
  bool decodeJpeg(const uint8_t* data, size_t len);
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0;
  Format format_ = Format::RGBA8888;
};

// Runs band(r0, r1) over the rows [0, rows), perhaps several bands at the same time.
using RowBands = std::function<void(int rows, const std::function<void(int r0, int r1)>& band)>;

// Writes RGBA8888 rows (top row first) as a PNG; false on failure. The rows are compressed in
// slices of a fixed height that `bands`, when given, may compress at the same time; the file is
// the same byte for byte either way.
bool writePng(const std::string& fullPath, const uint8_t* rgba, int width, int height, const RowBands& bands = {});

}  // namespace qvt::eng
