// The same level, charm and taps give the same game at any frame size and sound setting: the
// recorded wins (made at 96 x 64 with sound on and no cached background) replay to a win with
// sound and music off, at 1020 x 680, and with the level's background read from the cache; and the
// free charm drawn before play does not depend on the frame size.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "framework/dy_controller.h"
#include "framework/dy_dynamic.h"
#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "framework/ut_optionsData.h"
#include "levels/ga_levels.h"
#include "levels/sc_level.h"
#include "play/go_mask.h"
#include "play/ut_mask_eyes.h"
#include "play/ut_currCharmState.h"
#include "render/dr_backBmp.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"
#include "support/recorded_run.h"
#include "wins/replay.h"

namespace qvt::test {

namespace {

bool inPlay() {
  const sc_level* l = levelScene();
  return l && l->mode == sc_level::MODE_INGAME;
}

struct Setting {
  const char* name;
  bool sound;     // sound effects and music
  int width;      // the frame, of the recorded win's shape (96 x 64 scaled)
  bool cached;    // the background read from the cache rather than made
};

// With the recorded win's own setting (sound on, 96 x 64, made) as the fourth, each of the three
// differences appears both ways and with both ways of each other one.
const Setting SETTINGS[] = {
    {"quietSmallCached", false, 96, true},
    {"loudLargeCached", true, 1020, true},
    {"quietLargeMade", false, 1020, false},
};

class SameGame : public HeadlessFixture {
 protected:
  // Starts the slot as the runner's --level does, in a frame of the given size (by default of
  // the recorded win's shape).
  void startSlot(int slot, const RecordedRun& w, int width, int height = 0) {
    restoreProcessRandomStart();
    options.level = slot;
    options.width = width;
    options.height = height ? height : w.height * width / w.width;
    start();
  }
  void setSound(bool on) {
    ut_optionsData& o = *G_gaC->optionsData;
    o.sfxOn = o.musicOn = on;
  }
  // Plays the slot to its first frame of play in a data folder of its own, so that the level's
  // background is in that folder's cache; then gives the cache to the fixture's data folder.
  void cacheBackground(int slot, const RecordedRun& w, int width) {
    const std::string own = options.dataDir;
    options.dataDir = dir.path() + "first";
    startSlot(slot, w, width);
    for (int f = 0; f < w.frames && !inPlay(); ++f) game->runFrame();
    ASSERT_TRUE(inPlay()) << "slot " << slot;
    game.reset();
    namespace fs = std::filesystem;
    fs::create_directories(own);
    fs::copy(options.dataDir + "/" + dr_backBmp::CACHE_DIR, own + "/" + dr_backBmp::CACHE_DIR,
             fs::copy_options::recursive);
    options.dataDir = own;
  }
};

// The first slot of the chapter (mask) that has a recorded win; -1 for none.
int recordedSlotOfChapter(int mask) {
  const int first = ga_levels::SC_getMaskFirstLevel(mask);
  for (int slot = first; slot < first + ga_levels::SC_getMaskNumLevels(mask); ++slot)
    if (recordedRunExists(std::to_string(slot))) return slot;
  return -1;
}

class ChapterWinAnySetting : public SameGame, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ChapterWinAnySetting, ReplaysToAWin) {
  const auto [chapter, s] = GetParam();
  const Setting& set = SETTINGS[s];
  const int slot = recordedSlotOfChapter(chapter);
  if (slot < 0) GTEST_SKIP() << "chapter " << chapter + 1 << " has no recorded win";
  RecordedRun w = readRecordedRun(std::to_string(slot));
  ASSERT_FALSE(w.events.empty()) << "slot " << slot;
  ASSERT_GT(w.width, 0) << "slot " << slot;
  // The taps land on the same game points in the larger frame.
  const float scale = float(set.width) / float(w.width);
  for (host::ScriptEvent& e : w.events) {
    e.x *= scale;
    e.y *= scale;
  }
  if (set.cached) cacheBackground(slot, w, set.width);
  startSlot(slot, w, set.width);
  setSound(set.sound);
  game->setScript(w.events);
  EXPECT_EQ(runToEnd(*game, w), sc_level::MODE_WON) << set.name << ", slot " << slot << " at frame " << game->frame();
}

// Every chapter quiet at the recorded size; the large frame, whose runs cost ten times as much,
// in the first chapter whose levels draw a charm before play (a frame of another shape is the
// charm test's below).
std::vector<std::tuple<int, int>> chapterSettings() {
  std::vector<std::tuple<int, int>> v;
  for (int chapter = 0; chapter < ga_levels::NUM_MASKS; ++chapter) {
    v.emplace_back(chapter, 0);
    if (chapter == 1)
      for (int s = 1; s < int(std::size(SETTINGS)); ++s) v.emplace_back(chapter, s);
  }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Chapters, ChapterWinAnySetting, ::testing::ValuesIn(chapterSettings()),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& i) {
                           return std::string(SETTINGS[std::get<1>(i.param)].name) + "_chapter" +
                                  std::to_string(std::get<0>(i.param) + 1);
                         });

