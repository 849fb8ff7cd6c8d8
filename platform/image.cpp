/*
 * Turns PNG and JPEG bytes into packed pixel rows and passes finished rows to writePng for saving.
 * A file load reads the bytes, then initWithImageData picks the decoder from the leading bytes,
 * whatever the file is called. The decoders and raw setters set size, format and pixels together
 * once nothing can fail any more, so a failed load leaves the earlier picture as it was.
 */
#include "platform/image.h"

#include <png.h>
// jpeglib needs FILE and size_t declared first.
#include <cstdio>
#include <csetjmp>
#include <cstring>
#include <jpeglib.h>

#include "platform/fileutils.h"
#include "platform/log.h"

namespace qvt::eng {

bool Image::initWithImageFile(const std::string& path) {
  std::vector<uint8_t> d;
  if (!FileUtils::instance().getDataFromFile(path, d)) {
    log("image: cannot read %s", path.c_str());
    return false;
  }
  if (!initWithImageData(d.data(), d.size())) {
    log("image: cannot decode %s", path.c_str());
    return false;
  }
  return true;
}

bool Image::initWithImageData(const uint8_t* data, size_t len) {
  // The length tests come first, so input too short for a signature is refused without reading
  // past its end.
  if (len >= 8 && png_sig_cmp(data, 0, 8) == 0) return decodePng(data, len);
  if (len >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return decodeJpeg(data, len);
  return false;
}

bool Image::initWithRawData(const uint8_t* data, int width, int height, bool alpha) {
  if (!data || width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  format_ = alpha ? Format::RGBA8888 : Format::RGB888;
  // The caller must supply this many bytes. Widening before multiplying keeps the product out of
  // int: 30000 x 30000 RGBA needs 3,600,000,000 bytes.
  pixels_.assign(data, data + size_t(width) * height * (alpha ? 4 : 3));
  return true;
}

bool Image::initWithRawData(std::vector<uint8_t>&& data, int width, int height, bool alpha) {
  // The size must match exactly: 2 x 2 RGB takes 12 bytes, so 16 are refused.
  if (width <= 0 || height <= 0 || data.size() != size_t(width) * size_t(height) * (alpha ? 4 : 3)) return false;
  width_ = width;
  height_ = height;
  format_ = alpha ? Format::RGBA8888 : Format::RGB888;
  pixels_ = std::move(data);
  return true;
}

bool Image::decodePng(const uint8_t* data, size_t len) {
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, data, len)) return false;
  const bool alpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // libpng converts palette, grey and 16-bit pictures to the format set here, before the buffer is
  // sized from it.
  img.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  std::vector<uint8_t> px(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) {
    png_image_free(&img);
    return false;
  }
  width_ = int(img.width);
  height_ = int(img.height);
  format_ = alpha ? Format::RGBA8888 : Format::RGB888;
  pixels_ = std::move(px);
  return true;
}

namespace {
struct JpegErr {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};
// libjpeg's default error_exit ends the process. The cast holds because mgr is the first member of
// JpegErr.
void jpegFail(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegErr*>(cinfo->err)->jump, 1); }
}  // namespace

bool Image::decodeJpeg(const uint8_t* data, size_t len) {
  jpeg_decompress_struct cinfo;
  JpegErr err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegFail;
  std::vector<uint8_t> px;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(len));
  jpeg_read_header(&cinfo, TRUE);
  // This goes between jpeg_read_header, which sets a default, and the start of decompression.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int w = int(cinfo.output_width), h = int(cinfo.output_height);
  px.resize(size_t(w) * h * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = px.data() + size_t(cinfo.output_scanline) * w * 3;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  width_ = w;
  height_ = h;
  format_ = Format::RGB888;
  pixels_ = std::move(px);
  return true;
}

bool Image::saveToFile(const std::string& fullPath) const {
  if (pixels_.empty()) return false;
  if (hasAlpha()) return writePng(fullPath, pixels_.data(), width_, height_);
  // writePng takes four channels, so 10,20,30 becomes 10,20,30,255.
  std::vector<uint8_t> rgba(size_t(width_) * height_ * 4);
  for (size_t i = 0, n = size_t(width_) * height_; i < n; ++i) {
    std::memcpy(&rgba[i * 4], &pixels_[i * 3], 3);
    rgba[i * 4 + 3] = 255;
  }
  return writePng(fullPath, rgba.data(), width_, height_);
}

}  // namespace qvt::eng
