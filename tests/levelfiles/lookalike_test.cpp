// No two game levels look alike, and the catalogue climbs: the generator's look-alike measure on
// boards made to order, then on the bundle's boards as the game reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/go_controller.h"
#include "framework/sc_base.h"
#include "levels/ga_controller_ii.h"
#include "levels/ga_levels.h"
#include "support/game_fixture.h"
#include "tools/levelgen/likeness.h"
#include "tools/levelgen/network.h"
#include "tools/levelgen/sides.h"

namespace qvt::test {
namespace {

using LF = ut_levelFile;
using levelgen::network;

// Two crossings side by side at `at`, `gap` apart and turned by `turn`: one arc between them and
// a loop on each of their other sides.
ut_levelFile twoCrossings(int tag, vecf2 at, float gap, float turn) {
  network net;
  const vecf2 half = levelgen::rotate({gap / 2, 0}, turn);
  const int a = net.addSwitch(tag, at - half, turn), b = net.addSwitch(tag, at + half, turn);
  net.link(a, 2, b, 0);
  net.link(a, 1, a, 3, 110, 110);
  net.link(b, 1, b, 3, 110, 110);
  net.link(a, 0, b, 2, 200, 200);
  return net.records();
}

class LookAlike : public ::testing::Test {
 protected:
  void SetUp() override { levelgen::SC_initTables(); }
  void TearDown() override { levelgen::SC_finishTables(); }
};

TEST_F(LookAlike, TellsAShiftedBoardFromAReallyDifferentOne) {
  const levelgen::boardShape base = levelgen::shapeOf(twoCrossings(ed_fileId_n4, {450, 340}, 360, 0));
  ASSERT_FALSE(base.points.empty());
  EXPECT_EQ(base.switchKinds.at(ed_fileId_n4), 2);
  struct row {
    const char* what;
    levelgen::boardShape other;
    bool alike;
  };
  const row rows[] = {
      {"shifted", levelgen::shapeOf(twoCrossings(ed_fileId_n4, {300, 260}, 360, 0)), true},
      {"a little wider", levelgen::shapeOf(twoCrossings(ed_fileId_n4, {450, 340}, 380, 0)), true},
      {"twice as wide", levelgen::shapeOf(twoCrossings(ed_fileId_n4, {450, 340}, 720, 0)), false},
      {"stood upright", levelgen::shapeOf(twoCrossings(ed_fileId_n4, {450, 340}, 360, 1.5708f)), false},
      {"other switch kind", levelgen::shapeOf(twoCrossings(ed_fileId_n6a, {450, 340}, 360, 0)), false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(levelgen::lookAlike(base, r.other), r.alike) << levelgen::railDistance(base, r.other);
    EXPECT_EQ(levelgen::lookAlike(r.other, base), r.alike);
  }
  // A shift leaves nothing between the boards but the sampling.
  EXPECT_LT(levelgen::railDistance(base, rows[0].other), 1.0f);
}

class Catalogue : public ControllerFixture {};

TEST_F(Catalogue, EveryGameLevelIsItsOwnBoardOnARisingCurve) {
  std::vector<std::string> names;
  std::vector<levelgen::boardShape> shapes;
  for (e_levelId id = ga_levels::FIRST_GAME_LEVEL; id < ga_levels::NUM_LEVELS; ++id) {
    const std::string name = ga_levels::SC_getGameLevelFileName(id);
    SCOPED_TRACE(name);
    LF records;
    ASSERT_TRUE(records.load(sc_base::SC_getFullFileName(name).c_str(), ut_file::e_PATH_asset));
    if (id >= 86) EXPECT_GE(records.getSwitches().size(), 4u) << "slot " << id;
    names.push_back(name);
    shapes.push_back(levelgen::shapeOf(records));
  }
  ASSERT_EQ(shapes.size(), 215u);
  for (size_t i = 0; i < shapes.size(); ++i)
    for (size_t j = i + 1; j < shapes.size(); ++j)
      EXPECT_FALSE(levelgen::lookAlike(shapes[i], shapes[j])) << names[i] << " and " << names[j];
  // Later masks ask for more: the last chapter's boards average more switches than the first's.
  auto meanSwitches = [&](int mask) {
    float sum = 0;
    const int first = ga_levels::SC_getMaskFirstLevel(mask), n = ga_levels::SC_getMaskNumLevels(mask);
    for (int k = 0; k < n; ++k)
      for (const auto& [tag, count] : shapes[first + k - ga_levels::FIRST_GAME_LEVEL].switchKinds) sum += count;
    return sum / static_cast<float>(n);
  };
  EXPECT_LT(meanSwitches(0) * 2, meanSwitches(ga_levels::NUM_MASKS - 1));
}

}  // namespace
}  // namespace qvt::test
