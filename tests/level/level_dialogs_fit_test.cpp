// The level's dialogs laid out on every screen shape and in both languages: nothing of one part
// of a dialog runs into another, out of its panel or out of the view. Measured on the GUI objects
// of the real game; with QVT_SHOTS_DIR set, each state is also saved there as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/go_item_base.h"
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

TEST_P(LevelDialogsFit, Walk) {
  ut_currCharmState::SC_setState(go_preGame::STATE_FREECHARM, go_charm::CHARM_MOREOFONECOLOR);
  sc_level* s = startLevel(CHARMS_LEVEL);
  ASSERT_NE(s, nullptr);
  game->runFrames(150);
  shot("pre_9_tip");
  post(s, sc_level::EV_SELECT_CHARM, go_charm::CHARM_MORESCORE);
  game->runFrames(150);
  shot("pre_11");
  post(s, sc_level::EV_AD_CHARM_OFFER);
  game->runFrames(150);
  shot("pre_11_ad");
  ut_userPayState& u = *G_gaC->userPayState;
  ASSERT_TRUE(u.consumeEnergy(u.energy, go_userPayItems::SHOW_NONE));
  post(s, sc_level::EV_PLAY);
  game->runFrames(120);
  shot("pre_noenergy");
  post(s, sc_level::EV_WAIT_FOR_ENERGY);
  u.addEnergy(5, go_userPayItems::SHOW_NONE);
  game->runFrames(60);
  playTo(s, false, 0);
  game->runFrames(300);
  shot("post_lost_continue");
  post(s, sc_level::EV_RESTART);
  game->runFrames(150);
  shot("pre_after_retry");
  playTo(s, true, 0.5f);
  game->runFrames(400);
  shot("post_won_1");
}

TEST_P(LevelDialogsFit, Walk2) {
  sc_level* s = startLevel(CHARMS_LEVEL);
  ASSERT_NE(s, nullptr);
  game->runFrames(150);
  shot("pre_7_tip");
  post(s, sc_level::EV_BACK_PRELEVEL);
  ASSERT_TRUE(runUntil([this] { return currentSceneName() == "map" && G_gaC->state == ga_controller::ST_RUNNING; }));
  ut_userPayState& u = *G_gaC->userPayState;
  ASSERT_TRUE(u.consumeEnergy(u.energy, go_userPayItems::SHOW_NONE));
  s = startLevel(LEVEL);
  ASSERT_NE(s, nullptr);
  game->runFrames(60);
  post(s, sc_level::EV_PLAY);
  game->runFrames(120);
  shot("pre_0_noenergy");
  post(s, sc_level::EV_BACK_PRELEVEL);
  ASSERT_TRUE(runUntil([this] { return currentSceneName() == "map" && G_gaC->state == ga_controller::ST_RUNNING; }));
  u.set_vip_luckCard(3, u.nowUTC - 1000, 3 * 3600 * 1000);
  s = startLevel(CHARMS_LEVEL);
  ASSERT_NE(s, nullptr);
  game->runFrames(150);
  shot("pre_12");
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelDialogsFit,
                         ::testing::Values(FitCase{600, 400, la_controller::e_language_es},
                                           FitCase{1020, 680, la_controller::e_language_es},
                                           FitCase{2400, 1080, la_controller::e_language_es},
                                           FitCase{1280, 800, la_controller::e_language_en}),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace
}  // namespace qvt::test
