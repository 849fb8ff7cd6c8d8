// The bar against the time profile of an earlier run, and what stands in when there is none.
#include <cstdio>

#include "framework/go_controller.h"
#include "loading_fixture.h"
#include "render/dr_line.h"

namespace qvt::test {

namespace {

struct ProgressCase {
  const char* what;
  bool hasFile;
  std::vector<uint8_t> file;
  std::vector<int> stepMs;          // when this run's steps are taken (the counter: all repaint)
  bool bar;                         // a bar, or the step counter
  std::vector<float> barPercent;    // after each step, in bar mode
};

std::vector<uint8_t> plus(std::vector<uint8_t> v, std::vector<uint8_t> more) {
  v.insert(v.end(), more.begin(), more.end());
  return v;
}

}  // namespace

class LoadingProgress : public LoadingFixture {};

TEST_F(LoadingProgress, BarFollowsTheProfileAndTheCounterStandsInWithoutOne) {
  const auto three = profileBytes({500, 1500, 2500});
  const std::vector<ProgressCase> cases = {
      {"no profile", false, {}, {0, 150, 300}, false, {}},
      {"version only, no step", true, profileBytes({}), {0, 150}, false, {}},
      {"empty file", true, {}, {0, 150}, false, {}},
      {"another version", true, profileBytes({0, 1000, 2000}, 1001), {0}, false, {}},
      {"one step", true, profileBytes({700}), {0, 150}, false, {}},
      {"span of 100 ms", true, profileBytes({0, 100}), {0, 150}, false, {}},
      // The bar runs 5 % ahead of the recorded run and never shows empty.
      {"three steps", true, three, {500, 1500, 2500}, true, {0.01f, 52.5f, 100}},
      {"cut inside the last value", true, plus(three, {0x10}), {500, 1500, 2500}, true, {0.01f, 52.5f, 100}},
      {"uneven steps", true, profileBytes({0, 100, 200, 1000}), {0, 1, 2, 3}, true, {0.01f, 10.5f, 21, 100}},
      {"more steps than the profile", true, profileBytes({0, 1000}), {0, 5, 150, 300}, true, {0.01f, 100, 100, 100}},
  };
  int n = 0;
  for (const ProgressCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "case" + std::to_string(n++);
    if (c.hasFile) writeRaw(name, c.file);
    start(name);
    EXPECT_EQ(logger().barMode, c.bar);
    EXPECT_EQ(logger().lines[0] != nullptr, c.bar);
    for (size_t i = 0; i < c.stepMs.size(); ++i) {
      stepAt(c.stepMs[i]);
      if (c.bar) {
        EXPECT_NEAR(logger().getBarEnd().x - barX0(), c.barPercent[i] * 5, 0.01f) << "step " << i + 1;
        EXPECT_EQ(logger().counterText->text, std::to_string(i + 1));
      } else {
        EXPECT_EQ(logger().counterText->text, "Loading ... " + std::to_string(i + 1));
      }
    }
    logger().stopLogging();
  }
}

TEST_F(LoadingProgress, ScreenComesAndGoesWithTheLoadingFade) {
  writeRaw("bar", profileBytes({0, 2000}));
  const size_t before = G_drC->getNumRegistered(), guiBefore = G_guiC->elements.size();
  start("bar");
  EXPECT_EQ(G_drC->getFadeState(), dr_controller::FADE_LOADING);
  EXPECT_EQ(G_drC->getNumRegistered(), before + 6);  // the bar, its four edges and the mask's picture
  EXPECT_EQ(G_guiC->elements.size(), guiBefore + 1);
  EXPECT_EQ(logger().textList->strings.size(), 3u);
  // The bar and its frame sit under the bar's row, centred in the view.
  EXPECT_NEAR(logger().counterText->pos.x, barX0(), 1e-3f);
  EXPECT_TRUE(logger().versionText->text.rfind("v. ", 0) == 0);
  logger().stopLogging();
  EXPECT_FALSE(logger().isActive());
  EXPECT_EQ(G_drC->getFadeState(), dr_controller::FADE_BLACK);
  G_goC->doDeleteAtFrameEnd();  // the mask goes at the end of the frame
  EXPECT_EQ(G_drC->getNumRegistered(), before);
  EXPECT_EQ(G_guiC->elements.size(), guiBefore);
  EXPECT_EQ(logger().textList, nullptr);

  // A step outside a loading changes nothing at all.
  logger().log("late");
  EXPECT_EQ(logger().stepCount, 0);
}

TEST_F(LoadingProgress, BarFadesInOverTheFirstFiveRepaints) {
  writeRaw("fade", profileBytes({0, 10000}));
  start("fade");
  const int alphas[] = {51, 102, 153, 204, 255, 255, 255};
  for (int i = 0; i < 7; ++i) {
    stepAt(200 * (i + 1));
    ASSERT_EQ(logger().repaintCount, i + 1);
    for (dr_line* l : logger().lines) EXPECT_EQ(l->color.a, alphas[i]) << "repaint " << i + 1;
  }
  logger().stopLogging();
}

}  // namespace qvt::test
