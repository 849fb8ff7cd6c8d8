/*
 * Converts decoded pictures to four bytes per pixel and holds prefetched ones in a store keyed by
 * file name. SC_prefetch decodes on the raster pool into separate slots and fills the store
 * afterwards on the calling thread; SC_readRgba serves from the store first and decodes the file
 * itself otherwise. The store has no lock, so prefetching, reading and forgetting must not
 * overlap.
 */
#include "render/engine_image.h"

#include <algorithm>
#include <map>

#include "platform/fileutils.h"
#include "platform/log.h"
#include "render/dr_rasterPool.h"

namespace qvt {

namespace {

struct prefetched {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  int reads = 0;  // reads left to serve
};

std::map<std::string, prefetched>& store() {
  static std::map<std::string, prefetched> s;
  return s;
}

// On a pool thread nothing may log (the log's sink is the game thread's), so a file that the
// reader would complain about is not decoded here.
bool decodeQuietly(const std::string& file, prefetched& out) {
  const eng::FileUtils& files = eng::FileUtils::instance();
  const int64_t size = files.getFileSize(file);
  if (size <= 0 || size > eng::FileUtils::MAX_FILE_BYTES) return false;
  std::vector<uint8_t> data;
  engine_image img;
  if (!files.getDataFromFile(file, data) || !img.initWithImageData(data.data(), data.size())) return false;
  img.convertToPixelFormat(engine_image::Format::RGBA8888);
  out.width = img.getWidth();
  out.height = img.getHeight();
  // Moved out because img ends here, which saves copying a whole picture.
  out.rgba = std::move(img.convertedData());
  return true;
}

}  // namespace

void engine_image::convertToPixelFormat(Format) {
  // Zeroed first, so a picture in any other format comes out as transparent black of full size.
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
  // Counts whole pixels that both buffers hold: 10 source bytes give 3 pixels, and the odd byte is
  // ignored.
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
  // A null name must not reach find, which would build a std::string from it.
  if (auto it = file ? store().find(file) : store().end(); it != store().end()) {
    prefetched& p = it->second;
    width = p.width;
    height = p.height;
    // With two reads left, the first gets a copy and the second takes the pixels themselves and
    // removes the entry.
    if (--p.reads > 0) return p.rgba;
    std::vector<uint8_t> px = std::move(p.rgba);
    store().erase(it);
    return px;
  }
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
  // Negative sizes count as 0. Only the number of pixels matters, not the row width: a 4x2 picture
  // read as 2x2 yields the four pixels of its top row.
  size_t wanted = size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4;
  if (px.size() < wanted) {
    eng::log("picture %s has %dx%d pixels, fewer than the %dx%d wanted", file ? file : "(none)", w, h,
             width, height);
  }
  px.resize(wanted, 0);
  return px;
}

void engine_image::SC_prefetch(const std::vector<std::string>& files) {
  // Files a, b, a are decoded once each, with 2 reads for a and 1 for b.
  std::map<std::string, int> reads;
  for (const std::string& f : files)
    if (!f.empty()) ++reads[f];
  // A name already in the store is skipped and keeps its remaining read count.
  std::vector<std::string> names;
  for (const auto& [name, n] : reads)
    if (!store().count(name)) names.push_back(name);
  std::vector<prefetched> decoded(names.size());
  // Chars rather than bools: std::vector<bool> packs bits, and threads writing neighbouring bits
  // would race.
  std::vector<char> ok(names.size(), 0);
  // Each index writes only its own slots, and the store is changed only after this call.
  dr_rasterPool::forRows(int(names.size()), [&](int i0, int i1) {
    for (int i = i0; i < i1; ++i) ok[size_t(i)] = decodeQuietly(names[size_t(i)], decoded[size_t(i)]);
  });
  for (size_t i = 0; i < names.size(); ++i) {
    if (!ok[i]) continue;
    decoded[i].reads = reads[names[i]];
    store().emplace(names[i], std::move(decoded[i]));
  }
}

// Also drops pictures whose counted reads never all came.
void engine_image::SC_forgetPrefetched() { store().clear(); }

}  // namespace qvt
