// The title menu: the game starts there, its buttons lead to their screens, only the last press
// of a frame counts and nothing is acted on while a scene change runs.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/sc_controller.h"
#include "framework/ut_archievementsData.h"
#include "framework/ut_archivData.h"
#include "map_fixture.h"
#include "render/dr_controller.h"
#include "screens/sc_initMenu.h"

namespace qvt::test {
namespace {

using TitleMenuTest = MapFixture;

sc_initMenu* title() { return dynamic_cast<sc_initMenu*>(G_scC->currentScene); }

TEST_F(TitleMenuTest, TheGameStartsHereAndEachButtonLeadsToItsScreen) {
  ASSERT_EQ(sceneName(), "initMenu");
  const struct {
    int button;
    const char* scene;
  } cases[] = {{0, "map"}, {1, "archiv"}, {2, "hiScores"}, {3, "options"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    open("initMenu");
    runUntil([] { return false; }, 90);  // the buttons have sprung in
    tap(title()->buttons[c.button]->holder.getPos());
    EXPECT_TRUE(runUntil([&] { return sceneName() == c.scene && G_gaC->state == ga_controller::ST_RUNNING; }));
  }
}

TEST_F(TitleMenuTest, TheAchievementsButtonPulsesOnlyWhenOneCanBeClaimed) {
  ASSERT_EQ(G_archData->getNumReadyToOpen(), 0);
  EXPECT_EQ(title()->buttons[1]->nextHighlightTime, INT_MAX);
  G_archData->getArchivData(0)->state = ut_archivData::STATE_READY;
  open("map");
  open("initMenu");
  EXPECT_LT(title()->buttons[1]->nextHighlightTime, INT_MAX);
}

TEST_F(TitleMenuTest, OnlyTheLastPressOfAFrameCounts) {
  title()->doEvent(sc_initMenu::EV_OPTIONS, 0, nullptr);
  title()->doEvent(sc_initMenu::EV_HISCORES, 0, nullptr);
  EXPECT_TRUE(runUntil([this] { return sceneName() != "initMenu"; }));
  EXPECT_EQ(sceneName(), "hiScores");
}

TEST_F(TitleMenuTest, APressDuringASceneChangeIsNotActedOn) {
  G_gaC->loadScene("dev_levels");
  game->runFrame();
  ASSERT_EQ(G_gaC->state, ga_controller::ST_SCENECHANGE);
  title()->doEvent(sc_initMenu::EV_PLAY, 0, nullptr);
  EXPECT_TRUE(runUntil([this] { return sceneName() == "dev_levels" && G_gaC->state == ga_controller::ST_RUNNING; }));
  runUntil([] { return false; }, 120);
  EXPECT_EQ(sceneName(), "dev_levels");
}

// A window made square after start draws the title menu as one that started square: the background
// fills the new shape and the corner items stand by the new corners. Both games see the same number
// of frames, so the springs and the play button's pulse are at the same point.
TEST_F(TitleMenuTest, AScreenSizeChangeLaysTheMenuOutAsAStartAtThatSize) {
  constexpr int BEFORE = 30, AFTER = 150;
  const auto picture = [this](const char* name) {
    if (const char* dir = std::getenv("QVT_MAP_SHOTS")) game->saveShot(std::string(dir) + "/" + name + ".png");
    int w = 0, h = 0;
    std::vector<uint8_t> px = game->readPixels(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 800);
    return px;
  };
  game.reset();
  options.width = options.height = 800;
  start();
  runUntil([] { return false; }, BEFORE + AFTER);
  const std::vector<uint8_t> started = picture("title_started_800x800");

  game.reset();
  options.width = 1020;
  options.height = 680;
  start();
  runUntil([] { return false; }, BEFORE);
  game->resize(800, 800);
  runUntil([] { return false; }, AFTER);
  const std::vector<uint8_t> resized = picture("title_resized_800x800");

  ASSERT_EQ(started.size(), resized.size());
  size_t differing = 0;
  for (size_t i = 0; i < started.size(); ++i)
    if (std::abs(int(started[i]) - int(resized[i])) > 8) ++differing;
  EXPECT_LT(differing, started.size() / 1000) << differing << " of " << started.size() << " channels differ";
}

}  // namespace
}  // namespace qvt::test
