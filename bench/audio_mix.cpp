// Mixing cost: 31 looping effects at different pitches and pans plus the streamed music, for one
// second of output. Real time is 1 s per iteration; the mixer must be far below that.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/fileutils.h"

namespace {

void BM_MixOneSecond32Channels(benchmark::State& state) {
  qvt::eng::FileUtils::instance().setBundleDir(QVT_BENCH_BUNDLE_DIR);
  qvt::eng::AudioSystem audio;
  audio.init(64, qvt::eng::AudioOutput::Null);
  auto loop = audio.createSound("file:///android_asset/sfx/game/ball/ball_interfloop.ogg", true);
  auto music = audio.createStream("file:///android_asset/sfx/music/gameplay_01_full_01_82.ogg", true);
  if (loop->isEmpty() || music->isEmpty()) {
    state.SkipWithError("the bundle has no sounds: build the bundle first");
    return;
  }
  for (int i = 0; i < 31; ++i) {
    qvt::eng::AudioChannel ch = audio.playSound(loop.get(), false);
    ch.setPitch(0.7f + 0.02f * float(i));
    ch.setPan(-1.0f + 2.0f * float(i) / 30.0f);
    ch.setVolume(0.5f);
  }
  audio.playSound(music.get(), false);
  constexpr int kBlock = 1024;
  std::vector<float> out(2 * kBlock);
  for (auto _ : state) {
    for (int done = 0; done < audio.sampleRate(); done += kBlock) {
      audio.readMixed(out.data(), kBlock);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(audio.sampleRate()) * 32);
}
BENCHMARK(BM_MixOneSecond32Channels)->Unit(benchmark::kMillisecond);

}  // namespace
