// The log: a player's console holds only the player's lines, the run's file holds every line and
// the last runs are kept; library noise on standard error lands in the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace qvt::test {
namespace {

// A file that cannot be opened reads as an empty string, so the comparisons below fail on a
// missing log instead of crashing.
std::string readFile(const std::string& path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The log sink and the verbose flag belong to the whole process, so they are saved before each
// test and put back after it. With no sink set, lines take the real route to console and file.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = eng::setLogSink(nullptr);
    verbose = eng::verboseLog();
    eng::setVerboseLog(false);
  }
  void TearDown() override {
    // Closed first, while dir still exists: the member is destroyed only after TearDown.
    eng::closeLogFile();
    eng::setVerboseLog(verbose);
    eng::setLogSink(previous);
  }
  std::string logFile(const char* name = "qelvar.log") const { return dir.path() + "log/" + name; }
  TempDir dir;
  eng::LogSink previous;
  bool verbose = false;
};

TEST_F(LogTest, TheConsoleShowsThePlayersLinesAndTheFileEveryLine) {
  for (bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "quiet");
    eng::setVerboseLog(verbose);
    ASSERT_TRUE(eng::openLogFile(dir.path()));
    ConsoleCapture console(dir.path() + "console.txt");
    eng::log("dr_backBmp::makeAll INIT A");
    eng::warn("no sound device: the game plays silent");
    const std::string shown = console.text();
    eng::closeLogFile();
    // An ordinary line reaches the console only in the verbose pass, while the warning must show
    // in both. The two outputs mark a warning differently: "qelvar: " on the console, "warning: "
    // in the file.
    EXPECT_EQ(shown.find("makeAll") != std::string::npos, verbose) << shown;
    EXPECT_NE(shown.find("qelvar: no sound device: the game plays silent\n"), std::string::npos) << shown;
    const std::string file = readFile(logFile());
    EXPECT_NE(file.find("dr_backBmp::makeAll INIT A\n"), std::string::npos) << file;
    EXPECT_NE(file.find("warning: no sound device"), std::string::npos) << file;
  }
}

TEST_F(LogTest, TheLastRunsAreKept) {
  for (int run = 1; run <= 6; ++run) {
    // No close between runs: opening again is enough to move the earlier files along and start a
    // new one.
    ASSERT_TRUE(eng::openLogFile(dir.path()));
    eng::log("run %d", run);
  }
  eng::closeLogFile();
  // After six runs the current file holds run 6 and numbers 1 to 3 hold runs 5, 4 and 3; runs 1
  // and 2 are gone. The exact match also shows that nothing but the logged line is written.
  EXPECT_EQ(readFile(logFile()), "run 6\n");
  EXPECT_EQ(readFile(logFile("qelvar.1.log")), "run 5\n");
  EXPECT_EQ(readFile(logFile("qelvar.3.log")), "run 3\n");
  EXPECT_FALSE(std::filesystem::exists(logFile("qelvar.4.log")));
}

TEST_F(LogTest, LibraryNoiseOnStandardErrorGoesToTheFile) {
  ASSERT_TRUE(eng::openLogFile(dir.path()));
  ConsoleCapture console(dir.path() + "console.txt");
  {
    // Takes standard error only for this block; once it is destroyed, "after" must reach the
    // console again.
    eng::LibraryNoiseToLog quiet;
    std::fprintf(stderr, "ALSA lib confmisc.c: cannot find card '0'\n");
  }
  std::fprintf(stderr, "after\n");
  EXPECT_EQ(console.text(), "after\n");
  eng::closeLogFile();
  EXPECT_NE(readFile(logFile()).find("cannot find card"), std::string::npos);
}

}  // namespace
}  // namespace qvt::test
