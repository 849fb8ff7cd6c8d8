#include "play/go_switchesLinker.h"

#include "framework/ga_controller.h"
#include "rails/go_railSwitch.h"

namespace qvt {

void go_switchesLinker::linkedSwitchClicked(go_railSwitch* s) {
  const int now = G_gaC ? G_gaC->gameMs : 0;
  if (now - lastRelayMs < 100) return;
  lastRelayMs = now;
  (s == a ? b : a)->simulateMouseClick();
}

}  // namespace qvt
