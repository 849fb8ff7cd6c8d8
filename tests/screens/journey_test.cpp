// A player's ways through the game by taps alone, replayed from the runs the level prover recorded
// (tests/wins/journey.script and charm_run.script): nothing but the script's taps and keys act
// after the start, and the levels are won by them.
//  - The journey: the title menu, the map, level 1's marker, the pre-level dialog, play until won,
//    the post-level dialog and back on the map, where the level shows its stars and the next one
//    is open; then a second start of the game with the same writable folder shows the title menu
//    and the same map.
//  - The charm run: a level with a charm row, its free charm drawn in the pre-level dialog, play
//    until won, the score counted and the stars filled, the next level, paused there with the back
//    key and ended.
// Afterwards the progress and economy files hold what the screens showed. Set QVT_MAP_SHOTS to a
// folder to keep a screenshot of each screen.
#include <gtest/gtest.h>

#include <string>

#include "app/host/game_host.h"
#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "levels/go_pauseShare.h"
#include "levels/go_postGame.h"
#include "levels/go_postGameStars.h"
#include "levels/go_preGame.h"
#include "levels/go_userPayItems.h"
#include "levels/sc_level.h"
#include "levels/ut_flowButtons.h"
#include "levels/ut_levelStats.h"
#include "levels/ut_sand.h"
#include "map_fixture.h"
#include "play/go_charm.h"
#include "render/dr_bitmap.h"
#include "screens/go_levelMarkers.h"
#include "screens/sc_initMenu.h"
#include "screens/sc_map.h"
#include "support/recorded_run.h"

namespace qvt::test {
namespace {

constexpr e_levelId JOURNEY_LEVEL = ga_levels::FIRST_GAME_LEVEL;
constexpr e_levelId CHARM_LEVEL = ga_levels::FIRST_GAME_LEVEL + 5;  // the first with a charm row

// What the post-level dialog showed once it had counted: the total and the full stars.
struct Shown {
  int total = 0, stars = 0;
};

// What the economy HUD shows.
struct Counters {
  int energy = -1, diamonds = -1;
  bool operator==(const Counters&) const = default;
};

class ScriptedRun : public MapFixture {
 protected:
  void SetUp() override { HeadlessFixture::SetUp(); }  // each run starts the game itself

