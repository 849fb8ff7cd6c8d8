// One ball step with 60 balls on a level-sized network: every ball's frame and the controller's
// pair checks and collisions.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/host/game_rooms.h"
#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "levels/ga_controller_ii.h"
#include "platform/clock.h"
#include "platform/audio/audio_system.h"
#include "platform/fileutils.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "rails/gu_railSpline.h"
#include "rails/ut_railSpline.h"

namespace {

using namespace qvt;

void BM_BallStep60(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "qvt_bench_balls").string() + "/";
  std::filesystem::create_directories(dir);
  eng::FileUtils::instance().setWritablePath(dir);
  eng::VirtualClock clock;
  clock.set(100000);
  eng::setClock(&clock);
  eng::AudioSystem::setDefaultOutput(eng::AudioOutput::Null);
  qvt::host::installGame();
  auto gc = std::make_unique<ga_controller_ii>(8, "initMenu", 1020.f, 680.f, 10.f);
  ball_specs::SC_fillBallSpecs(true);
  auto balls = std::make_unique<ball_controller>(false);
  // Twelve loops of five rails across the game area, five balls on each, all one way round.
  std::vector<gu_railSpline*> rails;
  // A fixed seed makes drand48 give the same sequence in each run, so timings stay comparable.
  srand48(5);
  const int colours[] = {ball_specs::BALL_RED, ball_specs::BALL_BLUE, ball_specs::BALL_YELLOW};
  for (int loop = 0; loop < 12; ++loop) {
    // Loop centres fill rows of five, 190 apart across and 220 down: loop 7 is column 2, row 1, so
    // its centre is (510, 330).
    const vecf2 c{130.0f + 190.0f * float(loop % 5), 110.0f + 220.0f * float(loop / 5)};
    const vecf2 p[5] = {c + vecf2(-80, -60), c + vecf2(80, -60), c + vecf2(90, 40), c + vecf2(0, 90), c + vecf2(-90, 40)};
    ut_railSpline* r[5];
    for (int i = 0; i < 5; ++i) {
      rails.push_back(new gu_railSpline(SH_SPLINE_CUBIC, RAIL_TYPE_PATH, 20, gu_railSpline::RAILCOLOR_NORMAL, p[i],
                                        p[(i + 1) % 5], 1, 1));
      r[i] = rails.back()->rail;
    }
    // Links the five rails into a ring in both directions; rail 4 leads back to rail 0, so the
    // loop has no open end.
    for (int i = 0; i < 5; ++i) {
      r[i]->next = r[(i + 1) % 5];
      r[(i + 1) % 5]->prev = r[i];
    }
    // The colour shifts by one per loop: loop 1 gets blue, yellow, red, blue, yellow.
    for (int i = 0; i < 5; ++i) balls->addBall(r[i], 0.5f, 0.06f, ball_specs::SC_getBall(colours[(loop + i) % 3]), false);
  }
  // Set by hand, since the timed loop neither steps the game controller nor advances the clock,
  // which stays at 100000.
  G_gaC->frameMs = 16;
  for (auto _ : state) {
    for (go_ball* b : balls->balls) b->prePaint();
    balls->prePaint();
  }
  // Balls go first, while the rails they were placed on still exist; the deferred deletions are
  // flushed here because no frame end follows.
  balls->finish();
  G_goC->doDeleteAtFrameEnd();
  balls.reset();
  for (gu_railSpline* r : rails) delete r;
  gc->stepper_finishAll();
  gc.reset();
  // The clock is a local of this function, so the global pointer must be cleared before it goes
  // out of scope.
  eng::setClock(nullptr);
}
BENCHMARK(BM_BallStep60)->Unit(benchmark::kMicrosecond);

}  // namespace
