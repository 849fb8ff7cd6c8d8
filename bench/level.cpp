// Level costs: reading a level file and building its rails, switches and portals; and one game
// step of a busy level (network of every switch kind, 60 balls, both flasks, the score) in CPU
// time, with plain balls and with special balls, blasts and gas.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/host/game_rooms.h"
#include "editor/sc_dev_rails.h"
#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "levels/ga_controller_ii.h"
#include "levels/ut_levelFile.h"
#include "levels/ut_levelLoad.h"
#include "platform/audio/audio_system.h"
#include "platform/clock.h"
#include "platform/fileutils.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_fireBall.h"
#include "play/go_flask.h"
#include "play/go_gasedBall.h"
#include "play/go_gasingBall.h"
#include "play/go_goodBombBall.h"
#include "play/go_multiBallFx.h"
#include "play/go_score.h"
#include "play/go_stoneBall.h"
#include "play/go_unstableBall.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"

namespace {

using namespace qvt;

constexpr const char* LEVEL_NAME = "bench_level";
constexpr int FOREVER_MS = 1 << 30;

// The game controller without a view, and the busy network saved as a level file.
struct benchGame {
  eng::VirtualClock clock;
  std::unique_ptr<ga_controller_ii> gc;
  benchGame() {
    const std::string dir = (std::filesystem::temp_directory_path() / "qvt_bench_level").string() + "/";
    std::filesystem::create_directories(dir);
    eng::FileUtils::instance().setBundleDir(QVT_BENCH_BUNDLE_DIR);
    eng::FileUtils::instance().setWritablePath(dir);
    clock.set(100000);
    eng::setClock(&clock);
    eng::AudioSystem::setDefaultOutput(eng::AudioOutput::Null);
    qvt::host::installGame();
    gc = std::make_unique<ga_controller_ii>(8, "initMenu", 1020.f, 680.f, 10.f);
    go_railSwitch::SC_init();
    ut_levelFile f = sc_dev_rails::SC_makeRecords();
    sc_dev_rails::addOtherKinds(f);
    f.save((std::string(sc_base::SC_FILEDIR) + LEVEL_NAME + sc_base::SC_FILEEXT).c_str(), ut_file::e_PATH_writable);
  }
  ~benchGame() {
    go_railSwitch::SC_finish();
    gc->stepper_finishAll();
    gc.reset();
    eng::setClock(nullptr);
  }
};

void BM_LoadLevel(benchmark::State& state) {
  benchGame g;
  for (auto _ : state) {
    ut_levelLoad loader;
    if (!loader.loadLevel(LEVEL_NAME, go_railSwitch::MODE_PLAY, ut_file::e_PATH_writable)) {
      state.SkipWithError("the level file cannot be read");
      break;
    }
    benchmark::DoNotOptimize(loader.rails.data());
    loader.clearAll();
    G_goC->doDeleteAtFrameEnd();
  }
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMicrosecond);

// The busy network loaded, 60 balls on it (every third one special when asked) and both flasks
// with the score.
struct busyLevel {
  ut_levelLoad loader;
  std::unique_ptr<ball_controller> balls;
  go_base* gauges[3] = {};
  bool ok = false;

  explicit busyLevel(bool specials) {
    if (!loader.loadLevel(LEVEL_NAME, go_railSwitch::MODE_PLAY, ut_file::e_PATH_writable)) return;
    ok = true;
    loader.enableRSwitchesPaint();
    ball_specs::SC_fillBallSpecs(true);
    balls = std::make_unique<ball_controller>(false);
    srand48(7);
    const int colours[] = {ball_specs::BALL_RED, ball_specs::BALL_BLUE, ball_specs::BALL_YELLOW};
    for (int i = 0; i < 60; ++i) {
      ut_railSpline* r = loader.rails[size_t(i) % loader.rails.size()]->rail;
      const float t = 0.1f + 0.8f * float(i / int(loader.rails.size()) % 4) / 4;
      ball_specs* c = ball_specs::SC_getBall(colours[i % 3]);
      if (specials && i % 3 == 0) addSpecial(i / 3, r, t, c);
      else balls->addBall(r, t, 0.05f, c, false);
    }
    auto* score = new go_score();
    score->show();
    gauges[0] = new go_flask(go_flask::FLASK_HERO, 10);
    gauges[1] = new go_flask(go_flask::FLASK_MASK, 30);
    gauges[2] = score;
  }
  // Twenty special balls of every kind, with lives longer than the run.
  void addSpecial(int k, ut_railSpline* r, float t, ball_specs* c) {
    constexpr float V = 0.05f;
    go_ball* b = nullptr;
    switch (k % 10) {
      case 0: b = balls->addBall(r, t, V, ball_specs::SC_getBall(ball_specs::BALL_FIRE), false); break;
      case 1: b = balls->addBall(r, t, V, ball_specs::SC_getBall(ball_specs::BALL_RAINBOW), false); break;
      case 2: b = balls->addBombBall(r, t, V, c); break;
      case 3: b = balls->addMultiHitBall(r, t, V, c, 3); break;
      case 4: b = balls->addUnstableBall(r, t, V, c); break;
      case 5: b = balls->addGhostBall(r, t, V, c, 0); break;
      case 6: b = balls->addGasedBall(r, t, V, c, 0); break;
      case 7: b = balls->spawnBall_final_ii(r, V, ball_specs::TYPE_STONE); break;
      default: b = balls->spawnBall_final_ii(r, V, ball_specs::TYPE_GASING); break;
    }
    const auto keep = [](auto* x) {
      if (x) x->endMs = FOREVER_MS;
    };
    keep(dynamic_cast<go_fireBall*>(b));
    keep(dynamic_cast<go_goodBombBall*>(b));
    keep(dynamic_cast<go_unstableBall*>(b));
    keep(dynamic_cast<go_gasedBall*>(b));
    keep(dynamic_cast<go_gasingBall*>(b));
    keep(dynamic_cast<go_stoneBall*>(b));
  }
  ~busyLevel() {
    for (go_base* o : gauges)
      if (o) o->deleteAtFrameEnd();
    if (balls) balls->finish();
    loader.clearAll();
    G_goC->doDeleteAtFrameEnd();
  }
};

void BM_BusyLevelStep(benchmark::State& state) {
  benchGame g;
  busyLevel level(false);
  if (!level.ok) {
    state.SkipWithError("the level file cannot be read");
    return;
  }
  for (auto _ : state) {
    g.clock.advance(16);
    G_gaC->step();
    level.balls->prePaint();
  }
}
BENCHMARK(BM_BusyLevelStep)->Unit(benchmark::kMicrosecond);

// The same with 20 of the 60 balls special, two blasts growing over the board (too slowly to
// empty it) and the gasing balls dropping gas points.
void BM_BusySpecialBallsStep(benchmark::State& state) {
  benchGame g;
  busyLevel level(true);
  if (!level.ok) {
    state.SkipWithError("the level file cannot be read");
    return;
  }
  new go_multiBallFx_goodExp({-400, -400}, 0, 400, 0, FOREVER_MS);
  new go_multiBallFx_badExp({1420, 1080}, 0, 400, 0, FOREVER_MS);
  for (auto _ : state) {
    g.clock.advance(16);
    G_gaC->step();
    level.balls->prePaint();
  }
}
BENCHMARK(BM_BusySpecialBallsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