  // A fresh writable folder with the map open up to `openTo`, the random sequence of a fresh
  // process, the recorded run's frame size and its script.
  void startRun(const char* name, e_levelId openTo) {
    ASSERT_TRUE(recordedRunExists(name)) << name << ": no recorded run (scripts/prove-levels --find-runs)";
    run = readRecordedRun(name);
    ASSERT_FALSE(run.events.empty()) << name;
    ASSERT_GT(run.width, 0) << name << ": no --size in the script's header";
    ASSERT_GT(run.wonAt, 0) << name << ": no won frame in the script's header";
    options.width = run.width;
    options.height = run.height;
    std::string err;
    ASSERT_TRUE(host::setupFolders(options, nullptr, err)) << err;
    writeProgress(openTo);
    restoreProcessRandomStart();
    start();
    game->setScript(run.events);
  }
  void tapButton(goGui_button* b) {
    ASSERT_NE(b, nullptr);
    tap(b->holder.getPos());
  }
  void pause(int frames) { runUntil([] { return false; }, frames); }
  void runTo(int frame) { runUntil([this, frame] { return game->frame() >= frame; }, frame - game->frame()); }
  sc_level* level() const { return sceneName() == "level" ? dynamic_cast<sc_level*>(G_scC->currentScene) : nullptr; }
  bool mapRunning() const { return map() && G_gaC->state == ga_controller::ST_RUNNING; }
  void shot(const std::string& name) { MapFixture::shot((prefix + name).c_str()); }
  static Counters counters() {
    return G_userPayItems ? Counters{G_userPayItems->shownEnergy, G_userPayItems->shownDiamonds} : Counters{};
  }
  static Counters stored() {
    ut_sand::ut_userData d;
    return ut_sand::userData_decrypt(d) ? Counters{d.energy, d.diamonds} : Counters{};
  }
  // Runs until the level is in play (the pre-level dialog passed by the script's taps).
  void toPlay() {
    ASSERT_TRUE(runUntil([this] { return level() && level()->mode == sc_level::MODE_INGAME; }));
  }
  // Runs until the level is won, which must happen by the script's taps at the recorded frame.
  void toWin() {
    ASSERT_TRUE(runUntil([this] { return !level() || level()->mode != sc_level::MODE_INGAME; },
                         run.wonAt + 10 - game->frame()));
    ASSERT_NE(level(), nullptr);
    ASSERT_EQ(level()->mode, sc_level::MODE_WON) << "at frame " << game->frame();
    EXPECT_EQ(game->frame(), run.wonAt);
  }
  // Runs until the post-level dialog has counted the score and filled the stars.
  Shown toCountedResult() {
    Shown out;
    EXPECT_TRUE(runUntil([this] {
      const sc_level* l = level();
      return l && l->mode == sc_level::MODE_POSTLEVEL && l->postGameDlg && l->postGameDlg->stars &&
             l->postGameDlg->stars->finished;
    }));
    const sc_level* s = level();
    if (!s || !s->postGameDlg || !s->postGameDlg->stars) return out;
    const go_postGameStars& st = *s->postGameDlg->stars;
    out.total = st.score->getShownTotal();
    EXPECT_EQ(out.total, st.score->getFinalTotal());
    for (const go_itemPostGameStar* star : st.stars) out.stars += star && star->fill >= 1.f ? 1 : 0;
    EXPECT_EQ(out.stars, s->lastStars);
    return out;
  }
  // What the map shows of a level once it runs: its earned stars, and the next one reading "Play".
  void expectMapShowsTheWin(e_levelId won, int stars) {
    ASSERT_TRUE(runUntil([this] { return mapRunning(); }));
    pause(150);
    expectMarkersShowTheWin(won, stars);
  }
  void expectMarkersShowTheWin(e_levelId won, int stars) {
    const go_levelMarkers& m = *map()->markers;
    const go_levelMarkers::slot& w = m.slots[size_t(ga_levels::SC_getMapPosOfLevel(won))];
    const go_levelMarkers::slot& next = m.slots[size_t(ga_levels::SC_getMapPosOfLevel(won + 1))];
    ASSERT_NE(w.stars[2], nullptr);
    ASSERT_NE(w.label, nullptr);
    EXPECT_EQ(w.label->text, std::to_string(ga_levels::SC_getLevelMapDisplayNumber(won)));
    const dr_bitmap* on = w.stars[0];
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w.stars[k]->uv[0] == on->uv[0], k < stars) << "star " << k;
    ASSERT_NE(next.label, nullptr);
    EXPECT_EQ(next.label->text, G_langC->getGT(gt_PLAY));
    EXPECT_EQ(map()->selected, won + 1);
  }
  // The stored record of a level holds the result the post-level dialog showed.
  static void expectStored(e_levelId id, const Shown& shown) {
    ut_levelStats s;
    s.readAllLevelsDataFromFile();
    const ut_levelStats::da_levelData& r = *s.getLevelDataFromCache(id);
    EXPECT_EQ(r.state, ut_levelStats::STATE_COMPLETED);
    EXPECT_EQ(r.stars, shown.stars);
    EXPECT_EQ(r.bestScore + r.bestBonus, shown.total);
    EXPECT_EQ(r.wins, 1);
    EXPECT_EQ(s.frontier, id + 1);
  }

