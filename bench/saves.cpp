// The game thread's time for the saves of a won level: the frame that ends play as the level
// scene makes it (the energy point returned, the progress, the achievements, the analytics and the
// game services saved, the post-level dialog opened), with the saves handed to the writer as in
// the window. The writable folder is on the disk under the build folder, not in /tmp
// (often a RAM disk where a flush to the disk costs nothing).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/host/game_host.h"
#include "bench/bench_game.h"
#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "levels/ga_levels.h"
#include "levels/go_preGame.h"
#include "levels/sc_level.h"
#include "platform/engine/director.h"
#include "platform/save_queue.h"
#include "play/go_flask.h"
#include "play/go_charm.h"

namespace {

using namespace qvt;

sc_level* level() {
  return G_scC && G_scC->currentName == "level" ? dynamic_cast<sc_level*>(G_scC->currentScene) : nullptr;
}

// Runs frames until the level is in play, pressing play in its pre-level dialog ("no charm" in
// place of a drawn joker); null when it does not get there.
sc_level* playing(host::HeadlessGame& g) {
  for (int i = 0; i < 3000; ++i) {
    sc_level* s = level();
    if (s && s->mode == sc_level::MODE_INGAME) return s;
    if (s && s->mode == sc_level::MODE_PRELEVEL && s->preGameDlg && !s->preGameDlg->isDrawing() &&
        s->queuedEvent == 0) {
      const int c = s->preGameDlg->getSelectedCharmId();
      const bool joker = c == go_charm::CHARM_JOKER || c == go_charm::CHARM_CHARMCATCHER;
      s->doEvent(joker ? sc_level::EV_SELECT_CHARM : sc_level::EV_PLAY, joker ? go_charm::CHARM_NOCHARM : 0, nullptr);
    }
    g.runFrame();
  }
  return nullptr;
}

void BM_WinSaves(benchmark::State& state) {
  host::RunOptions o;
  o.level = ga_levels::FIRST_GAME_LEVEL;
  o.width = 600;
  o.height = 400;
  auto game = bench::startQuietGame(o, {}, QVT_BENCH_DISK_DIR);
  if (!game) return state.SkipWithError("no headless game");
  eng::SaveQueue& saves = eng::SaveQueue::instance();
  double frameBefore = 0;
  for (auto _ : state) {
    sc_level* s = playing(*game);
    if (!s) return state.SkipWithError("the level does not start");
    for (go_flask* f = s->maskFlask; f && f->remainingHits > 0;) {
      f->preHit();
      f->hit();
    }
    // The frames of the won level up to the one that saves it and opens the post-level dialog;
    // that one is timed as the window runs it, with the saves handed to the writer.
    double before = 0;
    for (int i = 0; i < 3000 && s->mode == sc_level::MODE_WON; ++i) {
      saves.setBackground(true);
      const auto t0 = std::chrono::steady_clock::now();
      eng::Director::getInstance()->mainLoop();
      const double ms = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      saves.setBackground(false);  // on disk before the next frame
      game->clock().advance(16);
      if (s->mode != sc_level::MODE_WON) state.SetIterationTime(ms);
      else before = ms;
    }
    frameBefore += before;
    if (s->mode != sc_level::MODE_POSTLEVEL) return state.SkipWithError("the level was not won");
    s->doEvent(sc_level::EV_RESTART, 0, nullptr);
  }
  // The frame before it, which saves nothing, for comparison.
  state.counters["frame_before_ms"] = 1000 * frameBefore / double(state.iterations());
}
BENCHMARK(BM_WinSaves)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
