// Values that pass every file check but stand at the ends of int32 or int64 (the progress, the
// analytics counters, the economy's totals and times) and the runner's largest numbers: sums
// saturate or the value is refused. Under the sanitizers a wrapped sum stops the test at once.
#include <climits>

#include "app/host/run_options.h"
#include "app/host/script.h"
#include "framework/box_flurry.h"
#include "framework/ha_strings.h"
#include "framework/ut_fileKeys.h"
#include "levels/sc_level.h"
#include "levels/ut_levelStats.h"
#include "levels/ut_userPayState.h"
#include "playerfiles/economy_support.h"
#include "screens/go_hiScorePanels.h"
#include "screens/sc_hiScores.h"
#include "support/log_capture.h"

namespace qvt::test {
namespace {

// Adding even 1 to this overflows a signed 32-bit int, so a counter set to it shows whether the
// next addition saturates.
constexpr int32_t BIG = INT32_MAX;
constexpr e_levelId FIRST = ga_levels::FIRST_GAME_LEVEL;

class Overflow : public PlayerFilesTest {};

TEST_F(Overflow, ProgressAtTheLargestIntShowsSaneSums) {
  {
    // This object ends with the block, so the checks below use a second one that has to read
    // everything back from the file.
    ut_levelStats s;
    s.readAllLevelsDataFromFile();
    for (e_levelId id = FIRST; id < FIRST + 10; ++id) {
      ut_levelStats::da_levelData& r = *s.getLevelDataFromCache(id);
      r.state = ut_levelStats::STATE_COMPLETED;
      r.stars = r.bestScore = r.bestBonus = r.playMs = r.wins = r.losses = r.lossesBeforeFirstWin = BIG;
    }
    // Two values below range in one record: negative stars must not lower the star sum, and a best
    // score of BIG plus a bonus of INT32_MIN comes to -1, for which a total of 0 is expected.
    s.getLevelDataFromCache(FIRST + 1)->stars = -7;
    s.getLevelDataFromCache(FIRST + 1)->bestBonus = INT32_MIN;
    ASSERT_TRUE(s.witeAllLevelsDataFromCache());
  }
  ut_levelStats s;
  s.readAllLevelsDataFromFile();  // the file is valid: its values stand
  ASSERT_EQ(s.getLevelDataFromCache(FIRST)->stars, BIG);
  int total = 0, earned = 0;
  s.getTotalAndOpenedStars(total, earned);
  // Ten records were written. Nine have BIG stars and count as 3 each, the one with -7 counts as
  // 0, which gives 27.
  EXPECT_EQ(earned, 9 * 3);
  EXPECT_LE(earned, total);
  EXPECT_EQ(s.getTotalScoreForMask(0), BIG);
  EXPECT_EQ(s.getFlurryFacts(FIRST).bestTotal, BIG);
  EXPECT_EQ(ut_levelStats::SC_bestTotal(*s.getLevelDataFromCache(FIRST + 1)), 0);

  // The hi-score line and its time.
  sc_hiScores::SC_levelStats = &s;
  std::string texts[go_hiScoreLine::NUM_TEXTS];
  go_hiScoreLine::SC_texts(FIRST, texts);
  // The static pointer refers to a local object, so it is cleared as soon as the texts are made
  // and cannot outlive the test.
  sc_hiScores::SC_levelStats = nullptr;
  // A minus sign anywhere in the line would betray a wrapped sum or time.
  for (const std::string& t : texts) EXPECT_EQ(t.find('-'), std::string::npos) << t;
  char b[32];
  // BIG milliseconds are about 596 hours, the longest time an int can pass in.
  ha_msToStr_hourOrMinOrSec(b, BIG);
  EXPECT_EQ(b[0] == '-', false) << b;

  // A run ending on a record at the largest int: counters stay there, the best stands.
  for (bool won : {true, false}) {
    // A copy, so that the won and the lost run both start from counters at BIG and the cached
    // record keeps its values.
    ut_levelStats::da_levelData rec = *s.getLevelDataFromCache(FIRST);
    rec.state = ut_levelStats::STATE_OPEN;
    sc_level::runResult r;
    r.won = won;
    r.score = BIG;
    r.bonus = BIG;
    r.stars = 3;
    // The run only equals the stored best score and bonus, so false is expected whether it was won
    // or lost.
    EXPECT_FALSE(sc_level::SC_storeRun(rec, r));
    EXPECT_EQ(rec.wins, BIG);
    EXPECT_EQ(rec.losses, BIG);
    EXPECT_EQ(rec.lossesBeforeFirstWin, BIG);
  }
}

TEST_F(Overflow, AnalyticsCountersAtTheLargestIntStayThere) {
  // Every stored counter (each word from the sessions on) at the largest int, in a valid file.
  ut_file f;
  f.openCopyInMemory(box_flurry::FILE_NAME, ut_file_mode_writeBinary, ut_file::e_PATH_writable);
  f.writeDataVersion(box_flurry::DATA_VERSION);
  for (int w = box_flurry::W_SESSIONS; w < box_flurry::NUM_WORDS; ++w) f.writeInt(BIG);
  f.writeInt(box_flurry::CHECK_VALUE);
  // Encryption comes after the last word and the check value, so that it covers them, and before
  // the file is closed.
  f.criptDecryptFileInMemory_write(ut_fileKeys::ANALYTICS, ut_fileKeys::ANALYTICS_LEN);
  ASSERT_TRUE(f.close());
  {
    LogCapture log;
    box_flurry a;
    // Proves that the file was accepted. On counters started afresh, the calls below would come
    // nowhere near the limit.
    ASSERT_EQ(a.word(box_flurry::W_SESSIONS), BIG);
    a.flurry_shareRquested(2);
    a.flurry_tryPlayAd(box_flurry::ADFROM_CHOOSE_CHARM, box_flurry::ADPROVIDER_ADCOLONY);
    a.flurry_adFinished(box_flurry::ADFROM_CHOOSE_CHARM, box_flurry::ADPROVIDER_ADCOLONY);
    a.update_adRequest(false, false, false);
    a.flurry_watchItem(box_flurry::WATCH_FAQ);
    a.flurry_levelFinished(40, box_flurry::LEVELFINISH_HERO_WON, nullptr, 900, 2, 9);
    a.flurry_diamondsSpent(1, 5);
    a.flurry_logEndSession();
    EXPECT_FALSE(log.contains("damaged"));
  }
  // Made after the first object is gone, so it shows what a later start finds in the file.
  box_flurry again;
  EXPECT_EQ(again.word(box_flurry::W_SESSIONS), BIG);
  EXPECT_EQ(again.word(box_flurry::W_SECONDS_PLAYED), BIG);
}

TEST_F(Overflow, EconomyTotalsAndTimesAtTheEndsOfTheirRange) {
  // The first check prepares the user record that is then edited. The second runs on the stored
  // extremes, which must survive it.
  ut_sand::initialSystemCheck();
  ut_sand::ut_userData d = storedUser();
  d.spentDiamondsTotal = BIG;
  d.freeDiamondsTotal = 500;  // the most the start-up check lets pass
  d.diamonds = 10000;
  // With a positive present time, INT64_MIN minus now does not fit in 64 bits and would wrap to a
  // distant future. INT64_MAX minus now fits, but is far too large for an int of milliseconds.
  d.nextFreeEnergyUTC = INT64_MIN;
  d.currentLevelOpensAtUTC = INT64_MAX;
  storeUser(d);
  ut_sand::initialSystemCheck();
  ut_userPayState pay;
  EXPECT_TRUE(pay.consumeDiamonds(3, 0, ut_userPayState::e_spendDiemondAt(0)));
  EXPECT_EQ(storedUser().spentDiamondsTotal, BIG);
  EXPECT_EQ(pay.getMsToAllowCurrentLevel_userDelayed(), BIG);
  EXPECT_LE(pay.getMsToNextFreeEnergy(), 0);
  // Stored with no start-up check afterwards, because that check lets at most 500 pass.
  ut_sand::ut_userData far = storedUser();
  far.freeDiamondsTotal = BIG;
  storeUser(far);
  pay.addFreeDiamonds(5, 0);
  EXPECT_EQ(storedUser().freeDiamondsTotal, BIG);
  // The result is the first argument minus the second, so both calls step one past an end of int64
  // and must stop there.
  EXPECT_EQ(ut_sand::SC_msBetween(INT64_MIN, 1), INT64_MIN);
  EXPECT_EQ(ut_sand::SC_msBetween(INT64_MAX, -1), INT64_MAX);
}

TEST(OverflowRunner, NumbersPastWhatTheRunnerCanHoldAreRefused) {
  using namespace host;
  // Returns whether the arguments were accepted. They are taken by value because argv needs
  // writable characters that live until parseArgs returns.
  auto parse = [](std::vector<std::string> args) {
    std::vector<char*> argv{const_cast<char*>("qelvar_headless")};
    for (std::string& a : args) argv.push_back(a.data());
    RunOptions o;
    std::string err;
    return parseArgs(int(argv.size()), argv.data(), true, o, err);
  };
  EXPECT_TRUE(parse({"--utc", std::to_string(eng::VirtualClock::MAX_UTC_MS)}));
  EXPECT_FALSE(parse({"--utc", std::to_string(eng::VirtualClock::MAX_UTC_MS + 1)}));
  EXPECT_FALSE(parse({"--utc", "9223372036854775807"}));
  // One more than INT64_MAX: the line above still fits in 64 bits and is refused for its size,
  // while this one cannot be held at all.
  EXPECT_FALSE(parse({"--utc", "9223372036854775808"}));

  // Some lines lie one apart on either side of a limit, such as jumps to 253402300799999 and
  // 253402300800000. The last resize lines check that nothing may follow the size.
  struct Line {
    const char* text;
    bool ok;
  } lines[] = {
      {"10000000 tap 1 1", true},
      {"2147483647 tap 1 1", false},
      {"2147483647 key a", false},
      {"10000001 background", false},
      {"1 jump 253402300799999", true},
      {"1 jump 253402300800000", false},
      {"1 jump 9223372036854775807", false},
      {"1 resize 800x600", true},
      {"1 resize 800x600 more", false},
      {"1 resize 800x600x7", false},
      {"1 resize 800x600px", false},
  };
  for (const Line& l : lines) {
    std::vector<ScriptEvent> ev;
    std::string err;
    EXPECT_EQ(parseScript(l.text, ev, err), l.ok) << l.text << ": " << err;
  }

  // Jumps of the wall clock stop at its last instant.
  eng::VirtualClock c;
  // The first jump has only 5 ms of room and lands on the maximum. The other two must leave the
  // clock there.
  c.setUtc(eng::VirtualClock::MAX_UTC_MS - 5);
  for (int i = 0; i < 3; ++i) c.jumpUtc(eng::VirtualClock::MAX_UTC_MS);
  EXPECT_EQ(c.utcMs(), eng::VirtualClock::MAX_UTC_MS);
}

}  // namespace
}  // namespace qvt::test
