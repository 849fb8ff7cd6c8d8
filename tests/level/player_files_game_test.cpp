// The player's files in the running game: a level won in one run is found by the next, with its
// energy spent and the options as they were left; the platform's language at the first start;
// the economy HUD following the economy; the game dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/go_item_base.h"
#include "framework/sc_controller.h"
#include "framework/goGui_dialog.h"
#include "framework/go_controller.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/ut_optionsData.h"
#include "level_fixture.h"
#include "levels/go_gameDialog.h"
#include "levels/go_userPayItems.h"
#include "levels/sc_level.h"
#include "levels/ut_flowButtons.h"
#include "levels/ut_sand.h"
#include "levels/ut_userPayState.h"
#include "editor/sc_dev_gui.h"
#include "platform/engine/node.h"
#include "play/go_flask.h"
#include "render/dr_controller.h"

namespace qvt::test {
namespace {

constexpr int64_t MINUTE = 60000;


class TwoRuns : public LevelFixture {
 protected:
  // Completes every slot before the level on the map and makes the level the frontier.
  static void makeFrontier(e_levelId level) {
    ut_levelStats s;
    s.readAllLevelsDataFromFile();
    const int pos = ga_levels::SC_getMapPosOfLevel(level);
    for (int p = 0; p < ga_levels::NUM_LEVELS; ++p)
      s.getLevelDataFromCache(ga_levels::SC_getLevelInMapPos(p))->state = p < pos ? 2 : p == pos ? 0 : 1;
    ASSERT_TRUE(s.witeAllLevelsDataFromCache());
  }
  // Plays the level to its end: the bot empties the flask that decides it.
  void playTo(bool win) {
    sc_level* s = level();
    ASSERT_NE(s, nullptr);
    pressPlay();
    ASSERT_TRUE(runUntil([s] {
      return s->heroFlask->barState == go_flask::BAR_SETTLED && s->maskFlask->barState == go_flask::BAR_SETTLED;
    }));
    hitUntilEmpty(win ? s->maskFlask : s->heroFlask);
    ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL; }));
  }
};

TEST_F(TwoRuns, TheNextRunFindsTheWonLevelItsNextLevelOpenTheEnergySpentAndTheOptions) {
  makeFrontier(LEVEL);
  ut_optionsData& o = *G_gaC->optionsData;
  o.musicVolume = 0.3f;
  o.colourBlind = true;
  o.sfxOn = false;
  ASSERT_TRUE(o.writeToFile());  // as the options screen does when it ends

  writeLevel(LEVEL, SC_ring());
  ASSERT_NE(startLevel(LEVEL), nullptr);
  ut_userPayState& u = *G_gaC->userPayState;
  ASSERT_EQ(u.energy, 5);
  playTo(false);
  EXPECT_EQ(u.energy, 4);  // a lost run keeps its energy spent
  level()->doEvent(sc_level::EV_RESTART, 0, nullptr);
  ASSERT_TRUE(runUntil([this] { return level()->mode == sc_level::MODE_PRELEVEL; }));
  playTo(true);
  EXPECT_EQ(u.energy, 4);  // a won one gives its point back
  const int stars = level()->lastStars;
  const int total = level()->lastTotal;
  ASSERT_GT(total, 0);

  // The second run, on the same data folder.
  game.reset();
  start();
  settle();
  const ut_levelStats::da_levelData r = storedRecord(LEVEL);
  EXPECT_EQ(r.state, ut_levelStats::STATE_COMPLETED);
  EXPECT_EQ(r.stars, stars);
  EXPECT_EQ(r.bestScore + r.bestBonus, total);
  EXPECT_EQ(r.wins, 1);
  EXPECT_EQ(r.losses, 1);
  EXPECT_EQ(r.lossesBeforeFirstWin, 1);
  const e_levelId next = ga_levels::SC_getLevelInMapPos(ga_levels::SC_getMapPosOfLevel(LEVEL) + 1);
  EXPECT_EQ(storedRecord(next).state, ut_levelStats::STATE_OPEN);
  ut_userPayState& again = *G_gaC->userPayState;
  EXPECT_EQ(again.energy, 4);
  EXPECT_EQ(again.diamonds, 30);
  EXPECT_FLOAT_EQ(G_gaC->optionsData->musicVolume, 0.3f);
  EXPECT_TRUE(G_gaC->optionsData->colourBlind);
  EXPECT_FALSE(G_gaC->optionsData->sfxOn);

  // Half an hour of the wall clock brings the spent point back.
  game->clock().jumpUtc(31 * MINUTE);
  game->runFrames(2);
  EXPECT_EQ(again.energy, 5);
}

