#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/image.h"
#include "platform/log.h"
#include "platform/regular_file.h"

namespace qvt::eng {

namespace {

// Rows per slice. Each slice is deflated on its own (from an empty window) and ends on a byte
// boundary, so slices compress apart and their streams join into one; the height is fixed, so
// the file does not depend on how many slices ran at the same time.
constexpr int SLICE_ROWS = 16;
// Speed over size: a background's cache file is written while the player waits. Each row is
// stored as its difference from the row above, which compresses these pictures better than the
// raw rows even at zlib's fastest level.
constexpr int LEVEL = 1;
constexpr uint8_t FILTER_UP = 2;
// The two bytes that open a zlib stream of 32 KB windows at the fastest level.
constexpr uint8_t ZLIB_HEADER[2] = {0x78, 0x01};
constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

void put32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

struct slice {
  std::vector<uint8_t> bytes;  // raw deflate data
  uLong adler = 1;             // of the filtered rows
  uLong crc = 0;               // of the deflate data
  size_t filteredLen = 0;
  bool ok = false;
};

// Deflates rows [y0, y1): the last slice of the picture finishes the stream, the others end with
// a sync flush, which leaves the stream open on a byte boundary.
void compressSlice(const uint8_t* rgba, size_t stride, int y0, int y1, bool last, slice& out) {
  z_stream z{};
  if (deflateInit2(&z, LEVEL, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  std::vector<uint8_t> row(stride + 1);
  row[0] = FILTER_UP;
  out.bytes.resize(deflateBound(&z, uLong(row.size()) * uLong(y1 - y0)) + 64);
  z.next_out = out.bytes.data();
  z.avail_out = uInt(out.bytes.size());
  bool ok = true;
  for (int y = y0; y < y1 && ok; ++y) {
    const uint8_t* r = rgba + size_t(y) * stride;
    if (y == 0) {
      std::copy(r, r + stride, row.begin() + 1);
    } else {
      const uint8_t* above = r - stride;
      for (size_t i = 0; i < stride; ++i) row[i + 1] = uint8_t(r[i] - above[i]);
    }
    out.adler = adler32(out.adler, row.data(), uInt(row.size()));
    out.filteredLen += row.size();
    z.next_in = row.data();
    z.avail_in = uInt(row.size());
    const int flush = y + 1 < y1 ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
    for (;;) {
      if (z.avail_out < 64) {
        const size_t used = out.bytes.size() - z.avail_out;
        out.bytes.resize(out.bytes.size() * 2);
        z.next_out = out.bytes.data() + used;
        z.avail_out = uInt(out.bytes.size() - used);
      }
      const int rc = deflate(&z, flush);
      if (rc == Z_STREAM_ERROR) {
        ok = false;
        break;
      }
      // Room left over means zlib has written all it had for this row.
      if (flush == Z_FINISH ? rc == Z_STREAM_END : z.avail_in == 0 && z.avail_out > 0) break;
    }
  }
  out.bytes.resize(out.bytes.size() - z.avail_out);
  deflateEnd(&z);
  out.crc = crc32(0, out.bytes.data(), uInt(out.bytes.size()));
  out.ok = ok;
}

// Written beside its place and renamed over it, like the player's files: a kill leaves the old
// picture or the new one, and whatever stood under the name (a FIFO, a device) is never opened.
class pngFile {
 public:
  explicit pngFile(const std::string& path) : out(path) {}

  bool isOpen() const { return out.file() != nullptr; }
  void write(const void* p, size_t n) { out.write(p, n); }
  // A chunk whose data are prefix, body and suffix; the body's CRC is known already.
  void chunk(const char* type, const std::vector<uint8_t>& prefix, const uint8_t* body, size_t bodyLen, uLong bodyCrc,
             const std::vector<uint8_t>& suffix) {
    uint8_t head[8];
    put32(head, uint32_t(prefix.size() + bodyLen + suffix.size()));
    std::copy(type, type + 4, head + 4);
    uLong crc = crc32(0, head + 4, 4);
    if (!prefix.empty()) crc = crc32(crc, prefix.data(), uInt(prefix.size()));
    crc = crc32_combine(crc, bodyCrc, z_off_t(bodyLen));
    if (!suffix.empty()) crc = crc32(crc, suffix.data(), uInt(suffix.size()));
    uint8_t tail[4];
    put32(tail, uint32_t(crc));
    write(head, 8);
    write(prefix.data(), prefix.size());
    write(body, bodyLen);
    write(suffix.data(), suffix.size());
    write(tail, 4);
  }
  bool close() { return out.commit(); }

 private:
  ReplacingFile out;
};

}  // namespace

bool writePng(const std::string& fullPath, const uint8_t* rgba, int width, int height, const RowBands& bands) {
  if (!rgba || width <= 0 || height <= 0) {
    log("image: cannot write %s: no picture", fullPath.c_str());
    return false;
  }
  const size_t stride = size_t(width) * 4;
  const int slices = (height + SLICE_ROWS - 1) / SLICE_ROWS;
  std::vector<slice> parts(static_cast<size_t>(slices));
  auto compress = [&](int s0, int s1) {
    for (int s = s0; s < s1; ++s)
      compressSlice(rgba, stride, s * SLICE_ROWS, std::min(height, (s + 1) * SLICE_ROWS), s + 1 == slices,
                    parts[size_t(s)]);
  };
  if (bands) bands(slices, compress);
  else compress(0, slices);

  bool ok = true;
  uLong adler = 1;
  for (const slice& p : parts) {
    ok = ok && p.ok;
    adler = adler32_combine(adler, p.adler, z_off_t(p.filteredLen));
  }
  if (!ok) {
    log("image: cannot compress %s", fullPath.c_str());
    return false;
  }
  pngFile file(fullPath);
  if (!file.isOpen()) {
    log("image: cannot write %s", fullPath.c_str());
    return false;
  }
  file.write(SIGNATURE, sizeof SIGNATURE);
  std::vector<uint8_t> header(13, 0);
  put32(&header[0], uint32_t(width));
  put32(&header[4], uint32_t(height));
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  file.chunk("IHDR", header, nullptr, 0, 0, {});
  // One data chunk per slice: the first opens the zlib stream, the last closes it with the
  // checksum of every filtered row.
  for (size_t s = 0; s < parts.size(); ++s) {
    std::vector<uint8_t> prefix, suffix;
    if (s == 0) prefix.assign(ZLIB_HEADER, ZLIB_HEADER + 2);
    if (s + 1 == parts.size()) {
      suffix.resize(4);
      put32(suffix.data(), uint32_t(adler));
    }
    file.chunk("IDAT", prefix, parts[s].bytes.data(), parts[s].bytes.size(), parts[s].crc, suffix);
  }
  file.chunk("IEND", {}, nullptr, 0, 0, {});
  return file.close();  // a failure is logged by the file
}

}  // namespace qvt::eng
