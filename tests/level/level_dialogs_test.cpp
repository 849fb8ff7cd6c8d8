// The level's dialogs on the real headless game: the charm offer of the pre-level dialog (the
// draw, the kept offer, a charm chosen for a diamond), what play costs and what is refused, the
// continue offer of a lost level, the counted score and its stars, and the pause and share
// dialog with its screenshot kept only in the shots folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/ut_file.h"
#include "framework/goGui_button.h"
#include "framework/ps_controller.h"
#include "render/dr_controller.h"
#include "level_fixture.h"
#include "levels/go_offerPanel.h"
#include "levels/go_pauseShare.h"
#include "levels/go_postGame.h"
#include "levels/go_postGameStars.h"
#include "levels/go_preGame.h"
#include "levels/go_userPayItems.h"
#include "levels/ut_flowButtons.h"
#include "levels/sc_level.h"
#include "levels/ut_ballChoosers.h"
#include "levels/ut_userPayState.h"
#include "platform/engine/node.h"
#include "platform/fileutils.h"
#include "play/go_charmInGame.h"
#include "play/go_charmPreGame.h"
#include "play/go_flask.h"
#include "play/go_score.h"
#include "play/ut_currCharmState.h"
#include "support/log_capture.h"

namespace fs = std::filesystem;

namespace qvt::test {
namespace {

// The first level that offers charms. Its mask does not attack yet, which also rules
// CHARM_ANTIATTACK out of the draw.
constexpr e_levelId CHARM_LEVEL = 31;

// Shared helpers for driving a level by events. The tests post an event, let a few frames run and
// then read the dialog, the economy or the kept charm state.
class LevelDialogs : public LevelFixture {
 protected:
  ut_userPayState& economy() { return *G_gaC->userPayState; }
  // Diamonds and energy as the test wants them (through the economy's own operations).
  void setEconomy(int energy, int diamonds) {
    // Empties each purse before filling it, so the result is exact whatever was there. From 5
    // energy and 30 diamonds, setEconomy(0, 4) takes 5, adds nothing, takes 30 and adds 4. The
    // tests on zero keep empty amounts out of the economy's operations.
    ut_userPayState& u = economy();
    if (u.energy > 0) u.consumeEnergy(u.energy, go_userPayItems::SHOW_NONE);
    if (energy > 0) u.addEnergy(energy, go_userPayItems::SHOW_NONE);
    if (u.diamonds > 0) u.consumeDiamonds(u.diamonds, go_userPayItems::SHOW_NONE, ut_userPayState::SPENT_REFILL_ENERGY);
    if (diamonds > 0) u.addFreeDiamonds(diamonds, go_userPayItems::SHOW_NONE);
  }
  // Writes the level file before starting the level from it. Returns null when the level did not
  // start, so callers assert on the result before using it.
  sc_level* open(e_levelId id) {
    writeLevel(id, SC_ring());
    sc_level* s = startLevel(id);
    if (s) game->runFrames(30);
    return s;
  }
  void post(sc_level* s, int event, int arg = 0) {
    // An event still queued is let through first. The three frames afterwards give the posted
    // event time to act before the caller checks its effect.
    ASSERT_TRUE(runUntil([s] { return s->queuedEvent == 0; }, 50));
    s->doEvent(event, arg, nullptr);
    game->runFrames(3);
  }
  // Plays on from the pre-level dialog; true when play started.
  bool pressPlayOnce(sc_level* s) {
    post(s, sc_level::EV_PLAY);
    // Compares with >= so that a level which has already moved past MODE_INGAME still counts as
    // started.
    return runUntil([s] { return s->mode >= sc_level::MODE_INGAME; }, 120);
  }
  // A folder that does not exist counts as empty, and directories inside it are not counted.
  int shotsInFolder() const {
    const std::string folder = ut_file::SC_getWritablePath() + go_pauseShare::SHOTS_FOLDER;
    if (!fs::exists(folder)) return 0;
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) n += e.is_regular_file();
    return n;
  }
};

// The rows sit on both sides of the two borders: charms begin between 30 and 31, attacks between
// 35 and 36. From 31 to 35 there are charms but no attacks, the range the next test is about.
TEST_F(LevelDialogs, WhereCharmsAreOfferedAndWhereTheMaskNeverAttacks) {
  struct row {
    e_levelId id;
    bool charms, attacks;
  };
  const row rows[] = {{26, false, false}, {30, false, false}, {31, true, false}, {35, true, false},
                      {36, true, true},   {240, true, true}};
  for (const row& r : rows) {
    EXPECT_EQ(go_preGame::SC_levelOffersCharms(r.id), r.charms) << r.id;
    EXPECT_EQ(go_preGame::SC_levelMaskAttacks(r.id), r.attacks) << r.id;
  }
}

TEST_F(LevelDialogs, TheFreeDrawNeverWastesANoAttacksCharmWhereTheMaskDoesNotAttack) {
  int drawnNoAttacks = 0;
  for (long seed = 0; seed < 3000; ++seed) {
    // Seeding again before each of the two draws gives both the same random numbers, and a failure
    // can be repeated from the seed in its message.
    srand48(seed);
    const int c = go_preGame::SC_drawFreeCharm(false);
    ASSERT_TRUE(c >= 0 && c <= go_charm::CHARM_JOKER) << c;
    ASSERT_NE(c, go_charm::CHARM_ANTIATTACK) << "seed " << seed;
    srand48(seed);
    // The counterpart: where the mask attacks, the same charm must turn up at least once. Without
    // it, a draw that could not give CHARM_ANTIATTACK at all would pass the check above.
    drawnNoAttacks += go_preGame::SC_drawFreeCharm(true) == go_charm::CHARM_ANTIATTACK;
  }
  EXPECT_GT(drawnNoAttacks, 0);
}

// With no charms on offer, the first EV_PLAY leads straight to play. Other tests here use LEVEL
// for that reason, when a draw would only be in the way.
TEST_F(LevelDialogs, LevelsBeforeTheCharmRowShowNoCharmsAndPlayWithout) {
  sc_level* s = open(LEVEL);
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->preGameDlg, nullptr);
  EXPECT_EQ(s->preGameDlg->getState(), go_preGame::STATE_CHARMS_DISABLED);
  for (go_charmPreGame* icon : s->preGameDlg->icons) EXPECT_EQ(icon, nullptr);
  ASSERT_TRUE(pressPlayOnce(s));
  EXPECT_EQ(go_charmInGame::SC_inGameCharm, nullptr);
  EXPECT_FALSE(ut_currCharmState::SC_checkDataFile());  // nothing offered, nothing kept
}

