#pragma once
// STAND-INS for the mask's attacks on switches, the level's bonus panel, the good-hit and
// bad-hit projectiles and the special balls' own reactions: only what the rails, switches and
// balls call on them, so those can be built, driven and tested before the real classes exist.
// Each real class of the same name replaces its part of this file.
#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class go_railSwitch;
class go_ball;

// The lock and link attacks on switches: the calls a switch makes on them.
class go_switchLocker : public go_base {
 public:
  void lockedSwitchClicked() { ++clicksWhileLocked; }
  int clicksWhileLocked = 0;
};

class go_switchesLinker : public go_base {
 public:
  go_switchesLinker(go_railSwitch* a, go_railSwitch* b) : a(a), b(b) {}
  // Relays a click on one switch of the pair to the other, at most once every 100 ms.
  void linkedSwitchClicked(go_railSwitch* s);
  go_railSwitch *a, *b;
  int lastRelayMs = -100000;
};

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
