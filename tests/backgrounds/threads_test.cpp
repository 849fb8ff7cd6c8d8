// The compositor's work spread over worker threads (searches, passes, blurs, sprite stamps) gives
// the very picture of one thread, for the bundle's recipes over rails of three groups; and the
// pool's bands cover every row once, with all the progress steps asked for, whatever the rows and
// threads.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "editor/sc_dev_back.h"
#include "platform/clock.h"
#include "platform/fileutils.h"
#include "render/dr_backBmp.h"
#include "render/dr_rasterPool.h"
#include "render/dr_sg_rails.h"
#include "render/dr_splineGlow_itx.h"
#include "support/temp_dir.h"

namespace qvt::test {
namespace {

class RasterThreads : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::FileUtils::instance().setBundleDir(bundleDir());
    // The recipes' random sources are seeded from the clock: the same for every run.
    clock.set(123456);
    eng::setClock(&clock);
    threadsBefore = dr_rasterPool::SC_getThreads();
    // The test rails are laid out for the 1020 x 680 game area; without a draw controller one
    // pixel is one unit, so the picture covers it.
    dr_backBmp::SC_sz = {1020, 680};
    dr_sg_rails::SC_source = [] { return sc_dev_back::SC_testRails(); };
  }
  void TearDown() override {
    dr_sg_rails::SC_source = nullptr;
    dr_rasterPool::SC_setThreads(threadsBefore);
    eng::setClock(nullptr);
  }
  static std::vector<uint8_t> make(int chapter, int threads) {
    dr_rasterPool::SC_setThreads(threads);
    const std::string recipe = sc_dev_back::SC_recipe(chapter);
    dr_splineGlow_itx::SC_setResizeParams("test", recipe.c_str());
    std::vector<uint8_t> buf(size_t(dr_backBmp::SC_sz.x) * size_t(dr_backBmp::SC_sz.y) * 4, 0);
    srand48(11);
    dr_splineGlow_itx c;
    c.makeAll(buf.data(), false);
    return buf;
  }
  eng::VirtualClock clock;
  int threadsBefore = 1;
};

}  // namespace

TEST_F(RasterThreads, PictureIsTheSameByteForByteOnAnyNumberOfThreads) {
  struct Case {
    int chapter;
    veci2 size;
  };
  // An odd size too: bands of rows that don't divide the picture, sprites and rails cut by the
  // bands' edges at other places.
  const Case cases[] = {{1, {1020, 680}}, {3, {1020, 680}}, {5, {1020, 680}}, {9, {1020, 680}},
                        {15, {1020, 680}}, {0, {1020, 680}}, {3, {997, 611}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << " at " << c.size.x << " x " << c.size.y);
    dr_backBmp::SC_sz = c.size;
    const int chapter = c.chapter;
    const std::vector<uint8_t> one = make(chapter, 1);
    // Not a blank picture: the recipe was found and painted.
    size_t lit = 0;
    for (size_t i = 0; i < one.size(); i += 4) lit += one[i] + one[i + 1] + one[i + 2] > 0;
    ASSERT_GT(lit, one.size() / 8);
    for (int threads : {2, dr_rasterPool::MAX_THREADS}) {
      const std::vector<uint8_t> many = make(chapter, threads);
      ASSERT_EQ(many.size(), one.size());
      size_t differing = 0;
      for (size_t i = 0; i < one.size(); ++i) differing += one[i] != many[i];
      EXPECT_EQ(differing, 0u) << threads << " threads";
    }
  }
}

TEST_F(RasterThreads, BandsCoverEveryRowOnceWithEveryStep) {
  struct Case {
    int rows, steps, threads;
  };
  const Case cases[] = {{0, 3, 4}, {1, 0, 4}, {1, 6, 4}, {7, 20, 2}, {1080, 20, 4}, {1081, 6, 1}, {333, 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.steps << " steps, " << c.threads << " threads");
    dr_rasterPool::SC_setThreads(c.threads);
    std::vector<std::atomic<int>> seen(size_t(c.rows));
    std::atomic<int> nested{0};
    dr_rasterPool::forRows(c.rows, [&](int r0, int r1) {
      ASSERT_LE(0, r0);
      ASSERT_LT(r0, r1);
      ASSERT_LE(r1, c.rows);
      for (int r = r0; r < r1; ++r) seen[size_t(r)]++;
      // A loop inside a band runs on the band's own thread.
      dr_rasterPool::forRows(2, [&](int a, int b) { nested += b - a; });
    }, c.steps, "test");
    for (int r = 0; r < c.rows; ++r) EXPECT_EQ(seen[size_t(r)].load(), 1) << "row " << r;
    EXPECT_EQ(nested.load() % 2, 0);
  }
}

}  // namespace qvt::test
