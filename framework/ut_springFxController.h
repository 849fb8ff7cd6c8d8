#pragma once
// Owner of every spring curve, with the private physics world the curves are simulated in.
#include <memory>
#include <vector>

#include "framework/ut_springFx.h"

class b2World;
class b2Body;

namespace qvt {

class ut_springFxController {
 public:
  // Becomes G_springFx and makes the shared presets.
  ut_springFxController();
  ~ut_springFxController();
  ut_springFxController(const ut_springFxController&) = delete;
  ut_springFxController& operator=(const ut_springFxController&) = delete;

  // An empty curve owned by the controller; the caller runs computeSteps on it.
  ut_springFx* addSpringFx();
  ut_springFx_speedLimited* addSpringFxSpeedLimited();
  // Deletes a curve of this controller; null or a curve it does not own is ignored.
  void removeSpringFx(ut_springFx* c);

  b2World& getWorld() { return *world; }
  b2Body* getGround() { return ground; }

 private:
  std::vector<std::unique_ptr<ut_springFx>> curves;
  std::unique_ptr<b2World> world;
  b2Body* ground = nullptr;
};

extern ut_springFxController* G_springFx;

}  // namespace qvt