TEST_F(TwoRuns, WithoutEnergyPlayDoesNotStart) {
  writeLevel(LEVEL, SC_ring());
  sc_level* s = startLevel(LEVEL);
  ASSERT_NE(s, nullptr);
  ut_userPayState& u = *G_gaC->userPayState;
  ASSERT_TRUE(u.consumeEnergy(5, go_userPayItems::SHOW_NONE));
  s->doEvent(sc_level::EV_PLAY, 0, nullptr);
  game->runFrames(30);
  EXPECT_EQ(s->mode, sc_level::MODE_PRELEVEL);
  EXPECT_EQ(u.energy, 0);
  // The HUD shows the time to the next free point instead of a 0.
  ASSERT_NE(G_userPayItems, nullptr);
  game->runFrames(5);
  ASSERT_NE(G_userPayItems->energyCounter, nullptr);
  const std::string label = G_userPayItems->energyCounter->getLabel();
  EXPECT_NE(label.find(':'), std::string::npos) << label;
}

class FirstStart : public HeadlessFixture {
 protected:
  void TearDown() override {
    HeadlessFixture::TearDown();
    if (saved_) setenv("LC_ALL", saved_->c_str(), 1);
    else unsetenv("LC_ALL");
  }
  // A first start: a data folder of its own for each locale.
  void startWithLocale(const char* locale) {
    options.dataDir = dir.path() + "data_" + locale;
    if (const char* v = std::getenv("LC_ALL"); v && !saved_) saved_ = std::string(v);
    setenv("LC_ALL", locale, 1);
    start();
    settle();
  }
  std::optional<std::string> saved_;
};

TEST_F(FirstStart, ASpanishDeviceStartsInSpanishAnyOtherInEnglish) {
  struct row {
    const char* locale;
    int language;
  };
  for (const row& r : {row{"es_ES.UTF-8", 1}, row{"es_AR", 1}, row{"de_DE.UTF-8", 0}, row{"en_GB", 0}, row{"C", 0}}) {
    startWithLocale(r.locale);
    EXPECT_EQ(G_gaC->optionsData->language, r.language) << r.locale;
    EXPECT_EQ(G_langC->getLanguage(), r.language == 1 ? la_controller::e_language_es : la_controller::e_language_en);
    game.reset();
  }
  // Once stored, the options' language wins over the device's.
  startWithLocale("es_MX");
  G_gaC->optionsData->language = 0;
  ASSERT_TRUE(G_gaC->optionsData->writeToFile());
  game.reset();
  start();
  settle();
  EXPECT_EQ(G_gaC->optionsData->language, 0);
  EXPECT_EQ(G_langC->getLanguage(), la_controller::e_language_en);
}

// The debug GUI scene shows the HUD and opens the game dialog on G.
class Hud : public HeadlessFixture {
 protected:
  void begin() {
    options.scene = "dev_gui";
    start();
    settle();
    game->runFrames(60);
    ASSERT_NE(G_userPayItems, nullptr);
  }
  static int flyingIcons() {
    int n = 0;
    for (go_base* o : G_goC->objects) n += dynamic_cast<go_diamondShowCompsumption*>(o) && !o->deleted;
    return n;
  }
  vecf2 screen(vecf2 g) { return G_drC->getGameAreaCoordinatesToScreen(g); }
  void tap(vecf2 g) {
    game->touchDown(screen(g).x, screen(g).y);
    game->runFrame();
    game->touchUp(screen(g).x, screen(g).y);
    game->runFrames(3);
  }
  void key(char c) {
    game->key(eng::keyForLetter(c), true);
    game->key(eng::keyForLetter(c), false);
    game->runFrame();
  }
};

