/*
 * Keeps the lists of rails, switches and portals of a level and applies changes of colour, width,
 * input and state to all their members. The newest registry is the global one, and it also
 * installs the function through which background generation asks for the scene. The lists hold
 * plain pointers, so an object has to leave them before it is destroyed.
 */
#include "rails/gu_railSplineController.h"

#include <cstdlib>
#include <iterator>

#include "rails/go_railPortal.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"
#include "render/dr_offsetPoly.h"
#include "render/dr_sg_rails.h"

namespace qvt {

gu_railSplineController* G_railSplineC = nullptr;

namespace {
// What a generated background draws around: the path rails, the switches and the portals.
dr_sg_rails listForBackground() {
  dr_sg_rails out;
  if (!G_railSplineC) return out;
  // Internal rails are left out; their switch is listed as a whole below.
  for (gu_railSpline* r : G_railSplineC->rails)
    if (r->rail->type == RAIL_TYPE_PATH) out.rails.push_back({r->shape->spline, r->groupId});
  for (go_railSwitch* s : G_railSplineC->switches)
    out.switches.push_back({int(s->type), s->place.getPos(), s->place.getOrient()});
  // Portals carry KIND_PORTAL where switches carry their own type number, so one reader can tell
  // the kinds apart.
  for (go_railPortal* p : G_railSplineC->portals)
    out.portals.push_back({dr_sg_rails::KIND_PORTAL, p->place.getPos(), p->place.getOrient()});
  return out;
}
}  // namespace

gu_railSplineController::gu_railSplineController() {
  G_railSplineC = this;
  dr_sg_rails::SC_source = listForBackground;
}

gu_railSplineController::~gu_railSplineController() {
  // A registry built later has already taken over both globals; destroying the older one must not
  // clear them.
  if (G_railSplineC != this) return;
  G_railSplineC = nullptr;
  dr_sg_rails::SC_source = nullptr;
}

void gu_railSplineController::setRailsColor(ut_color c) {
  for (gu_railSpline* r : rails) r->drawing->setColor(c);
}

void gu_railSplineController::setRailsWidth(dr_lineWidthFill fill, float width, float reference) {
  for (gu_railSpline* r : rails) r->drawing->setWidth(fill, width, reference);
}

void gu_railSplineController::resetRailsColor() {
  for (gu_railSpline* r : rails) {
    // Only the rail type decides the colour, so an internal rail in the locked or linked tint also
    // goes back to the plain internal one.
    const bool internal = r->rail->type == RAIL_TYPE_SWITCH_A || r->rail->type == RAIL_TYPE_SWITCH_B;
    r->drawing->setColor(internal ? gu_railSpline::RAILCOLOR_INTERNAL : gu_railSpline::RAILCOLOR_NORMAL);
  }
}

void gu_railSplineController::resetRailsWidth() {
  setRailsWidth(static_cast<dr_lineWidthFill>(gu_railSpline::RAIL_LINEWIDTH_FILL), gu_railSpline::RAIL_DRAW_WIDTH,
                gu_railSpline::RAIL_MAX_WIDTH_SHRINK);
}

void gu_railSplineController::deactivateMouseCallbacks() {
  for (go_railSwitch* s : switches) s->deactivateAllMouseCallbacks();
}

void gu_railSplineController::activateMouseCallbacks() {
  for (go_railSwitch* s : switches) s->activateMouse();
}

void gu_railSplineController::reInitSwitches() {
  for (go_railSwitch* s : switches) s->reInit();
}

go_railSwitch* gu_railSplineController::getRandomRailSwitch() {
  // Also keeps the remainder below from dividing by zero.
  if (switches.empty()) return nullptr;
  // lrand48() is never negative, so n is a valid index: with 3 switches a draw of 7 gives 7 % 3 =
  // 1, the second in the list.
  const long n = lrand48() % static_cast<long>(switches.size());
  return *std::next(switches.begin(), n);
}

}  // namespace qvt
