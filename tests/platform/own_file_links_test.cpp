// A link standing where the game keeps a file of its own (the run's log and its earlier runs, the
// analytics event log, a player file) is never followed: what it points at stays as it was, the
// link is kept beside its place with ".bad" and the game's file is made afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/fileutils.h"
#include "platform/log.h"
#include "platform/services/flurry_analytics.h"
#include "support/temp_dir.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
  std::ifstream f(path);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

TEST(OwnFileLinks, ALinkIsSetAsideAndWhatItPointsAtIsLeftAlone) {
  struct Case {
    const char* what;
    const char* name;          // the game's file, in the writable folder
    bool victimExists;         // the link points at an existing file, else it dangles
    std::function<void()> before;  // more of the folder as a test puts it
    std::function<void()> use;     // the game at work on its file
    const char* written;       // what the game's own file holds afterwards (null: no file)
  };
  // The log's lines go to its file, not to a test's sink.
  const eng::LogSink sink = eng::setLogSink(nullptr);
  const bool verbose = eng::verboseLog();
  eng::setVerboseLog(false);
  TempDir dir;
  const std::string data = dir.path() + "data/";
  const std::string victim = dir.path() + "victim.txt";
  eng::FileUtils& fu = eng::FileUtils::instance();
  eng::FlurryAnalytics analytics;
  const Case cases[] = {
      {"a dangling link at the run's log", "log/qelvar.log", false, [] {},
       [&] {
         ASSERT_TRUE(eng::openLogFile(data));
         eng::log("the new run");
         eng::closeLogFile();
       },
       "the new run"},
      {"a link at the run's log whose earlier run cannot move along", "log/qelvar.log", true,
       [&] {
         // Folders that cannot move onto what follows them keep every run in its place.
         fs::create_directories(data + "log/qelvar.1.log/held");
         fs::create_directories(data + "log/qelvar.2.log/held");
         std::ofstream(data + "log/qelvar.3.log") << "an old run";
       },
       [&] {
         ASSERT_TRUE(eng::openLogFile(data));
         eng::log("the new run");
         eng::closeLogFile();
       },
       "the new run"},
      {"a link at the analytics event log", eng::FlurryAnalytics::LOG_FILE, true, [] {},
       [&] {
         analytics.reset();
         analytics.init("");
         analytics.startSession();
       },
       "session start"},
      {"a link at a player file", "user/options.dat", true, [] {},
       [&] {
         std::vector<uint8_t> bytes;
         EXPECT_FALSE(fu.getDataFromFile(data + "user/options.dat", bytes));
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(data);
    fs::remove(victim);
    fu.setWritablePath(data);
    const std::string file = data + c.name;
    fs::create_directories(fs::path(file).parent_path());
    if (c.victimExists) std::ofstream(victim) << "the player's own text";
    fs::create_symlink(victim, file);
    c.before();
    c.use();
    if (c.victimExists) EXPECT_EQ(readFile(victim), "the player's own text");
    else EXPECT_FALSE(fs::exists(victim));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file + ".bad")));
    if (c.written) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
      EXPECT_NE(readFile(file).find(c.written), std::string::npos) << readFile(file);
    } else {
      EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    }
  }
  eng::setVerboseLog(verbose);
  eng::setLogSink(sink);
}

}  // namespace
}  // namespace qvt::test
