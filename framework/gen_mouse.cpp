/*
 * Enters an area in the touch controller on construction, so G_mouseC must exist by then, and
 * takes it out on destruction or earlier through finishMouse().
 */
#include "framework/gen_mouse.h"

namespace qvt {

gen_mouse::gen_mouse() { G_mouseC->addObject(this); }

gen_mouse::~gen_mouse() {
  if (mouseCallbacks != MO_CB_FINISHED && G_mouseC) G_mouseC->removeObject(this);
}

void gen_mouse::finishMouse() {
  if (G_mouseC) G_mouseC->removeObject(this);
  mouseCallbacks = MO_CB_FINISHED;
}

void gen_mouse::deactivateAllMouseCallbacks() {
  mouseCallbacks = 0;
  // Counts as outside at once, so no leave callback follows.
  outside = 1;
}

}  // namespace qvt
