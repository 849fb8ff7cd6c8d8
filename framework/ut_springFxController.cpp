/*
 * Owns the curves as unique pointers and hands out raw pointers to them, which stay valid until
 * removeSpringFx or the destructor. The constructor publishes G_springFx and creates the ground
 * before SC_init, because simulating the presets reaches the world and ground through that global.
 */
#include "framework/ut_springFxController.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/log.h"

namespace qvt {

ut_springFxController* G_springFx = nullptr;

ut_springFxController::ut_springFxController() : world(std::make_unique<b2World>(b2Vec2(0, 0))) {
  G_springFx = this;
  b2BodyDef bd;
  ground = world->CreateBody(&bd);
  ut_springFx::SC_init();
}

ut_springFxController::~ut_springFxController() {
  // Must run while G_springFx is still set, as the presets are removed through it.
  ut_springFx::SC_finish();
  world->DestroyBody(ground);
  if (G_springFx == this) G_springFx = nullptr;
  world.reset();
  curves.clear();
}

ut_springFx* ut_springFxController::addSpringFx() {
  curves.push_back(std::make_unique<ut_springFx>());
  return curves.back().get();
}

ut_springFx_speedLimited* ut_springFxController::addSpringFxSpeedLimited() {
  auto c = std::make_unique<ut_springFx_speedLimited>();
  ut_springFx_speedLimited* raw = c.get();
  curves.push_back(std::move(c));
  return raw;
}

void ut_springFxController::removeSpringFx(ut_springFx* c) {
  if (!c) return;
  auto it = std::find_if(curves.begin(), curves.end(), [c](const auto& p) { return p.get() == c; });
  if (it == curves.end()) {
    eng::log("springFx: removing a curve that is not registered");
    return;
  }
  curves.erase(it);
}

}  // namespace qvt
