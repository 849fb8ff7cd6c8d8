// A player's way through the front end, by taps: the title menu, the map, level 1's marker (two
// taps), the pre-level dialog, play until won, the post-level dialog and back on the map, where
// the level shows its stars and the next one is open; then a second start of the game with the
// same writable folder shows the title menu and the same map. Set QVT_MAP_SHOTS to a folder to
// keep a screenshot of each step.
#include <gtest/gtest.h>

#include "app/host/game_host.h"
#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "levels/go_postGame.h"
#include "levels/go_preGame.h"
#include "levels/sc_level.h"
#include "levels/ut_flowButtons.h"
#include "levels/ut_levelStats.h"
#include "map_fixture.h"
#include "play/go_flask.h"
#include "render/dr_bitmap.h"
#include "screens/go_levelMarkers.h"
#include "screens/sc_initMenu.h"
#include "screens/sc_map.h"

namespace qvt::test {
namespace {

constexpr e_levelId LEVEL = ga_levels::FIRST_GAME_LEVEL;

class JourneyTest : public MapFixture {
 protected:
  void pause(int frames) { runUntil([] { return false; }, frames); }
  sc_level* level() const { return sceneName() == "level" ? dynamic_cast<sc_level*>(G_scC->currentScene) : nullptr; }
  void tapButton(goGui_button* b) {
    ASSERT_NE(b, nullptr);
    tap(b->holder.getPos());
  }
  // What the map shows of the level: its earned stars, and whether the next one reads "Play".
  void expectMapShowsTheWin(int stars) {
    ASSERT_TRUE(runUntil([this] { return map() && G_gaC->state == ga_controller::ST_RUNNING; }));
    pause(150);
    const go_levelMarkers& m = *map()->markers;
    const go_levelMarkers::slot& won = m.slots[size_t(ga_levels::SC_getMapPosOfLevel(LEVEL))];
    const go_levelMarkers::slot& next = m.slots[size_t(ga_levels::SC_getMapPosOfLevel(LEVEL + 1))];
    ASSERT_NE(won.stars[2], nullptr);
    ASSERT_NE(won.label, nullptr);
    EXPECT_EQ(won.label->text, "1");
    const dr_bitmap* on = won.stars[0];
    for (int k = 0; k < 3; ++k) EXPECT_EQ(won.stars[k]->uv[0] == on->uv[0], k < stars) << "star " << k;
    ASSERT_NE(next.label, nullptr);
    EXPECT_EQ(next.label->text, G_langC->getGT(gt_PLAY));
    EXPECT_EQ(map()->selected, LEVEL + 1);
  }
};

TEST_F(JourneyTest, TitleMapLevelAndBackShowTheStarsAndTheNextLevelOpen) {
  writeProgress(LEVEL);  // the story's first chapter and the first tutorial are behind the player
  pause(90);
  shot("1_title");
  tapButton(dynamic_cast<sc_initMenu*>(G_scC->currentScene)->buttons[0]);
  ASSERT_TRUE(runUntil([this] { return map() && G_gaC->state == ga_controller::ST_RUNNING; }));
  pause(120);
  shot("2_map");
  EXPECT_EQ(map()->selected, LEVEL);
  tap(markerAt(LEVEL));  // already selected as the next level, so this tap starts it
  ASSERT_TRUE(runUntil([this] { return level() && level()->mode == sc_level::MODE_PRELEVEL; }));
  pause(90);
  shot("3_prelevel");
  tapButton(level()->preGameDlg->playButton);
  ASSERT_TRUE(runUntil([this] { return level()->mode == sc_level::MODE_INGAME; }));
  pause(200);
  shot("4_play");
  // The flasks' own hits stand in for a player's matches.
  sc_level* s = level();
  while (s->maskFlask->remainingHits > 0) {
    s->maskFlask->preHit();
    s->maskFlask->hit();
    game->runFrame();
  }
  ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_WON; }));
  shot("5_won");
  ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL && s->postGameDlg; }));
  pause(90);
  shot("6_postlevel");
  const int stars = s->lastStars;
  EXPECT_GE(stars, 1);
  tapButton(s->postGameDlg->flowButtons->back);
  expectMapShowsTheWin(stars);
  shot("7_map_after");
  tapButton(map()->toggleButton);  // the thumbnail strip
  pause(200);
  shot("7b_map_thumbnails");
  tapButton(map()->toggleButton);
  ut_levelStats stored;
  stored.readAllLevelsDataFromFile();
  EXPECT_EQ(stored.getLevelDataFromCache(LEVEL)->stars, stars);
  EXPECT_EQ(stored.frontier, LEVEL + 1);

  // The same folder, a new start: the title menu, then the same map.
  game.reset();
  start();
  settle();
  EXPECT_EQ(sceneName(), "initMenu");
  pause(90);
  tapButton(dynamic_cast<sc_initMenu*>(G_scC->currentScene)->buttons[0]);
  expectMapShowsTheWin(stars);
  shot("8_map_second_start");
}

}  // namespace
}  // namespace qvt::test
