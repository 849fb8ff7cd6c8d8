#pragma once
// The mask's lock and link attacks as a switch sees them. The attack objects belong to the mask;
// a switch only reports clicks to them and queues them for deletion when it goes itself.
#include "framework/go_base.h"

namespace qvt {

class go_railSwitch;

// The lock attack on one switch.
class gu_switchLockAttack : public go_base {
 public:
  // A click on the locked switch, which the switch refused.
  virtual void lockedSwitchClicked() = 0;
};

// The link attack on two switches.
class gu_switchLinkAttack : public go_base {
 public:
  // An accepted click on one switch of the pair.
  virtual void linkedSwitchClicked(go_railSwitch* s) = 0;
};

}  // namespace qvt
