// Every level file of the bundle, loaded by the game's own reader and loader: records valid, every
// switch built with its rails ending at its sides, every rail joined or a tutorial's entry or exit,
// everything reachable from the spawn rails, no way that never meets a switch; the tutorial boards
// hold their rails and switches at the places their lessons use.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/go_controller.h"
#include "framework/sc_base.h"
#include "levels/ga_controller_ii.h"
#include "levels/ga_levels.h"
#include "levels/ut_levelLoad.h"
#include "rails/go_railSwitch.h"
#include "rails/go_railSwitch_n4.h"
#include "rails/gu_railSpline.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

using LF = ut_levelFile;

// The rails on which tutorial balls leave the board, by place in the file.
struct boardEnds {
  std::set<int> entries, exits;
};
const std::map<std::string, boardEnds>& tutorialEnds() {
  static const std::map<std::string, boardEnds> m = {
      {"tut_1", {{0, 3}, {1, 2}}},
      {"tut_3", {{}, {}}},
      {"tut_sw3", {{14, 15, 16, 17, 18}, {}}},  // 14: a rail of the show switches no ball reaches
      {"tut_ballb", {{13, 4, 14, 15}, {8, 0, 5, 1}}},
      {"tut_goodb", {{19, 11, 16, 12, 13, 17, 25}, {18, 15, 10, 14, 9, 8, 26}}},  // 25, 26: stubs no ball reaches
  };
  return m;
}

std::vector<std::string> levelNames() {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (e_levelId id = 0; id < ga_levels::NUM_LEVELS; ++id) {
    const std::string n = ga_levels::SC_getGameLevelFileName(id);
    if (n != ga_levels::NO_FILE && seen.insert(n).second) names.push_back(n);
  }
  for (const auto& [n, ends] : tutorialEnds()) names.push_back(n);
  return names;
}

class LevelFiles : public ControllerFixture {
 protected:
  void SetUp() override {
    ControllerFixture::SetUp();
    settle();
    go_railSwitch::SC_init();
  }
  void TearDown() override {
    drop();
    go_railSwitch::SC_finish();
    ControllerFixture::TearDown();
  }
  void load(const std::string& name) {
    drop();
    loader = std::make_unique<ut_levelLoad>(name.c_str(), go_railSwitch::MODE_PLAY);
  }
  void drop() {
    if (!loader) return;
    loader->clearAll();
    G_goC->doDeleteAtFrameEnd();
    loader.reset();
  }
  std::vector<go_railSwitch*> allSwitches() const {
    std::vector<go_railSwitch*> v;
    for (const auto& list : loader->switches) v.insert(v.end(), list.begin(), list.end());
    return v;
  }
  // The path rail a ball reaches leaving `r` forwards (or backwards), through one switch in its
  // current state; null at a free end.
  static ut_railSpline* through(ut_railSpline* r, bool forward, bool& outForward) {
    for (int steps = 0; steps < 8 && r; ++steps) {
      ut_railSpline* n = forward ? r->next : r->prev;
      if (!n) return nullptr;
      const bool flips = forward ? (r->reverseAtEnd && n->reverseAtEnd) : (r->reverseAtBegin && n->reverseAtBegin);
      forward = flips ? !forward : forward;
      r = n;
      if (r->type == RAIL_TYPE_PATH) {
        outForward = forward;
        return r;
      }
    }
    return nullptr;
  }
  int placeOf(ut_railSpline* r) const {
    for (size_t i = 0; i < loader->rails.size(); ++i)
      if (loader->rails[i]->rail == r) return static_cast<int>(i);
    return -1;
  }
  // Where a ball that leaves rail `from` goes, following path rails joined end to end, until it is
  // on one of `stops`: the place of that rail, or -1.
  int ride(int from, bool forward, const std::set<int>& stops) {
    ut_railSpline* r = loader->rails[from]->rail;
    for (int steps = 0; steps < 40; ++steps) {
      r = through(r, forward, forward);
      if (!r) return -1;
      const int at = placeOf(r);
      if (stops.count(at)) return at;
    }
    return -1;
  }

  std::unique_ptr<ut_levelLoad> loader;
};

