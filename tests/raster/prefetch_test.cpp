// Pictures decoded ahead on the raster pool: each read they were fetched for gets the file's
// pixels without touching the file again, one more read goes back to the file, and a picture
// that can't be decoded is reported by its read (on the game thread), not by the fetch.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "raster_support.h"
#include "render/dr_rasterPool.h"
#include "render/engine_image.h"
#include "support/temp_dir.h"

namespace qvt {
namespace {

std::vector<uint8_t> pixels(int w, int h, uint8_t seed) {
  std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t(i * 37 + seed);
  return px;
}

class PicturePrefetch : public ::testing::Test {
 protected:
  void SetUp() override {
    threadsBefore = dr_rasterPool::SC_getThreads();
    dr_rasterPool::SC_setThreads(4);
  }
  void TearDown() override {
    engine_image::SC_forgetPrefetched();
    dr_rasterPool::SC_setThreads(threadsBefore);
  }
  static std::vector<uint8_t> read(const std::string& file) {
    int w = 0, h = 0;
    return engine_image::SC_readRgba(file.c_str(), w, h);
  }
  test::TempDir dir;
  int threadsBefore = 1;
};

TEST_F(PicturePrefetch, EachFetchServesOneReadThenTheFileIsReadAgain) {
  const std::vector<uint8_t> a = pixels(7, 5, 1), b = pixels(3, 9, 2);
  const std::string fa = test::writePicture(dir.path(), "a.png", 7, 5, a);
  const std::string fb = test::writePicture(dir.path(), "b.png", 3, 9, b);
  engine_image::SC_prefetch({fa, fb, fa, ""});
  // Gone from the disk: what is read now comes from the fetch.
  std::remove(fa.c_str());
  std::remove(fb.c_str());
  int w = 0, h = 0;
  EXPECT_EQ(engine_image::SC_readRgba(fa.c_str(), w, h), a);
  EXPECT_EQ(w, 7);
  EXPECT_EQ(h, 5);
  EXPECT_EQ(read(fa), a);
  EXPECT_EQ(read(fb), b);
  test::LogCatcher log;
  EXPECT_TRUE(read(fa).empty());
  EXPECT_TRUE(read(fb).empty());
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(PicturePrefetch, UnreadablePicturesAreLeftToTheirReads) {
  const std::string missing = dir.path() + "missing.png";
  const std::string broken = dir.path() + "broken.png";
  if (std::FILE* f = std::fopen(broken.c_str(), "wb")) {
    std::fputs("not a picture", f);
    std::fclose(f);
  }
  {
    test::LogCatcher log;
    engine_image::SC_prefetch({missing, broken, dir.path()});
    EXPECT_TRUE(log.lines.empty());
  }
  for (const std::string& f : {missing, broken, dir.path()}) {
    SCOPED_TRACE(f);
    test::LogCatcher log;
    EXPECT_TRUE(read(f).empty());
    EXPECT_FALSE(log.lines.empty());
  }
  // Forgotten fetches are read from the file again.
  const std::vector<uint8_t> a = pixels(2, 2, 3);
  const std::string fa = test::writePicture(dir.path(), "a.png", 2, 2, a);
  engine_image::SC_prefetch({fa});
  engine_image::SC_forgetPrefetched();
  std::remove(fa.c_str());
  EXPECT_TRUE(read(fa).empty());
}

}  // namespace
}  // namespace qvt
