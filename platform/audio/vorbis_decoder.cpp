/*
 * Feeds an Ogg Vorbis file in memory to vorbisfile through read, seek and tell callbacks, and
 * returns float frames of one or two channels. The callbacks share the byte position at_, and
 * open() must succeed before read() or seek() does anything.
 */
#include "platform/audio/vorbis_decoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace qvt::eng {

VorbisDecoder::~VorbisDecoder() {
  if (open_) ov_clear(&vf_);
}

size_t VorbisDecoder::readCb(void* ptr, size_t size, size_t n, void* self) {
  auto* d = static_cast<VorbisDecoder*>(self);
  if (size == 0) return 0;
  size_t avail = (d->bytes_.size() - d->at_) / size;
  size_t count = std::min(n, avail);
  if (count == 0) return 0;
  std::memcpy(ptr, d->bytes_.data() + d->at_, count * size);
  d->at_ += count * size;
  return count;
}

int VorbisDecoder::seekCb(void* self, ogg_int64_t offset, int whence) {
  auto* d = static_cast<VorbisDecoder*>(self);
  int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(d->at_) : int64_t(d->bytes_.size());
  int64_t to = base + offset;
  if (to < 0 || to > int64_t(d->bytes_.size())) return -1;
  d->at_ = size_t(to);
  return 0;
}

long VorbisDecoder::tellCb(void* self) { return long(static_cast<VorbisDecoder*>(self)->at_); }

bool VorbisDecoder::open(std::vector<uint8_t> bytes) {
  // The old stream is closed before the bytes it reads from are replaced.
  if (open_) ov_clear(&vf_);
  open_ = false;
  bytes_ = std::move(bytes);
  at_ = 0;
  // There is no close callback because bytes_ belongs to this object.
  ov_callbacks cb{readCb, seekCb, nullptr, tellCb};
  if (ov_open_callbacks(this, &vf_, nullptr, 0, cb) != 0) return false;
  open_ = true;
  vorbis_info* info = ov_info(&vf_, -1);
  ogg_int64_t total = ov_pcm_total(&vf_, -1);
  if (!info || info->channels < 1 || info->rate < 1000 || info->rate > 384000 || total < 0) {
    ov_clear(&vf_);
    open_ = false;
    return false;
  }
  channels_ = std::min(info->channels, 2);
  rate_ = int(info->rate);
  frames_ = total;
  return true;
}

int VorbisDecoder::read(float* out, int maxFrames) {
  if (!open_) return 0;
  int done = 0;
  int holes = 0;
  while (done < maxFrames) {
    float** pcm = nullptr;
    int link = 0;
    // One call may return fewer frames than asked for, hence the loop.
    long got = ov_read_float(&vf_, &pcm, maxFrames - done, &link);
    // Up to 15 holes are skipped per call; the 16th ends it with the frames decoded so far.
    if (got == OV_HOLE && ++holes < 16) continue;  // a damaged page: skip it
    if (got <= 0) break;
    vorbis_info* info = ov_info(&vf_, link);
    int srcCh = info ? info->channels : 0;
    if (srcCh < 1) break;
    for (long f = 0; f < got; ++f) {
      // A chained stream can change its channel count between links: a mono link in a stereo
      // stream fills both sides, and the output layout stays as opened.
      for (int c = 0; c < channels_; ++c) out[(done + f) * channels_ + c] = pcm[std::min(c, srcCh - 1)][f];
    }
    done += int(got);
  }
  return done;
}

bool VorbisDecoder::seek(int64_t frame) { return open_ && ov_pcm_seek(&vf_, frame) == 0; }

}  // namespace qvt::eng
