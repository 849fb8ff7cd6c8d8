/*
 * Shows a plain screen whose colour is hashed from the scene's name, and leaves it on a tap or
 * key. The colour is set in the draw controller, so sceneEnd has to reset it.
 */
#include "framework/sc_placeholder.h"

#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/sc_controller.h"
#include "platform/engine/node.h"
#include "platform/log.h"
#include "render/dr_controller.h"

namespace qvt {

sc_placeholder::sc_placeholder(std::string name, int type) : name_(std::move(name)), type_(type) {}

void sc_placeholder::sceneStart() {
  eng::log("scene \"%s\" is not built yet: showing its placeholder", name_.c_str());
  // A colour of its own per name, so a change of scene is visible.
  unsigned h = 2166136261u;
  for (char c : name_) h = (h ^ uint8_t(c)) * 16777619u;
  // Each channel lies between 40 and 159 and so fits a byte.
  G_drC->setColClear({uint8_t(40 + h % 120), uint8_t(40 + (h >> 8) % 120), uint8_t(40 + (h >> 16) % 120), 255});
}

void sc_placeholder::sceneEnd() { G_drC->resetColClear(); }

void sc_placeholder::prePaint() {
  if (G_mouseC && G_mouseC->buttonState == 2) leave();
}

void sc_placeholder::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) leave();
}

void sc_placeholder::leave() {
  const std::string& back = G_scC->getBackToSceneName();
  // If the back-to scene is this one, loading it would only show the same screen again.
  G_gaC->loadScene(back == name_ ? "initMenu" : back.c_str());
}

}  // namespace qvt
