// The bundle's loading-time profiles: one per level of the catalogue, each one a usable profile.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/ut_timeLogger.h"
#include "levels/ga_levels.h"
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
    for (size_t i = 1; i < p.size(); ++i) EXPECT_GT(p[i], p[i - 1]);
    EXPECT_GT(p.back() - p.front(), ut_timeLogger::MIN_BAR_SPAN_MS);
    EXPECT_LE(p.back(), ut_timeLogger::MAX_STEP_MS);

    // The bundle holds exactly what the generator makes.
    const std::string file = bundleDir() + "/" + ut_timeLogger::SC_getProfileFileName(name.c_str());
    EXPECT_EQ(ut_timeLogger::SC_readProfile(file, ut_file::e_PATH_full), p);
  }
  EXPECT_NE(cronogen::makeProfile(names[0]), cronogen::makeProfile(names[1]));
}

}  // namespace qvt::test
