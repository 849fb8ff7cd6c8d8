// A level's background on a 1920 x 1080 screen: generated from each recipe of the bundle over the
// debug scene's rails on one thread and on the raster pool's threads, and read again from its
// cache file. The game runs in a headless GL view, so the costs include the upload of the picture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/host/game_rooms.h"
#include "editor/sc_dev_back.h"
#include "framework/co_app.h"
#include "platform/audio/audio_system.h"
#include "platform/clock.h"
#include "platform/engine/director.h"
#include "platform/engine/glview.h"
#include "platform/fileutils.h"
#include "platform/log.h"
#include "render/dr_controller.h"
#include "render/dr_rasterPool.h"

namespace {

constexpr int W = 1920, H = 1080;

// Brings the game up once for all benchmarks of this program.
bool startGame() {
  static bool started = [] {
    static qvt::eng::VirtualClock clock;
    static qvt::co_app app;
    char tmpl[] = "/tmp/qvt_bench_back_XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    auto& files = qvt::eng::FileUtils::instance();
    files.setBundleDir(QVT_BENCH_BUNDLE_DIR);
    files.setWritablePath(tmpl);
    files.ensureWritablePath();
    qvt::eng::setLogSink([](const std::string&) {});
    qvt::eng::setClock(&clock);
    qvt::eng::AudioSystem::setDefaultOutput(qvt::eng::AudioOutput::Null);
    qvt::eng::setGLViewFactory([](const std::string& name) { return qvt::eng::createHeadlessGLView(name, W, H); });
    qvt::host::installGame();
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) return false;
    for (int i = 0; i < 3; ++i) {
      qvt::eng::Director::getInstance()->mainLoop();
      clock.advance(16);
    }
    qvt::dr_sg_rails::SC_source = [] { return qvt::sc_dev_back::SC_testRails(); };
    return qvt::G_drC != nullptr;
  }();
  return started;
}

void makeBackground(const char* recipe) {
  qvt::G_drC->createBackBitmap(qvt::dr_backBmp::BACK_LEVEL, "bench_level", recipe, false);
}

void removeCache() {
  std::filesystem::remove(qvt::eng::FileUtils::instance().getWritablePath() + qvt::G_drC->getBackBmp()->getFileName());
}

void BM_GenerateFromRecipe(benchmark::State& state) {
  if (!startGame()) return state.SkipWithError("no headless GL view");
  const std::string recipe = qvt::sc_dev_back::SC_recipe(static_cast<int>(state.range(0)));
  qvt::dr_rasterPool::SC_setThreads(static_cast<int>(state.range(1)));
  for (auto _ : state) {
    makeBackground(recipe.c_str());
    state.PauseTiming();
    removeCache();
    state.ResumeTiming();
  }
}
// Arguments: the chapter of the recipe (every recipe of the bundle, 0 the map's thumbnails), the
// raster threads: one, and the pool's own size on this machine.
BENCHMARK(BM_GenerateFromRecipe)
    ->ArgsProduct({benchmark::CreateDenseRange(0, qvt::sc_dev_back::NUM_CHAPTERS, 1),
                   {1, qvt::dr_rasterPool::SC_defaultThreads()}})
    ->Unit(benchmark::kMillisecond);

void BM_ReadFromCache(benchmark::State& state) {
  if (!startGame()) return state.SkipWithError("no headless GL view");
  const std::string recipe = qvt::sc_dev_back::SC_recipe(1);
  makeBackground(recipe.c_str());
  for (auto _ : state) makeBackground(recipe.c_str());
  if (qvt::G_drC->getBackBmp()->wasGenerated()) state.SkipWithError("the cache was not used");
}
BENCHMARK(BM_ReadFromCache)->Unit(benchmark::kMillisecond);

}  // namespace