// Where play's random sequence stands, read without moving it on.
std::array<unsigned short, 3> playSequenceState() {
  unsigned short probe[3] = {0, 0, 0};
  std::array<unsigned short, 3> state{};
  std::copy_n(seed48(probe), 3, state.begin());
  seed48(state.data());
  return state;
}

// Every body of the physics world, bit for bit: place, angle and speeds.
std::vector<float> physicsWorld() {
  std::vector<float> v;
  for (const b2Body* b = G_dyC->GetBodyList(); b; b = b->GetNext()) {
    const b2Vec2 p = b->GetPosition(), s = b->GetLinearVelocity();
    v.insert(v.end(), {p.x, p.y, b->GetAngle(), s.x, s.y, b->GetAngularVelocity()});
  }
  return v;
}

// The mask's physics, eyes included, takes the same course at any frame size of one shape and
// whether the level's background (and the loading screen's mask with it) was made or read from
// the cache; the eyes are still seen in their holes at every size. (A frame of another shape
// hangs the mask elsewhere in the view.)
TEST_F(SameGame, TheMaskMovesAlikeAtAnyFrameSizeMadeOrCached) {
  const RecordedRun w = readRecordedRun("76");
  ASSERT_GT(w.width, 0);
  struct Case {
    const char* name;
    int width, height;
    bool cached;
  };
  const Case cases[] = {{"96x64 made", 96, 64, false}, {"96x64 cached", 96, 64, true},
                        {"1020x680 made", 1020, 680, false}, {"1920x1280 cached", 1920, 1280, true}};
  std::vector<float> first;
  for (const Case& c : cases) {
    options.dataDir = dir.path() + c.name;
    if (c.cached) cacheBackground(76, w, c.width);
    startSlot(76, w, c.width, c.height);
    for (int f = 0; f < w.frames && !inPlay(); ++f) game->runFrame();
    ASSERT_TRUE(inPlay()) << c.name;
    for (int f = 0; f < 150; ++f) game->runFrame();
    go_mask* mask = go_mask::SC_currMask;
    ASSERT_TRUE(mask && mask->getEyes()) << c.name;
    const std::vector<float> world = physicsWorld();
    if (first.empty()) first = world;
    EXPECT_EQ(world, first) << c.name;
    const vecf2 seen = mask->getEyes()->getEyePos(false) - mask->getPos();
    const vecf2 hole = mask->getEyes()->offsetL * (1 / dy_dynamic::SC_game2physicsFactor);
    EXPECT_LT((seen - hole).length() * G_drC->pixelsPerUnit, 3) << c.name << ": the left eye is seen off its hole";
    game.reset();
  }
}

// The free charm the pre-level dialog draws, and the sequence play starts with, are the same at
// two frame sizes of different shapes.
TEST_F(SameGame, TheFreeCharmAndPlaysSequenceDoNotDependOnTheFrameSize) {
  const RecordedRun w = readRecordedRun("40");
  ASSERT_GT(w.width, 0);
  int charms[2] = {-1, -1};
  std::array<unsigned short, 3> sequences[2];
  const veci2 sizes[2] = {{1020, 680}, {1920, 1080}};
  for (int k = 0; k < 2; ++k) {
    options.dataDir = dir.path() + "size" + std::to_string(k);
    startSlot(40, w, sizes[k].x, sizes[k].y);
    for (int f = 0; f < 2000 && !inPlay(); ++f) game->runFrame();
    ASSERT_TRUE(inPlay()) << sizes[k].x;
    sequences[k] = playSequenceState();
    int state = 0;
    ut_currCharmState::SC_getState(state, charms[k]);
    game.reset();
  }
  EXPECT_EQ(charms[0], charms[1]);
  EXPECT_EQ(sequences[0], sequences[1]);
}

}  // namespace

}  // namespace qvt::test