TEST_F(Hud, SpentDiamondsCountDownOneByOneInSlowSteps) {
  begin();
  go_userPayItems& h = *G_userPayItems;
  EXPECT_EQ(h.shownDiamonds, 30);
  ASSERT_TRUE(G_gaC->userPayState->consumeDiamonds(5, go_userPayItems::SHOW_SLOW, ut_userPayState::SPENT_CUSTOM_CHARM));
  std::vector<int> stepsAt;
  int shown = h.shownDiamonds, icons = 0;
  for (int f = 0; f < 200 && h.shownDiamonds > 25; ++f) {
    game->runFrame();
    if (h.shownDiamonds != shown) {
      EXPECT_EQ(h.shownDiamonds, shown - 1);
      shown = h.shownDiamonds;
      stepsAt.push_back(G_gaC->gameMs);
      icons = std::max(icons, flyingIcons());
    }
  }
  ASSERT_EQ(stepsAt.size(), 5u);
  // Steps fall on frames: 300 ms apart on average, never closer than a frame less.
  for (size_t i = 1; i < stepsAt.size(); ++i) EXPECT_GT(stepsAt[i] - stepsAt[i - 1], 300 - 16);
  EXPECT_GE(stepsAt.back() - stepsAt.front(), 4 * 300 - 16);
  EXPECT_GE(icons, 1);
  EXPECT_EQ(h.diamondCounter->getLabel(), "25");
}

TEST_F(Hud, HeldEnergyUpdatesWaitWhileDiamondsCountAtOnce) {
  begin();
  go_userPayItems& h = *G_userPayItems;
  h.disableEnergyUpdatesMs(3000);
  ut_userPayState& u = *G_gaC->userPayState;
  u.consumeEnergy(1, go_userPayItems::SHOW_SLOW);
  u.consumeDiamonds(1, go_userPayItems::SHOW_SLOW, ut_userPayState::SPENT_CUSTOM_CHARM);
  const int from = G_gaC->gameMs;
  game->runFrames(3);
  EXPECT_EQ(h.shownDiamonds, 29);
  EXPECT_EQ(h.shownEnergy, 5);
  while (h.shownEnergy == 5 && G_gaC->gameMs - from < 5000) game->runFrame();
  EXPECT_EQ(h.shownEnergy, 4);
  EXPECT_GE(G_gaC->gameMs - from, 3000);
}

