// Recording modes: what a run writes, in which layout, and that the next run reads it back.
#include "loading_fixture.h"

namespace qvt::test {

class LoadingRecording : public LoadingFixture {};

TEST_F(LoadingRecording, StepTimesAreClampedToWhatSixteenBitsHold) {
  start("long");
  for (int t : {0, 120, 32767, 32768, 40000, 70000}) stepAt(t);
  logger().stopLogging();
  const auto bytes = readRaw("crono/long.log");
  const auto expected = profileBytes({0, 120, 32767, 32767, 32767, 32767});
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(ut_timeLogger::SC_readProfile("crono/long.log", ut_file::e_PATH_writable),
            (std::vector<int>{0, 120, 32767, 32767, 32767, 32767}));

  // The writer clamps below as well: a time before the start is stored as 0.
  ASSERT_TRUE(ut_timeLogger::SC_writeProfile("crono/neg.log", ut_file::e_PATH_writable, {-5, 3}));
  EXPECT_EQ(readRaw("crono/neg.log"), profileBytes({0, 3}));
}

TEST_F(LoadingRecording, ARecordedRunDrivesTheBarOfTheNextOne) {
  // Without a "crono" folder yet: both recording modes make it.
  start("level_a", ut_timeLogger::e_mode_recordWithSteps);
  EXPECT_FALSE(logger().barMode);
  clock.set(startMs + 40);
  logger().log("recipe");
  clock.set(startMs + 250);
  logger().log();
  clock.set(startMs + 1000);
  logger().log("blur");
  logger().stopLogging();

  const auto list = readRaw("crono.txt");
  EXPECT_EQ(std::string(list.begin(), list.end()), "40, 40, recipe\n210, 250, \n750, 1000, blur\n");

  start("level_a");
  ASSERT_TRUE(logger().barMode);
  EXPECT_EQ(logger().spanMs, 960);
  EXPECT_EQ(logger().expectedStepCount, 3);
  stepAt(0);
  stepAt(1);
  // Expected 21.875 % at the second step, shown 5 % ahead.
  EXPECT_NEAR(logger().getBarEnd().x - barX0(), 210.f / 960 * 100 * 1.05f * 5, 0.01f);
  logger().stopLogging();
}

TEST_F(LoadingRecording, ModesThatOnlyReadLeaveNoFileBehind) {
  start("reader", ut_timeLogger::e_mode_withMask);
  stepAt(10);
  logger().stopLogging();
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "crono/reader.log"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "crono.txt"));
}

}  // namespace qvt::test
