// Blend modes and blurs against pixels worked out by hand from the 1/255 integer rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "render/dr_rawMixerBmpChannel.h"
#include "render/dr_ut_mixer.h"

namespace qvt {
namespace {

// Runs blend modes, blurs and edge fetches on small maps and compares the resulting bytes. The
// blend table sets up a mixer for each row and blends one pixel in place. The blur tests build a
// one-channel map with channelMap, blur it in place and read back its pixels, height and centre.
// Generated maps are compared with a plain loop over the kernel, which takes its weights from the
// blurred map itself. Results are cut down to whole bytes, not rounded, so an expected value can
// be one lower than the nearest integer.
struct mixCase {
  const char* name;
  dr_ut_mixer::e_mixMode mode;
  uint8_t layerAlpha;
  std::array<uint8_t, 4> dest, src, expected;
};

TEST(RasterMix, EachModeBlendsByTheIntegerRules) {
  const mixCase cases[] = {
      {"normal copies an opaque source", dr_ut_mixer::NORMAL, 255, {10, 20, 30, 40}, {200, 100, 50, 255}, {200, 100, 50, 40}},
      {"normal ignores a clear source", dr_ut_mixer::NORMAL, 255, {10, 20, 30, 40}, {200, 100, 50, 0}, {10, 20, 30, 40}},
      // w = 128: (127 d + 128 s) / 255
      {"normal at half source alpha", dr_ut_mixer::NORMAL, 255, {10, 20, 30, 40}, {200, 100, 50, 128}, {105, 60, 40, 40}},
      {"normal at half layer alpha", dr_ut_mixer::NORMAL, 128, {10, 20, 30, 40}, {200, 100, 50, 255}, {105, 60, 40, 40}},
      // 255 - 2*127*155/255 = 101; 2*64*100/255 = 50
      {"hard light screens a bright source", dr_ut_mixer::HARD_LIGHT, 255, {100, 100, 100, 7}, {128, 128, 128, 255}, {101, 101, 101, 7}},
      {"hard light multiplies a dark source", dr_ut_mixer::HARD_LIGHT, 255, {100, 100, 100, 7}, {64, 64, 64, 255}, {50, 50, 50, 7}},
      // 2*128*100/255 = 100; 255 - 2*205*55/255 = 167
      {"overlay multiplies over a dark destination", dr_ut_mixer::OVERLAY, 255, {100, 100, 100, 7}, {128, 128, 128, 255}, {100, 100, 100, 7}},
      {"overlay screens over a bright destination", dr_ut_mixer::OVERLAY, 255, {200, 200, 200, 7}, {50, 50, 50, 255}, {167, 167, 167, 7}},
      {"additive skips a nearly clear source", dr_ut_mixer::ADDITIVE_BLEND, 255, {1, 2, 3, 4}, {200, 100, 50, 2}, {1, 2, 3, 4}},
      {"additive over nothing takes the source", dr_ut_mixer::ADDITIVE_BLEND, 255, {0, 0, 0, 0}, {200, 100, 50, 128}, {200, 100, 50, 128}},
      {"additive opaque replaces", dr_ut_mixer::ADDITIVE_BLEND, 255, {9, 9, 9, 9}, {200, 100, 50, 255}, {200, 100, 50, 255}},
      // a' = 255, k = 127: 128*255/255 + 127*0/255
      {"additive half over opaque", dr_ut_mixer::ADDITIVE_BLEND, 255, {0, 0, 0, 255}, {255, 255, 255, 128}, {128, 128, 128, 255}},
      {"no mode changes nothing", dr_ut_mixer::NO_MIX, 255, {1, 2, 3, 4}, {200, 100, 50, 255}, {1, 2, 3, 4}},
  };
  for (const mixCase& c : cases) {
    // A new mixer for each row, so that no function chosen by an earlier mode is still set when
    // NO_MIX is tried.
    dr_ut_mixer m;
    m.setup(c.mode, c.layerAlpha);
    EXPECT_EQ(m.beenInit(), c.mode != dr_ut_mixer::NO_MIX) << c.name;
    // The blend writes into its destination, so it works on a copy and the table row stays as it
    // is.
    std::array<uint8_t, 4> d = c.dest;
    // Only the function of the mode is selected; the other call leaves the pixel alone.
    m.blendToDest_rgb(d.data(), c.src.data());
    m.blendToDest_rgba(d.data(), c.src.data());
    // Alpha is compared too: the normal, hard light and overlay rows keep the destination's alpha,
    // while the additive rows work out a new one, such as 0 becoming 128 over an empty pixel.
    EXPECT_EQ(d, c.expected) << c.name;
  }
}

// Builds a one-channel map from plain values, row after row; there must be w * h of them.
dr_rawMixerBmpChannel channelMap(int w, int h, const std::vector<uint8_t>& values) {
  std::vector<uint8_t> rgba(values.size() * 4, 0);
  // The values go into green alone and init is told to take channel 1, so reading a wrong channel
  // would give zeros.
  for (size_t i = 0; i < values.size(); ++i) rgba[i * 4 + 1] = values[i];
  dr_rawMixerBmpChannel c;
  c.init(rgba.data(), w, h, 0, 1);
  return c;
}

struct blurCase {
  const char* name;
  int w, h;
  std::vector<uint8_t> in;
  dr_rawMixerBmpChannel::e_gBlur_borderMode mode;
  float sigma;
  // Height after the blur. The wrapping mode adds half a kernel above and below: 1 row with a 5 x
  // 5 kernel becomes 1 + 2 * 2 = 5.
  int outH;
  std::vector<uint8_t> out;
  // How far the centre moves down. It equals the rows added on top, so the picture stays in place
  // around its centre.
  float centreShift;
};

TEST(RasterBlur, BlursMatchTheNormalisedKernel) {
  // Sigma 0.6 gives a 5 x 5 kernel with weights 0.44065 (centre), 0.10988 (side), 0.0274
  // (diagonal), so a lone 255 spreads to 112, 28 and 6.
  const blurCase cases[] = {
      {"edges repeat, size stays", 3, 3, {0, 0, 0, 0, 255, 0, 0, 0, 0}, dr_rawMixerBmpChannel::do_gBlur_border_xyRepeatLast, 0.6f, 3,
       {6, 28, 6, 28, 112, 28, 6, 28, 6}, 0},
      {"rows added, columns wrap", 6, 1, {255, 0, 0, 0, 0, 0}, dr_rawMixerBmpChannel::do_gBlur_border_xLoop_yTransFill, 0.6f, 5,
       {0, 0, 0, 0, 0, 0,  //
        28, 6, 0, 0, 0, 6,  //
        112, 28, 0, 0, 0, 28,  //
        28, 6, 0, 0, 0, 6,  //
        0, 0, 0, 0, 0, 0},
       2},
  };
  for (const blurCase& c : cases) {
    dr_rawMixerBmpChannel m = channelMap(c.w, c.h, c.in);
    // Read before the blur, which changes the centre in place.
    const float centreY = m.centre.y;
    m.gaussianBlur(c.mode, c.sigma);
    EXPECT_EQ(m.height, c.outH) << c.name;
    EXPECT_EQ(m.pixels, c.out) << c.name;
    EXPECT_FLOAT_EQ(m.centre.y, centreY + c.centreShift) << c.name;
  }
}

// The blur pixel by pixel, summed over the kernel row after row: what the blur must give exactly.
std::vector<uint8_t> blurredByHand(const dr_rawMixerBmpChannel& k, const std::vector<uint8_t>& in, int w, int h,
                                   bool wrap) {
  // n is the kernel's reach to each side, 3 for a kernel 7 wide. When wrapping, output row r lies
  // over input row r - n, so output row n is input row 0.
  const int n = k.kernelSize / 2, outH = wrap ? h + 2 * n : h;
  std::vector<uint8_t> out(size_t(w) * size_t(outH));
  for (int r = 0; r < outH; ++r)
    for (int c = 0; c < w; ++c) {
      // The order of the additions matters: float sums depend on it in the last bits, and since
      // the result is cut to a byte, another order could turn a 100 into a 99.
      float sum = 0;
      for (int i = -n; i <= n; ++i) {
        const int sr = wrap ? r - n + i : std::clamp(r + i, 0, h - 1);
        // Happens only when wrapping: rows above and below the map count as transparent and add
        // nothing. In the other mode the clamp has already brought sr into range.
        if (sr < 0 || sr >= h) continue;
        for (int j = -n; j <= n; ++j) {
          // The second modulo is needed because % keeps the sign in C++. With w = 2, column -3
          // gives -1, then 1 after adding w, and stays 1. A single subtraction of w would not do
          // for maps narrower than the kernel.
          const int sc = wrap ? ((c + j) % w + w) % w : std::clamp(c + j, 0, w - 1);
          sum += static_cast<float>(in[size_t(sr) * size_t(w) + size_t(sc)]) * k.kernel[size_t(n + i) * size_t(k.kernelSize) + size_t(n + j)];
        }
      }
      // Rounding can push the sum just past 255, and converting such a float to a byte has no
      // defined result once it reaches 256, hence the limit before the cast.
      out[size_t(r) * size_t(w) + size_t(c)] = static_cast<uint8_t>(std::min(sum, 255.0f));
    }
  return out;
}

TEST(RasterBlur, EveryPixelIsItsKernelSum) {
  struct Case {
    int w, h;
    float sigma;
  };
  // Maps narrower than the kernel, exactly as wide, a little wider and much wider.
  const Case cases[] = {{1, 1, 1.0f}, {3, 4, 1.0f}, {7, 5, 1.0f}, {9, 3, 1.0f}, {64, 9, 1.0f}, {50, 20, 2.5f}};
  // A fixed start value gives the same maps on every run. It runs on from case to case, so adding
  // or reordering cases changes the data of the later ones.
  uint32_t seed = 7;
  for (const Case& c : cases) {
    std::vector<uint8_t> in(size_t(c.w) * size_t(c.h));
    // The multiplication wraps at 32 bits by the rules for unsigned numbers. The top byte is used
    // because the low bits of such a generator repeat after a few steps.
    for (uint8_t& v : in) v = uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
    for (auto mode : {dr_rawMixerBmpChannel::do_gBlur_border_xyRepeatLast, dr_rawMixerBmpChannel::do_gBlur_border_xLoop_yTransFill}) {
      SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " sigma " << c.sigma << " mode " << int(mode));
      dr_rawMixerBmpChannel m = channelMap(c.w, c.h, in);
      m.gaussianBlur(mode, c.sigma);
      // The kernel is the one gaussianBlur left in m, so this checks the summing and the borders,
      // not the weights. The input is the untouched vector, as the pixels of m have been replaced.
      EXPECT_EQ(m.pixels, blurredByHand(m, in, c.w, c.h, mode == dr_rawMixerBmpChannel::do_gBlur_border_xLoop_yTransFill));
    }
  }
}

TEST(RasterBlur, KernelSizeAndSum) {
  dr_rawMixerBmpChannel m;
  EXPECT_EQ(m.computeConvMatSize(1.0f), 7);
  EXPECT_EQ(m.computeConvMatSize(0.3f), 3);
  // The size has to be stored first, because the matrix call is given only the sigma.
  m.kernelSize = m.computeConvMatSize(2.0f);
  m.computeGaussConvolutionMatrix(2.0f);
  float sum = 0;
  for (float w : m.kernel) sum += w;
  // A sum of 1 keeps the brightness of a map; the tolerance allows for float rounding.
  EXPECT_NEAR(sum, 1.0f, 1e-5f);
}

TEST(RasterBlur, ConstantMapStaysConstant) {
  dr_rawMixerBmpChannel m = channelMap(9, 8, std::vector<uint8_t>(72, 100));
  m.gaussianBlur(dr_rawMixerBmpChannel::do_gBlur_border_xyRepeatLast, 1.0f);
  // 99 is accepted because a sum a little below 100 is cut, not rounded.
  for (uint8_t v : m.pixels) EXPECT_TRUE(v == 100 || v == 99) << int(v);
}

TEST(RasterBlur, KernelWiderThanTheMapStillWraps) {
  dr_rawMixerBmpChannel m = channelMap(2, 1, {255, 255});
  m.gaussianBlur(dr_rawMixerBmpChannel::do_gBlur_border_xLoop_yTransFill, 3.0f);
  // Guards the indexing below, which assumes two columns in each row.
  ASSERT_EQ(m.pixels.size(), size_t(2 * m.height));
  // The middle row sums a whole kernel row band of 255s in every column.
  EXPECT_EQ(m.pixels[size_t(m.height / 2) * 2], m.pixels[size_t(m.height / 2) * 2 + 1]);
}

TEST(RasterBlur, SigmaThatIsNotPositiveBlursNothing) {
  dr_rawMixerBmpChannel m = channelMap(3, 1, {0, 255, 0});
  // A Gaussian divides by the square of sigma, so 0 has to leave the map alone before any weight
  // is computed.
  m.gaussianBlur(dr_rawMixerBmpChannel::do_gBlur_border_xyRepeatLast, 0.0f);
  // The extra parentheses keep the macro from taking the commas in the braces as separate
  // arguments.
  EXPECT_EQ(m.pixels, (std::vector<uint8_t>{0, 255, 0}));
}

TEST(RasterFetch, ChannelRowsFadeAboveAndBelow) {
  dr_rawMixerBmpChannel m = channelMap(2, 2, {200, 100, 50, 250});
  uint8_t out = 1;
  m.get_c_AAtexel_xBorderTile_yBorderFadeOut(&out, 0, -0.5f);
  // Half a row above the map, row 0 keeps a weight of 128, which gives 100.
  EXPECT_EQ(out, 128 * 200 / 255);
  // A whole row above nothing is left. The output still holds 100 from the fetch before, so the 0
  // must have been written.
  m.get_c_AAtexel_xBorderTile_yBorderFadeOut(&out, 0, -1.0f);
  EXPECT_EQ(out, 0);
  // Last column blends with column 0; the last row fades out: (255 - 127) * (127*50 + 128*250) / 65025
  m.get_c_AAtexel_xBorderTile_yBorderFadeOut(&out, 1.5f, 1.5f);
  // This is 75: column 0 of the last row is 50 and weighs 127, the last column is 250 and weighs
  // 128, and the missing row below leaves 128 of 255.
  EXPECT_EQ(out, (255 - 127) * (127 * 50 + 128 * 250) / 65025);
}

}  // namespace
}  // namespace qvt
