#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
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
  FILE* out;

  void writePages(bool flush) {
    ogg_page og;
    while (flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
      fwrite(og.header, 1, size_t(og.header_len), out);
      fwrite(og.body, 1, size_t(og.body_len), out);
    }
  }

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

}  // namespace

bool writeOgg(const std::string& path, const std::vector<float>& samples, int channels, int rate,
              float quality) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  Encoder e{};
  e.out = f;
  vorbis_info_init(&e.vi);
  if (vorbis_encode_init_vbr(&e.vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&e.vi);
    std::fclose(f);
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
  vorbis_analysis_wrote(&e.vd, 0);
  e.drain();
  e.writePages(true);

  ogg_stream_clear(&e.os);
  vorbis_block_clear(&e.vb);
  vorbis_dsp_clear(&e.vd);
  vorbis_comment_clear(&e.vc);
  vorbis_info_clear(&e.vi);
  bool ok = std::ferror(f) == 0;
  return std::fclose(f) == 0 && ok;
}

}  // namespace sfxgen
