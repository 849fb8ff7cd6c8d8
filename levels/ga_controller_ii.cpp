#include "levels/ga_controller_ii.h"

#include "platform/log.h"

namespace qvt {

ga_controller_ii* G_gaC_ii = nullptr;

ga_controller_ii::ga_controller_ii(int fixedStepMs, const char* firstScene, float gameW, float gameH, float menuPct)
    : ga_controller(fixedStepMs, firstScene, gameW, gameH, menuPct) {
  G_gaC_ii = this;
  eng::log("Init game controller ii I");
  // Ball tables, switch and portal classes and the economy store join here as they are built.
  eng::log("Init game controller ii II");
}

ga_controller_ii::~ga_controller_ii() {
  if (G_gaC_ii == this) G_gaC_ii = nullptr;
}

void ga_controller_ii::postPaint() {
  // A release that hit no touch area during play plays the failed-click effect (with the switches).
}

}  // namespace qvt
