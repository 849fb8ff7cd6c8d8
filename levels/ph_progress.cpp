/*
 * Keeps each level's best run, stars and win and loss counts in static arrays indexed by level id,
 * which is why ids are range-checked before use.
 */
#include "levels/ph_progress.h"

#include <algorithm>

namespace qvt {

bool ph_progress::SC_saveLevelResult(const run& r) {
  if (r.level < 0 || r.level >= ga_levels::NUM_LEVELS) return false;
  ph_levelStats::record& rec = stats.records[r.level];
  const int total = r.score + r.bonus;
  // A tie keeps the older run: 900 + 100 stored against a new 1000 is no new best. Score and bonus
  // are replaced together, so they always come from one run.
  const bool newBest = rec.bestScore + rec.flaskBonus < total;
  if (newBest) {
    rec.bestScore = r.score;
    rec.flaskBonus = r.bonus;
    rec.playMs = r.playMs;
    rec.maxBalls = r.maxGoodHitsInARow;
  }
  stars[r.level] = std::max(stars[r.level], r.stars);
  if (r.won) {
    rec.wins += 1;
    completed[r.level] = true;
  } else {
    rec.losses += 1;
    if (!completed[r.level]) rec.lossesBeforeFirstWin += 1;
  }
  return newBest;
}

int ph_progress::SC_getStars(e_levelId id) { return id >= 0 && id < ga_levels::NUM_LEVELS ? stars[id] : 0; }

void ph_progress::SC_clear() {
  stats = ph_levelStats();
  std::fill(std::begin(stars), std::end(stars), 0);
  std::fill(std::begin(completed), std::end(completed), false);
}

}  // namespace qvt
