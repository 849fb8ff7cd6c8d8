// The tip of each loading screen, and how often the screen presents a frame of its own.
#include "framework/la_controller.h"
#include "framework/la_loadingTip.h"
#include "levels/sc_level.h"
#include "loading_fixture.h"

namespace qvt::test {

class LoadingTips : public LoadingFixture {
 protected:
  std::string nextShownTip() {
    start("tips");
    std::string shown = logger().tipText->text;
    EXPECT_EQ(sc_level::SC_NL_loadingTip, shown);
    logger().stopLogging();
    return shown;
  }
  int keptIndex() {
    const auto b = readRaw(ut_loadingTip::INDEX_FILE);
    return b.size() == 8 ? int(b[4] | b[5] << 8 | b[6] << 16 | b[7] << 24) : -1;
  }
};

TEST_F(LoadingTips, EachLoadingShowsTheNextTipAndAnIndexPastTheListShowsTheFirst) {
  const auto tips = la_readLines(ut_loadingTip::SC_getFileName().c_str());
  ASSERT_GE(tips.size(), 4u);
  EXPECT_EQ(nextShownTip(), tips[0]);
  EXPECT_EQ(nextShownTip(), tips[1]);
  EXPECT_EQ(nextShownTip(), tips[2]);
  EXPECT_EQ(keptIndex(), 3);

  // The tips file shrank since the index was kept: the first tip, and the rotation starts over.
  std::filesystem::create_directories(dir.path() + "user");
  {
    std::ofstream f(dir.path() + ut_loadingTip::INDEX_FILE, std::ios::binary);
    const uint8_t b[8] = {0xe8, 0x03, 0, 0, 0x10, 0x27, 0, 0};  // version 1000, index 10000
    f.write(reinterpret_cast<const char*>(b), 8);
  }
  EXPECT_EQ(nextShownTip(), tips[0]);
  EXPECT_EQ(keptIndex(), 0);
  EXPECT_EQ(nextShownTip(), tips[0]);
  EXPECT_EQ(nextShownTip(), tips[1]);
}

class LoadingRepaints : public LoadingFixture {
 protected:
  // Takes steps every `every` ms from `from` to `total` ms; returns the times of the repaints.
  std::vector<int> repaintTimes(int every, int total, int from = 0) {
    std::vector<int> at;
    for (int t = from; t <= total; t += every) {
      const int before = logger().repaintCount;
      stepAt(t);
      if (logger().repaintCount != before) at.push_back(t);
    }
    return at;
  }
};

TEST_F(LoadingRepaints, FramesArePresentedAtMostEveryHundredMilliseconds) {
  start("counter");
  const std::vector<int> at = repaintTimes(7, 1000);
  ASSERT_FALSE(at.empty());
  EXPECT_EQ(at.front(), 0);  // the first step always shows the screen
  for (size_t i = 1; i < at.size(); ++i) EXPECT_GT(at[i] - at[i - 1], 100) << "repaint " << i;
  // ... and no less often than the steps allow: one per 100 ms plus one step.
  EXPECT_EQ(at.size(), 10u);
  EXPECT_EQ(logger().stepCount, 143);
  logger().stopLogging();
}

TEST_F(LoadingRepaints, TheProfilesLastEightStepsAllRepaintAndStepsPastItsEndWaitTheirTurn) {
  std::vector<int> profile;
  for (int i = 0; i < 20; ++i) profile.push_back(i * 50);
  writeRaw("closing", profileBytes(profile));
  start("closing");
  // 24 steps 1 ms apart: the first, then step indexes 12 to 19 (the profile's last eight); the
  // four past its end come too soon after the last repaint.
  const std::vector<int> at = repaintTimes(1, 23);
  std::vector<int> expected = {0};
  for (int t = 12; t <= 19; ++t) expected.push_back(t);
  EXPECT_EQ(at, expected);
  // A generation running long past its profile repaints every 100 ms, no more often.
  const std::vector<int> late = repaintTimes(7, 1000, 30);
  ASSERT_EQ(late.size(), 9u);
  EXPECT_GT(late.front() - 19, 100);
  for (size_t i = 1; i < late.size(); ++i) {
    EXPECT_GT(late[i] - late[i - 1], 100) << "repaint " << i;
    EXPECT_LE(late[i] - late[i - 1], 107) << "repaint " << i;
  }
  logger().stopLogging();
}

}  // namespace qvt::test
