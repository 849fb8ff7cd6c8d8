/*
 * Pins down the level catalogue by calling the static lookups of ga_levels and comparing the
 * answers with numbers written out here. Story slots are checked from id 0 up to 23, tutorials at
 * 24 and 25, and game levels run from 26 to 240. Map position is a second numbering that weaves
 * the three kinds into one path, and masks cut the game levels into chapters. The tests need no
 * setup and keep nothing between them, so a change to the catalogue has to be matched in the
 * tables here.
 */
#include "levels/ga_levels.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qvt {
namespace {

using L = ga_levels;

// The expected answers for one id. Display numbers count separately within each type, so ids 0, 24
// and 26 all show 1.
struct slotCase {
  e_levelId id;
  L::e_levelType type;
  int mask;
  int mapPos;
  int displayNumber;
  const char* fileName;
};

// What the map, dialogs, progress file and hi-scores rely on, slot by slot.
TEST(LevelCatalogue, SlotFacts) {
  // Many rows sit where an answer changes, such as both sides of a chapter border. From id 35 to
  // 36 the mask goes from 0 to 1 and the map position from 12 to 14, because story slot 1 takes
  // place 13. The last two rows fix the answers for ids just outside the range: map position 241,
  // one past the last place, and display number -1.
  const slotCase cases[] = {
      {0, L::e_levelType_story, 0, 0, 1, "ERROR"},
      {1, L::e_levelType_story, 1, 13, 2, "ERROR"},
      {3, L::e_levelType_story, 2, 40, 4, "ERROR"},
      {12, L::e_levelType_story, 7, 124, 13, "ERROR"},
      {15, L::e_levelType_story, 10, 157, 16, "ERROR"},
      {23, L::e_levelType_story, 14, 240, 24, "ERROR"},
      {24, L::e_levelType_tutorial, 0, 1, 1, "tut_2"},
      {25, L::e_levelType_tutorial, 0, 7, 2, "ERROR"},
      {26, L::e_levelType_game, 0, 2, 1, "01_4_simple_a_03"},
      {30, L::e_levelType_game, 0, 6, 5, "02_4_simple_b_08"},
      {31, L::e_levelType_game, 0, 8, 6, "02_4_simple_b_03"},
      {35, L::e_levelType_game, 0, 12, 10, "03_4_normal_01"},
      {36, L::e_levelType_game, 1, 14, 11, "06_3_simple_a_04"},
      {45, L::e_levelType_game, 1, 23, 20, "03_4_normal_11"},
      {46, L::e_levelType_game, 2, 25, 21, "01_4_simple_a_04"},
      {165, L::e_levelType_game, 9, 156, 140, "18_6_weird_25"},
      {166, L::e_levelType_game, 10, 158, 141, "18_6_weird_16"},
      {188, L::e_levelType_game, 11, 182, 163, "04_4_big_03_rr"},
      {239, L::e_levelType_game, 14, 237, 214, "17_6_hard_02b"},
      {240, L::e_levelType_game, 14, 238, 215, "09_3_big_02"},
      {241, L::e_levelType_game, 0, 241, -1, "ERROR"},
      {-1, L::e_levelType_story, 0, 241, -1, "ERROR"},
  };
  for (const slotCase& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(L::SC_getLevelType(c.id), c.type);
    EXPECT_EQ(L::SC_getLevelMask(c.id), c.mask);
    EXPECT_EQ(L::SC_getMapPosOfLevel(c.id), c.mapPos);
    EXPECT_EQ(L::SC_getLevelMapDisplayNumber(c.id), c.displayNumber);
    // Compares the text; EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_STREQ(L::SC_getGameLevelFileName(c.id), c.fileName);
  }
}

TEST(LevelCatalogue, MapPathIsOneToOneAndNextLevelFollowsTheMap) {
  std::set<int> positions;
  for (e_levelId id = 0; id < L::NUM_LEVELS; ++id) {
    const int pos = L::SC_getMapPosOfLevel(id);
    ASSERT_LT(pos, L::NUM_LEVELS);
    positions.insert(pos);
    EXPECT_EQ(L::SC_getLevelInMapPos(pos), id);
  }
  // Each of the 241 ids has a place of its own, so no place below 241 is shared or left empty.
  EXPECT_EQ(positions.size(), 241u);
  // Game levels keep their id order along the map.
  for (e_levelId id = L::FIRST_GAME_LEVEL + 1; id < L::NUM_LEVELS; ++id) {
    EXPECT_GT(L::SC_getMapPosOfLevel(id), L::SC_getMapPosOfLevel(id - 1));
  }
  EXPECT_EQ(L::SC_getLevelInMapPos(7), 25);
  EXPECT_EQ(L::SC_getLevelInMapPos(240), 23);
  EXPECT_EQ(L::SC_getLevelInMapPos(241), L::NONE);
  EXPECT_EQ(L::SC_getLevelInMapPos(-3), L::NONE);
  // Steps along the map, not along the ids: level 35 stands at 12, and place 13 holds story slot
  // 1. Two story slots may also be neighbours, as 3 and 4 are at 40 and 41.
  auto next = [](e_levelId id) { return L::SC_getLevelInMapPos(L::SC_getMapPosOfLevel(id) + 1); };
  EXPECT_EQ(next(35), 1);
  EXPECT_EQ(next(3), 4);
  EXPECT_EQ(next(240), 22);
  EXPECT_EQ(next(165), 15);
  EXPECT_EQ(next(0), 24);
}

TEST(LevelCatalogue, Chapters) {
  // Each start is the one before plus that chapter's size: 26 + 10 = 36, 36 + 10 = 46, then steps
  // of 15. The sizes add up to 2 * 10 + 13 * 15 = 215.
  const int first[] = {26, 36, 46, 61, 76, 91, 106, 121, 136, 151, 166, 181, 196, 211, 226};
  int total = 0;
  for (int m = 0; m < L::NUM_MASKS; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(L::SC_getMaskFirstLevel(m), first[m]);
    EXPECT_EQ(L::SC_getMaskNumLevels(m), m < 2 ? 10 : 15);
    total += L::SC_getMaskNumLevels(m);
    for (int i = 0; i < L::SC_getMaskNumLevels(m); ++i) EXPECT_EQ(L::SC_getLevelMask(first[m] + i), m);
    // Time locks stand at the first level of chapters 2 to 14 only.
    EXPECT_EQ(L::SC_getLevelMakesUserWait(first[m]), m >= 2);
    EXPECT_FALSE(L::SC_getLevelMakesUserWait(first[m] + 1));
  }
  EXPECT_EQ(total, 215);
  EXPECT_EQ(L::SC_getMaskFirstLevel(15), L::NONE);
  EXPECT_EQ(L::SC_getMaskNumLevels(15), 0);
  EXPECT_EQ(L::SC_getFirstLevelMakesUserWait(), 46);
  EXPECT_FALSE(L::SC_getLevelMakesUserWait(241));
}

TEST(LevelCatalogue, DefaultStateAndMarkerSpeed) {
  EXPECT_EQ(L::SC_getDefaultState(0), 0);
  // The loop runs on to NUM_LEVELS itself, so the first id past the end must answer 1 as well.
  for (e_levelId id = 1; id <= L::NUM_LEVELS; ++id) EXPECT_EQ(L::SC_getDefaultState(id), 1) << id;
  EXPECT_FLOAT_EQ(L::SC_getLevelMarkerSpeedFactor_from(12), 0.5f);
  EXPECT_FLOAT_EQ(L::SC_getLevelMarkerSpeedFactor_from(165), 0.5f);
  EXPECT_FLOAT_EQ(L::SC_getLevelMarkerSpeedFactor_from(16), 0.4f);
  EXPECT_FLOAT_EQ(L::SC_getLevelMarkerSpeedFactor_from(13), 1.0f);
}

// An empty string gives no parts, and a separator at the very end adds no empty part.
std::vector<std::string> splitAt(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
  return parts;
}

bool twoDigits(const std::string& s) {
  // isdigit is undefined for negative values, which a plain char may hold, hence the casts.
  return s.size() == 2 && std::isdigit(uint8_t(s[0])) && std::isdigit(uint8_t(s[1]));
}

// Every name is series_size_difficulty[_a|_b]_nn, with the size, difficulty and suffix of its
// series; the two names with an extra ending are the only exceptions.
TEST(LevelCatalogue, FileNamesFollowTheirSeriesAndAreDistinct) {
  // Indexed by series number. Entries 0 and 11 only fill the gaps; the range check on the series
  // below keeps the index off them and inside the array.
  const std::string difficulty[] = {"",       "simple", "simple", "normal", "big",  "weird",  "simple",
                                    "simple", "normal", "big",    "weird",  "",     "simple", "normal",
                                    "normal", "big",    "hard",   "hard",   "weird"};
  std::set<std::string> names;
  for (e_levelId id = L::FIRST_GAME_LEVEL; id < L::NUM_LEVELS; ++id) {
    const std::string name = L::SC_getGameLevelFileName(id);
    SCOPED_TRACE(name);
    std::vector<std::string> part = splitAt(name, '_');
    if (id == 188) {
      ASSERT_EQ(part.back(), "rr");
      part.pop_back();
    }
    if (id == 239) {
      ASSERT_EQ(part.back().back(), 'b');
      part.back().pop_back();
    }
    ASSERT_TRUE(part.size() == 4 || part.size() == 5);
    ASSERT_TRUE(twoDigits(part[0]) && twoDigits(part.back()));
    const int series = std::stoi(part[0]);
    ASSERT_TRUE(series >= 1 && series <= 18 && series != 11);
    EXPECT_EQ(part[1], series <= 5 ? "4" : series <= 10 ? "3" : "6");
    EXPECT_EQ(part[2], difficulty[series]);
    const bool a = series == 1 || series == 6 || series == 13;
    const bool b = series == 2 || series == 7 || series == 12 || series == 14;
    // For 01_4_simple_a_03 there are five parts and part[3] is "a"; 03_4_normal_01 has four parts
    // and must belong to a series without a suffix.
    EXPECT_EQ(part.size() == 5 ? part[3] : "", a ? "a" : b ? "b" : "");
    names.insert(name);
    EXPECT_EQ(L::SC_getGameLevelFromFileName_DBG(name.c_str()), id);
  }
  names.insert(L::SC_getGameLevelFileName(24));
  // 215 game level names plus the tutorial's; a repeated name would make the set smaller.
  EXPECT_EQ(names.size(), 216u);
}

TEST(LevelCatalogue, LevelFromFileName) {
  EXPECT_EQ(L::SC_getGameLevelFromFileName_DBG("tut_2"), 24);
  EXPECT_EQ(L::SC_getGameLevelFromFileName_DBG("09_3_big_02"), 240);
  // Unknown names, the no-file marker and a missing name all give the first game level.
  EXPECT_EQ(L::SC_getGameLevelFromFileName_DBG("stest15"), 26);
  EXPECT_EQ(L::SC_getGameLevelFromFileName_DBG("ERROR"), 26);
  EXPECT_EQ(L::SC_getGameLevelFromFileName_DBG("09_3_big_0"), 26);
  EXPECT_EQ(L::SC_getGameLevelFromFileName_DBG(""), 26);
  EXPECT_EQ(L::SC_getGameLevelFromFileName_DBG(nullptr), 26);
}

}  // namespace
}  // namespace qvt
