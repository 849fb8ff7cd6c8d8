// What the player sees of the level's dialogs, in both languages, drawn by the real game: the
// charm row and the draw, the missing-energy dialog, the share and pause dialogs with their
// screenshot, a lost level with its continue offer and a won one counting its score up, its
// stars bursting as they fill, and with three full stars at the end. With QVT_SHOTS_DIR set,
// each view is also saved there as a PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/ga_controller.h"
#include "framework/la_controller.h"
#include "level_fixture.h"
#include "levels/go_offerPanel.h"
#include "levels/go_pauseShare.h"
#include "levels/go_postGame.h"
#include "levels/go_postGameStars.h"
#include "levels/go_preGame.h"
#include "levels/go_userPayItems.h"
#include "levels/sc_level.h"
#include "levels/ut_flowButtons.h"
#include "levels/ut_userPayState.h"
#include "platform/engine/node.h"
#include "play/go_charm.h"
#include "play/go_charmPreGame.h"
#include "play/ut_currCharmState.h"
#include "play/go_flask.h"
#include "play/go_score.h"
#include "render/dr_controller.h"

namespace qvt::test {
namespace {

// Runs each test once per language; lang() turns the parameter into the suffix that keeps the two
// runs' pictures apart.
class LevelDialogLooks : public LevelFixture, public ::testing::WithParamInterface<la_controller::e_language> {
 protected:
  // The frame size is set in the constructor because gtest runs it before SetUp and the test body.
  LevelDialogLooks() {
    frameWidth = 1020;
    frameHeight = 680;
  }
  std::string lang() const { return GetParam() == la_controller::e_language_es ? "es" : "en"; }
  void shot(const std::string& name) {
    // Without the variable nothing is written and nothing is checked here; with it, a picture that
    // cannot be saved fails the test.
    if (const char* d = std::getenv("QVT_SHOTS_DIR")) EXPECT_TRUE(game->saveShot(std::string(d) + "/" + name + "_" + lang() + ".png"));
  }
  void post(sc_level* s, int event, int arg = 0) {
    // Waits until no event is queued, so the new one does not meet one still pending. A failed
    // ASSERT leaves only this helper: the event is then not posted and the calling test goes on.
    ASSERT_TRUE(runUntil([s] { return s->queuedEvent == 0; }, 50));
    s->doEvent(event, arg, nullptr);
    game->runFrames(2);
  }
  // The pixel under a game position.
  ::testing::AssertionResult goldAt(const vecf2& p) {
    // Positions in the dialogs are in game coordinates, while pixel() reads the drawn frame, so
    // each point is converted first and cut down to whole pixels.
    const vecf2 at = G_drC->getGameAreaCoordinatesToScreen(p);
    const std::vector<uint8_t> c = pixel(int(at.x), int(at.y));
    // Gold means strong red and green with little blue: 255,210,60 passes, white 255,255,255 fails
    // on blue, and a dark sky fails on red.
    if (c[0] > 200 && c[1] > 150 && c[2] < 160) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << at.x << "," << at.y << ": " << int(c[0]) << " " << int(c[1]) << " "
                                         << int(c[2]);
  }
};

TEST_P(LevelDialogLooks, EveryDialogOfALevel) {
  // Set before the level starts, so its dialogs are built with this language's texts.
  G_langC->setLanguage(GetParam());
  writeLevel(31, SC_ring());
  sc_level* s = startLevel(31);
  ASSERT_NE(s, nullptr);
  game->runFrames(90);
  ASSERT_NE(s->preGameDlg, nullptr);
  EXPECT_EQ(s->preGameDlg->getState(), go_preGame::STATE_FREECHARM_OFFERED);
  shot("prelevel_charms");

  // With a draw on offer, the first EV_PLAY starts the draw and not the level; 25 frames later it
  // must still be running for the picture.
  post(s, sc_level::EV_PLAY);
  game->runFrames(25);
  EXPECT_TRUE(s->preGameDlg->isDrawing());
  shot("charm_draw");
  ASSERT_TRUE(runUntil([s] { return !s->preGameDlg->isDrawing(); }, 300));
  game->runFrames(90);
  shot("prelevel_drawn");

  ut_userPayState& u = *G_gaC->userPayState;
  // Takes all the energy there is, so that the EV_PLAY below ends in the missing-energy dialog.
  ASSERT_TRUE(u.consumeEnergy(u.energy, go_userPayItems::SHOW_NONE));
  // The draw is random. After a joker a charm still has to be picked, so the test picks one and
  // both outcomes go on the same way.
  if (s->preGameDlg->getState() == go_preGame::STATE_FREEJOKER)
    post(s, sc_level::EV_SELECT_CHARM, go_charm::CHARM_MORESCORE);
  game->runFrames(5);
  post(s, sc_level::EV_PLAY);
  game->runFrames(90);
  ASSERT_TRUE(s->preGameDlg->hasOpenDialog());
  shot("no_energy");
  // Answers the dialog first. The energy added next is what lets the later EV_PLAY start the
  // level.
  post(s, sc_level::EV_WAIT_FOR_ENERGY);
  u.addEnergy(5, go_userPayItems::SHOW_NONE);
  game->runFrames(60);

  post(s, sc_level::EV_SHARE_PRELEVEL);
  ASSERT_NE(G_pauseShare, nullptr);
  // The share button appears only once the screenshot has been made, so waiting for it also waits
  // for the picture.
  ASSERT_TRUE(runUntil([] { return G_pauseShare->shareButton != nullptr; }, 100));
  game->runFrames(60);
  shot("share_dialog");
  post(s, go_pauseShare::EV_CLOSE);
  game->runFrames(60);

  post(s, sc_level::EV_PLAY);
  ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_INGAME; }, 200));
  game->runFrames(240);
  // Opens the pause dialog the way a player does, with the back key pressed and released, not with
  // an event.
  game->key(eng::KEY_BACK, true);
  game->key(eng::KEY_BACK, false);
  ASSERT_TRUE(runUntil([s] { return s->pauseDlg && s->pauseDlg->shareButton; }, 100));
  game->runFrames(60);
  shot("pause_dialog");
  post(s, sc_level::EV_RESUME);
  // The level must be running again before the flask is hit.
  ASSERT_TRUE(runUntil([] { return G_gaC->pauseState == 0; }, 200));

  // Emptying heroFlask loses the level; emptying maskFlask, further down, wins it. Only the lost
  // one has the continue panel, and only the won one has stars.
  hitUntilEmpty(s->heroFlask);
  ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL; }));
  game->runFrames(240);
  ASSERT_NE(s->buyContinuePanel, nullptr);
  EXPECT_EQ(s->postGameDlg->stars, nullptr);
  shot("postlevel_lost_continue");

  // Played: the next visit draws anew.
  post(s, sc_level::EV_RESTART);
  game->runFrames(60);
  EXPECT_EQ(s->preGameDlg->getState(), go_preGame::STATE_FREECHARM_OFFERED);
  post(s, sc_level::EV_PLAY);
  ASSERT_TRUE(runUntil([s] { return !s->preGameDlg->isDrawing(); }, 300));
  if (s->preGameDlg->getState() == go_preGame::STATE_FREEJOKER)
    post(s, sc_level::EV_SELECT_CHARM, go_charm::CHARM_MORESCORE);
  game->runFrames(5);
  post(s, sc_level::EV_PLAY);
  ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_INGAME; }, 200));
  // Set before the last hits, because the result is worked out from the score when the level ends.
  G_gaC->levelScore->setScoreRel(sc_level::SC_NL.threeStarsScore);
  hitUntilEmpty(s->maskFlask);
  ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL; }));
  go_postGame* p = s->postGameDlg;
  ASSERT_NE(p->stars, nullptr);
  // The count: the bar sparkles as it grows, and each star bursts as it fills.
  go_itemPostGameStar* const* stars = p->stars->stars;
  // A star fills in step with the counted total, so 0.5 here means the count is halfway to the
  // first threshold and the bar is still growing.
  ASSERT_TRUE(runUntil([stars] { return stars[0]->fill > 0.5f; }, 600));
  shot("postlevel_bar_sparkles");
  // Above a star, on the dark sky: lit by its flash while it bursts, dark again after.
  auto sky = [this](const go_itemPostGameStar* star) {
    const vecf2 at = G_drC->getGameAreaCoordinatesToScreen(star->holder.pos + vecf2(0, -60));
    const std::vector<uint8_t> c = pixel(int(at.x), int(at.y));
    return c[0] + c[1] + c[2];
  };
  int bursting[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The stars fill one after another, so waiting for them in index order misses none. Comparing
    // with exactly 1 works because a full star's fill is held at 1.
    ASSERT_TRUE(runUntil([stars, i] { return stars[i]->fill == 1; }, 600));
    game->runFrames(20);
    bursting[i] = sky(stars[i]);
    if (i != 1) shot("postlevel_star_burst_" + std::to_string(i + 1));
  }
  ASSERT_TRUE(runUntil([p] { return p->score->finished; }, 2000));
  // Leaves the last burst time to fade; otherwise the second look at the sky would still see its
  // light.
  game->runFrames(120);
  ASSERT_NE(p->stars, nullptr);
  for (go_itemPostGameStar* star : p->stars->stars) {
    EXPECT_TRUE(goldAt(star->holder.pos)) << star->index;
    // The burst must have been more than 60 brighter than the sky is now: with 90 now, a reading
    // of 150 fails and 151 passes.
    EXPECT_GT(bursting[star->index], sky(star) + 60) << star->index;
  }
  shot("postlevel_won_3stars");
}

