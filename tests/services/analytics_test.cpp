// The analytics session object: counters kept across sessions in "user/fllr.dat", damaged files,
// and what the events send.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/host/game_rooms.h"
#include "framework/box_flurry.h"
#include "framework/ut_file.h"
#include "platform/fileutils.h"
#include "platform/services/services.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

using qvt::box_flurry;

namespace {

// Drives the analytics session object and checks what it leaves behind: its counter words, the
// bytes of its counters file, and the text of its log lines and event log. Each test gets its own
// folder and a started set of services. A session lasts as long as a box_flurry object lives: once
// one is destroyed its counters are in the file, and the next one constructed reads them. The
// tests therefore use scopes and reset() to end a session at a chosen point.
class Analytics : public ::testing::Test {
 protected:
  void SetUp() override {
    qvt::host::installGame();
    qvt::eng::FileUtils::instance().setWritablePath(dir.path());
    qvt::eng::Services& s = qvt::eng::Services::instance();
    s.start();
    s.flurry.init("");
    s.flurry.startSession();
  }
  void TearDown() override { qvt::eng::Services::instance().shutdown(); }

  std::string counters() const { return dir.path() + box_flurry::FILE_NAME; }
  std::vector<char> readCounters() const {
    std::ifstream in(counters(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void writeCounters(const std::vector<char>& bytes) const {
    // Truncating lets a shorter case replace the whole old file, and the temporary stream closes
    // with the statement, before the next object reads.
    std::ofstream(counters(), std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
  }
  std::string eventLog() const {
    std::ifstream in(dir.path() + qvt::eng::FlurryAnalytics::LOG_FILE);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  qvt::test::TempDir dir;
};

TEST_F(Analytics, CountersSurviveARestart) {
  qvt::ut_file gameFile;  // the game's file object is used and kept
  {
    qvt::test::LogCapture log;
    auto a = std::make_unique<box_flurry>();
    EXPECT_EQ(qvt::G_boxFlurry, a.get());
    a->flurry_shareRquested(2);
    a->flurry_tryPlayAd(box_flurry::ADFROM_CHOOSE_CHARM, box_flurry::ADPROVIDER_ADCOLONY);
    a->flurry_watchItem(box_flurry::WATCH_FAQ);
    a->flurry_levelFinished(40, box_flurry::LEVELFINISH_HERO_WON, nullptr, 900, 2, 9);
    a->flurry_levelFinished(41, box_flurry::LEVELFINISH_MASK_WON, nullptr, 100, 2, 11);
    a->flurry_diamondsSpent(1, 30);
    a.reset();
    EXPECT_EQ(qvt::G_boxFlurry, nullptr);
    // The first session reports no ended session yet.
    EXPECT_TRUE(log.contains("Flurry:: SESSION_END_VAL:: 100_totalSessions: 0 - 1_totalSessions: 0 - "));
  }
  ASSERT_EQ(readCounters().size(), 216u);

  box_flurry b;
  // The two level ends used charm 2 in states 9 and 11, so one counts as a free charm and the
  // other as a custom one. Neither was a user exit, which keeps W_LEVELS_LEFT at 0.
  const struct {
    int word, value;
  } saved[] = {{box_flurry::W_SESSIONS, 1},      {box_flurry::W_DIAMONDS_SPENT, 1}, {box_flurry::W_SHARE_REQUESTS, 1},
               {box_flurry::W_ADS_STARTED, 1},   {box_flurry::W_ADS_STARTED_BY + 1, 1}, {box_flurry::W_PAGES_WATCHED, 1},
               {box_flurry::W_HERO_WON, 1},      {box_flurry::W_MASK_WON, 1},       {box_flurry::W_FREE_CHARM + 2, 1},
               {box_flurry::W_CUSTOM_CHARM + 2, 1}, {box_flurry::W_LEVELS_LEFT, 0}};
  for (const auto& s : saved) EXPECT_EQ(b.word(s.word), s.value) << "word " << s.word;
  // Session counters start afresh.
  EXPECT_EQ(b.word(box_flurry::W_S_ADS_STARTED), 0);
  EXPECT_EQ(b.word(box_flurry::W_S_LEVELS_PLAYED), 0);
  EXPECT_EQ(b.word(box_flurry::W_CURRENT_LEVEL), box_flurry::NO_LEVEL);
  // By now one analytics object has been destroyed and a second has loaded the file, and neither
  // may have replaced the global file object.
  EXPECT_EQ(qvt::G_file, &gameFile);
}

TEST_F(Analytics, DamagedCountersFileStartsFromZero) {
  { box_flurry a; a.flurry_shareRquested(0); }
  const std::vector<char> good = readCounters();
  // Has to stop the test: index 215 and the cut at 100 bytes below need all 216 bytes.
  ASSERT_EQ(good.size(), 216u);
  std::vector<char> lastChanged = good;
  // XOR with a non-zero value changes the byte whatever it held, while the length stays right.
  lastChanged[215] ^= 0x5a;
  std::vector<char> foreign(216, 'x');
  const struct {
    const char* name;
    std::vector<char> bytes;
  } cases[] = {{"empty", {}},
               {"short", std::vector<char>(good.begin(), good.begin() + 100)},
               {"last four bytes changed", lastChanged},
               {"foreign", foreign}};
  for (const auto& c : cases) {
    writeCounters(c.bytes);
    qvt::test::LogCapture log;
    {
      box_flurry b;
      for (int w = box_flurry::W_SESSIONS; w < box_flurry::NUM_WORDS; ++w) EXPECT_EQ(b.word(w), 0) << c.name << " word " << w;
      EXPECT_TRUE(log.contains("user/fllr.dat is damaged")) << c.name;
    }
    // The next save writes a fresh file that reads back.
    box_flurry again;
    // The object in the inner scope started from 0 and ended one session, so 1 shows that its save
    // was accepted.
    EXPECT_EQ(again.word(box_flurry::W_SESSIONS), 1) << c.name;
  }
}

// Keys are ordered as text, not as numbers: '0' sorts before '_', so 1000_ comes before 100_ and
// 100_ before 1_, and digits come before letters.
TEST_F(Analytics, EventsListTheirParametersInKeyOrder) {
  box_flurry a;
  qvt::test::LogCapture log;
  // Levels are sent less 25, so 30 becomes 5, and the score in whole thousands, so 12345 becomes
  // 12. Without a record the values taken from it are -1 or 0.
  a.flurry_levelFinished(30, box_flurry::LEVELFINISH_USER_EXIT, nullptr, 12345, 2, 9);
  EXPECT_EQ(log.lines().back(),
            "Flurry:: LEVEL_FINISHED:: 1000_totalScore: 12 - charmId: MORESPBALLS - charmState: FREECHARM - "
            "currLevelId: -1 - gamePlaySecs: 0 - level: 5 - levelFinish: USER_EXIT - totalTryesLost: -1 - "
            "totalTryesWon: -1 - ");
  EXPECT_NE(eventLog().find("event LEVEL_FINISHED | 1000_totalScore=12 | charmId=MORESPBALLS"), std::string::npos);

  // With the progress file the record's values are sent, and the frontier becomes the current level.
  box_flurry::levelFacts stats;
  stats.lossesBeforeFirstWin = 250;
  stats.bestTotal = 52000 + 3000;
  stats.longestRun = 7;
  stats.wins = 4;
  stats.losses = 9;
  // Sent as 61 seconds: the remainder is dropped, not rounded up.
  stats.playMs = 61500;
  // Opening level 40 still reports 15 as the current level; finishing it reports 41 - 25 = 16.
  stats.frontierLevel = 41;
  a.flurry_levelOpened(40, &stats, 0, 0);
  EXPECT_EQ(log.lines().back(),
            "Flurry:: LEVEL_OPENED:: 1000_totalScore: 55 - 100_tryesBeforeOpen: 2 - 1_tryesBeforeOpen: 250 - "
            "charmId: DISABLED - charmState: CHARMS_DISABLED - currLevelId: 15 - level: 15 - maxBallsInARow: 7 - ");
  a.flurry_levelFinished(40, box_flurry::LEVELFINISH_HERO_WON, &stats, 900, 9, 13);
  EXPECT_EQ(log.lines().back(),
            "Flurry:: LEVEL_FINISHED:: 1000_totalScore: 0 - charmId: NOCHARM - charmState: CUSTOM_AD - "
            "currLevelId: 16 - gamePlaySecs: 61 - level: 15 - levelFinish: HERO_WON - totalTryesLost: 9 - "
            "totalTryesWon: 4 - ");
}

TEST_F(Analytics, LevelEndsCountByCharm) {
  // The free-charm words start at 34 and the custom ones at 47, so charm 2 lands on 36 or 49 and
  // charm 12 on 59. Charm 13 is one past the end: unchecked, 34 + 13 would hit the first custom
  // word.
  const struct {
    int state, charm, word;  // word -1: no charm counter moves
  } cases[] = {{9, 2, 36}, {11, 2, 49}, {10, 12, 59}, {9, 0, 34}, {0, 2, -1}, {9, 13, -1}, {12, -1, -1}, {9, 1000, -1}};
  for (const auto& c : cases) {
    box_flurry a;
    int before[box_flurry::NUM_WORDS];
    // Each case loads what the previous one saved, so only the difference from this snapshot
    // counts.
    for (int w = 0; w < box_flurry::NUM_WORDS; ++w) before[w] = a.word(w);
    a.flurry_levelFinished(30, box_flurry::LEVELFINISH_HERO_WON, nullptr, 0, c.charm, c.state);
    for (int w = box_flurry::W_FREE_CHARM; w < box_flurry::NUM_WORDS; ++w)
      EXPECT_EQ(a.word(w) - before[w], w == c.word ? 1 : 0) << "state " << c.state << " charm " << c.charm << " word " << w;
  }
}

TEST_F(Analytics, AdChecksCountEveryUnavailableProvider) {
  box_flurry a;
  qvt::test::LogCapture log;
  a.update_adRequest(false, false, false);
  a.update_adRequest(false, false, false);
  // Only word 20 stays at 2 after this call, so the second argument stands for Chartboost.
  a.update_adRequest(false, true, false);
  EXPECT_EQ(a.word(box_flurry::W_AD_CHECKS), 3);
  EXPECT_EQ(a.word(box_flurry::W_AD_CHECKS_NONE), 2);
  EXPECT_EQ(a.word(18), 3);  // AdMob
  EXPECT_EQ(a.word(19), 3);  // AdColony
  EXPECT_EQ(a.word(20), 2);  // Chartboost
  int sent = 0;
  for (const auto& l : log.lines()) sent += l.rfind("Flurry:: NO_AVAILABLE_AD::", 0) == 0;
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(log.lines().back(),
            "Flurry:: NO_AVAILABLE_AD:: 100_adsRequestedFailAll: 0 - 100_adsViewed: 0 - 1_adsRequestedFailAll: 2 - "
            "1_adsSession: 0 - 1_adsViewed: 0 - ");
}

TEST_F(Analytics, NamesOutsideTheirListsAreErrorNames) {
  EXPECT_STREQ(box_flurry::SC_getWatchItemName(0), "WATCHITEM_ERROR");
  EXPECT_STREQ(box_flurry::SC_getWatchItemName(9), "PLENIX_ARCHIVS");
  EXPECT_STREQ(box_flurry::SC_getShareFromName(8), "SHAREFROM_ERROR");
  // The name depends on the state too: charm 9 is sent as NOCHARM in state 13 above.
  EXPECT_STREQ(box_flurry::SC_getCharmIdName(9, 10), "CHARMID_ERROR");
  EXPECT_STREQ(box_flurry::SC_getCharmStateName(5), "CHARMSTATE_ERROR");
  EXPECT_STREQ(box_flurry::SC_getAdProviderName(-1), "ADPROVIDER_ERROR");
}

}  // namespace
