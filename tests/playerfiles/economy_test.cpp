// The player's economy on the replaceable wall clock: the free refill (cap, period, catch-up
// after an absence), the time lock, cards running out and paused, spending refused when too
// little is held, and the reasons of spending reported to analytics.
#include "economy_support.h"
#include "framework/box_flurry.h"
#include "levels/ut_userPayState.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

class Economy : public PlayerFilesTest {
 protected:
  void SetUp() override {
    PlayerFilesTest::SetUp();
    ut_sand::initialSystemCheck();
  }
  // The stored energy and its refill time, as a run that stopped then left them.
  void storeEnergy(int energy, int64_t nextFree) {
    ut_sand::ut_userData d = storedUser();
    d.energy = energy;
    d.nextFreeEnergyUTC = nextFree;
    storeUser(d);
  }
  void frames(ut_userPayState& s, int n) {
    for (int i = 0; i < n; ++i) {
      clock.advance(16);
      s.step();
    }
  }
  static constexpr int64_t PERIOD = ut_userPayState::FREE_ENERGY_MS;
};

TEST_F(Economy, AnAbsenceIsCaughtUpAtStartUpToTheCap) {
  struct row {
    int energy;
    int64_t dueAfterStop, away;
    int expected;
  };
  const row rows[] = {
      {2, 10 * MINUTE, 2 * HOUR, 5},             // three points due: full
      {2, 10 * MINUTE, 45 * MINUTE, 4},          // the due one and one more period
      {2, 10 * MINUTE, 5 * MINUTE, 2},           // not yet due
      {0, 0, 400 * HOUR, 5},                     // a long absence stops at the cap
      {4, 10 * MINUTE, 10 * MINUTE, 5},          // due exactly now
  };
  for (const row& r : rows) {
    clock.setUtc(START_UTC);
    storeEnergy(r.energy, START_UTC + r.dueAfterStop);
    clock.setUtc(START_UTC + r.away);
    const ut_userPayState s;
    EXPECT_EQ(s.energy, r.expected) << r.energy << " away " << r.away;
    EXPECT_EQ(storedUser().energy, r.energy) << "the catch-up is not written back";
  }
}

TEST_F(Economy, SpendingFromFullStartsTheRefillClockAndLaterSpendsLeaveIt) {
  ut_userPayState s;
  ASSERT_EQ(s.energy, 5);
  ASSERT_TRUE(s.consumeEnergy(1, 2));
  EXPECT_EQ(s.energy, 4);
  const int64_t due = s.nextFreeEnergyUTC;
  EXPECT_GE(due, START_UTC + PERIOD);
  EXPECT_LT(due, START_UTC + PERIOD + ut_userPayState::FREE_ENERGY_JITTER_FROM_FULL);
  EXPECT_EQ(storedUser().energy, 4);
  EXPECT_EQ(storedUser().nextFreeEnergyUTC, due);
  clock.jumpUtc(10 * MINUTE);
  frames(s, 1);
  ASSERT_TRUE(s.consumeEnergy(1, 2));
  EXPECT_EQ(s.nextFreeEnergyUTC, due);
}

TEST_F(Economy, TheRefillGivesAPointWhenDueAndTheNextFollowsThePreviousDueTime) {
  // Energy 4: the point fills it up and the clock stops until the next spending.
  storeEnergy(4, START_UTC + MINUTE);
  ut_userPayState full;
  clock.jumpUtc(MINUTE);
  frames(full, 1);
  EXPECT_EQ(full.energy, 5);
  EXPECT_GE(full.nextFreeEnergyUTC, full.nowUTC + PERIOD);
  EXPECT_EQ(storedUser().energy, 5);

  // Energy 2: one point, and the next is due a period after the one just given.
  storeEnergy(2, START_UTC + 2 * MINUTE);
  ut_userPayState s;
  clock.jumpUtc(MINUTE);
  frames(s, 1);
  EXPECT_EQ(s.energy, 3);
  EXPECT_GE(s.nextFreeEnergyUTC, START_UTC + 2 * MINUTE + PERIOD);
  EXPECT_LT(s.nextFreeEnergyUTC, START_UTC + 2 * MINUTE + PERIOD + ut_userPayState::FREE_ENERGY_JITTER_NEXT);
  // Two periods later, without a frame between: one point per frame until caught up.
  clock.jumpUtc(2 * PERIOD + 100);
  frames(s, 1);
  EXPECT_EQ(s.energy, 4);
  frames(s, 1);
  EXPECT_EQ(s.energy, 5);
  frames(s, 3);
  EXPECT_EQ(s.energy, 5);  // the cap
  EXPECT_GE(s.getMsToNextFreeEnergy(), PERIOD - 100);
}