// The generator names the runs "en" and "es" in place of gtest's plain index.
INSTANTIATE_TEST_SUITE_P(Languages, LevelDialogLooks,
                         ::testing::Values(la_controller::e_language_en, la_controller::e_language_es),
                         [](const auto& info) { return info.param == la_controller::e_language_es ? "es" : "en"; });

// The pre-level dialog's parts side by side on any screen shape, in both languages: the
// description of every charm stays above the charm row, and the offer of a charm for a video
// stands below the bottom panel and inside the view, its text inside its own panel.
struct PreLevelLayoutCase {
  int width, height;
  la_controller::e_language language;
};

class PreLevelLayout : public LevelFixture, public ::testing::WithParamInterface<PreLevelLayoutCase> {
 protected:
  // gtest sets the parameter before it builds the fixture, so GetParam() can already be used here.
  PreLevelLayout() {
    frameWidth = GetParam().width;
    frameHeight = GetParam().height;
  }
  // Size and language both go into the name, as in prelevel_ad_offer_600x400_es.png, so no case
  // overwrites another's picture.
  void shot(const std::string& name) {
    if (const char* dir = std::getenv("QVT_SHOTS_DIR"))
      EXPECT_TRUE(game->saveShot(std::string(dir) + "/" + name + "_" + std::to_string(frameWidth) + "x" +
                                 std::to_string(frameHeight) +
                                 (GetParam().language == la_controller::e_language_es ? "_es" : "_en") + ".png"));
  }
};

