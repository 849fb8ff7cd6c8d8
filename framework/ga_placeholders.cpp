#include "framework/ga_placeholders.h"

#include "framework/co_control.h"
#include "platform/engine/application.h"
#include "render/dr_controller.h"

namespace qvt {

ph_controllers G_ph;
ph_analytics* G_ph_analytics = nullptr;

ph_optionsData::ph_optionsData() {
  auto* app = eng::Application::getInstance();
  language = app && app->getCurrentLanguage() == eng::LanguageType::SPANISH ? 1 : 0;
}

void ph_mouseController::step(bool, int) {
  if (!G_coC) return;
  buttonState = G_coC->touchState[0];
  pos = G_drC->getScreenCoordinatesToGameArea(int(G_coC->touchPos[0].x), int(G_coC->touchPos[0].y));
  hitAny = false;
  G_coC->unsetJustMouseState();
}

}  // namespace qvt
