#pragma once
// The registry of the running level's rails, switches and portals. It owns none of them: each
// object registers itself when built and leaves when destroyed; the lists keep the order of
// construction.
#include <list>

#include "framework/ut_types.h"
#include "render/dr_line_basic.h"

namespace qvt {

class gu_railSpline;
class go_railSwitch;
class go_railPortal;

class gu_railSplineController {
 public:
  // Becomes G_railSplineC.
  gu_railSplineController();
  ~gu_railSplineController();
  gu_railSplineController(const gu_railSplineController&) = delete;
  gu_railSplineController& operator=(const gu_railSplineController&) = delete;

  void addRail(gu_railSpline* r) { rails.push_back(r); }
  void addSwitch(go_railSwitch* s) { switches.push_back(s); }
  void addPortal(go_railPortal* p) { portals.push_back(p); }
  void removeRail(gu_railSpline* r) { rails.remove(r); }
  void removeSwitch(go_railSwitch* s) { switches.remove(s); }
  void removePortal(go_railPortal* p) { portals.remove(p); }

  void setRailsColor(ut_color c);
  void setRailsWidth(dr_lineWidthFill fill, float width, float reference);
  void resetRailsColor();
  void resetRailsWidth();
  // Dialogs and pauses take the switches' taps away and give them back.
  void deactivateMouseCallbacks();
  void activateMouseCallbacks();
  void reInitSwitches();
  // A switch drawn from lrand48(), or null without switches.
  go_railSwitch* getRandomRailSwitch();
  void sceneEnd() {}

  std::list<gu_railSpline*> rails;
  std::list<go_railSwitch*> switches;
  std::list<go_railPortal*> portals;

  // The outline flashed around a clicked switch.
  static constexpr ut_color SC_clickShow_color{255, 255, 255, 255};
  static constexpr dr_lineWidthFill SC_clickShow_lineWidthFill = DR_LWF_3;
  static constexpr float SC_clickShow_lineWidth = 5.0f;
  static constexpr float SC_clickShow_maxShrink = 0.7f;
};

extern gu_railSplineController* G_railSplineC;

}  // namespace qvt