TEST_F(Economy, HalfAnHourOfTheWallClockGivesOneFreePoint) {
  ut_userPayState s;
  s.consumeEnergy(3, 2);
  frames(s, 10);
  EXPECT_EQ(s.energy, 2);
  clock.jumpUtc(30 * MINUTE);
  frames(s, 1);
  EXPECT_EQ(s.energy, 3);
  frames(s, 10);
  EXPECT_EQ(s.energy, 3);
}

TEST_F(Economy, TheTimeLockOpensAfterTwelveHours) {
  ut_userPayState s;
  EXPECT_EQ(s.getMsToAllowCurrentLevel_userDelayed(), 0);  // none pending
  s.blockCurrentLevel_userDelayed();
  const int ms = s.getMsToAllowCurrentLevel_userDelayed();
  EXPECT_GE(ms, ut_userPayState::TIME_LOCK_MS);
  EXPECT_LT(ms, ut_userPayState::TIME_LOCK_MS + ut_userPayState::TIME_LOCK_JITTER);
  EXPECT_EQ(storedUser().currentLevelOpensAtUTC, s.currentLevelOpensAtUTC);
  clock.jumpUtc(6 * HOUR);
  frames(s, 1);
  EXPECT_GT(s.getMsToAllowCurrentLevel_userDelayed(), 5 * HOUR);
  clock.jumpUtc(6 * HOUR);
  frames(s, 1);
  EXPECT_EQ(s.getMsToAllowCurrentLevel_userDelayed(), 0);
  s.unblockCurrentLevel_userDelayed();
  EXPECT_EQ(storedUser().currentLevelOpensAtUTC, 0);
}

// Times far off (a hand-edited record) are clamped, never wrapped through 32 bits.
TEST_F(Economy, RemainingTimesAreClampedNotWrapped) {
  ut_sand::ut_userData d = storedUser();
  d.currentLevelOpensAtUTC = START_UTC + 100LL * 24 * HOUR * 365;
  d.nextFreeEnergyUTC = START_UTC + (int64_t(1) << 40);
  d.energy = 3;
  storeUser(d);
  ut_userPayState s;
  EXPECT_EQ(s.getMsToAllowCurrentLevel_userDelayed(), INT32_MAX);
  EXPECT_EQ(s.getMsToNextFreeEnergy(), INT32_MAX);
  s.vipCardEndsUTC[ut_userPayState::CARD_LUCK] = START_UTC - (int64_t(1) << 40);
  EXPECT_EQ(s.get_vip_luck_remainingMs(), INT32_MIN);
}

TEST_F(Economy, ATimedCardRunsOutAtItsEndAndANeverEndingOneStays) {
  storeCard(dir.path(), "c/i001.i", 2, 0, ut_sand::SC_CARD_NEVER_EXPIRES_UTC);
  storeCard(dir.path(), "c/i002.i", 4, 0, START_UTC + 10 * MINUTE);
  ut_userPayState s;
  EXPECT_EQ(s.get_vip_infinityType(), 0);
  EXPECT_EQ(s.vipCardKind[ut_userPayState::CARD_LUCK], 4);
  clock.jumpUtc(10 * MINUTE - 2000);
  frames(s, 1);
  EXPECT_EQ(s.vipCardKind[ut_userPayState::CARD_LUCK], 4);
  clock.jumpUtc(3000);
  frames(s, 1);
  EXPECT_EQ(s.vipCardKind[ut_userPayState::CARD_LUCK], ut_userPayState::NO_CARD);
  EXPECT_FALSE(exists("c/i002.i"));  // deleted when the records were applied again
  clock.jumpUtc(1000 * HOUR);
  frames(s, 1);
  EXPECT_EQ(s.vipCardKind[ut_userPayState::CARD_ENERGY], 2);
  EXPECT_TRUE(exists("c/i001.i"));
}