TEST_F(LevelDialogs, TheDrawIsKeptUntilPlayedAndComesBackWithoutANewDraw) {
  sc_level* s = open(CHARM_LEVEL);
  ASSERT_NE(s, nullptr);
  go_preGame* d = s->preGameDlg;
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getState(), go_preGame::STATE_FREECHARM_OFFERED);
  EXPECT_EQ(d->getSelectedCharmId(), go_charm::CHARM_GETCHARM);
  for (go_charmPreGame* icon : d->icons) EXPECT_NE(icon, nullptr);
  // Remembered to show that the draw itself costs no energy; only starting play does.
  const int energy = economy().energy;
  post(s, sc_level::EV_PLAY);  // draws; play has not started
  EXPECT_TRUE(d->isDrawing());
  ASSERT_TRUE(runUntil([d] { return !d->isDrawing(); }, 300));
  const int free = d->getFreeCharmId();
  ASSERT_TRUE(free >= 0 && free <= go_charm::CHARM_JOKER);
  EXPECT_NE(free, go_charm::CHARM_ANTIATTACK);  // level 31's mask never attacks
  // A joker gets a state of its own, because the player still has to choose the charm it stands
  // for.
  EXPECT_EQ(d->getState(), free == go_charm::CHARM_JOKER ? go_preGame::STATE_FREEJOKER : go_preGame::STATE_FREECHARM);
  EXPECT_EQ(d->getSelectedCharmId(), free);
  EXPECT_EQ(s->mode, sc_level::MODE_PRELEVEL);
  EXPECT_EQ(economy().energy, energy);
  int state = -1, charm = -1;
  // Reads what was kept outside the dialog. That copy, and not the dialog, is what has to survive
  // the trip to the map below.
  ut_currCharmState::SC_getState(state, charm);
  EXPECT_EQ(state, d->getState());
  EXPECT_EQ(charm, free);

  // Back to the menu and in again: the same offer, no new draw.
  post(s, sc_level::EV_BACK_PRELEVEL);
  // Both conditions are needed before a level is opened again: the map is the current scene and
  // the controller is back in state 0.
  ASSERT_TRUE(runUntil([this] { return currentSceneName() == sc_level::SC_MAP_SCENE && G_gaC->state == 0; }));
  s = open(CHARM_LEVEL);
  ASSERT_NE(s, nullptr);
  // The level was opened anew, so the dialog is fetched again; the old pointer belonged to the
  // scene that was left.
  d = s->preGameDlg;
  EXPECT_EQ(d->getState(), state);
  EXPECT_EQ(d->getFreeCharmId(), free);
  EXPECT_EQ(d->getSelectedCharmId(), free);
  EXPECT_FALSE(d->isDrawing());

  // Playing spends the offer: the next level draws anew.
  if (d->getState() == go_preGame::STATE_FREEJOKER) post(s, sc_level::EV_SELECT_CHARM, go_charm::CHARM_MORESCORE);
  ASSERT_TRUE(pressPlayOnce(s));
  // Starting play puts the kept state back to an open offer with no charm, which is why the next
  // visit draws again.
  ut_currCharmState::SC_getState(state, charm);
  EXPECT_EQ(state, go_preGame::STATE_FREECHARM_OFFERED);
  EXPECT_EQ(charm, go_charm::CHARM_NONE);
}

