// Game services: sign-in kept in the options, scores and achievements in the local store,
// damaged stores, and sharing a screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/co_plenix.h"
#include "framework/ga_controller.h"
#include "framework/ut_optionsData.h"
#include "levels/ga_controller_ii.h"
#include "platform/fileutils.h"
#include "platform/services/activity.h"
#include "platform/services/services.h"
#include "support/game_fixture.h"

namespace {

using qvt::eng::GameServices;

// Runs the game services in the headless game and on their own, and checks the text store they
// write, the options they change and the screenshot a share leaves. The sign-in answer arrives on
// a later frame, so a test asks, runs a few frames and then looks. The damaged-store test builds a
// GameServices object by hand around each bad file, and the last test calls the connection
// listener directly with the option flags preset.
qvt::eng::Services& svc() { return qvt::eng::Services::instance(); }

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

class Signed : public qvt::test::HeadlessFixture {
 protected:
  void TearDown() override {
    HeadlessFixture::TearDown();
    // The variable belongs to the process, so it would reach later tests if it stayed set.
    unsetenv("QELVAR_GAMESERVICES");
  }
  std::string store() const { return options.dataDir + "/" + GameServices::STORE_FILE; }
};

TEST_F(Signed, SignInThenScoresReachTheLocalStore) {
  start();  // the options ask for sign-in at start-up
  EXPECT_FALSE(svc().gameServices.isSignedIn());  // the answer comes on a later frame
  game->runFrames(2);
  ASSERT_TRUE(svc().gameServices.isSignedIn());
  EXPECT_TRUE(qvt::G_gaC->optionsData->boxPlayEnabled);

  GameServices& gs = svc().gameServices;
  gs.submitScore("qelvar_lead_ma03", 1200);
  gs.submitScore("qelvar_lead_ma03", 800);  // a leaderboard keeps the best
  // Written as given, this id would add a line of its own to the line-based store; the file
  // compared below has no trace of it.
  gs.submitScore("bad id\nscore x 1", 5);
  gs.unlockAchievement("ea_first");
  gs.setAchievementSteps("ea_counter", 7);
  // A lower step count does not take progress back: the store keeps 7.
  gs.setAchievementSteps("ea_counter", 3);
  EXPECT_EQ(gs.bestScore("qelvar_lead_ma03"), 1200);
  // Achievement lines hold the id, the unlocked flag and the steps, and come in id order, so
  // ea_counter stands before ea_first although it was sent later.
  EXPECT_EQ(readFile(store()),
            "qelvar-gameservices 1\nsignedin 1\nscore qelvar_lead_ma03 1200\n"
            "achievement ea_counter 0 7\nachievement ea_first 1 0\n");

  // Another run finds them again.
  game.reset();
  start();
  EXPECT_EQ(svc().gameServices.bestScore("qelvar_lead_ma03"), 1200);
  EXPECT_TRUE(svc().gameServices.achievements().at("ea_first").unlocked);
}

TEST_F(Signed, UnavailableServicesFailTheSignIn) {
  // Has to be set before start(), which already asks for the sign-in.
  setenv("QELVAR_GAMESERVICES", "unavailable", 1);
  start();
  // Set to true first, so that the failed sign-in can be seen clearing it.
  qvt::G_gaC->optionsData->boxPlayRetry = true;
  game->runFrames(2);
  EXPECT_FALSE(svc().gameServices.isSignedIn());
  EXPECT_FALSE(qvt::G_gaC->optionsData->boxPlayRetry);
  svc().gameServices.submitScore("qelvar_lead_ma01", 100);
  // -1 means no score is kept; the 100 sent while signed out is dropped.
  EXPECT_EQ(svc().gameServices.bestScore("qelvar_lead_ma01"), -1);
}

// Damaged stores, a store that is a link to an endless device and one endless line: none is
// followed to its end, each starts afresh.
TEST_F(Signed, DamagedStoreStartsAfresh) {
  struct Store {
    const char* name;
    std::function<void(const std::string&)> write;
    const char* logged = "";
  };
  std::vector<Store> stores;
  // In turn: no header, a score without its value, a wrong header, an unlocked flag of 2, and a
  // word too many.
  for (const char* text : {"", "qelvar-gameservices 1\nscore qelvar_lead_ma01\n", "junk\n",
                           "qelvar-gameservices 1\nachievement ea_a 2 1\n", "qelvar-gameservices 1\nsignedin 1 extra\n"})
    stores.push_back({text, [text](const std::string& path) { std::ofstream(path) << text; }});
  stores.push_back({"a link to /dev/zero",
                    [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }, "not read"});
  stores.push_back({"an endless line",
                    [](const std::string& path) {
                      std::ofstream(path) << "qelvar-gameservices 1\nscore ";
                      // One byte over the size limit. The stream above is a temporary and already
                      // closed, so its text is in the file before the file is stretched.
                      std::filesystem::resize_file(path, qvt::eng::FileUtils::MAX_FILE_BYTES + 1);
                    },
                    "not read"});
  for (const Store& store : stores) {
    SCOPED_TRACE(store.name);
    // A new folder for each store, because create_symlink fails where a file already exists.
    qvt::test::TempDir d;
    qvt::eng::FileUtils::instance().setWritablePath(d.path());
    qvt::eng::makeDirs(d.path() + "services");
    store.write(d.path() + GameServices::STORE_FILE);
    qvt::test::LogCapture log;
    qvt::eng::ServiceSettings s;
    qvt::eng::AnswerQueue q;
    GameServices gs(s, q);
    gs.init();
    EXPECT_TRUE(log.contains("local store is damaged"));
    EXPECT_TRUE(log.contains(store.logged));
    EXPECT_FALSE(gs.isSignedIn());
    EXPECT_TRUE(gs.achievements().empty());
    EXPECT_EQ(gs.bestScore("qelvar_lead_ma01"), -1);
  }
}

TEST_F(Signed, SharingSavesTheScreenshot) {
  start();
  settle();
  qvt::test::LogCapture log;
  qvt::eng::qvt__shareIntent();
  game->runFrames(3);
  const std::string shot = qvt::eng::qvt__getImageSahreFullFileName();
  EXPECT_TRUE(qvt::eng::FileUtils::instance().isFileExist(shot));
  EXPECT_TRUE(log.contains("Share: " + shot));
}

// The connection states kept in the options.
class Connection : public qvt::test::ControllerFixture {};

TEST_F(Connection, StatusChangesKeepTheOptionsInStep) {
  struct Flags {
    bool enabled, retry, never;
  };
  // Status 1000 turns sign-in on and clears the other two flags, 1001 is a loss whose result
  // depends on the flags and on whether sign-in was asked for, 1002 clears the retry flag in its
  // row, and a status such as 7 changes none of them.
  const struct {
    Flags before;
    bool asked;
    int status;
    Flags after;
  } cases[] = {
      {{false, true, true}, false, 1000, {true, false, false}},
      {{true, false, false}, false, 1001, {true, true, false}},  // a first loss: try again later
      {{true, true, false}, false, 1001, {false, true, false}},  // a second one disables sign-in
      {{true, false, true}, false, 1001, {false, false, true}},
      {{true, false, false}, true, 1001, {false, false, false}},
      {{false, false, false}, false, 1001, {false, false, false}},
      {{true, true, false}, false, 1002, {true, false, false}},
      {{true, true, true}, true, 7, {true, true, true}},
  };
  qvt::co_plenixListener listener;
  for (const auto& c : cases) {
    qvt::ut_optionsData& o = *qvt::G_gaC->optionsData;
    o.boxPlayEnabled = c.before.enabled;
    o.boxPlayRetry = c.before.retry;
    o.boxPlayNever = c.before.never;
    // The listener clears this request flag for each status here, 7 included, so it has to be set
    // again for each case.
    qvt::co_plenixListener::SC_plenix_scOpcions_requestedPlenixPlaySign_InOut = c.asked;
    listener.onConnectionStatusChanged(c.status);
    EXPECT_EQ(o.boxPlayEnabled, c.after.enabled) << c.status;
    EXPECT_EQ(o.boxPlayRetry, c.after.retry) << c.status;
    EXPECT_EQ(o.boxPlayNever, c.after.never) << c.status;
    EXPECT_FALSE(qvt::co_plenixListener::SC_plenix_scOpcions_requestedPlenixPlaySign_InOut);
  }
}

}  // namespace