TEST_F(Economy, APausedCardKeepsItsTimeUntilItsActiveFromTime) {
  storeCard(dir.path(), "c/i001.i", 0, START_UTC + HOUR, START_UTC + 3 * HOUR);
  ut_userPayState s;
  EXPECT_TRUE(s.isCardPaused(ut_userPayState::CARD_ENERGY));
  const int full = s.get_vip_energy_remainingActiveMs();
  EXPECT_EQ(full, 2 * HOUR);
  clock.jumpUtc(30 * MINUTE);
  frames(s, 1);
  EXPECT_EQ(s.get_vip_energy_remainingActiveMs(), full);
  clock.jumpUtc(60 * MINUTE);
  frames(s, 1);
  EXPECT_FALSE(s.isCardPaused(ut_userPayState::CARD_ENERGY));
  EXPECT_LT(s.get_vip_energy_remainingActiveMs(), full);
}

TEST_F(Economy, SpendingMoreThanHeldIsRefusedAndNothingChanges) {
  ut_userPayState s;
  const std::vector<uint8_t> before = bytesOf(at(ut_sand::USER_FILE));
  EXPECT_FALSE(s.consumeDiamonds(31, 2, ut_userPayState::SPENT_CONTINUE_LEVEL));
  EXPECT_FALSE(s.consumeDiamonds(-5, 2, ut_userPayState::SPENT_CONTINUE_LEVEL));
  EXPECT_FALSE(s.consumeEnergy(6, 2));
  EXPECT_FALSE(s.consumeEnergy(-1, 2));
  EXPECT_EQ(s.diamonds, 30);
  EXPECT_EQ(s.energy, 5);
  EXPECT_EQ(bytesOf(at(ut_sand::USER_FILE)), before);
  EXPECT_TRUE(s.consumeDiamonds(30, 2, ut_userPayState::SPENT_CONTINUE_LEVEL));
  EXPECT_EQ(s.diamonds, 0);
  const ut_sand::ut_userData d = storedUser();
  EXPECT_EQ(d.diamonds, 0);
  EXPECT_EQ(d.spentDiamondsTotal, 30);
  s.addFreeDiamonds(7, 2);
  EXPECT_EQ(storedUser().diamonds, 7);
  EXPECT_EQ(storedUser().freeDiamondsTotal, 37);
}

TEST_F(Economy, EverySpendingReportsItsReason) {
  ut_userPayState s;
  box_flurry analytics;
  LogCapture log;
  const struct {
    ut_userPayState::e_spendDiemondAt at;
    const char* label;
  } rows[] = {{ut_userPayState::SPENT_REFILL_ENERGY, "REFILL_ENERGY"},
              {ut_userPayState::SPENT_CUSTOM_CHARM, "CUSTOM_CHARM"},
              {ut_userPayState::SPENT_CONTINUE_LEVEL, "CONTINUE_LEVEL"},
              {ut_userPayState::SPENT_UNLOCK_TIMELOCKED, "UNLOCK_TIMELOCKED"}};
  for (const auto& r : rows) {
    ASSERT_TRUE(s.consumeDiamonds(2, 2, r.at));
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find(std::string("spentAt: ") + r.label), std::string::npos) << log.lines().back();
    EXPECT_NE(log.lines().back().find("SPENT_DIAMOND"), std::string::npos);
  }
}

}  // namespace
}  // namespace qvt::test
