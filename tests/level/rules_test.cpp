// The star rule, the rule that stores a run in its level's record and the runner's --level and
// --charm flags.
#include <gtest/gtest.h>

#include "app/host/run_options.h"
#include "levels/go_postGameStars.h"
#include "levels/sc_level.h"

namespace qvt {
namespace {

TEST(Stars, FromTheThreeStarScore) {
  struct row {
    int threeStars, total, stars;
  };
  const row rows[] = {
      {100000, 0, 0},      {100000, 33332, 0}, {100000, 33333, 1}, {100000, 66665, 1},
      {100000, 66666, 2},  {100000, 99999, 2}, {100000, 100000, 3}, {100000, 5000000, 3},
      {172500, 57499, 0},  {172500, 57500, 1}, {172500, 115000, 2}, {172500, 172500, 3},
  };
  for (const row& r : rows)
    EXPECT_EQ(go_postGameScore::SC_geFinalNumStars(r.threeStars, r.total), r.stars) << r.total;
  EXPECT_EQ(go_postGameScore::SC_getStarScore(172500, 1), 57500);
  EXPECT_EQ(go_postGameScore::SC_getStarScore(172500, 2), 115000);
  EXPECT_EQ(go_postGameScore::SC_getStarScore(172500, 3), 172500);
}

TEST(Progress, AReplayBelowTheBestKeepsItButCountsAndKeepsTheMostStars) {
  ut_levelStats::da_levelData rec;
  rec.levelId = 40;
  sc_level::runResult r;
  r.score = 50000;
  r.bonus = 10000;
  r.playMs = 70000;
  r.longestRun = 9;
  r.charm = 3;
  r.stars = 2;
  EXPECT_TRUE(sc_level::SC_storeRun(rec, r));  // a loss, but the best total so far
  r.won = true;
  r.score = 40000;  // total 50000: below the best
  r.stars = 1;
  r.playMs = 1;
  r.charm = 5;
  EXPECT_FALSE(sc_level::SC_storeRun(rec, r));
  // Once completed, a loss no longer counts as one before the first win.
  rec.state = ut_levelStats::STATE_COMPLETED;
  r.won = false;
  EXPECT_FALSE(sc_level::SC_storeRun(rec, r));
  EXPECT_EQ(rec.bestScore, 50000);
  EXPECT_EQ(rec.bestBonus, 10000);
  EXPECT_EQ(rec.playMs, 70000);
  EXPECT_EQ(rec.longestRun, 9);
  EXPECT_EQ(rec.charm, 3);
  EXPECT_EQ(rec.stars, 2);
  EXPECT_EQ(rec.wins, 1);
  EXPECT_EQ(rec.losses, 2);
  EXPECT_EQ(rec.lossesBeforeFirstWin, 1);
}

TEST(RunOptions, LevelFlag) {
  struct row {
    std::vector<std::string> args;
    bool ok;
    int level;
    int charm = -1;
  };
  const row rows[] = {
      {{"--level", "26"}, true, 26},
      {{"--level", "240"}, true, 240},
      {{"--level", "25"}, false, -1},  // a tutorial
      {{"--level", "3"}, false, -1},   // a story node
      {{"--level", "241"}, false, -1},
      {{"--level", "-1"}, false, -1},
      {{"--level", "x"}, false, -1},
      {{"--level"}, false, -1},
      {{"--level", "30", "--scene", "map"}, false, -1},
      {{"--level", "26", "--charm", "0"}, true, 26, 0},
      {{"--charm", "9", "--level", "30"}, true, 30, 9},
      {{"--level", "26", "--charm", "10"}, false, -1},  // not a charm a level runs with
      {{"--level", "26", "--charm", "-1"}, false, -1},
      {{"--level", "26", "--charm", "x"}, false, -1},
      {{"--charm", "3"}, false, -1},  // without a level
  };
  for (const row& r : rows) {
    std::vector<char*> argv{const_cast<char*>("qelvar_headless")};
    for (const std::string& a : r.args) argv.push_back(const_cast<char*>(a.c_str()));
    host::RunOptions o;
    std::string err;
    const bool ok = host::parseArgs(int(argv.size()), argv.data(), true, o, err);
    EXPECT_EQ(ok, r.ok) << r.args[0] << " " << (r.args.size() > 1 ? r.args[1] : "");
    if (ok) {
      EXPECT_EQ(o.level, r.level);
      EXPECT_EQ(o.charm, r.charm);
    } else {
      EXPECT_FALSE(err.empty());
    }
  }
}

}  // namespace
}  // namespace qvt
