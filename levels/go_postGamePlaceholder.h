#pragma once
// PLACEHOLDER for the post-level dialog until it is built: won or lost, the stars, the level
// score, the hero-flask bonus and the total, and two buttons: replay (event 14) and back
// (event 18). The star rule that progress is saved with is here too.
#include <vector>

#include "framework/go_base.h"
#include "levels/ga_levels.h"

namespace qvt {

class goGui_button;
class ut_guiString;

class go_postGamePlaceholder : public go_base {
 public:
  static constexpr int EV_REPLAY = 14;
  static constexpr int EV_BACK = 18;

  struct result {
    e_levelId level = ga_levels::NONE;
    bool won = false;
    int score = 0;  // the level score
    int bonus = 0;  // the hero-flask bonus
    int stars = 0;  // shown for a won level only
    bool newBest = false;
  };
  explicit go_postGamePlaceholder(const result& r);
  ~go_postGamePlaceholder() override;
  void preDelete() override;
  void springFinish();

  // Stars for a total with T the level's three-star score: 0 below T / 3, 1 below 2 (T / 3),
  // 2 below T, 3 from T on (integer division).
  static int SC_geFinalNumStars(int threeStarsScore, int total);
  // The total that earns n stars (1, 2 or 3).
  static int SC_getStarScore(int threeStarsScore, int n);

  result shown;
  goGui_button* replayButton = nullptr;
  goGui_button* backButton = nullptr;
  std::vector<ut_guiString*> lines;

 private:
  void release();
};

}  // namespace qvt