// The dialog's sparkles live in the layer over the top GUI: each effect adds its own there, and
// leaving the dialog ends them all with it.
TEST_F(LevelDialogs, TheDialogsSparklesPlayOverItAndGoWithIt) {
  // Gives 0 when the layer does not exist, so it can also be asked after the dialog and its layer
  // are gone.
  auto sparkles = [] { return G_psC && G_psC->topTopAdd ? G_psC->topTopAdd->count : 0; };
  // Each row names the offer kept before opening, the event that sets off the effect, and the
  // least number of sparkles that must be there once post() has run its three frames.
  const struct {
    const char* effect;
    int keptState, keptCharm, event, arg, atLeast;
  } rows[] = {
      {"the draw", go_preGame::STATE_FREECHARM_OFFERED, go_charm::CHARM_NONE, sc_level::EV_PLAY, 0,
       go_preGame::DRAW_START_BURSTS},
      {"asking to pick a charm", go_preGame::STATE_FREECHARM_OFFERED, go_charm::CHARM_NONE, sc_level::EV_SELECT_CHARM,
       go_charm::CHARM_MORESCORE, go_preGame::HIGHLIGHT_SPARKLES},
      {"a charm picked", go_preGame::STATE_FREECHARM, go_charm::CHARM_SLOWBALLS, sc_level::EV_SELECT_CHARM,
       go_charm::CHARM_MORESCORE, 80},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.effect);
    // Set for each row, since the row before may have left a different offer behind; the first one
    // ends with a drawn charm.
    ut_currCharmState::SC_setState(r.keptState, r.keptCharm);
    sc_level* s = open(CHARM_LEVEL);
    ASSERT_NE(s, nullptr);
    go_preGame* d = s->preGameDlg;
    ASSERT_NE(d, nullptr);
    // The layer must be empty first, or sparkles from the opening would be counted as the
    // effect's.
    ASSERT_TRUE(runUntil([&] { return sparkles() == 0; }, 200));  // what opening the dialog played has faded
    post(s, r.event, r.arg);
    EXPECT_GE(sparkles(), r.atLeast);
    // Of the three rows only the first starts a draw; the others go straight on to leaving the
    // dialog.
    if (d->isDrawing()) {
      // The sweeping front keeps sprinkling until the draw ends, then the drawn picture flashes.
      for (int i = 0; i < 5; ++i) {
        const int before = sparkles();
        game->runFrames(1);
        // The count must rise in each single frame, so more sparkles are added than fade in the
        // same time.
        EXPECT_GT(sparkles(), before);
      }
      ASSERT_TRUE(runUntil([d] { return !d->isDrawing(); }, 300));
      EXPECT_GT(sparkles(), 0);
    }
    post(s, sc_level::EV_BACK_PRELEVEL);
    ASSERT_TRUE(runUntil([this] { return currentSceneName() == sc_level::SC_MAP_SCENE && G_gaC->state == 0; }));
    EXPECT_EQ(sparkles(), 0);
  }
}

TEST_F(LevelDialogs, AnotherCharmCostsADiamondAndTakingTheFreeOneBackDoesNot) {
  // A kept free charm skips the random draw, so the test knows which charm is free and which one
  // costs.
  ut_currCharmState::SC_setState(go_preGame::STATE_FREECHARM, go_charm::CHARM_SLOWBALLS);
  sc_level* s = open(CHARM_LEVEL);
  ASSERT_NE(s, nullptr);
  go_preGame* d = s->preGameDlg;
  EXPECT_EQ(d->getState(), go_preGame::STATE_FREECHARM);
  EXPECT_EQ(d->getFreeCharmId(), go_charm::CHARM_SLOWBALLS);
  // The button to take the free charm back exists only while another charm is chosen: null here,
  // set after the choice, and null again once it was used.
  EXPECT_EQ(d->takeBackButton, nullptr);
  post(s, sc_level::EV_SELECT_CHARM, go_charm::CHARM_MORESCORE);
  EXPECT_EQ(d->getState(), go_preGame::STATE_CUSTOM_DIAMOND);
  EXPECT_EQ(d->getSelectedCharmId(), go_charm::CHARM_MORESCORE);
  EXPECT_NE(d->takeBackButton, nullptr);
  // Choosing only marks the charm as one to be paid for. Going back restores the free state; a
  // diamond would be taken when play starts.
  post(s, sc_level::EV_TAKE_FREE_CHARM);
  EXPECT_EQ(d->getState(), go_preGame::STATE_FREECHARM);
  EXPECT_EQ(d->getSelectedCharmId(), go_charm::CHARM_SLOWBALLS);
  EXPECT_EQ(d->takeBackButton, nullptr);
  // The file keeps the free charm whatever is chosen.
  int state = -1, charm = -1;
  // The paid choice lives in the dialog alone, so leaving the level without playing does not lose
  // the free charm.
  ut_currCharmState::SC_getState(state, charm);
  EXPECT_EQ(state, go_preGame::STATE_FREECHARM);
  EXPECT_EQ(charm, go_charm::CHARM_SLOWBALLS);
}

