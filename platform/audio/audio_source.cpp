#include "platform/audio/audio_source.h"

#include <algorithm>

namespace qvt::eng {

namespace {
constexpr int kChunkFrames = 4096;
// A forward jump shorter than this decodes on; a longer one (or a backward one) seeks.
constexpr int64_t kMaxDecodeAhead = 16384;
}  // namespace

bool AudioSource::loadWhole(std::vector<uint8_t> bytes) {
  VorbisDecoder dec;
  if (!dec.open(std::move(bytes))) return false;
  channels_ = dec.channels();
  rate_ = dec.rate();
  pcm_.assign(size_t(dec.frames()) * channels_, 0.0f);
  int64_t done = 0;
  while (done < dec.frames()) {
    int got = dec.read(pcm_.data() + done * channels_, int(std::min<int64_t>(kChunkFrames, dec.frames() - done)));
    if (got <= 0) break;
    done += got;
  }
  pcm_.resize(size_t(done) * channels_);
  frames_ = done;
  return done > 0;
}

bool AudioSource::openStream(std::vector<uint8_t> bytes) {
  auto dec = std::make_unique<VorbisDecoder>();
  if (!dec->open(std::move(bytes)) || dec->frames() == 0) return false;
  channels_ = dec->channels();
  rate_ = dec->rate();
  int64_t head = std::min<int64_t>(dec->frames(), rate_);
  pcm_.assign(size_t(head) * channels_, 0.0f);
  int64_t done = 0;
  while (done < head) {
    int got = dec->read(pcm_.data() + done * channels_, int(std::min<int64_t>(kChunkFrames, head - done)));
    if (got <= 0) break;
    done += got;
  }
  if (done < head) return false;
  headFrames_ = head;
  frames_ = dec->frames();
  winStart_ = head;
  stream_ = std::move(dec);
  // The window never holds more than a jump's worth of chunks: sized now, the mixing thread
  // never allocates for it.
  window_.reserve(size_t(kMaxDecodeAhead + 2 * kChunkFrames) * channels_);
  return true;
}

const float* AudioSource::streamFrame(int64_t i) {
  if (streamFailed_) return silence_;
  int64_t have = int64_t(window_.size()) / channels_;
  if (i >= winStart_ && i < winStart_ + have) return window_.data() + (i - winStart_) * channels_;
  if (i < winStart_ || i >= winStart_ + have + kMaxDecodeAhead) {
    if (!stream_->seek(i)) {
      streamFailed_ = true;
      return silence_;
    }
    window_.clear();
    winStart_ = i;
  } else {
    // Keep only what lies from frame i on, then decode forward until i is covered.
    window_.erase(window_.begin(), window_.begin() + (i - winStart_ < have ? (i - winStart_) : have) * channels_);
    winStart_ += std::min(i - winStart_, have);
  }
  while (winStart_ + int64_t(window_.size()) / channels_ <= i) {
    size_t at = window_.size();
    window_.resize(at + size_t(kChunkFrames) * channels_);
    int got = stream_->read(window_.data() + at, kChunkFrames);
    window_.resize(at + size_t(got > 0 ? got : 0) * channels_);
    if (got <= 0) return silence_;  // the file ended early or broke: silence until a seek
  }
  return window_.data() + (i - winStart_) * channels_;
}

}  // namespace qvt::eng
