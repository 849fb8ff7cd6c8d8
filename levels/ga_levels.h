#pragma once
// The fixed catalogue of the 241 level slots of the world map: the kind of each slot, its mask
// chapter, its place on the map, the number the player sees, its level file and whether it makes
// the player wait. Static lookups over constant tables; nothing here changes at run time.
#include <cstdint>

namespace qvt {

// A level slot: 0-23 story nodes, 24-25 tutorials, 26-240 game levels; NONE means no level.
using e_levelId = int;

class ga_levels {
 public:
  enum e_levelType : int32_t { e_levelType_game = 0, e_levelType_story = 1, e_levelType_tutorial = 2 };

  static constexpr e_levelId NUM_LEVELS = 241;
  static constexpr e_levelId NONE = 241;
  static constexpr e_levelId FIRST_TUTORIAL = 24;
  static constexpr e_levelId FIRST_GAME_LEVEL = 26;
  static constexpr int NUM_MASKS = 15;
  // The file name of every slot that has no level file.
  static constexpr const char* NO_FILE = "ERROR";

  // 1 below 24, 2 for 24 and 25, 0 from 26 up (NONE included).
  static e_levelType SC_getLevelType(e_levelId id);

  // First game level of a mask's chapter (NONE past the last mask) and its number of levels.
  static e_levelId SC_getMaskFirstLevel(int mask);
  static int SC_getMaskNumLevels(int mask);
  // The chapter of a game level; story nodes have the mask of the chapter they introduce;
  // tutorials, node 0 and anything else give 0.
  static int SC_getLevelMask(e_levelId id);

  // Map position of a level and level at a map position; NONE outside 0..240.
  static int SC_getMapPosOfLevel(e_levelId id);
  static e_levelId SC_getLevelInMapPos(int mapPos);

  // Story nodes 1-24, tutorials 1-2, game levels 1-215; -1 outside the catalogue.
  static int SC_getLevelMapDisplayNumber(e_levelId id);
  // State of a slot in a new progress file: 0 open for the first map position, 1 locked otherwise.
  static int SC_getDefaultState(e_levelId id);
  // The first levels of chapters 2 to 14 are locked for a while when they become the next level.
  static bool SC_getLevelMakesUserWait(e_levelId id);
  static e_levelId SC_getFirstLevelMakesUserWait();
  // Speed factor of the map marker walking on from a level.
  static float SC_getLevelMarkerSpeedFactor_from(e_levelId id);

  // Base name of the level file ("scn/" + name + ".scn"), or NO_FILE.
  static const char* SC_getGameLevelFileName(e_levelId id);
  // The level whose file has this name; FIRST_GAME_LEVEL when none has.
  static e_levelId SC_getGameLevelFromFileName_DBG(const char* name);
};

}  // namespace qvt
