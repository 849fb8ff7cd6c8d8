// The options file: what one version writes the next start reads, the older layout, and values a
// hand edit put out of their ranges.
#include <cmath>
#include <cstring>
#include <limits>

#include "framework/ut_fileEndian.h"
#include "framework/ut_fileKeys.h"
#include "framework/ut_optionsData.h"
#include "playerfiles_support.h"

namespace qvt::test {
namespace {

class Options : public PlayerFilesTest {};

// The file as the current (1001) or the older (1000) version writes it, field by field.
struct optionsBytes {
  std::vector<uint8_t> b;
  void i32(int32_t v) {
    uint8_t x[4];
    ut_endianFree_int32 e;
    e.value = v;
    e.writeToBytes(x);
    b.insert(b.end(), x, x + 4);
  }
  void f32(float v) {
    int32_t i;
    std::memcpy(&i, &v, 4);
    i32(i);
  }
  void flag(bool v) { b.push_back(v ? 1 : 0); }
};

std::vector<uint8_t> optionsFile(int version, int language, float sfx, float music, int conType) {
  optionsBytes o;
  o.i32(version);
  o.i32(language);
  o.flag(false);  // sound off
  o.f32(sfx);
  o.flag(true);
  o.f32(music);
  o.flag(true);   // colour-blind
  o.flag(false);  // thumbnails shown
  o.flag(true);   // rated
  o.i32(conType);
  for (bool on : {false, true, false, true}) o.flag(on);
  o.flag(false);  // no sign-in wanted
  if (version > 1000) {
    o.flag(true);   // retry
    o.flag(false);  // signed in once
  }
  o.i32(ut_fileKeys::OPTIONS_END_MARKER);
  return o.b;
}

TEST_F(Options, WhatOneRunWritesTheNextReadsBack) {
  ut_optionsData o;
  EXPECT_FALSE(exists(ut_optionsData::FILE_NAME));  // nothing is written until something changes
  o.language = 1;
  o.sfxOn = false;
  o.sfxVolume = 0.25f;
  o.musicVolume = 0.75f;
  o.colourBlind = true;
  o.mapThumbsHidden = false;
  o.gameRated = true;
  o.gameDataConType = 2;
  o.conEnabled[1] = o.conEnabled[3] = true;
  o.boxPlayEnabled = false;
  o.boxPlayRetry = true;
  o.boxPlayNever = false;
  ASSERT_TRUE(o.writeToFile());
  EXPECT_EQ(bytesOf(at(ut_optionsData::FILE_NAME)).size(), 36u);

  const ut_optionsData r;
  EXPECT_EQ(r.language, 1);
  EXPECT_FALSE(r.sfxOn);
  EXPECT_FLOAT_EQ(r.sfxVolume, 0.25f);
  EXPECT_TRUE(r.musicOn);
  EXPECT_FLOAT_EQ(r.musicVolume, 0.75f);
  EXPECT_TRUE(r.colourBlind);
  EXPECT_FALSE(r.mapThumbsHidden);
  EXPECT_TRUE(r.gameRated);
  EXPECT_EQ(r.gameDataConType, 2);
  EXPECT_FALSE(r.conEnabled[0]);
  EXPECT_TRUE(r.conEnabled[1]);
  EXPECT_TRUE(r.conEnabled[3]);
  EXPECT_FALSE(r.boxPlayEnabled);
  EXPECT_TRUE(r.boxPlayRetry);
  EXPECT_FALSE(r.boxPlayNever);
}

TEST_F(Options, TheCurrentLayoutIsTheOneWritten) {
  putBytes(at(ut_optionsData::FILE_NAME), optionsFile(1001, 1, 0.5f, 0.25f, 3));
  ut_optionsData o;
  ASSERT_TRUE(o.writeToFile());
  EXPECT_EQ(bytesOf(at(ut_optionsData::FILE_NAME)), optionsFile(1001, 1, 0.5f, 0.25f, 3));
}

TEST_F(Options, TheOlderLayoutWithoutTheRetryFlagsIsRead) {
  const std::vector<uint8_t> old = optionsFile(1000, 1, 0.5f, 0.25f, 3);
  ASSERT_EQ(old.size(), 34u);
  putBytes(at(ut_optionsData::FILE_NAME), old);
  const ut_optionsData o;
  EXPECT_EQ(o.language, 1);
  EXPECT_FLOAT_EQ(o.sfxVolume, 0.5f);
  EXPECT_FLOAT_EQ(o.musicVolume, 0.25f);
  EXPECT_TRUE(o.colourBlind);
  EXPECT_EQ(o.gameDataConType, 3);
  EXPECT_FALSE(o.boxPlayEnabled);
  EXPECT_FALSE(o.boxPlayRetry);
  EXPECT_TRUE(o.boxPlayNever);
  EXPECT_FALSE(exists(std::string(ut_optionsData::FILE_NAME) + ".bad"));
}

// A value out of its range reads as its default; the rest of the file is kept.
TEST_F(Options, ValuesOutOfTheirRangesReadAsTheirDefaults) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct row {
    int language;
    float sfx, music;
    int conType;
  };
  const row rows[] = {{7, 0.5f, 0.5f, 1}, {-1, 0.5f, 0.5f, 1}, {1, 1.5f, -0.25f, 1},
                      {1, nan, 0.5f, 1},  {1, 0.5f, 1e30f, 1}, {1, 0.5f, 0.5f, 5}, {1, 0.5f, 0.5f, -3}};
  const ut_optionsData defaults;
  for (const row& r : rows) {
    putBytes(at(ut_optionsData::FILE_NAME), optionsFile(1001, r.language, r.sfx, r.music, r.conType));
    const ut_optionsData o;
    EXPECT_EQ(o.language, r.language == 0 || r.language == 1 ? r.language : defaults.language) << r.language;
    EXPECT_FLOAT_EQ(o.sfxVolume, r.sfx >= 0 && r.sfx <= 1 ? r.sfx : defaults.sfxVolume) << r.sfx;
    EXPECT_FLOAT_EQ(o.musicVolume, r.music >= 0 && r.music <= 1 ? r.music : defaults.musicVolume) << r.music;
    EXPECT_EQ(o.gameDataConType, r.conType >= 0 && r.conType <= 4 ? r.conType : defaults.gameDataConType);
    EXPECT_TRUE(o.colourBlind);  // the rest is applied
    EXPECT_TRUE(o.gameRated);
  }
}

}  // namespace
}  // namespace qvt::test
