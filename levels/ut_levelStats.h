#pragma once
// The player's progress through the 241 level slots, kept in "user/pfa.dat" (scrambled, with a
// checksum) and two safety copies: "user/pfa_tmp.dat", the last file known to be valid, and
// "user/pfa_tmp2.dat", the file as it was when the program started. There is no long-lived
// instance: every user makes one, reads the file, uses or changes records, writes if it changed
// something and lets it go.
#include <cstdint>
#include <memory>

#include "framework/box_flurry.h"
#include "levels/ga_levels.h"

namespace qvt {

class ut_levelStats {
 public:
  enum e_state : int32_t { STATE_OPEN = 0, STATE_LOCKED = 1, STATE_COMPLETED = 2 };
  static constexpr int32_t NO_CHARM = 99;

  // The record of a level slot, eleven int32 in file order.
  struct da_levelData {
    int32_t levelId = 0;
    int32_t state = STATE_LOCKED;  // STATE_OPEN is the frontier, the next level to play
    int32_t stars = 0;
    int32_t bestScore = 0;
    int32_t bestBonus = 0;  // hero-flask bonus of the best run
    int32_t playMs = 0;     // of the best run
    int32_t longestRun = 0;  // good hits in a row in the best run
    int32_t charm = NO_CHARM;
    int32_t lossesBeforeFirstWin = 0;
    int32_t wins = 0;
    int32_t losses = 0;
  };
  static constexpr int NUM_FIELDS = 11;
  static constexpr int MAX_STARS = 3;

  // A record as it is shown and summed, whatever values its valid file held: stars 0 to 3, the
  // best score plus its bonus from 0 to the largest int.
  static int SC_stars(const da_levelData& r);
  static int SC_bestTotal(const da_levelData& r);

  static constexpr const char* FILE_NAME = "user/pfa.dat";
  static constexpr const char* TMP_NAME = "user/pfa_tmp.dat";
  static constexpr const char* START_NAME = "user/pfa_tmp2.dat";
  static constexpr int DATA_VERSION = 1003;
  static constexpr int FILE_SIZE = 4 + ga_levels::NUM_LEVELS * NUM_FIELDS * 4 + 4;

  // A valid file (or a restored copy, or a new default file) into the cache; the frontier is set.
  void readAllLevelsDataFromFile();
  // The cache to the file, refreshing the last-valid copy around it; false when not written.
  bool witeAllLevelsDataFromCache();
  void clearAllLevelsDataCache() { cache.reset(); }

  // Ids 0 to 240, with the cache loaded.
  da_levelData* getLevelDataFromCache(e_levelId id) { return &cache[id]; }
  void updateLevelDataToCache(e_levelId id, const da_levelData& r) { cache[id] = r; }
  int getLevelState(e_levelId id) const { return cache[id].state; }
  // State and kind as one code for the map's markers (0 for an unknown state).
  int getLevelTypeState(e_levelId id) const;
  void getTotalAndOpenedStars(int& total, int& earned) const;
  // Best score plus bonus over a mask's levels: its leaderboard value.
  int getTotalScoreForMask(int mask) const;
  // The level's stored record as the analytics report it.
  box_flurry::levelFacts getFlurryFacts(e_levelId id) const;

  // When the level is the frontier: it is completed, the next one on the map opens (and its time
  // lock starts when it makes the player wait). True when a level was opened. The first on the
  // file, the second on the cache, written by its caller.
  static bool SC_openNextLevelInMap(e_levelId id);
  bool openNextLevel(e_levelId id);
  // Once at program start: keeps the valid file as it was then.
  static void makeSystemStartSafeCopy();
  // The file exists, has the size and version of this layout and its checksum matches.
  static bool checkDataFile(const char* name);
  static int32_t computeFileChecksum(const da_levelData* records);

  std::unique_ptr<da_levelData[]> cache;
  e_levelId frontier = ga_levels::NONE;

 private:
  static bool tryRestoreFromTmp();
  static bool createNewDataFile();
  static bool writeRecords(const char* name, const da_levelData* records);
  bool do_readAllLevelsDataFromFile();
  void setFrontier();
};

}  // namespace qvt
