#pragma once
// The frames of one sound as the mixer reads them: decoded whole when loaded, or a stream whose
// first second is decoded when opened and the rest as it plays, on the thread that mixes.
// Rate, channels and length never change once loaded; the stream's decoding window belongs to
// the mixer alone.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/vorbis_decoder.h"

namespace qvt::eng {

class AudioSource {
 public:
  AudioSource() = default;  // empty: no frames
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Decodes the whole file (false leaves the source empty).
  bool loadWhole(std::vector<uint8_t> bytes);
  // Opens the file for streaming and decodes its first second, so a loop restarts without a seek.
  bool openStream(std::vector<uint8_t> bytes);

  bool isStream() const { return stream_ != nullptr; }
  bool isEmpty() const { return frames_ == 0; }
  int64_t frames() const { return frames_; }
  int rate() const { return rate_; }
  int channels() const { return channels_; }

  // Frame i (0 <= i < frames()) as left and right samples; mono is given on both sides.
  // Mixer only.
  void frameAt(int64_t i, float& l, float& r) {
    const float* p = (!stream_ || i < headFrames_) ? pcm_.data() + i * channels_ : streamFrame(i);
    l = p[0];
    r = p[channels_ - 1];
  }

 private:
  const float* streamFrame(int64_t i);

  int rate_ = 0;
  int channels_ = 1;
  int64_t frames_ = 0;
  // Whole sounds: every frame. Streams: the first headFrames_ frames.
  std::vector<float> pcm_;
  int64_t headFrames_ = 0;
  // Streams: the decoder and a window of decoded frames [winStart_, winStart_ + window frames).
  std::unique_ptr<VorbisDecoder> stream_;
  std::vector<float> window_;
  int64_t winStart_ = 0;
  bool streamFailed_ = false;
  float silence_[2] = {0, 0};
};

}  // namespace qvt::eng
