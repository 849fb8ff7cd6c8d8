#include "framework/gofx_delayedDelete.h"

#include "framework/go_controller.h"

namespace qvt {

namespace {
// Frames the deleter waits, so the owner goes well after the effects pass that asked for it.
constexpr int DELETER_FRAMES = 2;
}  // namespace

gofx_delayedDelete::gofx_delayedDelete(go_base* owner, int delay) : gofx_base(owner), delayMs(delay) {}

void gofx_delayedDelete::step(int frameMs) {
  elapsed += frameMs;
  if (elapsed < delayMs) return;
  deleteAfterStep();
  new go_objectDeleter(owner, DELETER_FRAMES);
}

go_objectDeleter::go_objectDeleter(go_base* t, int n) : countDown(n), target(t) { activateCallback(GO_CB_PREPAINT); }

void go_objectDeleter::prePaint() {
  if (deleted) return;
  if (countDown == 0) {
    if (G_goC->doesObjectStillExists(target) && !target->deleted) target->deleteAtFrameEnd();
    deleteAtFrameEnd();
  }
  countDown -= 1;
}

}  // namespace qvt
