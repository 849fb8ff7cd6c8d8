// The writable folder as the game trusts it: a relative --data-dir is one folder under the working
// folder; the part files that a stopped game left behind go at the next start; a FIFO where the
// game reads or writes a file (a card at start, a thumbnail, a background cache picture, a
// screenshot) never holds it: reads refuse it with one log line, the game's pictures replace it, the
// runner's screenshots and layout lists leave it alone.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "fifo_trap.h"
#include "framework/ga_controller.h"
#include "framework/ut_file.h"
#include "framework/ut_optionsData.h"
#include "levels/ga_levels.h"
#include "levels/go_pauseShare.h"
#include "levels/sc_level.h"
#include "platform/fileutils.h"
#include "platform/services/game_services.h"
#include "render/dr_backBmp.h"
#include "render/dr_controller.h"
#include "screens/go_levelThubs.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;

bool isRegular(const std::string& p) { return fs::is_regular_file(fs::symlink_status(p)); }

class WritableFolder : public HeadlessFixture {
 protected:
  std::string at(const std::string& name) const { return options.dataDir + "/" + name; }
  void startAndSettle() {
    start();
    ASSERT_NE(game, nullptr);
    settle();
    game->runFrames(10);
  }
  // A new scene, once it is running.
  void load(const char* scene) {
    G_gaC->loadScene(scene);
    game->runFrames(5);
    settle(3000);
  }
};

TEST_F(WritableFolder, ARelativeDataFolderIsOneFolderUnderTheWorkingFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  const std::string rel = "relative-data-" + std::to_string(getpid());
  const fs::path inBundle = fs::path(bundleDir()) / rel;
  options.dataDir = rel;
  startAndSettle();
  EXPECT_EQ(eng::FileUtils::instance().getWritablePath(), dir.path() + rel + "/");
  ASSERT_TRUE(G_gaC->optionsData->writeToFile());
  game.reset();
  fs::current_path(before);
  // The economy and the options in the one folder, none in the bundle.
  for (const char* f : {"c/u.u", "c/s.s", "user/options.dat"})
    EXPECT_TRUE(isRegular(dir.path() + rel + "/" + f)) << f;
  EXPECT_FALSE(fs::exists(inBundle));
  std::error_code ec;
  fs::remove_all(inBundle, ec);  // a failing run must not leave its files in the shared bundle
}

TEST_F(WritableFolder, PartFilesAStoppedGameLeftAreRemovedAtTheNextStart) {
  const char* const stale[] = {"user/pfa.dat.part", "user/options.dat.part", "c/u.u.part",
                               "tmp_back/lvl1020680.png.part", "lvl_thubs/026_lvl.png.part"};
  for (const char* s : stale) {
    fs::create_directories(fs::path(at(s)).parent_path());
    std::ofstream(at(s)) << "half a file";
  }
  ASSERT_EQ(mkfifo(at("c/i002.i.part").c_str(), 0644), 0);  // whatever stands under a part name goes
  std::ofstream(at("user/keep.dat")) << "not a part file";
  fs::create_directories(at("scn/a.part"));  // a folder is no part file
  LogCapture log;
  startAndSettle();
  for (const char* s : stale) EXPECT_FALSE(fs::exists(fs::symlink_status(at(s)))) << s;
  EXPECT_FALSE(fs::exists(fs::symlink_status(at("c/i002.i.part"))));
  EXPECT_TRUE(isRegular(at("user/keep.dat")));
  EXPECT_TRUE(fs::is_directory(at("scn/a.part")));
  EXPECT_TRUE(log.contains("removed 6 unfinished files"));
}

// Each case puts FIFOs where the game will read or write, then makes it do so; the game must go on
// at once. The game's pictures are written beside their place and renamed over the FIFO.
TEST_F(WritableFolder, AFifoInPlaceOfAFileNeverHoldsTheGame) {
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const std::string base = options.dataDir;
  std::vector<std::unique_ptr<FifoTrap>> traps;
  auto trap = [&](const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    traps.push_back(std::make_unique<FifoTrap>(path));
    ASSERT_TRUE(traps.back()->made()) << path;
  };
  const Case cases[] = {
      {"a card file and the player's files at start",
       [&] {
         for (const char* f : {"c/i001.i", "c/u.u", "user/options.dat", "user/pfa.dat", "user/arch.dat",
                               "user/fllr.dat", eng::GameServices::STORE_FILE})
           trap(at(f));
         LogCapture log;
         startAndSettle();
         EXPECT_TRUE(log.contains("c/i001.i is not a regular file"));
       }},
      {"a thumbnail",
       [&] {
         startAndSettle();
         const e_levelId level = ga_levels::FIRST_GAME_LEVEL;
         const std::string file = ut_file::SC_getFullFileName(go_levelThubs::SC_thubFileName(level).c_str(),
                                                              ut_file::e_PATH_writable);
         trap(file);
         EXPECT_TRUE(go_levelThubs::SC_makeThub(level));
         EXPECT_TRUE(isRegular(file));
       }},
      {"a background cache picture",
       [&] {
         options.level = ga_levels::FIRST_GAME_LEVEL;
         startAndSettle();
         ASSERT_NE(G_drC->getBackBmp(), nullptr);
         const std::string file = ut_file::SC_getFullFileName(G_drC->getBackBmp()->getFileName().c_str(),
                                                              ut_file::e_PATH_writable);
         ASSERT_TRUE(fs::remove(file)) << file;
         trap(file);
         ASSERT_TRUE(sc_level::SC_setNextLevel(ga_levels::FIRST_GAME_LEVEL));
         load("level");
         EXPECT_TRUE(isRegular(file));
       }},
      {"a screenshot",
       [&] {
         startAndSettle();
         const std::string share = go_pauseShare::SC_getShotFullFineName();
         trap(share);
         go_pauseShare::SC_takeShot();
         for (int i = 0; i < 100 && go_pauseShare::SC_takingShot; ++i) game->runFrame();
         EXPECT_TRUE(go_pauseShare::SC_takingShot_success);
         EXPECT_TRUE(isRegular(share));
         // The runner's pictures and lists are not the game's files: what stands there is left alone.
         for (const bool picture : {true, false}) {
           const std::string p = at(picture ? "shot.png" : "layout.txt");
           trap(p);
           EXPECT_FALSE(picture ? game->saveShot(p) : game->saveLayout(p));
           EXPECT_TRUE(fs::is_fifo(fs::symlink_status(p)));
         }
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    options = {};
    SetUp();
    options.dataDir = base + std::to_string(n++);
    c.run();
    game.reset();
    for (const auto& t : traps) EXPECT_FALSE(t->sprung()) << "the game waited on a FIFO";
    traps.clear();
  }
}

}  // namespace
}  // namespace qvt::test
