// The CPU a screen costs while it is shown, at 1920 x 1080: the title menu and the map standing
// still, level 1 in play and the same level paused. One iteration is one second of the game (62
// frames of 16 ms, the window's pace), game steps and GL together (the time of every thread of
// the process, the software GL driver's included), ending with a glFinish.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "app/host/game_host.h"
#include "app/host/progress_setup.h"
#include "bench/bench_game.h"
#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "levels/sc_level.h"
#include "platform/engine/node.h"
#include "platform/gl/gl.h"

namespace {

using namespace qvt;

constexpr int FRAMES_PER_SECOND = 62;

// A game at 1920 x 1080 in a fresh writable folder, run until `ready` holds (at most 3000 frames).
std::unique_ptr<host::HeadlessGame> startGame(const std::string& scene, int level, const std::function<bool()>& ready) {
  host::RunOptions o;
  o.width = 1920;
  o.height = 1080;
  o.scene = scene;
  o.level = level;
  // The map opens on level 1, as a player who has begun sees it.
  auto g = bench::startQuietGame(o, [] { host::openMapTo(26); });
  if (!g) return nullptr;
  for (int i = 0; i < 3000 && !ready(); ++i) g->runFrame();
  if (!ready()) return nullptr;
  g->runFrames(120);  // springs and fades have settled
  return g;
}

bool running(const char* scene) {
  return G_scC && G_scC->currentName == scene && G_gaC && G_gaC->state == ga_controller::ST_RUNNING;
}

bool inPlay() {
  if (!running("level")) return false;
  auto* s = dynamic_cast<sc_level*>(G_scC->currentScene);
  return s && s->getSceneMode() == sc_level::MODE_INGAME;
}

void measure(benchmark::State& state, host::HeadlessGame* game, const char* what) {
  if (!game) return state.SkipWithError((std::string("the game did not reach ") + what).c_str());
  for (auto _ : state) {
    game->runFrames(FRAMES_PER_SECOND);
    glFinish();
  }
}

void BM_TitleMenuSecond(benchmark::State& state) {
  auto game = startGame("", -1, [] { return running("initMenu"); });
  measure(state, game.get(), "the title menu");
}
BENCHMARK(BM_TitleMenuSecond)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MapSecond(benchmark::State& state) {
  auto game = startGame("map", -1, [] { return running("map"); });
  measure(state, game.get(), "the map");
}
BENCHMARK(BM_MapSecond)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlaySecond(benchmark::State& state) {
  auto game = startGame("", 26, inPlay);
  measure(state, game.get(), "play");
}
BENCHMARK(BM_PlaySecond)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PauseSecond(benchmark::State& state) {
  auto game = startGame("", 26, inPlay);
  if (game) {
    game->key(eng::KEY_BACK, true);
    game->runFrame();
    game->key(eng::KEY_BACK, false);
    game->runFrames(120);
    if (!G_gaC || G_gaC->pauseState == 0) game.reset();
  }
  measure(state, game.get(), "pause");
}
BENCHMARK(BM_PauseSecond)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
