// The progress file: a new file, the round trip of every field, the write order of the safety
// copies, opening the next level from the frontier and the questions the map asks.
#include <sys/stat.h>

#include "framework/ga_controller.h"
#include "levels/ga_controller_ii.h"
#include "levels/ut_levelStats.h"
#include "levels/ut_userPayState.h"
#include "playerfiles_support.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

using stats = ut_levelStats;

// Both helpers open their own stats object and read the file again, so a test sees only what was
// really written to disk, never a cache left in memory.
class Progress : public PlayerFilesTest {
 protected:
  // Completes every slot before the one at map position pos and makes that one the frontier.
  static void frontierAtMapPos(int pos) {
    stats s;
    s.readAllLevelsDataFromFile();
    for (int p = 0; p < ga_levels::NUM_LEVELS; ++p) {
      const e_levelId id = ga_levels::SC_getLevelInMapPos(p);
      // Positions and ids are different orders, so the id is looked up for each position. With pos
      // 2, positions 0 and 1 become completed, 2 open and the rest locked.
      s.getLevelDataFromCache(id)->state = p < pos ? stats::STATE_COMPLETED : p == pos ? stats::STATE_OPEN : stats::STATE_LOCKED;
    }
    // A failed ASSERT returns only from this helper, and the calling test goes on.
    ASSERT_TRUE(s.witeAllLevelsDataFromCache());
  }
  static stats::da_levelData record(e_levelId id) {
    stats s;
    s.readAllLevelsDataFromFile();
    // Returned by value, so the caller holds nothing that points into s, which ends here.
    return *s.getLevelDataFromCache(id);
  }
};

TEST_F(Progress, ANewFileOpensOnlyTheFirstStoryNode) {
  stats s;
  s.readAllLevelsDataFromFile();
  EXPECT_EQ(bytesOf(at(stats::FILE_NAME)).size(), size_t(stats::FILE_SIZE));
  // The size is spelled out as a number, so a change to the record layout fails here even when the
  // constant follows it.
  EXPECT_EQ(stats::FILE_SIZE, 10612);
  EXPECT_EQ(s.frontier, 0);
  for (e_levelId id = 0; id < ga_levels::NUM_LEVELS; ++id) {
    const stats::da_levelData& r = *s.getLevelDataFromCache(id);
    EXPECT_EQ(r.levelId, id);
    EXPECT_EQ(r.state, id == 0 ? stats::STATE_OPEN : stats::STATE_LOCKED) << id;
    EXPECT_EQ(r.charm, 99);
    EXPECT_EQ(r.stars + r.bestScore + r.wins + r.losses, 0);
  }
  // earned starts at -1 because 0 is the expected answer; the call has to set it for the check to
  // pass.
  int total = 0, earned = -1;
  s.getTotalAndOpenedStars(total, earned);
  EXPECT_EQ(total, 645);
  EXPECT_EQ(earned, 0);
}

TEST_F(Progress, EveryFieldRoundTripsAndTheFileIsScrambled) {
  stats s;
  s.readAllLevelsDataFromFile();
  // Neighbouring fields hold different values, so two that were swapped in writing or reading
  // would show.
  const stats::da_levelData r{40, stats::STATE_COMPLETED, 3, 123450, 6775, 71234, 17, 4, 2, 5, 7};
  s.updateLevelDataToCache(40, r);
  // Level 0 is open in a new file too, so the frontier check below has two open records to choose
  // between.
  s.getLevelDataFromCache(41)->state = stats::STATE_OPEN;
  ASSERT_TRUE(s.witeAllLevelsDataFromCache());
  const std::vector<uint8_t> raw = bytesOf(at(stats::FILE_NAME));
  // Joins the first two bytes, low byte first; 1003 in the clear would be the bytes 235 and 3.
  EXPECT_NE(raw[0] | raw[1] << 8, 1003);  // not in the clear

  stats t;
  t.readAllLevelsDataFromFile();
  const stats::da_levelData& b = *t.getLevelDataFromCache(40);
  EXPECT_EQ(std::vector<int>({b.levelId, b.state, b.stars, b.bestScore, b.bestBonus, b.playMs, b.longestRun, b.charm,
                              b.lossesBeforeFirstWin, b.wins, b.losses}),
            std::vector<int>({40, 2, 3, 123450, 6775, 71234, 17, 4, 2, 5, 7}));
  EXPECT_EQ(t.frontier, 41);  // the last open record
  // The mask may cover more levels than this one, but in a new file those have no score, so the
  // sum stays 130225.
  EXPECT_EQ(t.getTotalScoreForMask(ga_levels::SC_getLevelMask(40)), 123450 + 6775);
  int total = 0, earned = 0;
  t.getTotalAndOpenedStars(total, earned);
  EXPECT_EQ(earned, 3);
}

