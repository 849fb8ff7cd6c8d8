// The start-up tables are a pure function of the C library's unseeded 48-bit generator, and the
// random sources draw what their kind says.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "framework/ut_fnTable.h"
#include "framework/ut_randomGenerator_f.h"

namespace qvt {
namespace {

// The C library's 48-bit generator from its start-up state, written out independently.
struct reference48 {
  uint64_t x = 0;
  long next() {
    x = (0x5DEECE66DULL * x + 0xB) & ((1ULL << 48) - 1);
    return static_cast<long>(x >> 17);
  }
};

// Each test runs in a fresh process, so nothing has drawn from the generator before.
TEST(FnTables, AreTheSameOnEveryRun) {
  ut_fnTable::SC_ut_fnTable_init();
  reference48 ref;
  for (int i = 0; i < UT_FNTABLE_SIZE; ++i) {
    float expected = static_cast<float>(ref.next() / 1073741824.0 - 1);
    ASSERT_EQ(ut_fnTable::SC_get(ut_fnTable::RANDOM, i), expected) << i;
  }
  // The build is not repeated: a second call leaves every table as it was.
  float noise = ut_fnTable::SC_get(ut_fnTable::NOISE, 1234);
  float radial = ut_fnTable::SC_get(ut_fnTable::RADIAL_X, 99);
  ut_fnTable::SC_ut_fnTable_init();
  EXPECT_EQ(ut_fnTable::SC_get(ut_fnTable::NOISE, 1234), noise);
  EXPECT_EQ(ut_fnTable::SC_get(ut_fnTable::RADIAL_X, 99), radial);
}

// A game started again in the same process from the generator's state the build started from
// draws on as the first game did: the tables' draws are skipped, and the cursor starts over.
TEST(FnTables, ABuildAskedAgainFromItsStartStateGoesOnAsTheFirstDid) {
  srand48(99);
  ut_fnTable::SC_ut_fnTable_init();
  const long afterBuild = lrand48();
  ut_fnTable::currIndex = 77;
  srand48(99);
  ut_fnTable::SC_ut_fnTable_init();
  EXPECT_EQ(lrand48(), afterBuild);
  EXPECT_EQ(ut_fnTable::currIndex, 0);
  // From any other state nothing moves.
  srand48(5);
  const long plain = lrand48();
  srand48(5);
  ut_fnTable::currIndex = 12;
  ut_fnTable::SC_ut_fnTable_init();
  EXPECT_EQ(lrand48(), plain);
  EXPECT_EQ(ut_fnTable::currIndex, 12);
}

TEST(FnTables, HoldWhatEachTableIsFor) {
  ut_fnTable::SC_ut_fnTable_init();
  using T = ut_fnTable;
  EXPECT_NEAR(T::SC_get(T::SIN, UT_FNTABLE_SIZE / 4), 1, 1e-6f);
  EXPECT_NEAR(T::SC_get(T::COS, UT_FNTABLE_SIZE / 2), -1, 1e-6f);
  EXPECT_EQ(T::SC_get(T::STEPS, 0), 0);  // a new level applies from the next entry on
  float maxNoiseStep = 0;
  for (int i = 0; i < UT_FNTABLE_SIZE; ++i) {
    EXPECT_EQ(T::SC_get(T::ZERO, i), 0);
    float r = T::SC_get(T::RANDOM, i);
    EXPECT_TRUE(r >= -1 && r < 1);
    float s = T::SC_get(T::STEPS, i);
    EXPECT_TRUE(s >= -1 && s < 1);
    EXPECT_LT(std::fabs(T::SC_get(T::SUMMED_STEPS, i)), 1.0f);
    vecf2 dir(T::SC_get(T::RADIAL_X, i), T::SC_get(T::RADIAL_Y, i));
    EXPECT_NEAR(dir.length(), 1, 1e-5f);
    vecf2 disc(T::SC_get(T::RADIAL_AREA_X, i), T::SC_get(T::RADIAL_AREA_Y, i));
    EXPECT_LT(disc.length(), 1.00001f);
    if (i > 0)
      maxNoiseStep = std::fmax(maxNoiseStep, std::fabs(T::SC_get(T::NOISE, i) - T::SC_get(T::NOISE, i - 1)));
  }
  EXPECT_LT(maxNoiseStep, 0.05f);  // smooth, unlike the plain noise table
}

TEST(FnTables, SharedCursorWrapsAfterTheLastEntry) {
  ut_fnTable::SC_ut_fnTable_init();
  ut_fnTable::currIndex = UT_FNTABLE_SIZE - 2;
  ut_fnTable::SC_incrementIndex();
  EXPECT_EQ(ut_fnTable::currIndex, UT_FNTABLE_SIZE - 1);
  vecf2& p = ut_fnTable::SC_getRandomRadial_step();
  EXPECT_EQ(&p, &ut_fnTable::tmpReturn);
  EXPECT_EQ(p.x, ut_fnTable::SC_get(ut_fnTable::RADIAL_X, UT_FNTABLE_SIZE - 1));
  EXPECT_EQ(ut_fnTable::currIndex, 0);
  vecf2 q = ut_fnTable::SC_getRandomRadialArea_step();
  EXPECT_EQ(q.y, ut_fnTable::SC_get(ut_fnTable::RADIAL_AREA_Y, 0));
  EXPECT_EQ(ut_fnTable::currIndex, 1);
}

TEST(RandomGenerator, DrawsByItsKind) {
  ut_randomGenerator_f none;
  EXPECT_EQ(none.get(), 0);
  ut_randomGenerator_f unknown(9, 1, 2);
  EXPECT_EQ(unknown.get(), 0);

  ut_randomGenerator_f fixed(ut_randomGenerator_f::KIND_FIXED, 2.5f, 7);
  fixed.scale = 2;
  EXPECT_EQ(fixed.get(), 5);

  ut_randomGenerator_f uniform(ut_randomGenerator_f::KIND_UNIFORM, 10, 20);
  double sum = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    float v = uniform.get();
    ASSERT_TRUE(v >= 10 && v <= 20) << v;
    sum += v;
  }
  EXPECT_NEAR(sum / n, 15, 0.15);

  ut_randomGenerator_f gauss(ut_randomGenerator_f::KIND_GAUSS, 5, 2);
  EXPECT_EQ(gauss.get_fixedValue(), 1);  // the recipe's third value is kept but not used
  double s = 0, sq = 0;
  for (int i = 0; i < n; ++i) {
    double v = gauss.get();
    ASSERT_TRUE(std::isfinite(v));
    s += v;
    sq += v * v;
  }
  double mean = s / n;
  EXPECT_NEAR(mean, 5, 0.1);
  EXPECT_NEAR(std::sqrt(sq / n - mean * mean), 2, 0.1);
}

TEST(RandomGenerator, LeavesTheCLibrarySequenceAlone) {
  srand48(42);
  long first = lrand48();
  srand48(42);
  ut_randomGenerator_f uniform(ut_randomGenerator_f::KIND_UNIFORM, 0, 1);
  for (int i = 0; i < 100; ++i) uniform.get();
  EXPECT_EQ(lrand48(), first);
}

}  // namespace
}  // namespace qvt
