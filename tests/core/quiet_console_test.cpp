// A new player's first session says nothing on the console: the developer's lines (scene changes,
// background steps, analytics) go to the run's log file, and a first start is no lost progress.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/game_fixture.h"

namespace qvt::test {
namespace {

using QuietConsole = HeadlessFixture;

TEST_F(QuietConsole, AFirstSessionPrintsNothingAndLogsToTheFile) {
  const bool verbose = eng::verboseLog();
  eng::setVerboseLog(false);
  ConsoleCapture console(dir.path() + "console.txt");
  start();
  settle();
  game->runFrames(60);
  game.reset();
  const std::string shown = console.text();
  eng::setVerboseLog(verbose);
  eng::closeLogFile();
  EXPECT_EQ(shown, "");
  std::ifstream f(options.dataDir + "/log/qelvar.log");
  std::stringstream file;
  file << f.rdbuf();
  EXPECT_NE(file.str().find("Start scene: initMenu"), std::string::npos) << file.str();
  EXPECT_EQ(file.str().find("warning:"), std::string::npos) << file.str();
}

}  // namespace
}  // namespace qvt::test
