// A folder where a player file or its part file belongs (made by hand, or by a tool gone wrong):
// it is kept aside as "<name>.bad" with what it holds, with a log line, the good copy of the file
// is loaded, and the file is saved again.
#include <filesystem>
#include <fstream>
#include <functional>

#include "framework/ut_archievementsData.h"
#include "framework/ut_optionsData.h"
#include "levels/ut_levelStats.h"
#include "playerfiles_support.h"
#include "support/log_capture.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;
using stats = ut_levelStats;

class FolderAtAFileName : public PlayerFilesTest {};

// A level record of the player's, saved with its safety copy.
void saveProgressWithWins(int wins) {
  stats s;
  s.readAllLevelsDataFromFile();
  s.getLevelDataFromCache(40)->wins = wins;
  ASSERT_TRUE(s.witeAllLevelsDataFromCache());
}

int storedWins() {
  stats s;
  s.readAllLevelsDataFromFile();
  return s.getLevelDataFromCache(40)->wins;
}

TEST_F(FolderAtAFileName, IsSetAsideTheGoodCopyIsLoadedAndTheFileIsSavedAgain) {
  struct Case {
    const char* folder;
    std::function<void()> before;  // the player's files as they were
    std::function<bool()> save;    // loads and saves the file; true when both worked
  };
  const Case cases[] = {
      {"user/pfa.dat", [] { saveProgressWithWins(7); },
       [] {
         if (storedWins() != 7) return false;  // restored from the safety copy, not a new game
         saveProgressWithWins(8);
         return storedWins() == 8;
       }},
      {"user/pfa.dat.part", [] { saveProgressWithWins(7); },
       [] {
         saveProgressWithWins(9);
         return storedWins() == 9;
       }},
      {"c/u.u", [] {},
       [] {
         ut_sand::ut_userData d = ut_sand::userData_makeDefault();
         d.diamonds = 77;
         ut_sand::ut_userData back;
         return ut_sand::userData_cryptoStore(d) && ut_sand::userData_decrypt(back) && back.diamonds == 77;
       }},
      {"user/arch.dat.part", [] {},
       [] {
         ut_archievementsData a;
         a.multiStepArchievement(3, 2);
         return a.saveToFile() && ut_archievementsData::SC_checkDataFile(ut_archievementsData::FILE_NAME);
       }},
      {"user/options.dat", [] {},
       [] {
         ut_optionsData o;
         o.readFromFile();
         return o.writeToFile();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    c.before();
    const std::string folder = at(c.folder);
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder + "/kept.txt") << "what the folder held";
    LogCapture log;
    EXPECT_TRUE(c.save());
    const std::string file = std::string(c.folder).substr(0, std::string(c.folder).find(".part"));
    EXPECT_TRUE(fs::is_regular_file(at(file)));
    EXPECT_TRUE(fs::is_regular_file(folder + ".bad/kept.txt"));
    EXPECT_TRUE(log.contains("a folder stood at " + folder) || log.contains(std::string(c.folder) + " is damaged"));
  }
}

}  // namespace
}  // namespace qvt::test