// Play costs one energy, and one diamond more for a charm other than the free one. With 5 energy
// and 30 diamonds that leaves 4 and 29. A refusal takes nothing: 5 energy and no diamonds stay 5
// and 0.
TEST_F(LevelDialogs, PlayIsPaidOrRefusedWithTheMatchingDialog) {
  enum refusal { NONE, NO_ENERGY, NO_DIAMOND };
  struct row {
    const char* what;
    int energy, diamonds;
    bool energyCard, chooseOther;
    // Which price could not be paid, and so which dialog must be open; NONE means play starts.
    refusal refused;
    int energyAfter, diamondsAfter;
  };
  const row rows[] = {
      {"free charm", 5, 30, false, false, NONE, 4, 30},
      {"another charm", 5, 30, false, true, NONE, 4, 29},
      {"another charm, one diamond", 1, 1, false, true, NONE, 0, 0},
      {"another charm, no diamond", 5, 0, false, true, NO_DIAMOND, 5, 0},
      {"no energy", 0, 30, false, false, NO_ENERGY, 0, 30},
      {"no energy, energy card", 0, 30, true, false, NONE, 0, 30},
      {"energy card, no diamond", 0, 0, true, true, NO_DIAMOND, 0, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    // Playing spends the kept charm, so each row puts it back before opening the level.
    ut_currCharmState::SC_setState(go_preGame::STATE_FREECHARM, go_charm::CHARM_SLOWBALLS);
    sc_level* s = open(CHARM_LEVEL);
    ASSERT_NE(s, nullptr);
    setEconomy(r.energy, r.diamonds);
    ut_userPayState& u = economy();
    // Clears the cards so that only the row decides whether energy is free.
    u.resetVipCards();
    // The start lies 1000 before nowUTC, so the card already counts when play is pressed. With it,
    // play starts at 0 energy and leaves it at 0.
    if (r.energyCard) u.set_vip_energyCard(0, u.nowUTC - 1000, 3600000);
    const int charm = r.chooseOther ? go_charm::CHARM_MORESCORE : go_charm::CHARM_SLOWBALLS;
    if (r.chooseOther) post(s, sc_level::EV_SELECT_CHARM, charm);
    const bool started = pressPlayOnce(s);
    EXPECT_EQ(started, r.refused == NONE);
    EXPECT_EQ(u.energy, r.energyAfter);
    EXPECT_EQ(u.diamonds, r.diamondsAfter);
    if (started) {
      ASSERT_NE(go_charmInGame::SC_inGameCharm, nullptr);
      // The charm carried into play must be the chosen one, not just some charm.
      EXPECT_EQ(go_charmInGame::SC_inGameCharm->charm, charm);
      EXPECT_EQ(s->charmState, r.chooseOther ? go_preGame::STATE_CUSTOM_DIAMOND : go_preGame::STATE_FREECHARM);
    } else {
      ASSERT_NE(s->preGameDlg, nullptr);
      // Both refusals open their dialog in the same smallDialog member, so the event of the first
      // button tells them apart.
      go_gameDialog* dlg = s->preGameDlg->smallDialog;
      ASSERT_NE(dlg, nullptr);
      // The no-energy dialog offers a refill and the wait; the no-diamond one only cancels.
      EXPECT_EQ(dlg->buttons[0]->event,
                r.refused == NO_ENERGY ? sc_level::EV_REFILL_ENERGY : sc_level::EV_CANCEL_NODIAMONDS_CHARM);
    }
    u.resetVipCards();
    // Brings either outcome back to the map for the next row. A running level has to be paused,
    // ended from the pause and left from its post-level dialog; a refused one is left directly.
    post(s, started ? sc_level::EV_PAUSE : sc_level::EV_BACK_PRELEVEL);
    if (started) {
      // Ending from the pause needs the pause to be in force first, so its state is waited for.
      ASSERT_TRUE(runUntil([] { return G_gaC->pauseState == 1; }, 30));
      post(s, sc_level::EV_END_FROM_PAUSE);
      ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL; }));
      post(s, sc_level::EV_BACK_POSTLEVEL);
    }
    ASSERT_TRUE(runUntil([this] { return currentSceneName() == sc_level::SC_MAP_SCENE && G_gaC->state == 0; }));
  }
}

TEST_F(LevelDialogs, TheCancelOfTheNoDiamondDialogTakesTheFreeCharmBack) {
  ut_currCharmState::SC_setState(go_preGame::STATE_FREECHARM, go_charm::CHARM_SLOWBALLS);
  sc_level* s = open(CHARM_LEVEL);
  ASSERT_NE(s, nullptr);
  // One energy is enough for play, so with 0 diamonds the refusal can only come from the charm's
  // price.
  setEconomy(5, 0);
  post(s, sc_level::EV_SELECT_CHARM, go_charm::CHARM_MORESCORE);
  ASSERT_FALSE(pressPlayOnce(s));
  post(s, sc_level::EV_CANCEL_NODIAMONDS_CHARM);
  game->runFrames(2);
  EXPECT_FALSE(s->preGameDlg->hasOpenDialog());
  EXPECT_EQ(s->preGameDlg->getState(), go_preGame::STATE_FREECHARM);
  EXPECT_EQ(s->preGameDlg->getSelectedCharmId(), go_charm::CHARM_SLOWBALLS);
  // After the cancel the same press works, because the selected charm is the free one again and no
  // diamond is asked for.
  EXPECT_TRUE(pressPlayOnce(s));
  EXPECT_EQ(economy().diamonds, 0);
}

