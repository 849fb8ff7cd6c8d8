#pragma once
// STAND-IN for the mask's link attack on two switches: it relays clicks between the pair, so that
// linked switches can be driven and tested before the attack exists.
#include "rails/gu_switchAttacks.h"

namespace qvt {

class go_switchesLinker : public gu_switchLinkAttack {
 public:
  go_switchesLinker(go_railSwitch* a, go_railSwitch* b) : a(a), b(b) {}
  // Relays a click on one switch of the pair to the other, at most once every 100 ms.
  void linkedSwitchClicked(go_railSwitch* s) override;
  go_railSwitch *a, *b;
  int lastRelayMs = -100000;
};

}  // namespace qvt
