#pragma once
// Ogg Vorbis decoding from a file held in memory (whole sounds and streams share it).
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <vector>

namespace qvt::eng {

class VorbisDecoder {
 public:
  VorbisDecoder() = default;
  ~VorbisDecoder();
  VorbisDecoder(const VorbisDecoder&) = delete;
  VorbisDecoder& operator=(const VorbisDecoder&) = delete;

  // Takes the encoded bytes. False when they are not a readable Ogg Vorbis stream.
  bool open(std::vector<uint8_t> bytes);
  int channels() const { return channels_; }  // 1 or 2 (further channels are dropped)
  int rate() const { return rate_; }
  int64_t frames() const { return frames_; }

  // Decodes up to maxFrames frames, interleaved with channels() samples each. 0 at the end of
  // the stream or on an unrecoverable error.
  int read(float* out, int maxFrames);
  bool seek(int64_t frame);

 private:
  static size_t readCb(void* ptr, size_t size, size_t n, void* self);
  static int seekCb(void* self, ogg_int64_t offset, int whence);
  static long tellCb(void* self);

  OggVorbis_File vf_{};
  bool open_ = false;
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
  int channels_ = 0;
  int rate_ = 0;
  int64_t frames_ = 0;
};

}  // namespace qvt::eng