TEST_F(Hud, ANeverEndingEnergyCardTakesTheEnergyCountersPlace) {
  // A card stored before the game starts.
  std::filesystem::create_directories(options.dataDir + "/c");
  ut_sand::ut_itemData d;
  d.kind = 2;
  d.endUTC = ut_sand::SC_CARD_NEVER_EXPIRES_UTC;
  std::vector<uint8_t> b(ut_sand::ITEMDATA_SZ);
  ut_sand::SC_packItem(d, b.data());
  ut_sand_ut::scrambleStore(b.data(), int(b.size()));
  {
    std::ofstream f(options.dataDir + "/c/i001.i", std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
  begin();
  go_userPayItems& h = *G_userPayItems;
  EXPECT_EQ(h.energyCounter, nullptr);
  ASSERT_NE(h.cards[ut_userPayState::CARD_ENERGY], nullptr);
  EXPECT_EQ(h.cards[ut_userPayState::CARD_ENERGY]->getLabel(), "");
  // Without the card the counter comes back.
  G_gaC->userPayState->vipCardKind[ut_userPayState::CARD_ENERGY] = ut_userPayState::NO_CARD;
  h.recreateItems(0);
  EXPECT_NE(h.energyCounter, nullptr);
  EXPECT_EQ(h.cards[ut_userPayState::CARD_ENERGY], nullptr);
}

TEST_F(Hud, APausedLuckCardShowsItsTimeAsPaused) {
  begin();
  ut_userPayState& u = *G_gaC->userPayState;
  u.resetVipCards();
  u.set_vip_luckCard(3, u.nowUTC + 60 * MINUTE, 2 * 60 * MINUTE);
  G_userPayItems->recreateItems(0);
  game->runFrames(3);
  go_item_base* card = G_userPayItems->cards[ut_userPayState::CARD_LUCK];
  ASSERT_NE(card, nullptr);
  EXPECT_NE(card->getLabel().find(" PAUSED"), std::string::npos) << card->getLabel();
}

TEST_F(Hud, TheGameDialogBlocksOtherTouchesUntilItCloses) {
  begin();
  auto* scene = dynamic_cast<sc_dev_gui*>(G_scC->currentScene);
  ASSERT_NE(scene, nullptr);
  goGui_button* behind = scene->buttons[0];
  ASSERT_NE(behind, nullptr);
  key('g');
  ASSERT_NE(scene->gameDialog, nullptr);
  go_gameDialog* d = scene->gameDialog;
  game->runFrames(90);
  // Energy is full: the clock on the wait button reads 0:00.
  ASSERT_NE(d->clock, nullptr);
  EXPECT_EQ(d->clock->text->text, "0:00");
  EXPECT_NE(d->diamondIcon, nullptr);
  EXPECT_NE(d->energyIcon, nullptr);
  const int before = behind->pressTime;
  tap(behind->holder.getPos());
  EXPECT_EQ(behind->pressTime, before) << "a modal dialog keeps the touch from the button behind it";
  // Its own button closes it; it goes once its widgets have gone, and the touches come back.
  scene->doEvent(sc_dev_gui::EV_GAMEDLG_CANCEL, 0, nullptr);
  ASSERT_TRUE([&] {
    for (int f = 0; f < 300; ++f) {
      if (!G_goC->doesObjectStillExists(d)) return true;
      game->runFrame();
    }
    return false;
  }());
  tap(behind->holder.getPos());
  EXPECT_NE(behind->pressTime, before);
}

TEST_F(Hud, EachButtonMakesTheDialog98UnitsTaller) {
  begin();
  using btn = go_gameDialog::btn;
  auto* one = new go_gameDialog({510, 340}, 600, 0, false, "A", false, true, {{btn{7, 0, "Yes"}, {}, {}, {}}});
  auto* two = new go_gameDialog({510, 340}, 600, 0, false, "A", false, true,
                                {{btn{7, 0, "Yes"}, {}, btn{8, 1, "No"}, {}}});
  EXPECT_FLOAT_EQ(2 * two->getHalfHeight() - 2 * one->getHalfHeight(), 98);
  EXPECT_EQ(two->buttons[1], nullptr);
  ASSERT_NE(two->buttons[2], nullptr);
  EXPECT_FLOAT_EQ(two->buttons[2]->holder.getPos().y - two->buttons[0]->holder.getPos().y, 98);
  EXPECT_TRUE(one->isPointInside({510, 340}));
  EXPECT_FALSE(one->isPointInside({510, 340 + one->getHalfHeight() + 1}));
  one->deleteASAP();
  two->springFinish();
  game->runFrames(120);
  EXPECT_FALSE(G_goC->doesObjectStillExists(one));
  EXPECT_FALSE(G_goC->doesObjectStillExists(two));
}

// Only the buttons with an event exist, placed from their corners and appearing one after another.
TEST_F(Hud, CornerButtonsAppearInTurnFromTheirCorners) {
  begin();
  using C = dr_controller;
  ut_flowButtons f(200, 41, C::CORNER_MINX_MINY, 0, C::CORNER_MAXX_MINY, 0, C::CORNER_MINX_MAXY, 0,
                   C::CORNER_MAXX_MAXY, 45);
  EXPECT_EQ(f.share, nullptr);
  EXPECT_EQ(f.options, nullptr);
  EXPECT_EQ(f.archiv, nullptr);
  ASSERT_NE(f.back, nullptr);
  ASSERT_NE(f.hiScores, nullptr);
  EXPECT_EQ(f.back->effectTime, -200);
  EXPECT_EQ(f.hiScores->effectTime, -350);
  const vecf2 backAt = f.back->holder.getPos();
  EXPECT_EQ(backAt, G_drC->getPosFromCorner({45, 45}, C::CORNER_MINX_MINY));
  EXPECT_EQ(f.hiScores->holder.getPos(), G_drC->getPosFromCorner({50, 345}, C::CORNER_MAXX_MAXY));
  f.moveButton(41, {10, 0});
  EXPECT_EQ(f.back->holder.getPos(), backAt + vecf2(10, 0));
  goGui_button* back = f.back;
  f.springFinish();
  game->runFrames(120);
  EXPECT_FALSE(G_goC->doesObjectStillExists(back));
}

}  // namespace
}  // namespace qvt::test
