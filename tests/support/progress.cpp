/*
 * Rewrites the state and stars of every map slot in the cache, then saves them.
 */
#include "support/progress.h"

#include "levels/ut_levelStats.h"

namespace qvt::test {

bool writeMapProgress(e_levelId frontier, int stars) {
  ut_levelStats s;
  s.readAllLevelsDataFromFile();
  const int f = ga_levels::SC_getMapPosOfLevel(frontier);
  for (int p = 0; p < ga_levels::NUM_LEVELS; ++p) {
    ut_levelStats::da_levelData& r = *s.getLevelDataFromCache(ga_levels::SC_getLevelInMapPos(p));
    // With the frontier at position 2, slots 0 and 1 are completed, 2 is open and the rest locked.
    r.state = p < f ? ut_levelStats::STATE_COMPLETED : p == f ? ut_levelStats::STATE_OPEN : ut_levelStats::STATE_LOCKED;
    r.stars = p < f && ga_levels::SC_getLevelType(r.levelId) == ga_levels::e_levelType_game ? stars : 0;
  }
  return s.witeAllLevelsDataFromCache();
}

}  // namespace qvt::test
