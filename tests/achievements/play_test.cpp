// Achievements in the running game: a level played to a win moves the ones its play earned and
// mirrors them to the signed-in game services; the achievements scene claims the ready ones for
// their diamonds with taps, once, and its arrows glide through the list.
#include <cmath>
#include <set>

#include "framework/co_plenix.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "framework/ut_archievementsData.h"
#include "level/level_fixture.h"
#include "levels/sc_level.h"
#include "levels/ut_levelLoad.h"
#include "levels/ut_userPayState.h"
#include "platform/services/services.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_flask.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"
#include "rails/gu_railSplineController.h"
#include "render/dr_controller.h"
#include "screens/go_archivs.h"
#include "screens/sc_archiv.h"
#include "screens/ut_archiv_ext.h"
#include "story/go_storyChapter.h"

namespace qvt::test {
namespace {

using R = ut_archivData;

const eng::GameServices::Achievement* mirrored(const char* name) {
  const auto& all = eng::Services::instance().gameServices.achievements();
  const auto it = all.find(name);
  return it == all.end() ? nullptr : &it->second;
}

class AchievementsInPlay : public LevelFixture {
 protected:
  // Brings red pairs together on the first rail until play ends.
  void playRedPairs(sc_level* s) {
    G_ballC->disableSpawnBalls();
    G_ballC->removeAllBalls(false);
    ut_railSpline* rail = s->loader->rails.front()->rail;
    for (int pairs = 0; pairs < 200 && s->mode == sc_level::MODE_INGAME; ++pairs) {
      go_ball* a = G_ballC->addBall(rail, 0.25f, 0, ball_specs::SC_getBall(ball_specs::BALL_RED), false);
      go_ball* b = G_ballC->addBall(rail, 0.75f, 0, ball_specs::SC_getBall(ball_specs::BALL_RED), false);
      ASSERT_TRUE(a && b);
      game->runFrames(40);  // balls collide only once they are no longer new
      if (s->mode != sc_level::MODE_INGAME) break;
      if (G_ballC->ballExists(a) && G_ballC->ballExists(b)) G_ballC->collideBalls(a, b);
      game->runFrames(2);
    }
  }
  R& record(int ea) { return *G_archData->getArchivData(ea); }

  sc_archiv* openScene() {
    G_gaC->loadScene("archiv");
    runUntil([this] { return currentSceneName() == "archiv" && G_gaC->state == ga_controller::ST_RUNNING; });
    game->runFrames(60);  // the signs and buttons are in
    return dynamic_cast<sc_archiv*>(G_scC->currentScene);
  }
  void tapAt(const vecf2& gamePos, const vecf2& drag = {0, 0}) {
    const vecf2 p = G_drC->getGameAreaCoordinatesToScreen(gamePos);
    const vecf2 q = G_drC->getGameAreaCoordinatesToScreen(gamePos + drag);
    game->touchDown(p.x, p.y);
    game->runFrames(2);
    if (drag.x != 0 || drag.y != 0) {
      game->touchMove(q.x, q.y);
      game->runFrames(2);
    }
    game->touchUp(q.x, q.y);
    game->runFrames(3);
  }
  // Glides with the arrow button until the sign is on screen, then taps it.
  void tapSign(sc_archiv* sc, int ea) {
    ut_archiv* s = sc->list->getArchiv(ea);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 4 && (s->pos.y < 80 || s->pos.y > 560); ++i) {
      tapAt(s->pos.y > 560 ? sc_archiv::DOWN_BTN_POS : sc_archiv::UP_BTN_POS);
      game->runFrames(150);
    }
    ASSERT_TRUE(s->pos.y >= 80 && s->pos.y <= 560) << s->pos.y;
    tapAt(s->pos);
  }
};

TEST_F(AchievementsInPlay, AWonLevelMovesWhatItsPlayEarnedAndTheServicesHearIt) {
  ASSERT_TRUE(eng::Services::instance().gameServices.isSignedIn());
  // Signing in mirrors every record with progress, and unlocks no one-shot not yet earned.
  G_archData->getArchivData(12)->current = 3;
  co_plenixListener().updateArchivs();
  ASSERT_NE(mirrored("ea_2rainbowball"), nullptr);
  EXPECT_EQ(mirrored("ea_2rainbowball")->steps, 3);
  for (const char* oneShot : {"ea_15inarow", "ea_25inarow", "ea_40inarow"})
    EXPECT_TRUE(!mirrored(oneShot) || !mirrored(oneShot)->unlocked) << oneShot;
  writeLevel(LEVEL, SC_ring());
  sc_level* s = startLevel(LEVEL);
  ASSERT_NE(s, nullptr);
  sc_level::SC_NL.maskEnergy = 16;  // enough good hits for a run of fifteen
  pressPlay();
  ASSERT_TRUE(runUntil([s] { return s->maskFlask->barState == go_flask::BAR_SETTLED; }));
  for (go_railSwitch* sw : G_railSplineC->switches) sw->simulateMouseClick();
  const int clicks = go_railSwitch::SC_switchesClickedThisLevel;
  ASSERT_GT(clicks, 0);
  playRedPairs(s);
  ASSERT_EQ(s->mode, sc_level::MODE_WON);
  ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL; }, 4000));

  const int hits = G_ballC->goodHitsCount;
  ASSERT_GE(G_ballC->maxGoodHitsInARow, 15);
  EXPECT_EQ(record(6).current, hits);
  EXPECT_EQ(record(7).current, hits);
  EXPECT_EQ(record(3).current, clicks);
  EXPECT_EQ(record(0).state, R::STATE_READY);
  EXPECT_EQ(record(1).state, G_ballC->maxGoodHitsInARow >= 25 ? R::STATE_READY : R::STATE_INPROGRESS);
  // Level 1 is the first of mask 0's lists.
  EXPECT_EQ(record(15).listFlags[0], s->lastStars >= 2);
  EXPECT_EQ(record(30).listFlags[0], s->lastStars >= 3);
  EXPECT_EQ(record(15).current, s->lastStars >= 2 ? 1 : 0);
  EXPECT_TRUE(ut_archievementsData::SC_checkDataFile(ut_archievementsData::FILE_NAME)) << "saved at the level's end";

  ASSERT_NE(mirrored("ea_15inarow"), nullptr);
  EXPECT_TRUE(mirrored("ea_15inarow")->unlocked);
  // Large counters report a percentage, small ones and lists their count.
  ASSERT_NE(mirrored("ea_matches_a"), nullptr);
  EXPECT_EQ(mirrored("ea_matches_a")->steps, record(6).getPercentDone());
  if (s->lastStars >= 2) {
    ASSERT_NE(mirrored("ea_2stars_01"), nullptr);
    EXPECT_EQ(mirrored("ea_2stars_01")->steps, 1);
  }
}

