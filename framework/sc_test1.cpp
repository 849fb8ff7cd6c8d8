/*
 * Loads the dev_levels scene when the back key is released.
 */
#include "framework/sc_test1.h"

#include "framework/ga_controller.h"
#include "platform/engine/node.h"

namespace qvt {

void sc_test1::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK && G_gaC) G_gaC->loadScene("dev_levels");
}

}  // namespace qvt
