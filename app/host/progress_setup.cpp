/*
 * Rewrites the saved progress by map position, not by slot number, using ga_levels to turn one
 * into the other.
 */
#include "app/host/progress_setup.h"

#include "levels/ga_levels.h"
#include "levels/ut_levelStats.h"

namespace qvt::host {

bool isMapSlot(int slot) {
  const int pos = ga_levels::SC_getMapPosOfLevel(slot);  // NONE (past every position) when it has none
  return pos >= 0 && pos < ga_levels::NUM_LEVELS;
}

void openMapTo(int slot) {
  ut_levelStats stats;
  stats.readAllLevelsDataFromFile();
  // Check the slot with isMapSlot first: a position past the end would mark every level completed.
  // With position 3, positions 0 to 2 are completed, 3 is open and the rest are locked.
  const int open = ga_levels::SC_getMapPosOfLevel(slot);
  for (int pos = 0; pos < ga_levels::NUM_LEVELS; ++pos) {
    ut_levelStats::da_levelData& r = *stats.getLevelDataFromCache(ga_levels::SC_getLevelInMapPos(pos));
    const bool done = pos < open;
    r.state = done ? ut_levelStats::STATE_COMPLETED : pos == open ? ut_levelStats::STATE_OPEN : ut_levelStats::STATE_LOCKED;
    r.stars = done && ga_levels::SC_getLevelType(r.levelId) == ga_levels::e_levelType_game ? 3 : 0;
  }
  stats.witeAllLevelsDataFromCache();
}

}  // namespace qvt::host
