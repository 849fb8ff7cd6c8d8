// The recorded wins (tests/wins/N.script, made by tools/prover) replayed through the whole game:
// a level of every chapter must end won with the current game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/sc_controller.h"
#include "levels/ga_levels.h"
#include "levels/sc_level.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace qvt::test {

namespace {

struct RecordedWin {
  std::vector<host::ScriptEvent> events;
  int width = 0, height = 0, frames = 0;
};

// The script of a slot and the frame size and frame count its first comment names.
RecordedWin readWin(int slot) {
  RecordedWin w;
  std::ifstream in(std::string(QVT_WINS_DIR) + std::to_string(slot) + ".script");
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  const size_t size = s.find("--size "), frames = s.find("--frames ");
  if (size == std::string::npos || frames == std::string::npos) return w;
  std::sscanf(s.c_str() + size, "--size %dx%d", &w.width, &w.height);
  std::sscanf(s.c_str() + frames, "--frames %d", &w.frames);
  std::string err;
  EXPECT_TRUE(host::parseScript(s, w.events, err)) << err;
  return w;
}

sc_level* levelScene() {
  return G_scC && G_scC->currentName == "level" ? dynamic_cast<sc_level*>(G_scC->currentScene) : nullptr;
}

// The C library's random sequence as the process started: every game of this program starts
// from it, as a fresh runner does.
struct RandomStart {
  unsigned short state[3] = {};
  RandomStart() {
    unsigned short probe[3] = {1, 2, 3};
    std::copy_n(seed48(probe), 3, state);
    seed48(state);
  }
  void restore() { seed48(state); }
};
RandomStart processStart;

class RecordedWins : public HeadlessFixture {
 protected:
  // Starts the slot as the runner's --level does, with the win's script.
  void startWin(int slot, const RecordedWin& w) {
    processStart.restore();
    options.level = slot;
    options.width = w.width;
    options.height = w.height;
    start();
    game->setScript(w.events);
  }
  // Runs until play is decided (at most the win's frame count); the scene's final mode.
  int runToEnd(const RecordedWin& w) {
    for (int f = 0; f < w.frames; ++f) {
      game->runFrame();
      const sc_level* l = levelScene();
      if (l && (l->mode == sc_level::MODE_WON || l->mode == sc_level::MODE_LOST)) return l->mode;
    }
    return levelScene() ? levelScene()->mode : -1;
  }
};

class ChapterWin : public RecordedWins, public ::testing::WithParamInterface<int> {};

// The first slot of the chapter (mask) that has a recorded win; -1 for none.
int recordedSlotOfChapter(int mask) {
  const int first = ga_levels::SC_getMaskFirstLevel(mask);
  for (int slot = first; slot < first + ga_levels::SC_getMaskNumLevels(mask); ++slot)
    if (fs::exists(std::string(QVT_WINS_DIR) + std::to_string(slot) + ".script")) return slot;
  return -1;
}

TEST_P(ChapterWin, ReplaysToAWin) {
  const int slot = recordedSlotOfChapter(GetParam());
  if (slot < 0) GTEST_SKIP() << "chapter " << GetParam() + 1 << " has no recorded win yet (scripts/prove-levels --find)";
  const RecordedWin w = readWin(slot);
  ASSERT_FALSE(w.events.empty()) << "slot " << slot << ": an empty script";
  ASSERT_GT(w.width, 0) << "slot " << slot << ": no --size in the script's first comment";
  startWin(slot, w);
  EXPECT_EQ(runToEnd(w), sc_level::MODE_WON) << "slot " << slot << " at frame " << game->frame();
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterWin, ::testing::Range(0, ga_levels::NUM_MASKS),
                         [](const ::testing::TestParamInfo<int>& i) { return "chapter" + std::to_string(i.param + 1); });

}  // namespace

}  // namespace qvt::test