TEST_F(LevelFiles, EveryFileLoadsAsAPlayableNetwork) {
  const std::vector<std::string> names = levelNames();
  ASSERT_EQ(names.size(), 221u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const bool tutorial = tutorialEnds().count(name) > 0;
    LF records;
    {
      LogCapture log;
      ASSERT_TRUE(records.load(sc_base::SC_getFullFileName(name).c_str(), ut_file::e_PATH_asset));
      EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
    EXPECT_EQ(records.getVersion(), LF::VERSION_BACKLAYER);
    LogCapture log;
    load(name);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    ASSERT_EQ(allSwitches().size(), records.getSwitches().size());
    ASSERT_FALSE(loader->rails.empty());
    ASSERT_FALSE(loader->spawnRails.empty());
    EXPECT_EQ(loader->portals.size() % 2, 0u);

    // Every switch sees its rails end (or, at the crossing's sides 2 and 3, begin) at its sides.
    for (go_railSwitch* s : allSwitches()) {
      for (int k = 0; k < s->nAdjacent; ++k) {
        ASSERT_NE(s->adjacent[k], nullptr);
        const bool begins = s->type == go_railSwitch::TYPE_N4 && k >= 2;
        const vecf2 at = *s->adjacent[k]->shape->getTCoords(begins ? 0 : 1);
        EXPECT_LT((at - s->getSidePosition(k)).length(), 0.05f) << "switch at " << s->place.getPos().x;
      }
    }
    // Every rail end is joined, except the tutorials' entries (free begin) and exits (free end).
    const boardEnds ends = tutorial ? tutorialEnds().at(name) : boardEnds{};
    for (size_t i = 0; i < loader->rails.size(); ++i) {
      const ut_railSpline* r = loader->rails[i]->rail;
      EXPECT_TRUE(r->prev || ends.entries.count(static_cast<int>(i))) << "rail " << i << " begins freely";
      EXPECT_TRUE(r->next || ends.exits.count(static_cast<int>(i))) << "rail " << i << " ends freely";
    }
    // No way of path rails closes on itself without a switch: balls always come to one.
    for (gu_railSpline* g : loader->rails) {
      for (bool forward : {true, false}) {
        ut_railSpline* r = g->rail;
        bool fw = forward, met = false;
        for (int steps = 0; steps < 200 && r && !met; ++steps) {
          ut_railSpline* n = fw ? r->next : r->prev;
          if (n && (fw ? r->reverseAtEnd && n->reverseAtEnd : r->reverseAtBegin && n->reverseAtBegin)) fw = !fw;
          r = n;
          met = !r || r->ownerSwitch;
        }
        EXPECT_TRUE(met) << "a way of rails without a switch";
      }
    }
    // Everything is reachable from the spawn rails, a switch leading from each of its sides to all.
    std::set<const ut_railSpline*> seen;
    std::vector<const ut_railSpline*> todo;
    for (gu_railSpline* g : loader->spawnRails) todo.push_back(g->rail);
    std::set<const go_railSwitch*> switchesMet;
    while (!todo.empty()) {
      const ut_railSpline* r = todo.back();
      todo.pop_back();
      if (!seen.insert(r).second) continue;
      for (const ut_railSpline* n : {r->prev, r->next}) {
        if (!n) continue;
        if (!n->ownerSwitch) {
          todo.push_back(n);
          continue;
        }
        switchesMet.insert(n->ownerSwitch);
        for (int k = 0; k < n->ownerSwitch->nAdjacent; ++k) todo.push_back(n->ownerSwitch->adjacent[k]);
      }
    }
    if (!tutorial) {
      EXPECT_EQ(seen.size(), loader->rails.size());
      EXPECT_EQ(switchesMet.size(), allSwitches().size());
    }
  }
}

TEST_F(LevelFiles, TutorialBoardsHoldTheirLessonsPlaces) {
  auto count = [&](int tag) { return loader->switches[tag - ed_fileId_n4].size(); };
  // The loader splits none of the rails the lessons pick, so its list keeps the file's places.
  for (const char* name : {"tut_1", "tut_sw3", "tut_ballb", "tut_goodb"}) {
    SCOPED_TRACE(name);
    LF records;
    ASSERT_TRUE(records.load(sc_base::SC_getFullFileName(name).c_str(), ut_file::e_PATH_asset));
    load(name);
    EXPECT_EQ(loader->rails.size(), records.getSplines().size());
  }

  load("tut_1");
  EXPECT_EQ(count(ed_fileId_n4), 1u);
  EXPECT_EQ(loader->rails.size(), 4u);
  // Crossing over: in at rail 0 out at 2, in at 3 out at 1.
  EXPECT_EQ(ride(0, true, {1, 2}), 2);
  EXPECT_EQ(ride(3, true, {1, 2}), 1);

  load("tut_3");
  EXPECT_EQ(count(ed_fileId_n4), 5u);
  EXPECT_EQ(allSwitches().size(), 5u);

  load("tut_sw3");
  EXPECT_EQ(count(ed_fileId_n3), 5u);
  EXPECT_GE(count(ed_fileId_n4), 1u);
  for (int e : {15, 16, 17, 18}) {
    EXPECT_EQ(loader->rails[e]->rail->prev, nullptr);
    EXPECT_NE(loader->rails[e]->rail->next, nullptr);
  }

  load("tut_ballb");
  EXPECT_EQ(count(ed_fileId_n4), 4u);
  const std::set<int> exits = {8, 0, 5, 1}, entries = {13, 4, 14, 15};
  std::set<int> board = exits;
  board.insert(entries.begin(), entries.end());
  // All crossing: pairs sent from E0 and E4, and from E1 and E5, meet.
  EXPECT_EQ(ride(13, true, board), 8);
  EXPECT_EQ(ride(4, true, board), 0);
  // The second and fourth switches at corners A, the third at corners B: E4 meets E7, E5 meets E0
  // and E1 meets E6.
  std::vector<go_railSwitch*> w = loader->switches[0];
  auto turnTo = [&](go_railSwitch* s, std::set<int> states) {
    auto* n4 = static_cast<go_railSwitch_n4*>(s);
    for (int i = 0; i < 6 && !states.count(n4->state); ++i) {
      n4->simulateMouseClick();
      for (int f = 0; f < 100 && n4->isSwitching; ++f) n4->prePaint();
    }
    return states.count(n4->state) > 0;
  };
  ASSERT_TRUE(turnTo(w[1], {1, 4}));
  ASSERT_TRUE(turnTo(w[3], {1, 4}));
  ASSERT_TRUE(turnTo(w[2], {2, 5}));
  EXPECT_EQ(ride(8, false, board), 1);
  EXPECT_EQ(ride(0, false, board), 13);
  EXPECT_EQ(ride(4, true, board), 5);

  load("tut_goodb");
  const int spawn[5] = {19, 11, 16, 12, 13}, exit[5] = {18, 15, 10, 14, 9};
  std::set<int> lanes = {17, 8};
  for (int i = 0; i < 5; ++i) lanes.insert({spawn[i], exit[i]});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ride(spawn[i], true, lanes), exit[i]);
  // The bomb's way leads to its partner's.
  EXPECT_EQ(ride(17, true, lanes), 8);
}

}  // namespace
}  // namespace qvt::test
