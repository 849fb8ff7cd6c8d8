/*
 * Registers each drawable with the draw controller on construction and passes show and hide on to
 * it.
 */
#include "render/dr_base.h"

#include "render/dr_controller.h"

namespace qvt {

vecf2 dr_base::SC_fullUv[4];

namespace {
uint64_t lastSerial = 0;
}

dr_base::dr_base(dr_material* m, int lvl, bool shown) : level(lvl), material(m), serial(++lastSerial) {
  // Runs before the derived constructor, so addObject must call no virtual method.
  G_drC->addObject(this, shown);
}

void dr_base::show() { G_drC->setDrState(DR_STATE_SHOWN, this); }
void dr_base::hide() { G_drC->setDrState(DR_STATE_HIDDEN, this); }

void dr_base::SC_init() {
  SC_fullUv[0] = {0, 0};
  SC_fullUv[1] = {0, 1};
  SC_fullUv[2] = {1, 1};
  SC_fullUv[3] = {1, 0};
}

}  // namespace qvt
