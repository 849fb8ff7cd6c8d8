// Real frames: a step presents the loading screen at once, from inside a computation, and the
// debug scene's fake generation shows its bar in the frames in between.
#include <filesystem>
#include <fstream>

#include "editor/sc_dev_loading.h"
#include "framework/ga_controller.h"
#include "framework/gui_stringList.h"
#include "framework/sc_controller.h"
#include "framework/ut_timeLogger.h"
#include "platform/fileutils.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"
#include "tools/cronogen/profiles.h"

namespace qvt::test {

class LoadingHeadless : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    options.width = 1020;
    options.height = 680;
  }
  std::vector<uint8_t> at(float gx, float gy) {
    const vecf2 s = G_drC->getGameAreaCoordinatesToScreen({gx, gy});
    return pixel(int(s.x), int(s.y));
  }
  float barX0() const { return G_drC->viewW / 2 - G_drC->ox - ut_timeLogger::BAR_WIDTH / 2; }
  // Pixels brighter than the loading fade's black in a rectangle of game units.
  int litPixels(vecf2 a, vecf2 b) {
    int w = 0, h = 0;
    const std::vector<uint8_t> px = game->readPixels(w, h);
    const vecf2 sa = G_drC->getGameAreaCoordinatesToScreen(a), sb = G_drC->getGameAreaCoordinatesToScreen(b);
    int n = 0;
    for (int y = int(sa.y); y < int(sb.y); ++y)
      for (int x = int(sa.x); x < int(sb.x); ++x) n += px[(size_t(y) * w + x) * 4] > 100;
    return n;
  }
};

TEST_F(LoadingHeadless, AStepPresentsTheBarWithoutTheFrameLoop) {
  options.scene = "test1";
  start();
  settle();
  // A level of the catalogue: its profile is among the bundle's assets.
  const std::string level = cronogen::levelNames().front();
  const std::vector<int> profile = cronogen::makeProfile(level);
  const int startMs = int(game->clock().nowMs());
  G_timeLogger->startLogging(ut_timeLogger::e_mode_withMask, level.c_str());
  ASSERT_TRUE(G_timeLogger->barMode);
  // Step k is taken when the recorded run took it; every step from the eighth-last on repaints.
  const size_t n = profile.size();
  for (size_t k = 0; k + 1 < n; ++k) {
    game->clock().set(startMs + profile[k] - profile[0]);
    G_timeLogger->log("step");
  }
  const float end = G_timeLogger->getBarEnd().x;
  const float expected = barX0() + float(profile[n - 2] - profile[0]) / float(profile[n - 1] - profile[0]) * 525.f;
  EXPECT_NEAR(end, std::min(expected, barX0() + 500), 0.01f);
  // Fully faded in by now: white up to the bar's end (as bright as the line profile's core), the
  // loading fade's black after it.
  const std::vector<uint8_t> lit = at(barX0() + 20, ut_timeLogger::BAR_Y);
  EXPECT_GT(lit[0], 200);
  EXPECT_TRUE(lit[0] == lit[1] && lit[1] == lit[2]);
  EXPECT_GT(at(end - 3, ut_timeLogger::BAR_Y)[0], 200);
  if (end < barX0() + 490) {
    EXPECT_EQ(at(end + 6, ut_timeLogger::BAR_Y)[0], 0);
  }
  // The frame's top edge, and the black above it.
  EXPECT_GT(at(barX0() + 250, ut_timeLogger::FRAME_TOP)[0], 200);
  EXPECT_EQ(at(barX0() + 250, ut_timeLogger::FRAME_TOP - 20)[0], 0);
  // The step counter under the bar's start and the tip below it are drawn with the top GUI.
  EXPECT_GT(litPixels({barX0(), 380}, {barX0() + 40, 405}), 20);
  const vecf2 tip = G_timeLogger->tipText->pos;
  EXPECT_FALSE(G_timeLogger->tipText->text.empty());
  EXPECT_GT(litPixels(tip, {tip.x + 700, tip.y + 40}), 200);
  G_timeLogger->stopLogging();
  G_drC->fadeInStart(500);
  game->runFrames(40);
  EXPECT_LT(at(barX0() + 20, ut_timeLogger::BAR_Y)[0], 100);
}

TEST_F(LoadingHeadless, DebugSceneRecordsItsFirstRunAndShowsTheBarInTheNext) {
  options.scene = "dev_loading";
  start();
  settle();
  auto* scene = static_cast<sc_dev_loading*>(G_scC->currentScene);
  for (int i = 0; i < 400 && scene->runsDone < 1; ++i) game->runFrame();
  ASSERT_EQ(scene->runsDone, 1);
  EXPECT_TRUE(std::filesystem::exists(eng::FileUtils::instance().getWritablePath() + "crono/dev_loading.log"));
  for (int i = 0; i < 400 && !G_timeLogger->isActive(); ++i) game->runFrame();
  ASSERT_TRUE(G_timeLogger->barMode);
  game->runFrames(sc_dev_loading::NUM_STEPS / sc_dev_loading::STEPS_PER_FRAME / 2);
  const float end = G_timeLogger->getBarEnd().x;
  EXPECT_GT(end, barX0() + 150);
  EXPECT_LT(end, barX0() + 400);
  // Still fading in over the first repaints.
  EXPECT_GT(at(barX0() + 20, ut_timeLogger::BAR_Y)[0], 100);
  EXPECT_EQ(at(barX0() + 480, ut_timeLogger::BAR_Y)[0], 0);
}

}  // namespace qvt::test
