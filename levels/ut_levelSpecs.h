#pragma once
// The tuning of the 215 game levels: ball colours, ball speed, how fast new balls come, the
// strength of the mask and of the hero, the mask's attack parameters and the score that earns
// three stars. The world map (and the editor's test play) fills the next level's parameters with
// SC_setLevelSpecs before the level scene is loaded; the scene reads them while it builds.
#include <cstdint>

#include "levels/ga_levels.h"

namespace qvt {

// The parameters the level scene builds its next level from, and the mask's attack parameters
// for that level. Ball speed stays negative until a level has been prepared.
struct ut_nextLevelParams {
  static constexpr int MAX_BALL_SPECS = 10;
  static constexpr int MAX_TIMER_PAIRS = 12;

  e_levelId levelId = ga_levels::NONE;
  int numBallSpecs = 0;
  int ballSpecs[MAX_BALL_SPECS] = {};  // e_ball kinds in the order colours join a level
  float ballsSpeed = -1.0f;            // game units per ms
  // Pairs of (ball count, delay ms): while fewer balls are on the board, the next comes after delay.
  int timersNumPairs = 0;
  int timersMaxBalls = 0;
  int timersPairs[2 * MAX_TIMER_PAIRS] = {};
  int maskEnergy = 0;  // hits the mask's flask takes
  int userEnergy = 0;  // hits the hero's flask takes
  int threeStarsScore = 0;

  // The mask's attack parameters, at their start-up values until a level sets them.
  int attackNormal_maxLevel = 4;
  int attackAttackGraceTimeMs = 8000;
  int attackRandom_factor = 15;
  int attackRandom_level = 1;
  int attackNormal_levelAdd = 1;
  int attackMaterial = 0;  // go_mat_base::e_mat the level's mask attacks with
};

class ut_levelSpecs {
 public:
  // Every game level's hero flask takes this many hits.
  static constexpr int USER_ENERGY = 10;
  // e_ball kinds of the nine colours in the order they join the levels: red, yellow, blue,
  // green, lilac, orange, white, black, pink.
  static constexpr int BALL_COLOR_ORDER[9] = {10, 12, 14, 13, 15, 11, 17, 18, 16};

  // Sets the level id and colour order, turns random attacks off and applies the id's chapter
  // (ids up to 35 count as the first chapter; ids above 240 set no chapter values).
  static void SC_setLevelSpecs(e_levelId id, ut_nextLevelParams& nl);
  // A chapter's (mask 0..14) constants, then the level's own values when the id is one of its
  // levels, then the three-star score from the mask energy now set.
  static void SC_setLevelSpecs_chapter(int mask, e_levelId id, ut_nextLevelParams& nl);
  // Copies numPairs (count, delay) pairs; the most balls are the count of the last pair.
  static void SC_setTimePairs(ut_nextLevelParams& nl, const int* pairs, int numPairs);
};

}  // namespace qvt
