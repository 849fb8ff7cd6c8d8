#include "play/ph_playStandIns.h"

#include "framework/ga_controller.h"
#include "play/go_flask.h"
#include "rails/go_railSwitch.h"

namespace qvt {

go_bonusGui* G_inGameGui = nullptr;

void go_switchesLinker::linkedSwitchClicked(go_railSwitch* s) {
  const int now = G_gaC ? G_gaC->gameMs : 0;
  if (now - lastRelayMs < 100) return;
  lastRelayMs = now;
  (s == a ? b : a)->simulateMouseClick();
}

namespace {
void hitFlask(go_flask* f) {
  if (!f || f->empty) return;
  f->preHit();
  f->hit();
}
}  // namespace

void ph_launchFlyBall(int, const vecf2&, int) { hitFlask(go_flask::SC_currMaskFlask); }

void ph_launchRayBall(go_ball*, go_ball*, const vecf2&) { hitFlask(go_flask::SC_currHeroFlask); }

void ph_specialBallOp(go_ball*, int, int, go_ball*) {}

}  // namespace qvt
