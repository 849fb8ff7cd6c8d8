// The star rule, the progress stand-in's best-result rule and the runner's --level and --charm
// flags.
#include <gtest/gtest.h>

#include "app/host/run_options.h"
#include "levels/go_postGamePlaceholder.h"
#include "levels/ph_progress.h"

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
    EXPECT_EQ(go_postGamePlaceholder::SC_geFinalNumStars(r.threeStars, r.total), r.stars) << r.total;
  EXPECT_EQ(go_postGamePlaceholder::SC_getStarScore(172500, 1), 57500);
  EXPECT_EQ(go_postGamePlaceholder::SC_getStarScore(172500, 2), 115000);
  EXPECT_EQ(go_postGamePlaceholder::SC_getStarScore(172500, 3), 172500);
}

TEST(Progress, AReplayBelowTheBestKeepsItButCountsAndKeepsTheMostStars) {
  ph_progress::SC_clear();
  constexpr e_levelId L = 40;
  ph_progress::run r;
  r.level = L;
  r.score = 50000;
  r.bonus = 10000;
  r.playMs = 70000;
  r.stars = 2;
  EXPECT_TRUE(ph_progress::SC_saveLevelResult(r));  // a loss, but the best total so far
  r.won = true;
  r.score = 40000;  // total 50000: below the best
  r.stars = 1;
  r.playMs = 1;
  EXPECT_FALSE(ph_progress::SC_saveLevelResult(r));
  r.won = false;
  EXPECT_FALSE(ph_progress::SC_saveLevelResult(r));
  const auto& rec = ph_progress::SC_stats().records[L];
  EXPECT_EQ(rec.bestScore, 50000);
  EXPECT_EQ(rec.flaskBonus, 10000);
  EXPECT_EQ(rec.playMs, 70000);
  EXPECT_EQ(ph_progress::SC_getStars(L), 2);
  EXPECT_EQ(rec.wins, 1);
  EXPECT_EQ(rec.losses, 2);
  EXPECT_EQ(rec.lossesBeforeFirstWin, 1);
  ph_progress::run outside;
  outside.level = ga_levels::NONE;
  EXPECT_FALSE(ph_progress::SC_saveLevelResult(outside));
  ph_progress::SC_clear();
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
