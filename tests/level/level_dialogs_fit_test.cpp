// The level's dialogs laid out on every screen shape and in both languages: nothing of one part
// of a dialog runs into another, out of its panel or out of the view. Measured on the GUI objects
// of the real game; with QVT_SHOTS_DIR set, each state is also saved there as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <string>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/go_item_base.h"
#include "framework/gui_layoutProbe.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_stringList.h"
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
#include "play/go_bonusGui.h"
#include "play/go_charm.h"
#include "play/go_charmPreGame.h"
#include "play/go_flask.h"
#include "play/go_score.h"
#include "play/ut_currCharmState.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"

namespace qvt::test {
namespace {

struct FitCase {
  int width, height;
  la_controller::e_language language;
};

std::string caseName(const FitCase& c) {
  return std::to_string(c.width) + "x" + std::to_string(c.height) +
         (c.language == la_controller::e_language_es ? "_es" : "_en");
}

class LevelDialogsFit : public LevelFixture, public ::testing::WithParamInterface<FitCase> {
 protected:
  LevelDialogsFit() {
    frameWidth = GetParam().width;
    frameHeight = GetParam().height;
  }
  void SetUp() override {
    LevelFixture::SetUp();
    G_langC->setLanguage(GetParam().language);
    writeLevel(LEVEL, SC_ring());
    writeLevel(CHARMS_LEVEL, SC_ring());
  }
  void shot(const std::string& name) {
    if (const char* d = std::getenv("QVT_SHOTS_DIR"))
      EXPECT_TRUE(game->saveShot(std::string(d) + "/" + name + "_" + caseName(GetParam()) + ".png"));
  }
  void post(sc_level* s, int event, int arg = 0) {
    ASSERT_TRUE(runUntil([s] { return s->queuedEvent == 0; }, 50));
    s->doEvent(event, arg, nullptr);
    game->runFrames(2);
  }
  // From the pre-level dialog through play to a lost or won level's post-level dialog.
  void playTo(sc_level* s, bool won, float shareOfThreeStars) {
    pressPlay();
    ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_INGAME; }, 200));
    game->runFrames(30);
    if (won) {
      G_gaC->levelScore->setScoreRel(int(float(sc_level::SC_NL.threeStarsScore) * shareOfThreeStars));
      hitUntilEmpty(s->maskFlask);
    } else {
      hitUntilEmpty(s->heroFlask);
    }
    ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL; }));
  }
  static constexpr e_levelId CHARMS_LEVEL = 31;
};

// The probe's items of the frame that the last one painted.
const gui_layoutItem* findItem(const gui_layoutSnapshot& s, const std::function<bool(const gui_layoutItem&)>& f) {
  for (const gui_layoutItem& i : s.items)
    if (f(i)) return &i;
  return nullptr;
}

const gui_layoutItem* findText(const gui_layoutSnapshot& s, const std::string& text) {
  return findItem(s, [&](const gui_layoutItem& i) { return i.kind == gui_layoutItem::KIND_TEXT && i.text == text; });
}

gui_layoutRect quadRect(const ut_guiButton* q) {
  return {q->centre.x - q->halfSize.x * q->zoom.x, q->centre.y - q->halfSize.y * q->zoom.y,
          q->centre.x + q->halfSize.x * q->zoom.x, q->centre.y + q->halfSize.y * q->zoom.y};
}

bool apart(const gui_layoutRect& a, const gui_layoutRect& b) { return a.intersect(b).empty(); }

// Restarted from the post-level dialog, the pre-level dialog has its corner to itself: the ball
// bonus panel of the last play (whose counter stood on the close button) is gone.
TEST_P(LevelDialogsFit, RetryLeavesNoBallBonusCounter) {
  sc_level* s = startLevel(CHARMS_LEVEL);
  ASSERT_NE(s, nullptr);
  playTo(s, false, 0);
  ASSERT_NE(G_inGameGui, nullptr);
  post(s, sc_level::EV_RESTART);
  game->runFrames(120);
  EXPECT_EQ(G_inGameGui, nullptr);
  shot("prelevel_after_retry");
}

// A charm chosen for a diamond: its price stands under the selected charm's picture, clear of the
// picture's ring and of the charm row.
TEST_P(LevelDialogsFit, PriceOfAChosenCharmStandsClearOfItsPicture) {
  ut_currCharmState::SC_setState(go_preGame::STATE_FREECHARM, go_charm::CHARM_MOREOFONECOLOR);
  sc_level* s = startLevel(CHARMS_LEVEL);
  ASSERT_NE(s, nullptr);
  post(s, sc_level::EV_SELECT_CHARM, go_charm::CHARM_MORESCORE);
  game->runFrames(150);
  go_preGame* d = s->preGameDlg;
  ASSERT_EQ(d->getState(), go_preGame::STATE_CUSTOM_DIAMOND);
  ASSERT_NE(d->oneDiamondText, nullptr);
  const gui_layoutSnapshot shown = gui_takeLayoutSnapshot();
  const gui_layoutItem* price = findText(shown, d->oneDiamondText->text->text);
  ASSERT_NE(price, nullptr);
  ASSERT_NE(d->selected, nullptr);
  ASSERT_NE(d->selected->icon, nullptr);
  const dr_bitmap_base* ring = d->selected->icon;
  EXPECT_GE(price->rect.y0, ring->dy->getPos().y + ring->halfSize.y) << "on the picture's ring";
  for (const go_charmPreGame* icon : d->icons)
    if (icon && icon->button && icon->button->quad)
      EXPECT_TRUE(apart(price->rect, quadRect(icon->button->quad))) << "on charm " << icon->charm;
  shot("prelevel_11");
}