TEST_F(LevelDialogs, RefillingEnergyCostsFiveDiamondsOrSaysTheyAreMissing) {
  struct row {
    int diamonds;
    bool refilled;
  };
  // 5 and 4 lie on the two sides of the price. From 40 diamonds a refill leaves 35 and gives 5
  // energy; 4 or 0 diamonds stay untouched.
  for (const row r : {row{5, true}, row{4, false}, row{0, false}, row{40, true}}) {
    SCOPED_TRACE(r.diamonds);
    sc_level* s = open(LEVEL);
    ASSERT_NE(s, nullptr);
    // Without energy, pressing play opens the dialog whose refill is tested here.
    setEconomy(0, r.diamonds);
    ASSERT_FALSE(pressPlayOnce(s));
    ASSERT_TRUE(s->preGameDlg->hasOpenDialog());
    post(s, sc_level::EV_REFILL_ENERGY);
    EXPECT_EQ(economy().energy, r.refilled ? 5 : 0);
    EXPECT_EQ(economy().diamonds, r.refilled ? r.diamonds - 5 : r.diamonds);
    // Refused: the no-diamonds dialog replaces the no-energy one.
    EXPECT_EQ(s->preGameDlg->hasOpenDialog(), !r.refilled);
    if (!r.refilled) {
      // Gives the second dialog time to take the first one's place before its button is read.
      game->runFrames(60);
      EXPECT_EQ(s->preGameDlg->smallDialog->buttons[0]->event, sc_level::EV_CANCEL_NOGEMS);
    }
    post(s, sc_level::EV_BACK_PRELEVEL);
    ASSERT_TRUE(runUntil([this] { return currentSceneName() == sc_level::SC_MAP_SCENE && G_gaC->state == 0; }));
  }
}

TEST_F(LevelDialogs, ALostLevelContinuesForFiveDiamondsWithThreeHitsAndItsScore) {
  // One amount below the price and one that meets it. The refused case comes first and returns to
  // the map; the paid one goes back into play and ends the test there.
  for (const int diamonds : {4, 5}) {
    SCOPED_TRACE(diamonds);
    sc_level* s = playing();
    ASSERT_NE(s, nullptr);
    // Passes the present energy back in, so only the diamonds change.
    setEconomy(economy().energy, diamonds);
    // A score to recognise: it must still be the level's target score after the continue.
    G_gaC->levelScore->setScoreRel(5000);
    hitUntilEmpty(s->heroFlask);
    ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL; }));
    ASSERT_NE(s->buyContinuePanel, nullptr);
    EXPECT_EQ(s->postGameDlg->stars, nullptr);  // a lost level shows no stars
    game->runFrames(60);
    post(s, go_postGameBuyContinueGame::EV_CONTINUE);
    // Too few diamonds: the level stays lost, nothing is taken and a small dialog says so. Its
    // cancel returns to the post-level dialog, from which the level can be left.
    if (diamonds < sc_level::CONTINUE_COST) {
      EXPECT_EQ(s->mode, sc_level::MODE_POSTLEVEL);
      EXPECT_EQ(economy().diamonds, diamonds);
      ASSERT_NE(s->postGameDlg->smallDialog, nullptr);
      post(s, sc_level::EV_CANCEL_NODIAMONDS_CONTINUE);
      EXPECT_EQ(s->postGameDlg->smallDialog, nullptr);
      post(s, sc_level::EV_BACK_POSTLEVEL);
      ASSERT_TRUE(runUntil([this] { return currentSceneName() == sc_level::SC_MAP_SCENE && G_gaC->state == 0; }));
      continue;
    }
    EXPECT_EQ(economy().diamonds, diamonds - sc_level::CONTINUE_COST);
    // The dialog and its panel are gone as soon as the continue is paid, while play itself starts
    // some frames later, hence the wait below.
    EXPECT_EQ(s->postGameDlg, nullptr);
    EXPECT_EQ(s->buyContinuePanel, nullptr);
    ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_INGAME; }));
    // The lost level's flask was empty, so the hits it has now are exactly the ones bought.
    EXPECT_EQ(s->heroFlask->remainingHits, sc_level::CONTINUE_HITS);
    EXPECT_EQ(G_gaC->levelScore->targetScore, 5000);
  }
}

TEST_F(LevelDialogs, StarFillsFollowTheShownTotal) {
  struct row {
    int shown;
    float a, b, c;
  };
  // Thresholds 100, 200, 300.
  const row rows[] = {{0, 0, 0, 0},     {50, 0.5f, 0, 0}, {99, 0.99f, 0, 0},  {100, 1, 0, 0},
                      {150, 1, 0.5f, 0}, {200, 1, 1, 0},   {250, 1, 1, 0.5f}, {300, 1, 1, 1}, {900, 1, 1, 1}};
  for (const row& r : rows) {
    float f[3];
    // Each star covers the stretch from the threshold before it to its own, held between 0 and 1.
    // A total of 150 gives 1 for the first, (150 - 100) / 100 = 0.5 for the second and 0 for the
    // third; 900 does not push any above 1.
    go_postGameStars::SC_starFills(r.shown, 100, 200, 300, f);
    EXPECT_FLOAT_EQ(f[0], r.a) << r.shown;
    EXPECT_FLOAT_EQ(f[1], r.b) << r.shown;
    EXPECT_FLOAT_EQ(f[2], r.c) << r.shown;
  }
}

