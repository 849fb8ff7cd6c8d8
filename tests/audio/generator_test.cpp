#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/vorbis_decoder.h"
#include "support/temp_dir.h"
#include "tools/sfxgen/effects.h"
#include "tools/sfxgen/music.h"
#include "tools/sfxgen/ogg_writer.h"

namespace {

struct Decoded {
  int channels = 0, rate = 0;
  std::vector<float> pcm;
  size_t frames() const { return channels ? pcm.size() / size_t(channels) : 0; }
};

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool decode(const std::string& path, Decoded& d) {
  qvt::eng::VorbisDecoder dec;
  if (!dec.open(readFile(path))) return false;
  d.channels = dec.channels();
  d.rate = dec.rate();
  d.pcm.resize(size_t(dec.frames()) * size_t(d.channels));
  size_t done = 0;
  while (int got = dec.read(d.pcm.data() + done * size_t(d.channels), 4096)) done += size_t(got);
  d.pcm.resize(done * size_t(d.channels));
  return done > 0;
}

float peak(const Decoded& d) {
  float m = 0;
  for (float v : d.pcm) m = std::max(m, std::fabs(v));
  return m;
}

// The largest bend (second difference) of a looped signal, inside it and across its loop point.
struct Bends {
  float inner = 0, seam = 0;
};
Bends bends(const std::vector<float>& pcm, size_t ch, size_t c) {
  const size_t n = pcm.size() / ch;
  auto at = [&](size_t i) { return pcm[(i % n) * ch + c]; };
  auto bend = [&](size_t i) { return std::fabs(at(i + 1) - 2 * at(i) + at(i + n - 1)); };
  Bends b;
  for (size_t i = 1; i + 1 < n; ++i) b.inner = std::max(b.inner, bend(i));
  b.seam = std::max(bend(0), bend(n - 1));
  return b;
}

// The synthesized loop bends across its loop point no more sharply than anywhere inside it (a jump
// would show as a spike). The coder adds a little noise at the ends of a file, so the decoded file
// only has to stay free of a jump: its seam step within its own largest step.
void expectSeamless(const sfxgen::Effect& e, const Decoded& d) {
  sfxgen::Rng rng(1);
  sfxgen::Buffer raw = e.make(rng);
  Bends b = bends(raw.samples(), 1, 0);
  EXPECT_LE(b.seam, b.inner);
  const size_t n = d.frames();
  float inner = 0;
  for (size_t i = 1; i < n; ++i) inner = std::max(inner, std::fabs(d.pcm[i] - d.pcm[i - 1]));
  EXPECT_LE(std::fabs(d.pcm[0] - d.pcm[n - 1]), inner);
}

const std::string kSfx = qvt::test::bundleDir() + "/sfx/";

TEST(SoundFiles, EveryEffectDecodesAtItsLevelAndLoopsAreSeamless) {
  const auto& all = sfxgen::effects();
  EXPECT_EQ(all.size(), 89u);
  for (const sfxgen::Effect& e : all) {
    SCOPED_TRACE(e.path);
    Decoded d;
    ASSERT_TRUE(decode(kSfx + e.path, d));
    EXPECT_EQ(d.channels, 1);
    EXPECT_GT(d.frames(), size_t(d.rate) / 50);
    EXPECT_LE(d.frames(), size_t(d.rate) * 4);
    EXPECT_NEAR(20 * std::log10(peak(d)), -3, 1.0);
    if (e.loop) {
      expectSeamless(e, d);
    } else {
      // One-shots fade in and out: no click at either end.
      EXPECT_LT(std::fabs(d.pcm.front()), 0.08f);
      EXPECT_LT(std::fabs(d.pcm.back()), 0.08f);
    }
  }
}

TEST(SoundFiles, MusicTracksAreLongQuieterLoops) {
  for (const sfxgen::Song& s : sfxgen::songs()) {
    SCOPED_TRACE(s.path);
    Decoded d;
    ASSERT_TRUE(decode(kSfx + s.path, d));
    EXPECT_EQ(d.channels, 2);
    EXPECT_GE(d.frames(), size_t(d.rate) * 60);
    EXPECT_LT(20 * std::log10(peak(d)), -6);
    EXPECT_GT(20 * std::log10(peak(d)), -14);
    sfxgen::Buffer raw = sfxgen::renderSong(s);
    for (size_t c = 0; c < 2; ++c) {
      Bends b = bends(raw.samples(), 2, c);
      EXPECT_LE(b.seam, b.inner) << "channel " << c;
    }
  }
}

TEST(SoundFiles, EncodingIsDeterministic) {
  qvt::test::TempDir dir;
  const sfxgen::Effect& e = sfxgen::effects().front();
  for (const char* name : {"a.ogg", "b.ogg"}) {
    sfxgen::Rng rng(7);
    sfxgen::Buffer b = e.make(rng);
    b.finish(sfxgen::db(-3));
    ASSERT_TRUE(sfxgen::writeOgg(dir.path() + name, b.samples(), 1, sfxgen::kRate, 0.4f));
  }
  EXPECT_EQ(readFile(dir.path() + "a.ogg"), readFile(dir.path() + "b.ogg"));
}

}  // namespace
