// Mixing cost: 31 looping effects at different pitches and pans plus the streamed music, for one
// second of output. Real time is 1 s per iteration; the mixer must be far below that.
// Game-thread cost: the audio calls of one busy frame while a sound device's thread mixes the
// same 32 channels at the same time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/fileutils.h"

namespace {

using qvt::eng::AudioChannel;
using qvt::eng::AudioOutput;
using qvt::eng::AudioSound;
using qvt::eng::AudioSystem;

// 31 looping effects at different pitches and pans plus the streamed music.
struct BusyMix {
  explicit BusyMix(AudioOutput output) {
    qvt::eng::FileUtils::instance().setBundleDir(QVT_BENCH_BUNDLE_DIR);
    audio.init(64, output);
    loop = audio.createSound("file:///android_asset/sfx/game/ball/ball_interfloop.ogg", true);
    hit = audio.createSound("file:///android_asset/sfx/game/ball/good_hit.ogg", false);
    music = audio.createStream("file:///android_asset/sfx/music/gameplay_01_full_01_82.ogg", true);
    if (loop->isEmpty() || hit->isEmpty() || music->isEmpty()) return;
    for (int i = 0; i < 31; ++i) {
      AudioChannel ch = audio.playSound(loop.get(), false);
      ch.setPitch(0.7f + 0.02f * float(i));
      ch.setPan(-1.0f + 2.0f * float(i) / 30.0f);
      ch.setVolume(0.5f);
      loops.push_back(ch);
    }
    musicChannel = audio.playSound(music.get(), false);
    ready = true;
  }
  AudioSystem audio;
  std::unique_ptr<AudioSound> loop, hit, music;
  std::vector<AudioChannel> loops;
  AudioChannel musicChannel;
  bool ready = false;
};

void BM_MixOneSecond32Channels(benchmark::State& state) {
  BusyMix mix(AudioOutput::Null);
  if (!mix.ready) {
    state.SkipWithError("the bundle has no sounds: build the bundle first");
    return;
  }
  constexpr int kBlock = 1024;
  std::vector<float> out(2 * kBlock);
  for (auto _ : state) {
    for (int done = 0; done < mix.audio.sampleRate(); done += kBlock) {
      mix.audio.readMixed(out.data(), kBlock);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(mix.audio.sampleRate()) * 32);
}
BENCHMARK(BM_MixOneSecond32Channels)->Unit(benchmark::kMillisecond);

// What the game thread spends on sound in one frame of a busy level: every loop's volume, pitch
// and pan follow their objects (each call asks first whether the channel still plays, as the
// effect classes do), two hits start and end, the music's clock is read for a fade and the
// system is serviced. SDL's dummy driver supplies a real device thread that mixes meanwhile, and
// between two frames the game thread waits a frame's time, as in the game.
void BM_GameThreadAudioCallsPerFrame(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  BusyMix mix(AudioOutput::Device);
  if (!mix.ready || mix.audio.usesNullSink()) {
    state.SkipWithError(mix.ready ? "no audio device thread" : "the bundle has no sounds: build the bundle first");
    return;
  }
  int frame = 0;
  double worstUs = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const float wobble = float(frame++ % 60) / 60.0f;
    for (size_t i = 0; i < mix.loops.size(); ++i) {
      AudioChannel& ch = mix.loops[i];
      if (ch.isPlaying()) ch.setVolume(0.3f + 0.4f * wobble);
      if (ch.isPlaying()) ch.setPitch(0.7f + 0.02f * float(i) + 0.1f * wobble);
      if (ch.isPlaying()) ch.setPan(wobble * 2 - 1);
    }
    for (int k = 0; k < 2; ++k) {
      AudioChannel shot = mix.audio.playSound(mix.hit.get(), true);
      shot.setVolume(0.8f);
      shot.setPaused(false);
      if (shot.isPlaying()) shot.stop();
    }
    benchmark::DoNotOptimize(mix.musicChannel.parentDspClock());
    benchmark::DoNotOptimize(mix.musicChannel.position());
    benchmark::DoNotOptimize(mix.audio.channelsPlaying());
    mix.audio.update();
    worstUs = std::max(worstUs, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    state.ResumeTiming();
  }
  // A frame that waited for the mixing thread shows here rather than in the mean.
  state.counters["worst_frame_us"] = worstUs;
}
BENCHMARK(BM_GameThreadAudioCallsPerFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(300);

}  // namespace