TEST_P(PreLevelLayout, NoPartOfThePreLevelDialogRunsIntoAnother) {
  G_langC->setLanguage(GetParam().language);
  // Keeping a drawn charm before the level opens makes the dialog start in STATE_FREECHARM, with
  // no random draw to wait for.
  ut_currCharmState::SC_setState(go_preGame::STATE_FREECHARM, go_charm::CHARM_MOREOFONECOLOR);
  writeLevel(31, SC_ring());
  sc_level* s = startLevel(31);
  ASSERT_NE(s, nullptr);
  game->runFrames(30);
  go_preGame* d = s->preGameDlg;
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->getState(), go_preGame::STATE_FREECHARM);
  // y grows downwards: a button centred at 100 with half height 20 has its top at 80 and its
  // bottom at 120.
  const auto top = [](const goGui_button* b) { return b->quad->centre.y - b->quad->halfSize.y; };
  const auto bottom = [](const goGui_button* b) { return b->quad->centre.y + b->quad->halfSize.y; };
  // The first icon's top edge stands for the whole row.
  const float rowTop = top(d->icons[0]->button);
  for (int c = 0; c <= go_charm::CHARM_JOKER; ++c) {
    ASSERT_TRUE(runUntil([s] { return s->queuedEvent == 0; }, 50));
    s->doEvent(sc_level::EV_SELECT_CHARM, c, nullptr);
    game->runFrames(3);
    // Makes sure the description measured below belongs to this charm and not to the one selected
    // before.
    ASSERT_EQ(d->getSelectedCharmId(), c);
    const goGui_dialog* text = d->selected->description;
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->text, nullptr);
    // The text's lower end is its position plus its laid-out height, so a description that wraps
    // into more lines in one language is caught here.
    EXPECT_LE(text->pos.y + text->text->totalHeight, rowTop) << "charm " << c;
    if (c == go_charm::CHARM_ONECOLORMOREDAMAGE) {
      game->runFrames(90);
      shot("prelevel_one_colour");
    }
  }

  ASSERT_TRUE(runUntil([s] { return s->queuedEvent == 0; }, 50));
  s->doEvent(sc_level::EV_AD_CHARM_OFFER, 0, nullptr);
  game->runFrames(120);
  const go_chooseCharmByAd* ad = s->chooseCharmByAdDlg;
  ASSERT_NE(ad, nullptr);
  EXPECT_GE(top(ad->background), bottom(d->bottomPanel));
  EXPECT_LE(bottom(ad->background), G_drC->viewMaxY);
  ASSERT_NE(ad->text, nullptr);
  ASSERT_NE(ad->text->text, nullptr);
  EXPECT_LE(ad->text->pos.y + ad->text->text->totalHeight, bottom(ad->background));
  EXPECT_GE(ad->text->pos.y, top(ad->background));
  // Clear of the corner buttons, and the loading tip made way for it.
  for (const goGui_button* corner : {d->flowButtons->share, d->flowButtons->back}) {
    ASSERT_NE(corner, nullptr);
    // Apart means side by side, with the centres at least the two half widths away from each
    // other, or the corner button wholly below the offer. With half widths 40 and 200, centres 240
    // apart just pass.
    const bool apart = std::abs(corner->quad->centre.x - ad->background->quad->centre.x) >=
                           corner->quad->halfSize.x + ad->background->quad->halfSize.x ||
                       top(corner) >= bottom(ad->background);
    EXPECT_TRUE(apart) << corner->event;
  }
  EXPECT_EQ(s->tipPanel, nullptr);
  shot("prelevel_ad_offer");
}

// The shapes run from 4:3 (1024x768) over 3:2 and 16:9 to 20:9 (2400x1080), with 3:2 at two sizes.
INSTANTIATE_TEST_SUITE_P(
    Screens, PreLevelLayout,
    ::testing::Values(PreLevelLayoutCase{1020, 680, la_controller::e_language_en},
                      PreLevelLayoutCase{1020, 680, la_controller::e_language_es},
                      PreLevelLayoutCase{600, 400, la_controller::e_language_es},
                      PreLevelLayoutCase{1280, 720, la_controller::e_language_es},
                      PreLevelLayoutCase{1024, 768, la_controller::e_language_en},
                      PreLevelLayoutCase{2400, 1080, la_controller::e_language_es}),
    [](const auto& info) {
      // gtest needs unique names, and 1020x680 occurs in both languages, so the size alone would
      // not do.
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
             (info.param.language == la_controller::e_language_es ? "_es" : "_en");
    });

}  // namespace
}  // namespace qvt::test