// The counters are counted each minute of play, not only at its end.
TEST_F(AchievementsInPlay, GoodHitsAndClicksCountEveryMinuteOfPlay) {
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  for (go_railSwitch* sw : G_railSplineC->switches) sw->simulateMouseClick();
  s->nextBasicArchievementsMs = G_gaC->gameMs;
  game->runFrames(2);
  EXPECT_EQ(s->mode, sc_level::MODE_INGAME);
  EXPECT_EQ(record(3).current, go_railSwitch::SC_switchesClickedThisLevel);
  EXPECT_GT(s->nextBasicArchievementsMs, G_gaC->gameMs + 50000);
  // Counted once: the next count adds only what came since.
  for (go_railSwitch* sw : G_railSplineC->switches) sw->simulateMouseClick();
  s->nextBasicArchievementsMs = G_gaC->gameMs;
  game->runFrames(2);
  EXPECT_EQ(record(3).current, go_railSwitch::SC_switchesClickedThisLevel);
}

TEST_F(AchievementsInPlay, TheSceneClaimsReadyAchievementsForTheirDiamondsOnce) {
  G_archData->setGoodInARowCharms(15);            // id 0: 1 diamond
  for (int n = 1; n <= 10; ++n) G_archData->setLevel3Stars(n);  // id 30: 2 diamonds
  sc_archiv* sc = openScene();
  ASSERT_NE(sc, nullptr);
  ut_userPayState& u = *G_gaC->userPayState;
  EXPECT_NE(sc->upGlow, nullptr) << "the arrows pulse while something is ready";
  // The menu character greets with its chapter for something ready to claim.
  ASSERT_NE(G_storyChapter, nullptr);
  EXPECT_EQ(G_storyChapter->chapterType, go_menuChapter::CHAPTER_TYPE_MENU);
  EXPECT_EQ(G_storyChapter->chapterId, 81);
  ASSERT_FALSE(G_storyChapter->isEmpty());
  EXPECT_EQ(sc->shownMessage(), G_storyChapter->lines[0].text);

  const int before = u.diamonds;
  tapSign(sc, 0);
  EXPECT_EQ(record(0).state, R::STATE_CLAIMED);
  EXPECT_EQ(u.diamonds, before + 1);
  EXPECT_EQ(sc->shownMessage(), G_langC->getGT(gta_READYTOOPEN)) << "one is still ready";
  tapSign(sc, 0);  // a claimed one pays nothing more
  EXPECT_EQ(u.diamonds, before + 1);
  EXPECT_NE(sc->upGlow, nullptr);

  tapSign(sc, 30);
  EXPECT_EQ(record(30).state, R::STATE_CLAIMED);
  EXPECT_EQ(u.diamonds, before + 3);
  // Nothing is ready now: the arrows stop and the score comes back.
  EXPECT_EQ(sc->upGlow, nullptr);
  EXPECT_EQ(sc->shownMessage().rfind(G_langC->getGT(gta_SCORESTORY_ARCHIVS), 0), 0u) << sc->shownMessage();
  EXPECT_NE(sc->shownMessage().find(" 2/45"), std::string::npos) << sc->shownMessage();
  // The claims are stored.
  EXPECT_TRUE(ut_archievementsData::SC_checkDataFile(ut_archievementsData::FILE_NAME));
  EXPECT_EQ(G_archData->getNumOpened(), 2);
}