  RecordedRun run;
  std::string prefix;
};

TEST_F(ScriptedRun, JourneyFromTheTitleToAWinAndBackOnTheMap) {
  prefix = "journey_";
  // The story's first chapter and the first tutorial are behind the player.
  ASSERT_NO_FATAL_FAILURE(startRun("journey", JOURNEY_LEVEL));
  runTo(190);
  ASSERT_EQ(sceneName(), "initMenu");
  shot("1_title");
  runTo(390);
  ASSERT_TRUE(mapRunning());
  EXPECT_EQ(map()->selected, JOURNEY_LEVEL);
  shot("2_map");
  runTo(590);
  ASSERT_NE(level(), nullptr);
  ASSERT_EQ(level()->mode, sc_level::MODE_PRELEVEL);
  shot("3_prelevel");
  const Counters before = counters();
  EXPECT_EQ(before, stored());
  ASSERT_NO_FATAL_FAILURE(toPlay());
  pause(900);  // the board in full play
  shot("4_play");
  EXPECT_EQ(stored(), (Counters{before.energy - 1, before.diamonds}));  // play costs a point
  ASSERT_NO_FATAL_FAILURE(toWin());
  shot("5_won");
  const Shown shown = toCountedResult();
  EXPECT_GE(shown.stars, 1);
  shot("6_postlevel");
  const Counters after = counters();
  EXPECT_EQ(after, before);  // a win gives the point back
  expectMapShowsTheWin(JOURNEY_LEVEL, shown.stars);
  shot("7_map_after");
  EXPECT_EQ(counters(), after);
  expectStored(JOURNEY_LEVEL, shown);
  EXPECT_EQ(stored(), after);

  tapButton(map()->toggleButton);  // the thumbnail strip
  pause(200);
  shot("7b_map_thumbnails");
  tapButton(map()->toggleButton);

  // The same folder, a new start: the title menu, then the same map.
  game.reset();
  start();
  settle();
  EXPECT_EQ(sceneName(), "initMenu");
  pause(90);
  tapButton(dynamic_cast<sc_initMenu*>(G_scC->currentScene)->buttons[0]);
  expectMapShowsTheWin(JOURNEY_LEVEL, shown.stars);
  shot("8_map_second_start");
}

TEST_F(ScriptedRun, CharmRunDrawsWinsCountsThenPausesAndEndsTheNextLevel) {
  prefix = "charm_";
  ASSERT_NO_FATAL_FAILURE(startRun("charm_run", CHARM_LEVEL));
  runTo(390);
  ASSERT_TRUE(mapRunning());
  EXPECT_EQ(map()->selected, CHARM_LEVEL);
  shot("1_map");
  runTo(590);
  ASSERT_NE(level(), nullptr);
  ASSERT_NE(level()->preGameDlg, nullptr);
  EXPECT_EQ(level()->preGameDlg->getState(), go_preGame::STATE_FREECHARM_OFFERED);
  shot("2_prelevel");
  const Counters before = counters();
  EXPECT_EQ(before, stored());

  // The free draw: the charm it lands on is the play's, and it costs nothing.
  ASSERT_TRUE(runUntil([this] { return level()->preGameDlg->isDrawing(); }));
  pause(30);
  shot("3_drawing");
  ASSERT_TRUE(runUntil([this] { return !level()->preGameDlg->isDrawing(); }));
  runTo(1030);  // the dialog settled, just before the script taps Play
  shot("4_drawn");
  const int drawn = level()->preGameDlg->getSelectedCharmId();
  EXPECT_TRUE(go_charm::SC_isInGameCharm(drawn)) << drawn;
  EXPECT_EQ(counters(), before);
  ASSERT_NO_FATAL_FAILURE(toPlay());
  EXPECT_EQ(level()->playCharm, drawn);
  pause(900);
  shot("5_play");
  EXPECT_EQ(stored(), (Counters{before.energy - 1, before.diamonds}));  // play costs a point

  ASSERT_NO_FATAL_FAILURE(toWin());
  shot("6_won");
  const Shown shown = toCountedResult();
  shot("7_postlevel");
  const Counters won = counters();
  EXPECT_EQ(won, before);  // a win gives the point back
  EXPECT_EQ(stored(), won);

  // Next level: the map with the next level selected, its marker, its own draw, play.
  ASSERT_TRUE(runUntil([this] { return mapRunning(); }));
  runTo(run.wonAt + 1090);  // the map settled, just before the script taps the next marker
  ASSERT_TRUE(mapRunning());
  expectMarkersShowTheWin(CHARM_LEVEL, shown.stars);
  shot("8_map_next");
  expectStored(CHARM_LEVEL, shown);
  ASSERT_TRUE(runUntil([this] { return level() && level()->mode == sc_level::MODE_PRELEVEL; }));
  ASSERT_NO_FATAL_FAILURE(toPlay());
  pause(100);
  shot("9_next_play");
  const Counters next{won.energy - 1, won.diamonds};
  EXPECT_EQ(stored(), next);

  // The back key pauses it, the pause dialog's end button ends it as lost.
  ASSERT_TRUE(runUntil([this] { return level()->pauseDlg != nullptr; }));
  EXPECT_EQ(level()->mode, sc_level::MODE_INGAME);
  pause(100);
  shot("10_paused");
  ASSERT_TRUE(runUntil([this] { return level()->mode == sc_level::MODE_POSTLEVEL && level()->postGameDlg; }));
  EXPECT_EQ(level()->postGameDlg->state, go_postGame::STATE_LOST);
  pause(150);
  shot("11_ended");
  EXPECT_EQ(counters(), next);  // a lost level keeps its point spent, and the HUD shows so
  EXPECT_EQ(stored(), next);
  ut_levelStats s;
  s.readAllLevelsDataFromFile();
  const ut_levelStats::da_levelData& r = *s.getLevelDataFromCache(CHARM_LEVEL + 1);
  // A level ended from its pause is left as it was: open, and no run of it stored.
  EXPECT_EQ(r.state, ut_levelStats::STATE_OPEN);
  EXPECT_EQ(r.wins + r.losses, 0);
  EXPECT_EQ(r.bestScore + r.bestBonus, 0);
  EXPECT_EQ(r.stars, 0);
  EXPECT_EQ(s.getLevelDataFromCache(CHARM_LEVEL)->stars, shown.stars);  // the win stays as it was
}

}  // namespace
}  // namespace qvt::test
