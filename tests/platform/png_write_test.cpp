// PNG files written slice by slice: the same bytes whether the slices are compressed on one
// thread or at the same time in any order, pictures that read back pixel for pixel, and paths
// that can't be written reported without a file left behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>
#include <vector>

#include "platform/image.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace qvt::test {
namespace {

std::vector<uint8_t> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Flat areas, gradients and noise, with alpha that varies too.
std::vector<uint8_t> picture(int w, int h) {
  std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
  std::mt19937 rng(uint32_t(w * 7919 + h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
      const bool noisy = (x / 8 + y / 8) % 3 == 0;
      p[0] = noisy ? uint8_t(rng()) : uint8_t(x);
      p[1] = noisy ? uint8_t(rng()) : uint8_t(y * 3);
      p[2] = uint8_t(x ^ y);
      p[3] = x % 5 == 0 ? uint8_t(rng()) : 255;
    }
  return px;
}

// Runs the bands backwards, each on its own thread, all at once.
void scrambledBands(int rows, const std::function<void(int, int)>& band) {
  std::vector<std::thread> threads;
  for (int r = rows - 1; r >= 0; --r) threads.emplace_back([&band, r] { band(r, r + 1); });
  for (std::thread& t : threads) t.join();
}

}  // namespace

TEST(PngWrite, SlicesGiveOneFileThatReadsBackExactly) {
  struct Case {
    int w, h;
  };
  // One row; fewer rows than a slice; exactly one slice; one row past it; many slices.
  const Case cases[] = {{1, 1}, {5, 3}, {37, 16}, {64, 17}, {1920, 70}, {200, 333}};
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    const std::vector<uint8_t> px = picture(c.w, c.h);
    const std::string one = dir.path() + "one.png", many = dir.path() + "many.png";
    ASSERT_TRUE(eng::writePng(one, px.data(), c.w, c.h));
    ASSERT_TRUE(eng::writePng(many, px.data(), c.w, c.h, scrambledBands));
    EXPECT_EQ(fileBytes(one), fileBytes(many));
    eng::Image back;
    ASSERT_TRUE(back.initWithImageFile(many));
    ASSERT_EQ(back.getWidth(), c.w);
    ASSERT_EQ(back.getHeight(), c.h);
    ASSERT_TRUE(back.hasAlpha());
    EXPECT_TRUE(std::equal(px.begin(), px.end(), back.getData(), back.getData() + back.getDataLen()));
  }
}

TEST(PngWrite, UnwritablePathsAndEmptyPicturesFail) {
  TempDir dir;
  const std::vector<uint8_t> px = picture(4, 4);
  struct Case {
    std::string path;
    int w, h;
    const char* logged;
  };
  const Case cases[] = {{dir.path() + "no/such/folder/a.png", 4, 4, "cannot write"},
                        {dir.path(), 4, 4, "cannot write"},  // a folder
                        {dir.path() + "empty.png", 0, 4, "no picture"},
                        {dir.path() + "empty.png", 4, -1, "no picture"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture log;
    EXPECT_FALSE(eng::writePng(c.path, px.data(), c.w, c.h, scrambledBands));
    EXPECT_TRUE(log.contains(c.logged));
    struct stat st;
    EXPECT_FALSE(stat(c.path.c_str(), &st) == 0 && S_ISREG(st.st_mode));
  }
}

}  // namespace qvt::test