TEST_F(AchievementsInPlay, ATapOpensASignsPanelAndShowsItsTextWhileADragDoesNothing) {
  G_archData->multiStepArchievement(6, 100);
  G_archData->setLevel2Stars(3);
  sc_archiv* sc = openScene();
  ASSERT_NE(sc, nullptr);
  ut_archiv* matches = sc->list->getArchiv(6);  // first in the list, on screen
  ASSERT_NE(matches->pctText, nullptr) << "20% is shown";
  EXPECT_EQ(matches->pctText->text, "20%");
  tapAt(matches->pos, {0, 4 * gen_mouse::SC_CLICKDETECT_DIST});
  EXPECT_FALSE(matches->isExtensionOpen());
  EXPECT_EQ(sc->list->selected, nullptr);
  game->runFrames(150);  // the list springs back from the drag

  const float below = sc->list->getArchiv(7)->pos.y;
  tapAt(matches->pos);
  EXPECT_TRUE(matches->isExtensionOpen());
  EXPECT_EQ(sc->list->selected, matches);
  EXPECT_EQ(sc->shownMessage(), matches->getGT_name() + sc_archiv::SEPARATOR + matches->getGT_description());
  game->runFrames(120);
  // The open panel pushes the signs below it down by its height.
  EXPECT_NEAR(sc->list->getArchiv(7)->pos.y - below, ut_archiv_ext_base::SC_WOOD_EXTPCT_FINALYDISP, 2.0f);
  tapAt(matches->pos);  // closes it
  game->runFrames(200);
  EXPECT_EQ(matches->ext, nullptr);
  EXPECT_NEAR(sc->list->getArchiv(7)->pos.y, below, 0.5f);
  EXPECT_EQ(sc->list->selected, nullptr);

  // A ten-level list shows its level numbers in two rows of five, those done in bold.
  sc->archivClicked(15);
  game->runFrames(120);
  auto* panel = dynamic_cast<ut_archiv_ext_numberList*>(sc->list->getArchiv(15)->ext);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->labels.size(), 10u);
  std::set<int> rows;
  for (ut_guiString* l : panel->labels) rows.insert(int(std::lround(l->pos.y)));
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(panel->labels[0]->text, "1");
  EXPECT_EQ(panel->labels[9]->text, "10");
  EXPECT_EQ(panel->labels[2]->list, sc_archiv::SC_stringList_bold_bottom);
  EXPECT_EQ(panel->labels[3]->list, go_archivs::SC_dimmedLabels_bottom);
}

TEST_F(AchievementsInPlay, TheArrowsGlideToTheTopTheLevelCaptionAndTheBottom) {
  sc_archiv* sc = openScene();
  ASSERT_NE(sc, nullptr);
  go_archivs& l = *sc->list;
  // Nothing is ready: the character's other chapter, and the arrows stay still.
  ASSERT_NE(G_storyChapter, nullptr);
  EXPECT_EQ(G_storyChapter->chapterId, 80);
  ASSERT_FALSE(G_storyChapter->isEmpty());
  EXPECT_EQ(sc->shownMessage(), G_storyChapter->lines[0].text);
  EXPECT_EQ(sc->upGlow, nullptr);
  // Runs until the glide has brought y to the target (false when it never does).
  auto settlesAt = [this](const float& y, float target) {
    return runUntil([&y, target] { return std::abs(y - target) < 3; }, 3000);
  };
  tapAt(sc_archiv::DOWN_BTN_POS);
  EXPECT_TRUE(settlesAt(l.captions[1].pos.y, 100)) << "no ready sign below: the level lists' caption";
  tapAt(sc_archiv::DOWN_BTN_POS);
  EXPECT_TRUE(settlesAt(l.archs[ut_archivCatalog::NUM - 1]->pos.y, 500)) << "then the bottom";
  tapAt(sc_archiv::UP_BTN_POS);
  EXPECT_TRUE(settlesAt(l.score.pos.y, 100)) << "no ready sign above: the top";
}

}  // namespace
}  // namespace qvt::test
