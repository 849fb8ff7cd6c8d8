/*
 * Answers questions about a level id from constant tables, some of them worked out at compile
 * time. Story nodes and tutorials have fixed map places, the game levels fill the gaps, and a
 * second table inverts the result. Ids and map positions share the range 0 to 240, so one range
 * test guards both kinds of lookup. Moving a story node or tutorial can shift game levels on the
 * map, but leaves their ids, numbers and files as they are.
 */
#include "levels/ga_levels.h"

#include <array>
#include <cstring>

namespace qvt {

namespace {

// Equals ga_levels::FIRST_TUTORIAL: the story ids 0 to 23 index the two tables below directly.
constexpr int NUM_STORY_NODES = 24;

// Map position of each story node: each node stands just before the chapter it introduces.
constexpr std::array<uint8_t, NUM_STORY_NODES> STORY_NODE_MAP_POS = {
    0, 13, 24, 40, 41, 57, 58, 74, 90, 91, 107, 108, 124, 125, 141, 157, 173, 174, 190, 206, 207,
    223, 239, 240};
// Mask of the chapter each story node introduces.
constexpr std::array<uint8_t, NUM_STORY_NODES> STORY_NODE_MASK = {
    0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10, 11, 11, 12, 12, 13, 14, 14, 14};
// Places of ids 24 and 25, in that order.
constexpr std::array<uint8_t, 2> TUTORIAL_MAP_POS = {1, 7};

// Ascending, as SC_getLevelMask needs. A chapter ends just before the next entry, so chapter 0
// runs from 26 to 35.
constexpr std::array<e_levelId, ga_levels::NUM_MASKS> MASK_FIRST_LEVEL = {
    26, 36, 46, 61, 76, 91, 106, 121, 136, 151, 166, 181, 196, 211, 226};

// Map position per level id: story nodes and tutorials stand at fixed places, the game levels
// fill the free places in id order.
constexpr std::array<uint8_t, ga_levels::NUM_LEVELS> makeMapPosOfLevel() {
  std::array<uint8_t, ga_levels::NUM_LEVELS> pos{};
  std::array<bool, ga_levels::NUM_LEVELS> taken{};
  for (int n = 0; n < NUM_STORY_NODES; ++n) {
    pos[n] = STORY_NODE_MAP_POS[n];
    taken[STORY_NODE_MAP_POS[n]] = true;
  }
  for (int t = 0; t < 2; ++t) {
    pos[ga_levels::FIRST_TUTORIAL + t] = TUTORIAL_MAP_POS[t];
    taken[TUTORIAL_MAP_POS[t]] = true;
  }
  // The 215 game levels meet exactly 215 free places. Places 0 and 1 are taken, so id 26 lands on
  // 2 and id 30 on 6; 7 is a tutorial, so id 31 goes to 8. If two fixed places were equal, one map
  // place would end up without a level.
  int next = 0;
  for (int id = ga_levels::FIRST_GAME_LEVEL; id < ga_levels::NUM_LEVELS; ++id) {
    while (taken[next]) ++next;
    pos[id] = static_cast<uint8_t>(next++);
  }
  return pos;
}

constexpr std::array<uint8_t, ga_levels::NUM_LEVELS> MAP_POS_OF_LEVEL = makeMapPosOfLevel();

// Inverts the map table. No two ids share a place, so each entry is written exactly once: id 36
// stands at 14, so entry 14 is 36.
constexpr std::array<uint8_t, ga_levels::NUM_LEVELS> makeLevelInMapPos() {
  std::array<uint8_t, ga_levels::NUM_LEVELS> level{};
  for (int id = 0; id < ga_levels::NUM_LEVELS; ++id) level[MAP_POS_OF_LEVEL[id]] = static_cast<uint8_t>(id);
  return level;
}

constexpr std::array<uint8_t, ga_levels::NUM_LEVELS> LEVEL_IN_MAP_POS = makeLevelInMapPos();

constexpr std::array<uint8_t, ga_levels::NUM_LEVELS> makeDisplayNumbers() {
  std::array<uint8_t, ga_levels::NUM_LEVELS> num{};
  for (int id = 0; id < ga_levels::NUM_LEVELS; ++id) {
    // Each kind counts from 1 on its own: node 23 gives 24, tutorial 25 gives 2, level 240 gives
    // 215.
    num[id] = static_cast<uint8_t>(id < ga_levels::FIRST_TUTORIAL     ? id + 1
                                   : id < ga_levels::FIRST_GAME_LEVEL ? id - ga_levels::FIRST_TUTORIAL + 1
                                                                      : id - ga_levels::FIRST_GAME_LEVEL + 1);
  }
  return num;
}

constexpr std::array<uint8_t, ga_levels::NUM_LEVELS> DISPLAY_NUMBER = makeDisplayNumbers();

constexpr const char* TUTORIAL_FILE_NAME = "tut_2";

// Level file names of the game levels 26 to 240, in id order.
constexpr int NUM_GAME_LEVELS = ga_levels::NUM_LEVELS - ga_levels::FIRST_GAME_LEVEL;
// Indexed by id minus 26, so moving a name gives that file to another level. The compiler rejects
// a name too many but not one too few: the last entry would then be null, which the strcmp in the
// search by name must not get.
constexpr std::array<const char*, NUM_GAME_LEVELS> GAME_LEVEL_FILE_NAME = {
    // 26-35
    "01_4_simple_a_03", "01_4_simple_a_12", "02_4_simple_b_04", "03_4_normal_09",
    "02_4_simple_b_08", "02_4_simple_b_03", "01_4_simple_a_15", "02_4_simple_b_12",
    "02_4_simple_b_01", "03_4_normal_01",
    // 36-45
    "06_3_simple_a_04", "02_4_simple_b_16", "06_3_simple_a_09", "03_4_normal_07",
    "07_3_simple_b_01", "03_4_normal_02", "06_3_simple_a_08", "02_4_simple_b_14", "08_3_normal_18",
    "03_4_normal_11",
    // 46-60
    "01_4_simple_a_04", "03_4_normal_21", "07_3_simple_b_07", "01_4_simple_a_08",
    "07_3_simple_b_02", "03_4_normal_03", "02_4_simple_b_07", "07_3_simple_b_14",
    "07_3_simple_b_08", "03_4_normal_22", "03_4_normal_15", "08_3_normal_03", "03_4_normal_20",
    "07_3_simple_b_09", "03_4_normal_23",
    // 61-75
    "13_6_normal_a_12", "08_3_normal_01", "12_6_simple_b_03", "13_6_normal_a_14",
    "13_6_normal_a_16", "05_4_weird_03", "13_6_normal_a_01", "08_3_normal_14", "13_6_normal_a_13",
    "10_3_weird_04", "12_6_simple_b_05", "08_3_normal_02", "13_6_normal_a_26", "03_4_normal_24",
    "13_6_normal_a_37",
    // 76-90
    "13_6_normal_a_03", "12_6_simple_b_15", "13_6_normal_a_06", "13_6_normal_a_30",
    "13_6_normal_a_02", "12_6_simple_b_07", "09_3_big_04", "13_6_normal_a_29", "14_6_normal_b_37",
    "14_6_normal_b_17", "05_4_weird_07", "12_6_simple_b_11", "04_4_big_03", "08_3_normal_05",
    "14_6_normal_b_29",
    // 91-105
    "13_6_normal_a_17", "03_4_normal_18", "13_6_normal_a_22", "13_6_normal_a_09",
    "13_6_normal_a_33", "05_4_weird_02", "14_6_normal_b_39", "14_6_normal_b_20", "16_6_hard_01",
    "08_3_normal_12", "10_3_weird_12", "14_6_normal_b_67", "13_6_normal_a_27", "16_6_hard_05",
    "14_6_normal_b_64",
    // 106-120
    "15_6_big_14", "18_6_weird_21", "16_6_hard_02", "08_3_normal_13", "15_6_big_16",
    "08_3_normal_09", "14_6_normal_b_33", "12_6_simple_b_06", "14_6_normal_b_60",
    "14_6_normal_b_11", "14_6_normal_b_30", "15_6_big_03", "13_6_normal_a_25", "18_6_weird_14",
    "18_6_weird_05",
    // 121-135
    "14_6_normal_b_14", "08_3_normal_10", "14_6_normal_b_04", "12_6_simple_b_08", "16_6_hard_19",
    "14_6_normal_b_61", "14_6_normal_b_56", "12_6_simple_b_18", "09_3_big_01", "16_6_hard_35",
    "18_6_weird_02", "16_6_hard_11", "15_6_big_05", "18_6_weird_20", "16_6_hard_10",
    // 136-150
    "04_4_big_02", "16_6_hard_09", "15_6_big_15", "15_6_big_13", "13_6_normal_a_10",
    "14_6_normal_b_62", "16_6_hard_32", "14_6_normal_b_25", "17_6_hard_16", "12_6_simple_b_13",
    "14_6_normal_b_59", "17_6_hard_02", "18_6_weird_17", "13_6_normal_a_18", "14_6_normal_b_19",
    // 151-165
    "14_6_normal_b_36", "14_6_normal_b_07", "18_6_weird_15", "14_6_normal_b_52", "09_3_big_06",
    "16_6_hard_17", "08_3_normal_19", "10_3_weird_03", "14_6_normal_b_55", "17_6_hard_21",
    "14_6_normal_b_22", "18_6_weird_03", "05_4_weird_04", "13_6_normal_a_32", "18_6_weird_25",
    // 166-180
    "18_6_weird_16", "14_6_normal_b_47", "04_4_big_09", "17_6_hard_18", "05_4_weird_08",
    "18_6_weird_26", "14_6_normal_b_09", "14_6_normal_b_42", "16_6_hard_34", "16_6_hard_27",
    "14_6_normal_b_15", "18_6_weird_01", "17_6_hard_11", "17_6_hard_04", "15_6_big_10",
    // 181-195
    "04_4_big_05", "16_6_hard_08", "14_6_normal_b_44", "14_6_normal_b_63", "17_6_hard_23",
    "17_6_hard_10", "17_6_hard_05", "04_4_big_03_rr", "17_6_hard_15", "14_6_normal_b_58",
    "17_6_hard_03", "04_4_big_06", "13_6_normal_a_34", "17_6_hard_22", "13_6_normal_a_23",
    // 196-210
    "07_3_simple_b_13", "18_6_weird_12", "04_4_big_08", "16_6_hard_04", "10_3_weird_02",
    "18_6_weird_06", "16_6_hard_29", "14_6_normal_b_65", "15_6_big_06", "17_6_hard_08",
    "14_6_normal_b_10", "12_6_simple_b_20", "14_6_normal_b_13", "17_6_hard_07", "17_6_hard_13",
    // 211-225
    "16_6_hard_14", "04_4_big_07", "16_6_hard_15", "15_6_big_12", "14_6_normal_b_27", "15_6_big_08",
    "16_6_hard_24", "10_3_weird_11", "16_6_hard_20", "14_6_normal_b_45", "15_6_big_11",
    "16_6_hard_28", "08_3_normal_11", "16_6_hard_30", "18_6_weird_28",
    // 226-240
    "16_6_hard_13", "16_6_hard_03", "16_6_hard_37", "04_4_big_10", "18_6_weird_08", "09_3_big_08",
    "14_6_normal_b_57", "18_6_weird_24", "09_3_big_09", "17_6_hard_06", "16_6_hard_36",
    "17_6_hard_17", "15_6_big_09", "17_6_hard_02b", "09_3_big_02",
};

// Also serves map positions, which cover the same 0 to 240.
bool inCatalogue(e_levelId id) { return id >= 0 && id < ga_levels::NUM_LEVELS; }

}  // namespace

// There is no range check: a negative id counts as story and NONE as a game level.
ga_levels::e_levelType ga_levels::SC_getLevelType(e_levelId id) {
  if (id < FIRST_TUTORIAL) return e_levelType_story;
  if (id < FIRST_GAME_LEVEL) return e_levelType_tutorial;
  return e_levelType_game;
}

e_levelId ga_levels::SC_getMaskFirstLevel(int mask) {
  return mask >= 0 && mask < NUM_MASKS ? MASK_FIRST_LEVEL[mask] : NONE;
}

int ga_levels::SC_getMaskNumLevels(int mask) {
  if (mask < 0 || mask >= NUM_MASKS) return 0;
  // The last chapter has no successor, but NONE is 241, one past the last level, so mask 14 gives
  // 241 - 226 = 15. Another value for NONE would break this.
  return SC_getMaskFirstLevel(mask + 1) - MASK_FIRST_LEVEL[mask];
}

int ga_levels::SC_getLevelMask(e_levelId id) {
  // Several nodes can share a mask: 21, 22 and 23 all give 14.
  if (id >= 0 && id < NUM_STORY_NODES) return STORY_NODE_MASK[id];
  if (id < FIRST_GAME_LEVEL || id >= NUM_LEVELS) return 0;
  // Climbs while the next chapter has already begun: id 50 passes 36 and 46, stops before 61 and
  // gives 2.
  int mask = 0;
  while (mask + 1 < NUM_MASKS && id >= MASK_FIRST_LEVEL[mask + 1]) ++mask;
  return mask;
}

int ga_levels::SC_getMapPosOfLevel(e_levelId id) { return inCatalogue(id) ? MAP_POS_OF_LEVEL[id] : NONE; }

e_levelId ga_levels::SC_getLevelInMapPos(int mapPos) {
  return inCatalogue(mapPos) ? LEVEL_IN_MAP_POS[mapPos] : NONE;
}

int ga_levels::SC_getLevelMapDisplayNumber(e_levelId id) { return inCatalogue(id) ? DISPLAY_NUMBER[id] : -1; }

// Only story node 0 stands at map position 0. An id outside the catalogue gets NONE as its
// position and so counts as locked.
int ga_levels::SC_getDefaultState(e_levelId id) { return SC_getMapPosOfLevel(id) == 0 ? 0 : 1; }

bool ga_levels::SC_getLevelMakesUserWait(e_levelId id) {
  // Starts at 2, so 26 and 36, the first levels of chapters 0 and 1, give false, while 46 and 61
  // give true.
  for (int mask = 2; mask < NUM_MASKS; ++mask) {
    if (MASK_FIRST_LEVEL[mask] == id) return true;
  }
  return false;
}

e_levelId ga_levels::SC_getFirstLevelMakesUserWait() { return MASK_FIRST_LEVEL[2]; }

float ga_levels::SC_getLevelMarkerSpeedFactor_from(e_levelId id) {
  // Nodes 12 and 16 stand at 124 and 173, each directly before another story node; level 165 ends
  // chapter 9 at 156, just before the node at 157.
  if (id == 12 || id == 165) return 0.5f;
  if (id == 16) return 0.4f;
  return 1.0f;
}

const char* ga_levels::SC_getGameLevelFileName(e_levelId id) {
  // Of the two tutorials only 24 has a file; 25 falls through to NO_FILE, as the story nodes do.
  if (id == FIRST_TUTORIAL) return TUTORIAL_FILE_NAME;
  if (id < FIRST_GAME_LEVEL || id >= NUM_LEVELS) return NO_FILE;
  return GAME_LEVEL_FILE_NAME[id - FIRST_GAME_LEVEL];
}

e_levelId ga_levels::SC_getGameLevelFromFileName_DBG(const char* name) {
  // Only slots that have a file are compared, so the NO_FILE marker names no level.
  if (!name) return FIRST_GAME_LEVEL;
  if (std::strcmp(name, TUTORIAL_FILE_NAME) == 0) return FIRST_TUTORIAL;
  for (int id = FIRST_GAME_LEVEL; id < NUM_LEVELS; ++id) {
    // The whole name must match, so "17_6_hard_02" finds id 147 and "17_6_hard_02b" finds id 239.
    if (std::strcmp(name, GAME_LEVEL_FILE_NAME[id - FIRST_GAME_LEVEL]) == 0) return id;
  }
  // An unknown name gives the same answer as the file of level 26, so a caller cannot tell the two
  // apart.
  return FIRST_GAME_LEVEL;
}

}  // namespace qvt
