#include "screens/sc_initMenu.h"

#include "editor/sc_dev_balls.h"
#include "editor/sc_dev_gui.h"
#include "editor/sc_dev_mask.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/sc_controller.h"
#include "platform/engine/node.h"
#include "render/dr_controller.h"

namespace qvt {

sc_initMenu::sc_initMenu() { G_scC->getBackToSceneName() = "initMenu"; }

void sc_initMenu::sceneStart() { G_drC->setColClear({24, 58, 94, 255}); }

void sc_initMenu::prePaint() {
  if (G_mouseC && G_mouseC->buttonState == 2) G_gaC->loadScene("map");
}

void sc_initMenu::keyReleased(int keyCode) {
  if (keyCode == eng::keyForLetter('m')) G_gaC->loadScene("map");
  else if (keyCode == eng::keyForLetter('o')) G_gaC->loadScene("options");
  else if (keyCode == eng::keyForLetter('e')) G_gaC->loadScene("edit");
  else if (keyCode == eng::keyForLetter('t')) G_gaC->loadScene("test1");
  else if (keyCode == eng::keyForLetter('d')) G_gaC->loadScene("dev_draw");
  else if (keyCode == eng::keyForLetter('b')) G_gaC->loadScene(sc_dev_balls::SC_name());
  else if (keyCode == eng::keyForLetter('r')) G_gaC->loadScene("dev_rails");
  else if (keyCode == eng::keyForLetter('g')) G_gaC->loadScene(sc_dev_gui::SC_name());
  else if (keyCode == eng::keyForLetter('k')) G_gaC->loadScene(sc_dev_mask::SC_name());
}

}  // namespace qvt
