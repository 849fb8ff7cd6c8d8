/*
 * Shows its drawable at construction, sums the frame times, then hides it and ends itself once the
 * duration is reached.
 */
#include "framework/gofx_drShowHide.h"

#include "render/dr_base.h"

namespace qvt {

gofx_drShowHide::gofx_drShowHide(go_base* owner, dr_base* t, int duration)
    : gofx_base(owner), durationMs(duration), target(t) {
  target->show();
}

void gofx_drShowHide::step(int frameMs) {
  elapsed += frameMs;
  if (elapsed < durationMs) return;
  target->hide();
  deleteAfterStep();
}

}  // namespace qvt
