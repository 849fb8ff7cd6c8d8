// The world map driven through the real game: markers by progress, selecting and starting levels
// with taps, the time-locked next level, story and tutorial slots, the thumbnail strip and the
// limits of a swipe.
#include <gtest/gtest.h>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "framework/ut_optionsData.h"
#include "framework/ut_swipper.h"
#include "levels/go_gameDialog.h"
#include "levels/go_levelWait.h"
#include "levels/ut_userPayState.h"
#include "map_fixture.h"
#include "platform/engine/node.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "screens/go_levelMarkers.h"
#include "screens/go_levelThubs.h"
#include "screens/sc_hiScores.h"
#include "screens/sc_map.h"
#include "screens/ut_mapMarkers.h"
#include "story/sc_st_base.h"

namespace qvt::test {
namespace {

constexpr e_levelId FIRST = ga_levels::FIRST_GAME_LEVEL;

class MapTest : public MapFixture {
 protected:
  // The frontier three game levels in, the two before it with `stars`.
  void openAt(e_levelId frontier, int stars = 3) {
    // The progress goes to the file before the scene loads, so the map is built from it.
    writeProgress(frontier, stars);
    open("map");
    runUntil([] { return false; }, 120);  // markers and strip have settled
  }
  // The reference points into the open map's own slots: use it only while the map is the current
  // scene, and not after another open().
  const go_levelMarkers::slot& slotOf(e_levelId level) const {
    return map()->markers->slots[size_t(ga_levels::SC_getMapPosOfLevel(level))];
  }
};

TEST_F(MapTest, MarkersShowLocksStarsAndThePlayLabel) {
  openAt(FIRST + 3, 2);
  const go_levelMarkers::slot& done = slotOf(FIRST + 1);
  const go_levelMarkers::slot& next = slotOf(FIRST + 3);
  const go_levelMarkers::slot& locked = slotOf(FIRST + 4);
  // A completed level: its number and two of three stars earned.
  ASSERT_NE(done.label, nullptr);
  // Game levels count from one: FIRST + 1 is the second, so it reads "2", and FIRST + 9 below
  // gives "10".
  EXPECT_EQ(done.label->text, "2");
  ASSERT_NE(done.stars[2], nullptr);
  // Earned and unearned stars are told apart by their picture's texture position: with two stars
  // the first pair matches and the third differs.
  EXPECT_EQ(done.stars[0]->uv[0], done.stars[1]->uv[0]);
  EXPECT_NE(done.stars[1]->uv[0], done.stars[2]->uv[0]);
  // The frontier reads "Play" and has no stars.
  ASSERT_NE(next.label, nullptr);
  EXPECT_EQ(next.label->text, G_langC->getGT(gt_PLAY));
  EXPECT_EQ(next.stars[0], nullptr);
  // A locked slot: a small dot, no label, no stars.
  ASSERT_NE(locked.marker, nullptr);
  EXPECT_LT(locked.marker->halfSize.x, next.marker->halfSize.x / 4);
  EXPECT_EQ(locked.label, nullptr);
  EXPECT_EQ(locked.stars[0], nullptr);
  // Story nodes and tutorials are labelled by numeral and letter.
  EXPECT_EQ(go_levelMarkers::SC_label(5), "VI");
  EXPECT_EQ(go_levelMarkers::SC_label(ga_levels::FIRST_TUTORIAL + 1), "B");
  EXPECT_EQ(go_levelMarkers::SC_label(FIRST + 9), "10");
}

TEST_F(MapTest, FirstTapSelectsSecondTapStartsTheLevel) {
  openAt(FIRST + 3);
  sc_map* m = map();
  ASSERT_EQ(m->selected, FIRST + 3);
  // The frontier is FIRST + 3, so this marker is one past it.
  tap(markerAt(FIRST + 4));  // locked: nothing
  EXPECT_EQ(m->selected, FIRST + 3);
  const vecf2 at = markerAt(FIRST + 1);
  tap(at, at + vecf2{0, 40});  // a drag is no tap
  EXPECT_EQ(m->selected, FIRST + 3);
  tap(markerAt(FIRST + 1));
  EXPECT_EQ(m->selected, FIRST + 1);
  EXPECT_EQ(m->markers->selected, FIRST + 1);
  EXPECT_EQ(m->thubs->selected, FIRST + 1);
  // The map may still move after a selection. Once it has had time to rest, markerAt is asked
  // again instead of reusing the earlier point.
  runUntil([] { return false; }, 60);
  tap(markerAt(FIRST + 1));
  EXPECT_TRUE(runUntil([this] { return sceneName() == "level"; }));
  EXPECT_EQ(sc_map::SC_lastLoad_playedLevel, FIRST + 1);
  EXPECT_EQ(sc_map::SC_lastLoad_currentLevel, FIRST + 3);
}

TEST_F(MapTest, OverlappingMarkersGoToTheLowerMapPosition) {
  // The closest two slots of the map: half-way between them both are within reach.
  int a = 0, b = 1;
  auto dist = [](int i, int j) {
    return (vecf2{MAP_MARKER_POS[i][0], MAP_MARKER_POS[i][1]} - vecf2{MAP_MARKER_POS[j][0], MAP_MARKER_POS[j][1]}).length();
  };
  // Since j starts above i, a is always the lower position of the pair. The strict comparison
  // keeps the first pair found when two are equally close.
  for (int i = 0; i < ga_levels::NUM_LEVELS; ++i)
    for (int j = i + 1; j < ga_levels::NUM_LEVELS; ++j)
      if (dist(i, j) < dist(a, b)) {
        a = i;
        b = j;
      }
  // With the frontier one position after b, both slots are completed and either could take the
  // tap; the selection starts on neither of them.
  openAt(ga_levels::SC_getLevelInMapPos(b + 1));
  sc_map* m = map();
  const e_levelId la = ga_levels::SC_getLevelInMapPos(a), lb = ga_levels::SC_getLevelInMapPos(b);
  m->mapSwipper->zoom = 2;  // as a pinch leaves it
  runUntil([] { return false; }, 2);
  // Brings the pair into view, so that the tap between them lands on the screen.
  m->moveMap(m->markers->getLevelMarker(la));
  runUntil([] { return false; }, 10);
  const vecf2 mid = (markerAt(la) + markerAt(lb)) * 0.5f;
  // Together these checks make the result depend on the order alone: a nearer start of the map
  // cannot win, and b is in reach. The middle is equally far from both, so a is in reach too.
  for (int i = 0; i < a; ++i)  // no earlier slot is in reach there
    ASSERT_GT((markerAt(ga_levels::SC_getLevelInMapPos(i)) - mid).length(), go_levelMarkers::TAP_RADIUS * m->mapSwipper->zoom);
  ASSERT_LT((markerAt(lb) - mid).length(), go_levelMarkers::TAP_RADIUS * m->mapSwipper->zoom);
  tap(mid);
  EXPECT_EQ(m->selected, la);
}

TEST_F(MapTest, TimeLockedFrontierOpensTheWaitDialogAndDiamondsOpenIt) {
  const e_levelId waits = ga_levels::SC_getFirstLevelMakesUserWait();
  openAt(waits);
  ut_userPayState& u = *G_gaC->userPayState;
  u.blockCurrentLevel_userDelayed();
  // The lock ends in 3723 seconds, shown as 1:02:03. The frames run below use up some of that, so
  // only the first six characters are compared and the last digit may fall from 3 to 0. The LL
  // keeps the milliseconds in 64 bits.
  u.currentLevelOpensAtUTC = u.nowUTC + (3600 + 120 + 3) * 1000LL;
  // Spends everything above nine, one short of the price: a balance of 30 would spend 21.
  ASSERT_TRUE(u.consumeDiamonds(u.diamonds - 9, 1, ut_userPayState::SPENT_REFILL_ENERGY));
  sc_map* m = map();
  const e_levelId before = m->selected;
  m->doEvent(sc_map::EV_MARKER, ga_levels::SC_getMapPosOfLevel(waits), nullptr);
  ASSERT_NE(m->waitDialog, nullptr);
  runUntil([] { return false; }, 100);  // the dialog has sprung in
  shot("wait_dialog");
  EXPECT_EQ(m->waitDialog->countdown->text.substr(0, 6), "1:02:0");
  // A marker event on the locked frontier brings up the dialog in place of a selection.
  EXPECT_EQ(m->selected, before);
  EXPECT_EQ(m->waitDialog->title->text,
            G_langC->getGT(gt_LEVELWAIT_NEXTLEVELIN, "__NUMBER__", ga_levels::SC_getLevelMapDisplayNumber(waits)));

  // Nine diamonds: the message, nothing spent, the lock stays.
  m->doEvent(go_levelWait::EV_OPEN_NOW, 0, nullptr);
  game->runFrame();
  EXPECT_NE(m->noGemsDialog, nullptr);
  EXPECT_EQ(u.diamonds, 9);
  EXPECT_GT(u.getMsToAllowCurrentLevel_userDelayed(), 0);
  m->doEvent(sc_map::EV_NOGEMS_CANCEL, 0, nullptr);
  game->runFrame();
  EXPECT_EQ(m->noGemsDialog, nullptr);

  // Ten: the lock goes, ten are spent, the dialog closes; the level is then selected as any.
  u.addFreeDiamonds(1, 1);
  // The same event as before, now with 9 + 1 = 10 diamonds, which leaves exactly zero.
  m->doEvent(go_levelWait::EV_OPEN_NOW, 0, nullptr);
  game->runFrame();
  EXPECT_EQ(u.diamonds, 0);
  EXPECT_EQ(u.getMsToAllowCurrentLevel_userDelayed(), 0);
  EXPECT_EQ(m->waitDialog, nullptr);
  m->doEvent(sc_map::EV_MARKER, ga_levels::SC_getMapPosOfLevel(waits), nullptr);
  game->runFrame();
  EXPECT_EQ(m->waitDialog, nullptr);
}

TEST_F(MapTest, WaitDialogClosesItselfWhenTheLockRunsOutAndCloseSpendsNothing) {
  const e_levelId waits = ga_levels::SC_getFirstLevelMakesUserWait();
  openAt(waits);
  ut_userPayState& u = *G_gaC->userPayState;
  u.blockCurrentLevel_userDelayed();
  const int diamonds = u.diamonds;
  sc_map* m = map();
  m->doEvent(sc_map::EV_MARKER, ga_levels::SC_getMapPosOfLevel(waits), nullptr);
  ASSERT_NE(m->waitDialog, nullptr);
  // Kept because the map's own pointer is null after the next frame, while the dialog is still
  // looked at to see that it is finishing.
  go_levelWait* dlg = m->waitDialog;
  m->doEvent(go_levelWait::EV_CLOSE, 0, nullptr);
  game->runFrame();
  EXPECT_EQ(m->waitDialog, nullptr);
  EXPECT_TRUE(dlg->finishing);
  EXPECT_EQ(u.diamonds, diamonds);
  EXPECT_GT(u.getMsToAllowCurrentLevel_userDelayed(), 0);

  m->doEvent(sc_map::EV_MARKER, ga_levels::SC_getMapPosOfLevel(waits), nullptr);
  ASSERT_NE(m->waitDialog, nullptr);
  // One millisecond in the past is enough to end the lock. The first frame still shows the dialog,
  // with the countdown held at zero and not negative; the second one closes it.
  u.currentLevelOpensAtUTC = u.nowUTC - 1;
  game->runFrame();
  EXPECT_EQ(m->waitDialog->countdown->text, "0:00:00");
  game->runFrame();
  EXPECT_EQ(m->waitDialog, nullptr);
}

// One slot and what starting it must hand over: the chapter and base height for the story scene,
// the scene that runs, and the scene to return to afterwards.
struct storyCase {
  e_levelId node;
  int chapter;
  float baseY;
  const char* scene;
  const char* backTo;
};

TEST_F(MapTest, StoryAndTutorialSlotsStartTheirScenes) {
  // Chapter ids do not follow from the node numbers (node 5 is chapter 8), and node 23 goes back
  // to the credits. The first tutorial has a scene of its own, while the second runs in the
  // generic story scene.
  const storyCase cases[] = {
      {0, 1, 460, "st01_bookshop", "map"},
      {5, 8, 370, "st_generic", "map"},
      {23, 26, 400, "st01_bookshop", "credits"},
      {ga_levels::FIRST_TUTORIAL + 1, 40, 370, "st_generic", "map"},
      {ga_levels::FIRST_TUTORIAL, 2, 370, "st_tutorial_ii", "map"},
  };
  for (const storyCase& c : cases) {
    SCOPED_TRACE(c.node);
    openAt(c.node);
    sc_map* m = map();
    const int pos = ga_levels::SC_getMapPosOfLevel(c.node);
    // The events name the slot by map position instead of touching it, so the marker need not be
    // in view.
    m->doEvent(sc_map::EV_MARKER, pos, nullptr);
    runUntil([] { return false; }, 5);
    m->doEvent(sc_map::EV_MARKER, pos, nullptr);
    ASSERT_TRUE(runUntil([&] { return sceneName() == c.scene && G_gaC->state == ga_controller::ST_RUNNING; }));
    // These statics carry the choice from the map to the story scene, so they can be read after
    // the map is gone.
    EXPECT_EQ(sc_st_base::NEXTCHAPTER_CHAPTERID, c.chapter);
    EXPECT_FLOAT_EQ(sc_st_base::NEXTCHAPTER_BASEYPOS, c.baseY);
    EXPECT_EQ(G_scC->getBackToSceneName(), c.backTo);
  }
}

TEST_F(MapTest, ComingBackFromAWonFrontierFliesTheSelectionOn) {
  writeProgress(FIRST + 2);
  // Both statics are set before the map opens, as a started level leaves them. The old frontier
  // FIRST + 1 is behind the written one, FIRST + 2, and that is what makes the selection fly on.
  sc_map::SC_lastLoad_currentLevel = FIRST + 1;  // the frontier when the level was started
  sc_map::SC_lastLoad_playedLevel = FIRST + 1;
  open("map");
  sc_map* m = map();
  // The selection is the new level at once; only its highlight is still on the way.
  EXPECT_EQ(m->selected, FIRST + 2);
  EXPECT_NE(m->markers->selectionMove, nullptr);
  // Cleared by the load, so the next visit to the map does not take the same level for newly won.
  EXPECT_EQ(sc_map::SC_lastLoad_currentLevel, ga_levels::NONE);
  ASSERT_TRUE(runUntil([m] { return m->markers->selectionMove == nullptr; }));
  // Both points are in the map's own coordinates, so the map's position does not enter the
  // distance.
  const vecf2 d = m->markers->selectedPoint.getPos() - slotOf(FIRST + 2).point;
  EXPECT_LT(d.length(), 1.0f);
}

TEST_F(MapTest, StripToggleDropsTapsForTwoFramesAndIsRemembered) {
  // Set before the map opens, because the strip starts out as this option says.
  G_gaC->optionsData->mapThumbsHidden = false;
  openAt(FIRST + 3);
  sc_map* m = map();
  ASSERT_EQ(m->stripState, sc_map::STRIP_SHOWN);
  m->doEvent(sc_map::EV_TOGGLE_THUBS, 0, nullptr);
  // Sent in the same frame as the toggle. FIRST is completed and could be selected, so the
  // unchanged selection shows that the tap was dropped.
  m->doEvent(sc_map::EV_MARKER, ga_levels::SC_getMapPosOfLevel(FIRST), nullptr);
  game->runFrame();
  game->runFrame();
  EXPECT_EQ(m->selected, FIRST + 3);
  EXPECT_TRUE(runUntil([m] { return m->stripState == sc_map::STRIP_HIDDEN; }));
  EXPECT_TRUE(G_gaC->optionsData->mapThumbsHidden);
  open("initMenu");
  // A new object, not the controller's live one, so the value has to come from what was stored.
  ut_optionsData stored;
  EXPECT_TRUE(stored.mapThumbsHidden);

  // Starting with the strip hidden hides it at once.
  open("map");
  game->runFrame();
  EXPECT_EQ(map()->stripState, sc_map::STRIP_HIDDEN);
}

TEST_F(MapTest, ASwipePastTheMapsEndSpringsBack) {
  openAt(FIRST + 3);
  sc_map* m = map();
  const vecf2 from{500, 200};
  const vecf2 a = G_drC->getGameAreaCoordinatesToScreen(from);
  game->touchDown(a.x, a.y);
  // Thirty frames of 60 by 40 units drag the map 1800 by 1200 in all, and the release is at that
  // same last point.
  for (int i = 1; i <= 30; ++i) {
    const vecf2 p = G_drC->getGameAreaCoordinatesToScreen(from + vecf2{float(i) * 60, float(i) * 40});
    game->touchMove(p.x, p.y);
    game->runFrame();
  }
  const vecf2 end = G_drC->getGameAreaCoordinatesToScreen(from + vecf2{1800, 1200});
  game->touchUp(end.x, end.y);
  runUntil([] { return false; }, 400);
  const ut_swipper& s = *m->mapSwipper;
  // The limits are read from the swiper after the map has come to rest; half a unit is left for
  // the spring's remainder.
  EXPECT_LE(m->mapAt.getX(), s.effMax.x + 0.5f);
  EXPECT_LE(m->mapAt.getY(), s.effMax.y + 0.5f);
  EXPECT_GE(m->mapAt.getX(), s.effMin.x - 0.5f);
  EXPECT_GE(m->mapAt.getY(), s.effMin.y - 0.5f);
}

TEST_F(MapTest, TheHiScoresButtonOpensTheSelectedLevelsMask) {
  // Finds the first game level whose mask is at least 3. With it as the frontier it is also the
  // selected level, and the final check expects its mask to be exactly 3.
  e_levelId later = FIRST;
  while (ga_levels::SC_getLevelMask(later) < 3) later = e_levelId(later + 1);
  openAt(later);
  sc_map* m = map();
  ASSERT_EQ(m->selected, later);
  // Reset first, so that a value left by an earlier visit cannot pass for the one handed over
  // here.
  sc_hiScores::SC_NL_maskId = 0;
  m->doEvent(sc_map::EV_HISCORES, 0, nullptr);
  EXPECT_TRUE(runUntil([this] { return sceneName() == "hiScores"; }));
  EXPECT_EQ(sc_hiScores::SC_NL_maskId, 3);
}

TEST_F(MapTest, BackKeyReturnsToTheTitleMenu) {
  openAt(FIRST + 3);
  // Press and release both arrive before the next frame runs.
  game->key(eng::KEY_BACK, true);
  game->key(eng::KEY_BACK, false);
  EXPECT_TRUE(runUntil([this] { return sceneName() == "initMenu"; }));
}

}  // namespace
}  // namespace qvt::test
