// The saves of a won level on a real headless game: a file that cannot be written is told to the
// player once and leaves the earlier save whole, and a kill between any two file replacements of
// the win leaves either the state before it or the whole win (at most the energy point ahead).
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/ut_archievementsData.h"
#include "level_fixture.h"
#include "levels/sc_level.h"
#include "levels/ut_sand.h"
#include "platform/fileutils.h"
#include "platform/regular_file.h"
#include "play/go_flask.h"
#include "playerfiles/playerfiles_support.h"
#include "support/log_capture.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;
using Stats = ut_levelStats;

// The file whose saves fail as on a full disk; empty for none.
std::string failing;
int failWhereAsked(const char* path) {
  const std::string p = path;
  return !failing.empty() && p.size() >= failing.size() && p.compare(p.size() - failing.size(), failing.size(), failing) == 0
             ? ENOSPC
             : 0;
}

int storedEnergy() {
  ut_sand::ut_userData d;
  return ut_sand::userData_decrypt(d) ? d.energy : -1;
}

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class LevelSaves : public LevelFixture {
 protected:
  void TearDown() override {
    eng::ReplacingFile::injectedError = nullptr;
    eng::ReplacingFile::beforeReplace = nullptr;
    failing.clear();
    LevelFixture::TearDown();
  }
  // From play to the post-level dialog of a won level.
  void win(sc_level* s) {
    hitUntilEmpty(s->maskFlask);
    ASSERT_EQ(s->mode, sc_level::MODE_WON);
    ASSERT_TRUE(runUntil([s] { return s->mode == sc_level::MODE_POSTLEVEL; }));
  }
  // Back to play from the post-level dialog.
  void playAgain(sc_level* s) {
    s->doEvent(sc_level::EV_RESTART, 0, nullptr);
    pressPlay();
    ASSERT_TRUE(runUntil([s] {
      return s->heroFlask && s->heroFlask->barState == go_flask::BAR_SETTLED && s->maskFlask->barState == go_flask::BAR_SETTLED;
    }));
  }
  std::vector<uint8_t> arch() const {
    return bytesOf(eng::FileUtils::instance().getWritablePath() + ut_archievementsData::FILE_NAME);
  }
};

// A file of the win that cannot be written, and the words the player reads about it.
struct Failing {
  const char* file;
  const char* words;
  const char* name;
};
class FailedWinSave : public LevelSaves, public ::testing::WithParamInterface<Failing> {};

TEST_P(FailedWinSave, SaysSoOnceKeepsTheEarlierSaveAndTheNextSaveTriesAgain) {
  const Failing c = GetParam();
  {
    sc_level* s = playing();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(storedRecord(LEVEL).wins, 0);
    const int energy = storedEnergy();
    const std::vector<uint8_t> achievements = arch();
    eng::ReplacingFile::injectedError = failWhereAsked;
    failing = c.file;

    ConsoleCapture console(dir.path() + "console.txt");
    win(s);
    // Nothing of the win is kept: not its progress, not its energy point, not its achievements.
    EXPECT_EQ(storedRecord(LEVEL).wins, 0);
    EXPECT_EQ(storedRecord(LEVEL).bestScore, 0);
    EXPECT_EQ(storedEnergy(), energy);
    EXPECT_EQ(arch(), achievements);

    // The game goes on; the same failure again is not told twice.
    playAgain(s);
    win(s);
    EXPECT_EQ(storedRecord(LEVEL).wins, 0);

    // Once the disk takes it again, the next win is saved whole.
    failing.clear();
    playAgain(s);
    win(s);
    EXPECT_EQ(storedRecord(LEVEL).wins, 1);
    EXPECT_GT(storedRecord(LEVEL).bestScore, 0);
    EXPECT_EQ(storedEnergy(), energy + 1);  // the point spent at the start, returned by the win
    const std::string text = console.text();
    EXPECT_EQ(count(text, "could not save"), 1u) << text;
    EXPECT_NE(text.find(c.words), std::string::npos) << text;
    EXPECT_NE(text.find("the game keeps the earlier save"), std::string::npos) << text;
  }
}
INSTANTIATE_TEST_SUITE_P(Files, FailedWinSave,
                         ::testing::Values(Failing{"user/pfa.dat", "your progress", "Progress"},
                                           Failing{"c/u.u", "your diamonds and energy", "Economy"},
                                           Failing{"user/arch.dat", "your achievements", "Achievements"}),
                         [](const ::testing::TestParamInfo<Failing>& i) { return std::string(i.param.name); });

// The folder as a kill at this moment leaves it: what is in place (part files go at the next start).
std::vector<std::string> snapshots;
std::string snapshotFrom;
void snapshot(const char*) {
  const std::string to = snapshotFrom + "../snap" + std::to_string(snapshots.size()) + "/";
  fs::create_directories(to);
  for (const char* sub : {"user", "c"}) fs::copy(snapshotFrom + sub, to + sub, fs::copy_options::recursive);
  snapshots.push_back(to);
}

TEST_F(LevelSaves, AKillBetweenAnyTwoWritesOfAWinLeavesTheStateBeforeOrTheWholeWin) {
  sc_level* s = playing();
  ASSERT_NE(s, nullptr);
  const e_levelId next = ga_levels::SC_getLevelInMapPos(ga_levels::SC_getMapPosOfLevel(LEVEL) + 1);
  const Stats::da_levelData before = storedRecord(LEVEL), nextBefore = storedRecord(next);
  ASSERT_EQ(before.wins, 0);
  const int energyBefore = storedEnergy();
  snapshots.clear();
  snapshotFrom = eng::FileUtils::instance().getWritablePath();
  eng::ReplacingFile::beforeReplace = snapshot;
  win(s);
  eng::ReplacingFile::beforeReplace = nullptr;
  const Stats::da_levelData won = storedRecord(LEVEL), nextWon = storedRecord(next);
  const int energyAfter = storedEnergy();
  ASSERT_EQ(won.wins, 1);
  ASSERT_GT(won.stars, 0);
  ASSERT_EQ(energyAfter, energyBefore + 1);
  ASSERT_GE(snapshots.size(), 2u);  // the win replaces several files
  const std::string data = snapshotFrom;
  game.reset();

  for (size_t i = 0; i < snapshots.size(); ++i) {
    SCOPED_TRACE("killed before replacement " + std::to_string(i + 1));
    eng::FileUtils::instance().setWritablePath(snapshots[i]);
    const Stats::da_levelData r = storedRecord(LEVEL);
    const Stats::da_levelData& expected = r.wins == 1 ? won : before;
    EXPECT_EQ(r.state, expected.state);
    EXPECT_EQ(r.stars, expected.stars);
    EXPECT_EQ(r.bestScore, expected.bestScore);
    EXPECT_EQ(r.wins, expected.wins);
    EXPECT_EQ(storedRecord(next).state, (r.wins == 1 ? nextWon : nextBefore).state);
    if (r.wins == 1) {
      EXPECT_EQ(storedEnergy(), energyAfter);  // the point is saved with the win or before it
    } else {
      const int e = storedEnergy();
      EXPECT_TRUE(e == energyBefore || e == energyAfter) << e;
    }
  }
  eng::FileUtils::instance().setWritablePath(data);
}

}  // namespace
}  // namespace qvt::test
