#pragma once
// STAND-IN for the level progress file until it is built: the level scene's progress calls, kept
// in memory for this run only (nothing is read or written). The real progress file replaces it.
#include "framework/ga_placeholders.h"
#include "levels/ga_levels.h"

namespace qvt {

class ph_progress {
 public:
  struct run {
    e_levelId level = ga_levels::NONE;
    bool won = false;
    int score = 0;   // level score
    int bonus = 0;   // hero-flask bonus
    int playMs = 0;
    int maxGoodHitsInARow = 0;
    int stars = 0;  // this run's stars
  };
  // Opens the level after a won one on the map; false: nothing new was opened (no map yet).
  static bool SC_openNextLevelInMap(e_levelId won) { return false; }
  // Stores a run: a total above the stored best replaces score, bonus, time and longest
  // run; the stars become the larger count; the win or loss is counted. True for a new best.
  static bool SC_saveLevelResult(const run& r);
  static int SC_getStars(e_levelId id);
  static const ph_levelStats& SC_stats() { return stats; }
  static void SC_clear();

 private:
  static inline ph_levelStats stats;
  static inline int stars[ga_levels::NUM_LEVELS] = {};
  static inline bool completed[ga_levels::NUM_LEVELS] = {};
};

}  // namespace qvt