// Each field takes part in the checksum, except the charm.
TEST_F(Progress, TheChecksumCoversEveryFieldButTheCharm) {
  std::vector<stats::da_levelData> r(ga_levels::NUM_LEVELS);
  const int32_t base = stats::computeFileChecksum(r.data());
  // Walks the record as a row of int32_t. This needs levelId to come first and the fields to
  // follow it without gaps.
  int32_t* fields = &r[7].levelId;
  for (int f = 0; f < stats::NUM_FIELDS; ++f) {
    fields[f] += 1;
    // Counted from levelId as 0, the charm is field 7, the one index where the sum must stay the
    // same.
    EXPECT_EQ(stats::computeFileChecksum(r.data()) != base, f != 7) << "field " << f;
    // Put back before the next round, so that each sum differs from base by one field only.
    fields[f] -= 1;
  }
  // The same record at another index sums differently.
  std::vector<stats::da_levelData> moved(ga_levels::NUM_LEVELS);
  // The loop has restored r[7], so the two sets differ only in which index holds the win.
  r[3].wins = moved[4].wins = 1;
  EXPECT_NE(stats::computeFileChecksum(r.data()), stats::computeFileChecksum(moved.data()));
}

TEST_F(Progress, WritingKeepsTheLastGoodFileAndTheStartCopy) {
  stats s;
  s.readAllLevelsDataFromFile();
  s.getLevelDataFromCache(30)->wins = 1;
  ASSERT_TRUE(s.witeAllLevelsDataFromCache());
  EXPECT_EQ(bytesOf(at(stats::TMP_NAME)), bytesOf(at(stats::FILE_NAME)));
  // An ordinary write refreshes only the TMP copy; the START copy appears when
  // makeSystemStartSafeCopy is called.
  EXPECT_FALSE(exists(stats::START_NAME));
  stats::makeSystemStartSafeCopy();
  EXPECT_EQ(bytesOf(at(stats::START_NAME)), bytesOf(at(stats::FILE_NAME)));
  // A new value makes the next file differ from the START copy. Without it the comparison below
  // could not tell whether the write had left that copy alone.
  s.getLevelDataFromCache(30)->wins = 2;
  ASSERT_TRUE(s.witeAllLevelsDataFromCache());
  EXPECT_EQ(bytesOf(at(stats::TMP_NAME)), bytesOf(at(stats::FILE_NAME)));
  EXPECT_NE(bytesOf(at(stats::START_NAME)), bytesOf(at(stats::FILE_NAME)));
  EXPECT_TRUE(stats::checkDataFile(stats::START_NAME));
}