TEST_F(LevelDialogs, AWonLevelCountsItsScoreFillsItsStarsAndATapSpeedsTheCountOnce) {
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  const int t = sc_level::SC_NL.threeStarsScore;
  // Written before the last hits so that the won level is rated with it; three stars are expected
  // further down.
  G_gaC->levelScore->setScoreRel(t);
  hitUntilEmpty(s->maskFlask);
  ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL; }));
  go_postGame* p = s->postGameDlg;
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->stars, nullptr);
  go_postGameScore* score = p->score;
  // The count starts at 0, while the final total is already fixed when the dialog opens.
  EXPECT_EQ(score->getShownTotal(), 0);
  EXPECT_EQ(score->getFinalTotal(), s->lastTotal);
  EXPECT_EQ(s->lastStars, 3);
  EXPECT_TRUE(s->lastNewBest);
  const float speed = score->speed;
  p->speedFinishShow();
  p->speedFinishShow();
  // Two calls give three times the speed and not nine: the second one changes nothing.
  EXPECT_FLOAT_EQ(score->speed, speed * 3);
  int previous = 0;
  // The check runs inside the wait, so every polled step of the count is compared with the one
  // before, not just the end.
  ASSERT_TRUE(runUntil([&] {
    EXPECT_GE(score->getShownTotal(), previous);  // it only counts up
    previous = score->getShownTotal();
    return score->finished;
  }, 2000));
  // Score and bonus are counted separately, and both must land exactly on their targets even
  // though the count was sped up.
  EXPECT_EQ(score->shownScore, score->targetScore);
  EXPECT_EQ(score->shownBonus, score->targetBonus);
  // Lets the stars and the bar catch up with the finished count.
  game->runFrames(5);
  for (go_itemPostGameStar* star : p->stars->stars) EXPECT_FLOAT_EQ(star->fill, 1);
  for (bool lit : p->stars->bar->lit) EXPECT_TRUE(lit);
  EXPECT_NE(p->stars->badge, nullptr);
}

// The stars' and the bar's sparkles live in the particle layer over the top GUI while the
// post-level dialog is open.
int sparklesOf(dy_base& owner) {
  ps_container* layer = G_psC ? G_psC->topTopAdd : nullptr;
  int n = 0;
  // The walk's position is kept inside the layer, since the next call takes no argument. Two walks
  // over the same layer must therefore not be nested.
  for (ps_particle_base* p = layer ? layer->it_dy_getFirstParticle(&owner) : nullptr; p;
       p = layer->it_dy_getNextParticle())
    ++n;
  return n;
}

// Counts the additive and the blended layer together, whoever owns the particles, whereas
// sparklesOf() looks only in the additive one.
int layerSparkles() {
  if (!G_psC || !G_psC->topTopAdd) return 0;
  return G_psC->topTopAdd->count + G_psC->topTopBlend->count;
}

class PostLevelSparkles : public LevelDialogs {
 protected:
  // A won level whose total earns all three stars, its dialog just opened.
  go_postGame* won() {
    // Returns null if the level did not start or did not reach its end, so each test asserts on
    // the result first.
    sc_level* s = playing();
    if (!s) return nullptr;
    G_gaC->levelScore->setScoreRel(sc_level::SC_NL.threeStarsScore);
    hitUntilEmpty(s->maskFlask);
    if (!runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL; })) return nullptr;
    return s->postGameDlg;
  }
  // A whole tap at a game position. The frame between down and up lets the game see the press
  // before the release.
  void tap(const vecf2& gamePos) {
    const vecf2 at = G_drC->getGameAreaCoordinatesToScreen(gamePos);
    game->touchDown(at.x, at.y);
    game->runFrame();
    game->touchUp(at.x, at.y);
    game->runFrames(2);
  }
};

TEST_F(PostLevelSparkles, EachStarBurstsWhenItFillsAndTheBurstFades) {
  go_postGame* p = won();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->stars, nullptr);
  go_postGameStars* stars = p->stars;
  EXPECT_EQ(layerSparkles(), 0);  // nothing before the count starts
  // -1 means the star has not been seen full yet. Only the first full frame is recorded, because
  // later frames would already have lost sparkles.
  int burst[3] = {-1, -1, -1};
  ASSERT_TRUE(runUntil([&] {
    for (int i = 0; i < 3; ++i)
      if (burst[i] < 0 && stars->stars[i]->fill == 1) burst[i] = sparklesOf(stars->stars[i]->holder);
    return stars->finished;
  }, 2000));
  // The flash and its sparkles, seen in the frame the star filled.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(burst[i], 1 + go_itemPostGameStar::FULL_SPARKLES) << "star " << i;
  // They fade on their own, the dialog still open.
  ASSERT_TRUE(runUntil([&] {
    int left = 0;
    for (go_itemPostGameStar* star : stars->stars) left += sparklesOf(star->holder);
    return left == 0;
  }, 120));
  // The layer is still there, so the zero above means that the sparkles faded and not that the
  // layer was removed.
  EXPECT_NE(G_psC->topTopAdd, nullptr);
}

