// The costly raster steps of a background build: the blur of a full-size channel map and a
// full-size bitmap mixed onto a surface.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/image.h"
#include "render/dr_rawMixerBmp.h"
#include "render/dr_rawMixerBmpChannel.h"

namespace {

constexpr int W = 1020, H = 680;

std::vector<uint8_t> pattern() {
  std::vector<uint8_t> px(size_t(W) * H * 4);
  // Keeps bits 24 to 31 of the product, so neighbouring bytes differ widely yet are the same in
  // each run: i = 1 gives 158 and i = 2 gives 60.
  for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t((i * 2654435761u) >> 24);
  return px;
}

void BM_GaussianBlur(benchmark::State& state) {
  const std::vector<uint8_t> rgba = pattern();
  // The argument counts half units, so 2 and 4 stand for a sigma of 1.0 and 2.0.
  const float sigma = static_cast<float>(state.range(0)) * 0.5f;
  for (auto _ : state) {
    qvt::dr_rawMixerBmpChannel map;
    // Built anew in each iteration so that a blur starts from the plain pattern; the measured time
    // therefore includes init.
    map.init(rgba.data(), W, H, 0, 3);
    map.gaussianBlur(qvt::dr_rawMixerBmpChannel::do_gBlur_border_xyRepeatLast, sigma);
    benchmark::DoNotOptimize(map.pixels.data());
  }
}
BENCHMARK(BM_GaussianBlur)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_FullSizeMix(benchmark::State& state) {
  char dir[] = "/tmp/qvt_bench_rasterXXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string file = std::string(dir) + "/picture.png";
  const std::vector<uint8_t> rgba = pattern();
  qvt::eng::writePng(file, rgba.data(), W, H);
  qvt::dr_rawMixerBmp bmp;
  bmp.init(file.c_str());
  // The picture goes before its folder, because a folder that still holds a file can't be removed.
  std::remove(file.c_str());
  std::remove(dir);
  std::vector<uint8_t> surface(size_t(W) * H * 4, 0);
  bmp.setupPaintTo_glSurf(surface.data(), {W, H}, {0, 0});
  for (auto _ : state) {
    bmp.paintTo_glSurf_xyBorderRepeatLast({W * 0.5f, H * 0.5f, 1.0f, 0.1f});
    benchmark::DoNotOptimize(surface.data());
  }
}
BENCHMARK(BM_FullSizeMix)->Unit(benchmark::kMillisecond);

}  // namespace
