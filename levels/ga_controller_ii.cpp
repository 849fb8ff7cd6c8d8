#include "levels/ga_controller_ii.h"

#include "framework/gen_mouse_controller.h"
#include "framework/sc_controller.h"
#include "platform/log.h"
#include "play/ball_specs.h"
#include "rails/go_railPortal.h"
#include "rails/go_railSwitch_n2.h"
#include "rails/go_railSwitch_n3.h"
#include "rails/go_railSwitch_n4.h"
#include "rails/go_railSwitch_n6a.h"
#include "rails/go_railSwitch_n6b.h"

namespace qvt {

ga_controller_ii* G_gaC_ii = nullptr;

ga_controller_ii::ga_controller_ii(int fixedStepMs, const char* firstScene, float gameW, float gameH, float menuPct)
    : ga_controller(fixedStepMs, firstScene, gameW, gameH, menuPct) {
  G_gaC_ii = this;
  eng::log("Init game controller ii I");
  // Scenes add ball kinds to their generator before they make the ball atlas (which refills the
  // table from the options): the kinds' types must be known from the start.
  ball_specs::SC_fillBallSpecs(false);
  // The economy store joins here as it is built.
  go_railSwitch_n4::SC_init();
  go_railSwitch_n3::SC_init();
  go_railSwitch_n6a::SC_init();
  go_railSwitch_n6b::SC_init();
  go_railSwitch_n2::SC_init();
  go_railPortal::SC_init();
  eng::log("Init game controller ii II");
}

ga_controller_ii::~ga_controller_ii() {
  go_railSwitch_n4::SC_finish();
  go_railSwitch_n3::SC_finish();
  go_railSwitch_n6a::SC_finish();
  go_railSwitch_n6b::SC_finish();
  go_railSwitch_n2::SC_finish();
  go_railPortal::SC_finish();
  if (G_gaC_ii == this) G_gaC_ii = nullptr;
}

void ga_controller_ii::postPaint() {
  // A release that hit no touch area during play shows that no switch was there.
  sc_base* scene = scController ? scController->currentScene : nullptr;
  if (G_mouseC && G_mouseC->buttonState == 2 && !G_mouseC->hitAny && scene && state == ST_RUNNING &&
      scene->getSceneMode() == 3) {
    go_railSwitch::SC_fx_failedClick();
  }
}

}  // namespace qvt