TEST_F(Progress, OnlyTheFrontierOpensTheNextSlotOnTheMap) {
  const e_levelId l35 = 35;
  const int pos = ga_levels::SC_getMapPosOfLevel(l35);
  frontierAtMapPos(pos);
  const e_levelId next = ga_levels::SC_getLevelInMapPos(pos + 1);
  EXPECT_TRUE(stats::SC_openNextLevelInMap(l35));
  EXPECT_EQ(record(l35).state, stats::STATE_COMPLETED);
  EXPECT_EQ(record(next).state, stats::STATE_OPEN);
  // The first call completed level 35 and moved the frontier on, so the same call now finds a
  // level that is no longer the frontier.
  EXPECT_FALSE(stats::SC_openNextLevelInMap(l35));  // replaying never moves the frontier
  EXPECT_FALSE(stats::SC_openNextLevelInMap(ga_levels::NONE));
  // Three calls have opened one slot in total; the one after it is still locked.
  EXPECT_EQ(record(ga_levels::SC_getLevelInMapPos(pos + 2)).state, stats::STATE_LOCKED);
}

TEST_F(Progress, TheMapsCodeCombinesStateAndKind) {
  stats s;
  s.readAllLevelsDataFromFile();
  struct row {
    e_levelId id;
    int state, code;
  };
  // The code is a number for the kind (level 30: 0, level 24: 1, level 3: 2) plus 3, 0 or 6 for
  // state 0, 1 or 2. Level 3 in state 2 gives 2 + 6 = 8. The last two rows show that a state
  // outside 0 to 2 gives 0 for level 30.
  const row rows[] = {{30, 0, 3}, {30, 1, 0}, {30, 2, 6}, {3, 0, 5}, {3, 1, 2}, {3, 2, 8},
                      {24, 0, 4}, {24, 1, 1}, {24, 2, 7}, {30, 3, 0}, {30, -1, 0}};
  for (const row& r : rows) {
    s.getLevelDataFromCache(r.id)->state = r.state;
    EXPECT_EQ(s.getLevelTypeState(r.id), r.code) << r.id << " " << r.state;
  }
}

TEST_F(Progress, AnUnwritableFolderPlaysOnWithDefaultsAndSaysSoOnce) {
  // "user" becomes a plain file, so nothing can be written under it.
  ASSERT_EQ(::rmdir(at("user").c_str()), 0);
  putBytes(at("user"), {1});
  LogCapture log;
  // The second round uses a new object, so a message remembered per object would be logged twice
  // and fail the count.
  for (int i = 0; i < 2; ++i) {
    stats s;
    s.readAllLevelsDataFromFile();
    ASSERT_NE(s.cache, nullptr);
    EXPECT_EQ(s.frontier, 0);
    EXPECT_EQ(s.getLevelState(0), stats::STATE_OPEN);
  }
  int told = 0;
  for (const std::string& l : log.lines()) told += l.find("without saving progress") != std::string::npos;
  EXPECT_LE(told, 1);
}

// Opening the first level of a chapter that makes the player wait starts the economy's time lock.
class ProgressInGame : public ControllerFixture {};

TEST_F(ProgressInGame, OpeningATimeLockedLevelStartsTheLock) {
  const e_levelId locked = ga_levels::SC_getFirstLevelMakesUserWait();
  // The slot just before the waiting level, because opening works from a level to the one after it
  // on the map.
  const int pos = ga_levels::SC_getMapPosOfLevel(locked) - 1;
  {
    stats s;
    s.readAllLevelsDataFromFile();
    for (int p = 0; p <= pos; ++p) s.getLevelDataFromCache(ga_levels::SC_getLevelInMapPos(p))->state = p < pos ? 2 : 0;
    // The static call below works from the file, not from s, so the states must be on disk first.
    ASSERT_TRUE(s.witeAllLevelsDataFromCache());
  }
  ut_userPayState& u = *G_gaC->userPayState;
  // No lock is running yet, which ties the time found below to the opening itself.
  EXPECT_EQ(u.getMsToAllowCurrentLevel_userDelayed(), 0);
  ASSERT_TRUE(stats::SC_openNextLevelInMap(ga_levels::SC_getLevelInMapPos(pos)));
  EXPECT_GE(u.getMsToAllowCurrentLevel_userDelayed(), ut_userPayState::TIME_LOCK_MS);
}

}  // namespace
}  // namespace qvt::test
