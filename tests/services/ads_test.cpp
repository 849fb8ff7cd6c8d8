// Rewarded ads end to end in the headless game: availability, the choice of network, the
// placeholder video and the reward that reaches the current scene.
#include <gtest/gtest.h>

#include <vector>

#include "framework/box_flurry.h"
#include "framework/co_control.h"
#include "framework/co_plenix.h"
#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "platform/services/services.h"
#include "support/game_fixture.h"

using qvt::box_flurry;
using qvt::G_boxFlurry;
using qvt::G_coC;

namespace {

struct Received {
  int event, value;
  void* sender;
};
// Kept outside the scene because the game creates the scene through a factory and the tests hold
// no pointer to it. It outlives a test, so SetUp empties it.
std::vector<Received> g_received;

// A scene that only writes down the events it is given.
class sc_adTest : public qvt::sc_base {
 public:
  int getSceneType() override { return 1; }
  void doEvent(qvt::e_scEvent e, int value, void* sender) override { g_received.push_back({e, value, sender}); }
};

class Ads : public qvt::test::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    g_received.clear();
    // The factory must be registered before start(), which opens the scene named in the options.
    qvt::sc_controller::SC_addScene("adTest", [] { return new sc_adTest(); });
    options.scene = "adTest";
    start();
    settle();
    svc().settings.adLengthMs = 400;
  }
  static qvt::eng::Services& svc() { return qvt::eng::Services::instance(); }
  // Returns after two frames when no ad is showing, so the case without an ad can use it too. The
  // frame limit keeps an ad that does not end from hanging the test.
  void runUntilAdEnds() {
    for (int i = 0; i < 200 && svc().ads.isShowing(); ++i) game->runFrame();
    ASSERT_FALSE(svc().ads.isShowing());
    game->runFrames(2);  // the networks' answers come on the next frame
  }
};

// An ad closed early still counts as started but brings no event and does not count as finished;
// without a ready network nothing starts at all.
TEST_F(Ads, OutcomesReachTheScene) {
  const struct {
    const char* name;
    bool chartboost, adColony, watched;
    bool offered;
    size_t events;
  } cases[] = {{"Chartboost watched", true, false, true, true, 1},
               {"AdColony watched", false, true, true, true, 1},
               {"Chartboost closed early", true, false, false, true, 0},
               {"AdColony closed early", false, true, false, true, 0},
               {"not available", false, false, true, false, 0}};
  for (const auto& c : cases) {
    g_received.clear();
    svc().settings.chartboostReady = c.chartboost;
    svc().settings.adColonyReady = c.adColony;
    svc().settings.adWatchedToEnd = c.watched;
    // The counters run on from case to case, so they are read beforehand and only the difference
    // is compared.
    const int started = G_boxFlurry->word(box_flurry::W_ADS_STARTED);
    const int finished = G_boxFlurry->word(box_flurry::W_ADS_FINISHED);
    EXPECT_EQ(G_coC->plenix_checkAvalableAd_log_cache(), c.offered) << c.name;
    G_coC->plenix_tryPlayAd(qvt::SC_EVENT_AD_CHARM);
    EXPECT_EQ(svc().ads.isShowing(), c.offered) << c.name;
    runUntilAdEnds();
    ASSERT_EQ(g_received.size(), c.events) << c.name;
    if (c.events) {
      EXPECT_EQ(g_received[0].event, qvt::SC_EVENT_AD_CHARM);
      EXPECT_EQ(g_received[0].value, 0);
      EXPECT_NE(g_received[0].sender, nullptr);
    }
    EXPECT_EQ(G_boxFlurry->word(box_flurry::W_ADS_STARTED) - started, c.offered ? 1 : 0) << c.name;
    EXPECT_EQ(G_boxFlurry->word(box_flurry::W_ADS_FINISHED) - finished, int(c.events)) << c.name;
  }
  // A second answer for an ad already paid posts nothing.
  qvt::co_plenix_chartboost_listener late;
  g_received.clear();
  // The flag is set by hand to mark the reward as already given, and the listener is called
  // directly with no ad running.
  qvt::co_control::SC_ad_finishedOkEvent = 1;
  late.onChartboostReward("x", 1);
  EXPECT_TRUE(g_received.empty());
}

TEST_F(Ads, NetworksTakeTurnsWhileBothHaveAds) {
  const int chartboost = box_flurry::W_ADS_STARTED_BY + box_flurry::ADPROVIDER_CHARTBOOST;
  const int adcolony = box_flurry::W_ADS_STARTED_BY + box_flurry::ADPROVIDER_ADCOLONY;
  // Running totals after each ad, Chartboost then AdColony: the order is Chartboost, AdColony,
  // Chartboost, which leaves AdColony next.
  const int expected[][2] = {{1, 0}, {1, 1}, {2, 1}};
  for (const auto& e : expected) {
    G_coC->plenix_tryPlayAd(qvt::SC_EVENT_AD_ENERGY);
    runUntilAdEnds();
    EXPECT_EQ(G_boxFlurry->word(chartboost), e[0]);
    EXPECT_EQ(G_boxFlurry->word(adcolony), e[1]);
  }
  EXPECT_EQ(g_received.size(), 3u);
  // Only AdColony ready: it is shown, and Chartboost comes first again afterwards.
  svc().settings.chartboostReady = false;
  G_coC->plenix_tryPlayAd(qvt::SC_EVENT_AD_ENERGY);
  // Checked while the AdColony video is still running: the preference moves on when an ad starts,
  // not when it ends.
  EXPECT_EQ(G_coC->adPreference, 0);
  runUntilAdEnds();
  EXPECT_EQ(G_boxFlurry->word(adcolony), 2);
  EXPECT_EQ(g_received.size(), 4u);
}

// Being offline must be noticed before the check is counted, so the counter keeps its value
// although the call was made.
TEST_F(Ads, OfflineOffersNoAdAndCountsNoCheck) {
  svc().settings.online = false;
  const int checks = G_boxFlurry->word(box_flurry::W_AD_CHECKS);
  EXPECT_FALSE(G_coC->plenix_checkAvalableAd_log_cache());
  EXPECT_EQ(G_boxFlurry->word(box_flurry::W_AD_CHECKS), checks);
}

TEST_F(Ads, TheVideoDarkensTheScreenAndGivesItBack) {
  // Draws a frame first, so that the pixel read next holds the scene's own picture to compare with
  // later.
  game->runFrame();
  const std::vector<uint8_t> before = pixel(500, 300);
  G_coC->plenix_tryPlayAd(qvt::SC_EVENT_AD_CHARM);
  game->runFrames(3);
  const std::vector<uint8_t> during = pixel(500, 300);
  // The three colour channels together must stay below 40 out of 765, which is close to black.
  EXPECT_LT(during[0] + during[1] + during[2], 40);
  EXPECT_NE(during, before);
  // The session is kept while the video runs.
  EXPECT_GT(qvt::co_control::SC_plenix_disableFlyrryEndSessionTillMs, qvt::G_gaC->gameMs);
  runUntilAdEnds();
  EXPECT_EQ(pixel(500, 300), before);
}

}  // namespace