// With a timed card the HUD has three items: the card's label starts right of its picture, and
// the third item stands above the pre-level panel, not on its corner.
TEST_P(LevelDialogsFit, TimedCardOfTheHudStandsClearOfThePanel) {
  ut_userPayState& u = *G_gaC->userPayState;
  constexpr int TIMED_LUCK_CARD = 3;
  u.set_vip_luckCard(TIMED_LUCK_CARD, u.nowUTC - 1000, 3 * 3600 * 1000);
  sc_level* s = startLevel(CHARMS_LEVEL);
  ASSERT_NE(s, nullptr);
  game->runFrames(150);
  ASSERT_NE(G_userPayItems, nullptr);
  go_item_base* card = G_userPayItems->cards[ut_userPayState::CARD_LUCK];
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->label, nullptr);
  ASSERT_NE(card->bmp, nullptr);
  const float pictureRight = card->holder.getX() + card->bmp->halfSize.x;
  EXPECT_GE(card->label->pos.x, pictureRight) << "the label starts under the card";
  const gui_layoutRect panel = quadRect(s->preGameDlg->panel->quad);
  const goGui_dialog* label = card->label;
  EXPECT_LE(label->background ? label->background->centre.y + label->background->halfSize.y
                              : card->holder.getPos().y + card->bmp->halfSize.y,
            panel.y0)
      << "on the panel";
  EXPECT_LE(card->holder.getPos().y + card->bmp->halfSize.y, panel.y0) << "on the panel";
  shot("prelevel_12");
}

// The loading tip's panel stands inside the view and clear of the share button; a dialog that
// would cover part of it takes it away.
TEST_P(LevelDialogsFit, LoadingTipFitsAndGivesWayToADialog) {
  sc_level* s = startLevel(LEVEL);
  ASSERT_NE(s, nullptr);
  game->runFrames(150);
  ASSERT_NE(s->tipPanel, nullptr);
  const gui_layoutRect tip = quadRect(s->tipPanel->quad);
  EXPECT_LE(tip.y1, G_drC->viewMaxY);
  EXPECT_GE(tip.x0, G_drC->viewMinX);
  EXPECT_LE(tip.x1, G_drC->viewMaxX);
  ASSERT_NE(s->preGameDlg->flowButtons->share, nullptr);
  EXPECT_TRUE(apart(tip, quadRect(s->preGameDlg->flowButtons->share->quad)));
  ASSERT_NE(s->tipText, nullptr);
  EXPECT_LE(s->tipText->pos.y, tip.y1);
  shot("prelevel_tip");
  ut_userPayState& u = *G_gaC->userPayState;
  ASSERT_TRUE(u.consumeEnergy(u.energy, go_userPayItems::SHOW_NONE));
  post(s, sc_level::EV_PLAY);
  game->runFrames(120);
  ASSERT_TRUE(s->preGameDlg->hasOpenDialog());
  EXPECT_EQ(s->tipPanel, nullptr);
  EXPECT_EQ(s->tipText, nullptr);
  shot("prelevel_no_energy");
}

