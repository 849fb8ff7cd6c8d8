// Level costs: reading a level file and building its rails, switches and portals; and one game
// step of a busy level (network of every switch kind, 60 balls, both flasks, the score) in CPU time.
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
#include "play/go_flask.h"
#include "play/go_score.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"

namespace {

using namespace qvt;

constexpr const char* LEVEL_NAME = "bench_level";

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

void BM_BusyLevelStep(benchmark::State& state) {
  benchGame g;
  ut_levelLoad loader;
  if (!loader.loadLevel(LEVEL_NAME, go_railSwitch::MODE_PLAY, ut_file::e_PATH_writable)) {
    state.SkipWithError("the level file cannot be read");
    return;
  }
  loader.enableRSwitchesPaint();
  ball_specs::SC_fillBallSpecs(true);
  auto balls = std::make_unique<ball_controller>(false);
  srand48(7);
  const int colours[] = {ball_specs::BALL_RED, ball_specs::BALL_BLUE, ball_specs::BALL_YELLOW};
  for (int i = 0; i < 60; ++i) {
    gu_railSpline* r = loader.rails[size_t(i) % loader.rails.size()];
    balls->addBall(r->rail, 0.1f + 0.8f * float(i / int(loader.rails.size()) % 4) / 4, 0.05f,
                   ball_specs::SC_getBall(colours[i % 3]), false);
  }
  auto* hero = new go_flask(go_flask::FLASK_HERO, 10);
  auto* mask = new go_flask(go_flask::FLASK_MASK, 30);
  auto* score = new go_score();
  score->show();
  for (auto _ : state) {
    g.clock.advance(16);
    G_gaC->step();
    balls->prePaint();
  }
  for (go_base* o : {static_cast<go_base*>(hero), static_cast<go_base*>(mask), static_cast<go_base*>(score)})
    o->deleteAtFrameEnd();
  balls->finish();
  loader.clearAll();
  G_goC->doDeleteAtFrameEnd();
}
BENCHMARK(BM_BusyLevelStep)->Unit(benchmark::kMicrosecond);

}  // namespace
