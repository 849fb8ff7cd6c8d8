// The recorded wins (tests/wins/N.script, made by tools/prover) replayed through the whole game:
// a level of every chapter must end won with the current game.
#include <gtest/gtest.h>

#include <string>

#include "framework/sc_controller.h"
#include "levels/ga_levels.h"
#include "levels/sc_level.h"
#include "support/game_fixture.h"
#include "support/recorded_run.h"
#include "wins/replay.h"

namespace qvt::test {

namespace {

class RecordedWins : public HeadlessFixture {
 protected:
  // Starts the slot as the runner's --level does, with the win's script.
  void startWin(int slot, const RecordedRun& w) {
    restoreProcessRandomStart();
    options.level = slot;
    options.width = w.width;
    options.height = w.height;
    start();
    game->setScript(w.events);
  }
};

class ChapterWin : public RecordedWins, public ::testing::WithParamInterface<int> {};

// The first slot of the chapter (mask) that has a recorded win; -1 for none.
int recordedSlotOfChapter(int mask) {
  const int first = ga_levels::SC_getMaskFirstLevel(mask);
  for (int slot = first; slot < first + ga_levels::SC_getMaskNumLevels(mask); ++slot)
    if (recordedRunExists(std::to_string(slot))) return slot;
  return -1;
}

TEST_P(ChapterWin, ReplaysToAWin) {
  const int slot = recordedSlotOfChapter(GetParam());
  if (slot < 0) GTEST_SKIP() << "chapter " << GetParam() + 1 << " has no recorded win yet (scripts/prove-levels --find)";
  const RecordedRun w = readRecordedRun(std::to_string(slot));
  ASSERT_FALSE(w.events.empty()) << "slot " << slot << ": an empty script";
  ASSERT_GT(w.width, 0) << "slot " << slot << ": no --size in the script's first comment";
  startWin(slot, w);
  EXPECT_EQ(runToEnd(*game, w), sc_level::MODE_WON) << "slot " << slot << " at frame " << game->frame();
}

// A game started again in the same process (as here, and in the level prover) plays as a fresh
// process does: nothing the first game left behind changes the second one's draws.
TEST_F(RecordedWins, ASecondGameInTheSameProcessReplaysAsAFreshOne) {
  for (const int slot : {26, 32}) {
    const RecordedRun w = readRecordedRun(std::to_string(slot));
    ASSERT_FALSE(w.events.empty()) << slot;
    startWin(slot, w);
    EXPECT_EQ(runToEnd(*game, w), sc_level::MODE_WON) << "slot " << slot << " at frame " << game->frame();
    game.reset();
  }
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterWin, ::testing::Range(0, ga_levels::NUM_MASKS),
                         [](const ::testing::TestParamInfo<int>& i) { return "chapter" + std::to_string(i.param + 1); });

}  // namespace

}  // namespace qvt::test