// The score rows of the post-level dialog: the first stands clear of the stars' bar (won) and of
// the caption (lost), and every label inside the panel.
TEST_P(LevelDialogsFit, ScoreRowsStandClearOfBarCaptionAndPanelEdge) {
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    sc_level* s = startLevel(CHARMS_LEVEL);
    ASSERT_NE(s, nullptr);
    playTo(s, won, 0.5f);
    go_postGame* p = s->postGameDlg;
    ASSERT_TRUE(runUntil([p] { return p->score->finished; }, 2000));
    game->runFrames(240);
    const gui_layoutSnapshot shown = gui_takeLayoutSnapshot();
    const gui_layoutRect panel = quadRect(p->panel->quad);
    float firstRowTop = 1e9f;
    for (int i = 0; i < 3; ++i) {
      const gui_layoutItem* label = findText(shown, p->score->labels[i]->text);
      ASSERT_NE(label, nullptr) << i;
      EXPECT_GE(label->rect.x0, panel.x0) << p->score->labels[i]->text;
      if (i == 0) firstRowTop = label->rect.y0;
      const gui_layoutItem* value = findItem(shown, [&](const gui_layoutItem& it) {
        return it.kind == gui_layoutItem::KIND_TEXT && it.text == p->score->values[0]->text && it.rect.y0 < label->rect.y1;
      });
      if (i == 0 && value) firstRowTop = std::min(firstRowTop, value->rect.y0);
    }
    if (won) {
      ASSERT_NE(p->stars, nullptr);
      ASSERT_NE(p->stars->bar, nullptr);
      const gui_layoutItem* bar = findItem(shown, [](const gui_layoutItem& it) { return it.text == "quad 43"; });
      ASSERT_NE(bar, nullptr);
      EXPECT_GT(firstRowTop, bar->rect.y1) << "the first row touches the bar";
      shot("postlevel_won");
    } else {
      ASSERT_NE(p->caption, nullptr);
      ASSERT_NE(p->caption->background, nullptr);
      EXPECT_GT(firstRowTop, p->caption->background->centre.y + p->caption->background->halfSize.y)
          << "the caption covers the first row";
      shot("postlevel_lost");
      // The continue offer: its price on the button's right end, clear of the caption.
      const go_postGameBuyContinueGame* c = s->buyContinuePanel;
      ASSERT_NE(c, nullptr);
      const ut_guiButton* b = c->button->quad;
      const vecf2 diamond = c->icons[1]->holder.getPos(), energyBar = c->icons[0]->holder.getPos();
      EXPECT_NEAR(diamond.x, b->centre.x + b->halfSize.x - 50, 0.5f);
      EXPECT_NEAR(diamond.y, b->centre.y - 2, 0.5f);
      EXPECT_NEAR(energyBar.x, diamond.x - 99, 0.5f);
      EXPECT_NEAR(energyBar.y, b->centre.y, 0.5f);
      const gui_layoutItem* caption = findText(shown, c->button->caption->text);
      ASSERT_NE(caption, nullptr);
      const float barLeft = energyBar.x - c->icons[0]->bmp->halfSize.x;
      EXPECT_LT(caption->rect.x1, barLeft) << "the price covers the caption";
      shot("postlevel_continue");
    }
    post(s, sc_level::EV_BACK_POSTLEVEL);
    ASSERT_TRUE(runUntil([this] { return currentSceneName() == "map" && G_gaC->state == ga_controller::ST_RUNNING; }));
  }
}

// The share text of the share and pause dialogs keeps left of the screenshot's frame, in every
// language and at every shape the picture takes, and the share button under it stays in the panel.
class ShareDialogFit : public LevelDialogsFit {
 protected:
  void checkShareText(const std::string& name) {
    ASSERT_NE(G_pauseShare, nullptr);
    ASSERT_TRUE(runUntil([] { return G_pauseShare->shotButton && G_pauseShare->shareButton; }, 200));
    game->runFrames(120);
    const go_pauseShare& d = *G_pauseShare;
    const gui_layoutSnapshot shown = gui_takeLayoutSnapshot();
    const gui_layoutItem* text = findText(shown, d.message->text);
    ASSERT_NE(text, nullptr);
    const gui_layoutRect frame = quadRect(d.shotButton->quad), share = quadRect(d.shareButton->quad);
    EXPECT_LT(text->rect.x1, frame.x0) << "under the screenshot's frame";
    EXPECT_LT(text->rect.y1, share.y0) << "on the share button";
    EXPECT_LE(share.y1, quadRect(d.panel->quad).y1) << "the share button out of the panel";
    shot(name);
  }
};

TEST_P(ShareDialogFit, ShareTextKeepsLeftOfTheScreenshot) {
  sc_level* s = startLevel(LEVEL);
  ASSERT_NE(s, nullptr);
  game->runFrames(120);
  post(s, sc_level::EV_SHARE_PRELEVEL);
  checkShareText("share_prelevel");
  post(s, go_pauseShare::EV_CLOSE);
  ASSERT_TRUE(runUntil([] { return G_pauseShare == nullptr; }, 200));
  pressPlay();
  ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_INGAME; }, 200));
  game->runFrames(30);
  post(s, sc_level::EV_PAUSE);
  checkShareText("pause");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShareDialogFit,
                         ::testing::Values(FitCase{1020, 680, la_controller::e_language_en},
                                           FitCase{1366, 768, la_controller::e_language_es},
                                           FitCase{2400, 1080, la_controller::e_language_es},
                                           FitCase{2960, 1440, la_controller::e_language_es},
                                           FitCase{3440, 1440, la_controller::e_language_es}),
                         [](const auto& info) { return caseName(info.param); });

INSTANTIATE_TEST_SUITE_P(Screens, LevelDialogsFit,
                         ::testing::Values(FitCase{600, 400, la_controller::e_language_es},
                                           FitCase{1020, 680, la_controller::e_language_en},
                                           FitCase{1920, 1080, la_controller::e_language_es},
                                           FitCase{2400, 1080, la_controller::e_language_es}),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace qvt::test
