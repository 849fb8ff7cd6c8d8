// The world map: opening it with all 241 markers shown (every slot completed, so each marker has
// its label and stars, and every thumbnail read from the cache), from the frame that builds the
// scene to its first painted frame; and one frame while a finger drags the map. Headless, real
// GL, each frame ending with a glFinish.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/host/game_host.h"
#include "bench/bench_game.h"
#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "levels/ut_levelStats.h"
#include "platform/gl/gl.h"
#include "screens/go_levelThubs.h"
#include "screens/sc_map.h"

namespace {

using namespace qvt;

void runUntil(host::HeadlessGame& g, const char* scene) {
  for (int i = 0; i < 2000 && !(G_scC->currentName == scene && G_gaC->state == ga_controller::ST_RUNNING); ++i)
    g.runFrame();
}

// The game with every slot completed and every thumbnail in the cache, on the title menu.
host::HeadlessGame* mapGame() {
  static std::unique_ptr<host::HeadlessGame> game = [] {
    auto g = bench::startQuietGame({});
    if (!g) return g;
    runUntil(*g, "initMenu");
    ut_levelStats s;
    s.readAllLevelsDataFromFile();
    for (int i = 0; i < ga_levels::NUM_LEVELS; ++i) {
      s.getLevelDataFromCache(i)->state = i + 1 == ga_levels::NUM_LEVELS ? ut_levelStats::STATE_OPEN : ut_levelStats::STATE_COMPLETED;
      s.getLevelDataFromCache(i)->stars = 1 + i % 3;
    }
    s.witeAllLevelsDataFromCache();
    G_gaC->loadScene("map");
    runUntil(*g, "map");
    // One thumbnail is made per frame: let all of them be made.
    for (int i = 0; i < 400; ++i) g->runFrame();
    return g;
  }();
  return game.get();
}

void BM_OpenMap(benchmark::State& state) {
  host::HeadlessGame* game = mapGame();
  if (!game) return state.SkipWithError("no headless game");
  for (auto _ : state) {
    G_gaC->loadScene("initMenu");
    runUntil(*game, "initMenu");
    G_gaC->loadScene("map");
    // Frames of the fade-out are not counted: only the one that builds the map and the next.
    while (G_scC->currentName != "map") {
      const auto t0 = std::chrono::steady_clock::now();
      game->runFrame();
      glFinish();
      if (G_scC->currentName != "map") continue;
      game->runFrame();
      glFinish();
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    runUntil(*game, "map");
  }
}
BENCHMARK(BM_OpenMap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MapScrollFrame(benchmark::State& state) {
  host::HeadlessGame* game = mapGame();
  if (!game) return state.SkipWithError("no headless game");
  if (G_scC->currentName != "map") {
    G_gaC->loadScene("map");
    runUntil(*game, "map");
  }
  float x = 300, dx = 4;
  game->touchDown(x, 300);
  game->runFrame();
  for (auto _ : state) {
    x += dx;
    if (x > 700 || x < 300) dx = -dx;
    game->touchMove(x, 300);
    game->runFrame();
    glFinish();
  }
  game->touchUp(x, 300);
  game->runFrame();
}
BENCHMARK(BM_MapScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
