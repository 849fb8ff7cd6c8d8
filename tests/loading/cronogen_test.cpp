// The bundle's loading-time profiles: one per level of the catalogue, each one a usable profile
// with as many steps as the level's background really takes in the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "framework/ut_timeLogger.h"
#include "levels/ga_levels.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"
#include "tools/cronogen/profiles.h"

namespace qvt::test {

TEST(Cronogen, EveryCatalogueLevelHasADeterministicRisingProfileThatDrivesABar) {
  const std::vector<std::string> names = cronogen::levelNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.front(), ga_levels::SC_getGameLevelFileName(ga_levels::FIRST_TUTORIAL));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::vector<int> p = cronogen::makeProfile(name);
    EXPECT_EQ(p, cronogen::makeProfile(name));
    ASSERT_GE(p.size(), 9u);
    // Game levels take their recorded count; the tutorials' scenes make no level background.
    const bool gameLevel = ga_levels::SC_getGameLevelFromFileName_DBG(name.c_str()) >= ga_levels::FIRST_GAME_LEVEL;
    if (gameLevel) EXPECT_EQ(int(p.size()), cronogen::recordedSteps(name));
    for (size_t i = 1; i < p.size(); ++i) EXPECT_GT(p[i], p[i - 1]);
    EXPECT_GT(p.back() - p.front(), ut_timeLogger::MIN_BAR_SPAN_MS);
    EXPECT_LE(p.back(), ut_timeLogger::MAX_STEP_MS);

    // The bundle holds exactly what the generator makes.
    const std::string file = bundleDir() + "/" + ut_timeLogger::SC_getProfileFileName(name.c_str());
    EXPECT_EQ(ut_timeLogger::SC_readProfile(file, ut_file::e_PATH_full), p);
  }
  EXPECT_NE(cronogen::makeProfile(names[0]), cronogen::makeProfile(names[1]));
}

// The game's own loading of a level takes the steps its profile holds, so the bar ends with the
// generation instead of standing full while the steps go on.
class CronogenInGame : public HeadlessFixture {};

TEST_F(CronogenInGame, ALevelsBackgroundTakesTheStepsItsProfileHolds) {
  const int level = 120;
  options.level = level;
  options.width = 1020;
  options.height = 680;
  start();
  LogCapture log;
  game->runFrames(40);
  int steps = -1;
  for (const std::string& line : log.lines()) std::sscanf(line.c_str(), "ut_timeLogger::stopLogging: %d steps", &steps);
  const std::string name = ga_levels::SC_getGameLevelFileName(e_levelId(level));
  ASSERT_GT(steps, 0) << "no background was made";
  EXPECT_EQ(steps, cronogen::recordedSteps(name)) << "run scripts/record-loading-steps";
  EXPECT_EQ(int(cronogen::makeProfile(name).size()), steps);
}

}  // namespace qvt::test
