// A whole headless frame of a busy game level (slot 120, its balls rolling, 1020 x 680), and the
// paint of that filled frame alone. Both end with a glFinish, so the driver's work is counted.
// The game step without GL is BM_BusyLevelStep in level.cpp.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/host/game_host.h"
#include "bench/bench_game.h"
#include "framework/sc_controller.h"
#include "platform/gl/gl.h"
#include "render/dr_controller.h"
#include "render/dr_gxData.h"

namespace {

using namespace qvt;

// The game in level 120 after its background and the first balls; one for all benchmarks.
host::HeadlessGame* busyGame() {
  static std::unique_ptr<host::HeadlessGame> game = [] {
    host::RunOptions o;
    o.level = 120;
    auto g = bench::startQuietGame(o);
    if (!g) return g;
    g->runFrames(900);
    if (!G_scC || G_scC->currentName != "level") return decltype(g)();
    return g;
  }();
  return game.get();
}

void BM_BusyLevelFrame(benchmark::State& state) {
  host::HeadlessGame* game = busyGame();
  if (!game) return state.SkipWithError("no headless game in level 120");
  for (auto _ : state) {
    game->runFrame();
    glFinish();
  }
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMillisecond);

void BM_BusyLevelPaint(benchmark::State& state) {
  host::HeadlessGame* game = busyGame();
  if (!game) return state.SkipWithError("no headless game in level 120");
  game->runFrame();
  for (auto _ : state) {
    G_gxData->reset();
    G_drC->paint();
    glFinish();
  }
}
BENCHMARK(BM_BusyLevelPaint)->Unit(benchmark::kMillisecond);

}  // namespace