TEST_F(PostLevelSparkles, TheBarSparklesAtItsFillEdgeWhileItGrowsAndStopsWithTheCount) {
  go_postGame* p = won();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->stars, nullptr);
  go_itemPostGameStarBar* bar = p->stars->bar;
  int growing = 0;
  ASSERT_TRUE(runUntil([&] {
    // The fill differs from the previous one only in a frame in which the bar grew, and just those
    // frames must show new sparkles.
    if (bar->fill != bar->prevFill) {
      ++growing;
      EXPECT_GE(sparklesOf(bar->holder), go_itemPostGameStarBar::STEP_SPARKLES) << "fill " << bar->fill;
      // They start at the fill's edge, on the bar.
      ps_container* layer = G_psC->topTopAdd;
      for (ps_particle_base* q = layer->it_dy_getFirstParticle(&bar->holder); q; q = layer->it_dy_getNextParticle())
        EXPECT_LT(std::abs(q->position.y), go_itemPostGameStarBar::HALF_SIZE.y * 3);
    }
    return p->stars->finished;
  }, 2000));
  // Guards the checks inside the wait: a bar that jumped to its end in a few steps would hardly
  // have run them.
  EXPECT_GT(growing, 20);
  ASSERT_TRUE(runUntil([&] { return sparklesOf(bar->holder) == 0; }, 120));
  game->runFrames(30);
  EXPECT_EQ(sparklesOf(bar->holder), 0);  // a full bar sparkles no more
}

// Tapping through the count: the first tap speeds it up, the second presses a button while the
// stars still burst and the bar sparkles. Whatever the button, none of them stays behind.
TEST_F(PostLevelSparkles, TappingThroughTheCountLeavesNoSparkleBehind) {
  // Each row finds its button in the dialog just opened; leaves tells whether that button ends at
  // the map or restarts the level in place.
  const struct {
    const char* button;
    goGui_button* (*find)(go_postGame&);
    bool leaves;
  } rows[] = {{"repeat", [](go_postGame& p) { return p.repeatButton; }, false},
              {"next level", [](go_postGame& p) { return p.nextButton; }, true},
              {"back", [](go_postGame& p) { return p.flowButtons->back; }, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.button);
    go_postGame* p = won();
    ASSERT_NE(p, nullptr);
    sc_level* s = level();
    game->runFrames(40);  // the buttons have sprung in
    // A tap on the panel hits no button, so it only speeds up the count.
    tap(p->panel->holder.getPos());
    EXPECT_TRUE(p->score->spedUp);
    // Sets the moment that matters: one star is full, the count still runs and sparkles are in the
    // layer. Without these three the row would prove nothing.
    ASSERT_TRUE(runUntil([&] { return p->stars->stars[0]->fill == 1; }, 600));
    ASSERT_FALSE(p->score->finished);
    ASSERT_GT(layerSparkles(), 0);
    goGui_button* b = r.find(*p);
    ASSERT_NE(b, nullptr);
    tap(b->holder.getPos());
    if (r.leaves) {
      ASSERT_TRUE(runUntil([this] { return currentSceneName() == sc_level::SC_MAP_SCENE && G_gaC->state == 0; }));
      // Leaving the level removes the layer itself, not just the particles in it.
      EXPECT_EQ(G_psC->topTopAdd, nullptr);
      continue;
    }
    // Restarting keeps the scene, so the test waits for the mode to return and for the old dialog
    // to be gone.
    ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_PRELEVEL && s->postGameDlg == nullptr; }, 60));
    // The pre-level dialog of the restarted level has its layer; the old sparkles are not in it.
    ASSERT_NE(G_psC->topTopAdd, nullptr);
    // Looks at every frame for a while, so sparkles that come late are caught as well.
    for (int i = 0; i < 60; ++i) {
      EXPECT_EQ(layerSparkles(), 0) << "frame " << i;
      game->runFrame();
    }
    post(s, sc_level::EV_BACK_PRELEVEL);
    ASSERT_TRUE(runUntil([this] { return currentSceneName() == sc_level::SC_MAP_SCENE && G_gaC->state == 0; }));
    EXPECT_EQ(G_psC->topTopAdd, nullptr);
  }
}

TEST_F(LevelDialogs, ScreenshotsStayInTheShotsFolder) {
  const std::string folder = ut_file::SC_getWritablePath() + go_pauseShare::SHOTS_FOLDER;
  struct row {
    std::string path;
    bool inside;
  };
  // Only a file lying directly in the folder counts. A subfolder, a way out through "..", the
  // folder itself, a neighbour whose name merely starts the same and an empty path are all turned
  // down.
  const row rows[] = {{folder + "a.png", true},         {folder + "vennoral_share.png", true},
                      {folder + "sub/a.png", false},     {folder + "../a.png", false},
                      {folder + "..", false},            {folder, false},
                      {ut_file::SC_getWritablePath() + "a.png", false},     {"/mnt/sdcard/vennoral.png", false},
                      {ut_file::SC_getWritablePath() + "vennoral_shotsX/a.png", false}, {"", false}};
  for (const row& r : rows) EXPECT_EQ(go_pauseShare::SC_isShotPath(r.path), r.inside) << r.path;
  // The name the game itself uses for its picture must pass the same check.
  EXPECT_TRUE(go_pauseShare::SC_isShotPath(go_pauseShare::SC_getShotFullFineName()));
}

