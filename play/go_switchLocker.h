#pragma once
// STAND-IN for the mask's lock attack on one switch: it only counts the clicks the locked switch
// refused, so that switches can be locked and tested before the attack exists.
#include "rails/gu_switchAttacks.h"

namespace qvt {

class go_switchLocker : public gu_switchLockAttack {
 public:
  void lockedSwitchClicked() override { ++clicksWhileLocked; }
  int clicksWhileLocked = 0;
};

}  // namespace qvt
