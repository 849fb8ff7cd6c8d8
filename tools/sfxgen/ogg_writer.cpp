/*
 * Turns interleaved float samples into an Ogg Vorbis stream held in memory, then writes it to disk
 * in one go. Keeping the bytes in memory lets writeOggAtPeak decode its own result, correct the
 * gain and encode again before any file is touched. encode drives libvorbis and libogg through
 * Encoder, which moves finished packets into pages and pages into the output vector.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace sfxgen {

namespace {

// Every file gets the same stream serial number, so the output depends on the samples only.
constexpr int kSerial = 0x51564654;
constexpr int kBlock = 1024;

struct Encoder {
  vorbis_info vi;
  vorbis_comment vc;
  vorbis_dsp_state vd;
  vorbis_block vb;
  ogg_stream_state os;
  std::vector<unsigned char>* out;

  // With flush set, even partly filled pages are emitted; otherwise libogg holds data back until a
  // page is worth sending. Bytes are appended, so the caller must supply an empty vector.
  void writePages(bool flush) {
    ogg_page og;
    while (flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
      out->insert(out->end(), og.header, og.header + og.header_len);
      out->insert(out->end(), og.body, og.body + og.body_len);
    }
  }

  // Has to run after each vorbis_analysis_wrote. One submission may complete no block or several,
  // and each block may release several packets, hence the nested loops.
  void drain() {
    ogg_packet op;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        writePages(false);
      }
    }
  }
};

bool encode(const std::vector<float>& samples, int channels, int rate, float quality,
            std::vector<unsigned char>& bytes) {
  Encoder e{};
  e.out = &bytes;
  vorbis_info_init(&e.vi);
  if (vorbis_encode_init_vbr(&e.vi, channels, rate, quality) != 0) {
    // Nothing but vi has been set up at this point, so it is the only part to clear.
    vorbis_info_clear(&e.vi);
    return false;
  }
  vorbis_comment_init(&e.vc);
  vorbis_analysis_init(&e.vd, &e.vi);
  vorbis_block_init(&e.vd, &e.vb);
  ogg_stream_init(&e.os, kSerial);

  ogg_packet h, hc, hb;
  vorbis_analysis_headerout(&e.vd, &e.vc, &h, &hc, &hb);
  ogg_stream_packetin(&e.os, &h);
  ogg_stream_packetin(&e.os, &hc);
  ogg_stream_packetin(&e.os, &hb);
  // Flushing here makes the audio start on a fresh page, as the Vorbis mapping for Ogg requires.
  e.writePages(true);

  const size_t frames = samples.size() / size_t(channels);
  for (size_t at = 0; at < frames; at += kBlock) {
    int n = int(std::min<size_t>(kBlock, frames - at));
    float** buf = vorbis_analysis_buffer(&e.vd, n);
    for (int i = 0; i < n; ++i) {
      for (int c = 0; c < channels; ++c) buf[c][i] = samples[(at + size_t(i)) * size_t(channels) + size_t(c)];
    }
    vorbis_analysis_wrote(&e.vd, n);
    e.drain();
  }
  // A count of zero tells libvorbis that the input has ended, so the last drain yields the
  // remaining blocks and the end-of-stream mark.
  vorbis_analysis_wrote(&e.vd, 0);
  e.drain();
  e.writePages(true);

  // Teardown goes in reverse order of setup: vd refers to vi, so vi is cleared last.
  ogg_stream_clear(&e.os);
  vorbis_block_clear(&e.vb);
  vorbis_dsp_clear(&e.vd);
  vorbis_comment_clear(&e.vc);
  vorbis_info_clear(&e.vi);
  return true;
}

// Largest decoded sample magnitude of an encoded file (0 when it does not decode).
float decodedPeak(const std::vector<unsigned char>& bytes) {
  struct Src {
    const std::vector<unsigned char>* b;
    size_t at;
  } src{&bytes, 0};
  // Only reading is provided. Without a seek callback vorbisfile treats the source as a plain
  // stream, which is enough for one pass from start to end, and a count of 0 signals its end.
  ov_callbacks cb{[](void* p, size_t size, size_t n, void* self) -> size_t {
                    auto* s = static_cast<Src*>(self);
                    size_t count = std::min(n, (s->b->size() - s->at) / size);
                    if (count) std::memcpy(p, s->b->data() + s->at, count * size);
                    s->at += count * size;
                    return count;
                  },
                  nullptr, nullptr, nullptr};
  OggVorbis_File vf;
  if (ov_open_callbacks(&src, &vf, nullptr, 0, cb) != 0) return 0;
  float peak = 0;
  float** pcm;
  int link;
  long got;
  while ((got = ov_read_float(&vf, &pcm, 4096, &link)) > 0) {
    int ch = ov_info(&vf, link)->channels;
    for (int c = 0; c < ch; ++c) {
      for (long i = 0; i < got; ++i) peak = std::max(peak, std::fabs(pcm[c][i]));
    }
  }
  ov_clear(&vf);
  return peak;
}

bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::error_code ec;
  // The error code keeps this call from throwing; if the folder is still missing, fopen fails and
  // reports it.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so the file is closed even after a short write, and its result also catches
  // errors in flushing buffered data.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

bool writeOgg(const std::string& path, const std::vector<float>& samples, int channels, int rate,
              float quality) {
  std::vector<unsigned char> bytes;
  return encode(samples, channels, rate, quality, bytes) && writeFile(path, bytes);
}

bool writeOggAtPeak(const std::string& path, std::vector<float> samples, int channels, int rate,
                    float quality, float peak) {
  std::vector<unsigned char> bytes;
  if (!encode(samples, channels, rate, quality, bytes)) return false;
  float got = decodedPeak(bytes);
  if (got > 0) {
    // Assumes coding changes the peak by about the same ratio again: a target of 0.70 that decoded
    // at 0.75 scales the input by 0.933. The second encode is not measured, so the match is close
    // rather than exact. A silent or undecodable result skips this and keeps the first encode.
    for (float& v : samples) v *= peak / got;
    // encode appends, so the first stream must go before the second is written.
    bytes.clear();
    if (!encode(samples, channels, rate, quality, bytes)) return false;
  }
  return writeFile(path, bytes);
}

}  // namespace sfxgen
