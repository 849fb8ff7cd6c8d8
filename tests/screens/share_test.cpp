// The share button of every screen that has one opens the one share dialog in that screen's
// mode: a fresh screenshot in the shots folder, shown once taken, shared from the dialog's own
// button and gone again with its close button.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/sc_controller.h"
#include "framework/ut_file.h"
#include "levels/go_pauseShare.h"
#include "levels/ut_flowButtons.h"
#include "map_fixture.h"
#include "screens/sc_archiv.h"
#include "screens/sc_credits.h"
#include "screens/sc_hiScores.h"
#include "screens/sc_initMenu.h"
#include "screens/sc_map.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;
using ShareTest = MapFixture;

template <class S>
S* scene() {
  return dynamic_cast<S*>(G_scC->currentScene);
}

TEST_F(ShareTest, EachScreensShareButtonOpensTheDialogWithItsShotAndShares) {
  const struct {
    const char* scene;
    int mode;
    std::function<goGui_button*()> button;
  } cases[] = {
      {"initMenu", go_pauseShare::MODE_INITMENU, [] { return scene<sc_initMenu>()->shareButton; }},
      {"map", go_pauseShare::MODE_MAP, [] { return scene<sc_map>()->flowButtons->share; }},
      {"archiv", go_pauseShare::MODE_ARCHIV, [] { return scene<sc_archiv>()->flowButtons->share; }},
      {"hiScores", go_pauseShare::MODE_HISCORE, [] { return scene<sc_hiScores>()->shareBtn; }},
      {"credits", go_pauseShare::MODE_CREDITS, [] { return scene<sc_credits>()->shareBtn; }},
  };
  const std::string folder = ut_file::SC_getWritablePath() + go_pauseShare::SHOTS_FOLDER;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    open(c.scene);
    runUntil([] { return false; }, 90);  // the buttons have sprung in
    // The credits show their buttons only after a touch.
    if (!c.button()) tap({510, 340});
    ASSERT_TRUE(runUntil([&] { return c.button() != nullptr; }, 60));
    runUntil([] { return false; }, 60);
    tap(c.button()->holder.getPos());
    ASSERT_TRUE(runUntil([] { return G_pauseShare && G_pauseShare->shareButton; }, 120));
    EXPECT_EQ(G_pauseShare->mode, c.mode);
    EXPECT_NE(G_pauseShare->shotButton, nullptr);
    const std::string shot = go_pauseShare::SC_lastShotFile;
    EXPECT_EQ(shot.rfind(folder, 0), 0u) << shot;
    EXPECT_TRUE(fs::is_regular_file(shot)) << shot;
    runUntil([] { return false; }, 60);  // the dialog's buttons have sprung in
    {
      LogCapture log;
      tap(G_pauseShare->shareButton->holder.getPos());
      runUntil([&] { return log.contains("Share: " + shot); }, 10);
      EXPECT_TRUE(log.contains("Share: " + shot));
    }
    tap(G_pauseShare->endOrCloseButton->holder.getPos());
    EXPECT_TRUE(runUntil([] { return G_pauseShare == nullptr; }, 120));
    EXPECT_EQ(sceneName(), c.scene);
  }
}

}  // namespace
}  // namespace qvt::test
