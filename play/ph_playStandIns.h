#pragma once
// STAND-INS for the level's bonus panel and the special balls' own reactions: only what the balls
// call on them, so those can be built, driven and tested before the real classes exist. Each real
// class of the same name replaces its part of this file.
#include "framework/ut_types.h"

namespace qvt {

class go_ball;

// The level's bonus panel: a switch click ends its no-moved-switch bonus; hits refresh it.
class go_bonusGui {
 public:
  void clearNoMovedSwBallBonus() { noMovedSwitchBonusShown = false; }
  void updateBallBonus() { ++updates; }
  bool noMovedSwitchBonusShown = true;
  int updates = 0;
};
extern go_bonusGui* G_inGameGui;

// What a collision asks of a special ball (ball_outcome::e_op: explode, lose a hit, crush, fire
// mega hit...). The fire, bomb, unstable, stone and multi-hit balls carry these out; until they
// exist nothing happens beyond the removals the collision itself makes.
void ph_specialBallOp(go_ball* ball, int op, int arg, go_ball* other);

}  // namespace qvt