TEST_F(LevelDialogs, ThePauseDialogShowsItsShotKeepsTheNewestTwoAndShares) {
  const std::string folder = ut_file::SC_getWritablePath() + go_pauseShare::SHOTS_FOLDER;
  fs::create_directories(folder);
  for (int i = 0; i < 5; ++i) {
    std::ofstream(folder + "old" + std::to_string(i) + ".png") << "x";
    // The files are written at almost the same moment, so their ages are set by hand: old0 is 10
    // hours old, old4 only 6. That makes old4 the newest of them.
    fs::last_write_time(folder + "old" + std::to_string(i) + ".png",
                        fs::file_time_type::clock::now() - std::chrono::hours(10 - i));
  }
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  game->key(eng::KEY_BACK, true);
  game->key(eng::KEY_BACK, false);
  ASSERT_TRUE(runUntil([s] { return s->pauseDlg != nullptr; }, 30));
  go_pauseShare* d = s->pauseDlg;
  EXPECT_EQ(G_pauseShare, d);
  ASSERT_TRUE(runUntil([d] { return d->shareButton != nullptr; }, 100));
  EXPECT_NE(d->shotButton, nullptr);
  // The new picture counts too, so of the five old files only one can stay.
  EXPECT_EQ(shotsInFolder(), go_pauseShare::MAX_SHOTS);
  EXPECT_TRUE(fs::exists(folder + "old4.png"));  // the newest old one stays
  EXPECT_TRUE(go_pauseShare::SC_isShotPath(go_pauseShare::SC_lastShotFile));
  // Started before the event, so that the line written by the share is caught.
  LogCapture log;
  post(s, go_pauseShare::EV_SHARE);
  EXPECT_TRUE(log.contains("Share: " + go_pauseShare::SC_lastShotFile));
  // A second pause prunes again: never more than two.
  post(s, sc_level::EV_RESUME);
  // The first dialog must be gone as well as the pause, or the second wait could find the old one.
  ASSERT_TRUE(runUntil([] { return G_gaC->pauseState == 0 && !G_pauseShare; }, 300));
  post(s, sc_level::EV_PAUSE);
  ASSERT_TRUE(runUntil([s] { return s->pauseDlg && s->pauseDlg->shareButton; }, 100));
  EXPECT_LE(shotsInFolder(), go_pauseShare::MAX_SHOTS);
}

TEST_F(LevelDialogs, AFailedScreenshotLeavesTheDialogWithoutPictureAndShareButton) {
  // A folder where the picture should go: the capture cannot write it.
  fs::create_directories(ut_file::SC_getWritablePath() + go_pauseShare::SHOTS_FOLDER + "vennoral_share.png");
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  LogCapture log;
  post(s, sc_level::EV_PAUSE);
  // Waits for the end of the attempt, not for a button: here the share button does not come. The
  // frames that follow would show it if it were merely late.
  ASSERT_TRUE(runUntil([s] { return s->pauseDlg && !go_pauseShare::SC_takingShot; }, 60));
  game->runFrames(30);
  EXPECT_EQ(s->pauseDlg->shotButton, nullptr);
  EXPECT_EQ(s->pauseDlg->shareButton, nullptr);
  EXPECT_NE(s->pauseDlg->resumeButton, nullptr);
  int lines = 0;
  // Adds one for each line that mentions the class, so the failure must be reported once and not
  // repeated every frame.
  for (const std::string& l : log.lines()) lines += l.find("go_pauseShare") != std::string::npos;
  EXPECT_EQ(lines, 1);
  // It still resumes.
  post(s, sc_level::EV_RESUME);
  EXPECT_TRUE(runUntil([] { return G_gaC->pauseState == 0; }, 300));
}

TEST_F(LevelDialogs, TheShareDialogBeforeAndAfterPlayTakesTheTouchesAndGivesThemBack) {
  sc_level* s = open(LEVEL);
  ASSERT_NE(s, nullptr);
  post(s, sc_level::EV_SHARE_PRELEVEL);
  ASSERT_NE(G_pauseShare, nullptr);
  EXPECT_EQ(G_pauseShare->mode, go_pauseShare::MODE_PRELEVEL);
  // Play pressed on screen does nothing while it is open.
  game->runFrames(60);
  // Worked out while the share dialog covers the button and used again after it has closed, so
  // both touches land on the same spot.
  const vecf2 at = G_drC->getGameAreaCoordinatesToScreen(s->preGameDlg->playButton->holder.getPos());
  game->touchDown(at.x, at.y);
  game->runFrames(3);
  game->touchUp(at.x, at.y);
  game->runFrames(30);
  EXPECT_EQ(s->mode, sc_level::MODE_PRELEVEL);
  post(s, go_pauseShare::EV_CLOSE);
  EXPECT_EQ(G_pauseShare, nullptr);
  game->runFrames(30);
  // The same touch now starts play. This shows that the first one was held back by the dialog and
  // had not simply missed the button.
  game->touchDown(at.x, at.y);
  game->runFrames(3);
  game->touchUp(at.x, at.y);
  EXPECT_TRUE(runUntil([s] { return s->mode >= sc_level::MODE_INGAME; }, 200));
}

}  // namespace
}  // namespace qvt::test
