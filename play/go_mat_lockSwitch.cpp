/*
 * Draws one random switch per frame until it gets one that no attack holds, then creates a
 * go_switchLocker for it and deletes itself. The locker carries on alone, so no pointer to it is
 * kept here.
 */
#include "play/go_mat_lockSwitch.h"

#include "framework/sfx_loop.h"
#include "framework/sfx_simple.h"
#include "play/go_mask.h"
#include "play/go_switchLocker.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSplineController.h"

namespace qvt {

void go_mat_lockSwitch::SC_init() {
  SC_finish();
  SC_sfx_start = new sfx_simple("game/mat/lockswitch/mals_start.ogg");
  SC_sfx_start->volume = 230;
  SC_sfx_lock = new sfx_simple("game/mat/lockswitch/mals_lock.ogg");
  SC_sfx_lock->volume = 230;
  SC_sfx_loop = new sfx_loop("game/mat/lockswitch/mals_loop.ogg");
  SC_sfx_loop->volume = 160;
}

void go_mat_lockSwitch::SC_finish() {
  // Each pointer is nulled after the delete, so SC_init can call this at any time without freeing
  // a sound twice.
  delete SC_sfx_start;
  SC_sfx_start = nullptr;
  delete SC_sfx_lock;
  SC_sfx_lock = nullptr;
  delete SC_sfx_loop;
  SC_sfx_loop = nullptr;
}

go_mat_lockSwitch::go_mat_lockSwitch(go_mask* m) : go_mat_base(m) { activateCallback(GO_CB_PREPAINT); }

void go_mat_lockSwitch::prePaint() {
  if (!maskIsAlive()) {
    deleteAtFrameEnd();
    return;
  }
  go_railSwitch* s = G_railSplineC ? G_railSplineC->getRandomRailSwitch() : nullptr;
  if (!s || s->attackState != go_railSwitch::ATTACK_NONE) return;  // another draw next frame
  const vecf2 offset = mask->getPos() - s->place.getPos();
  // The flight time grows with the distance: 250 units at 4 ms each give 1000 ms.
  new go_switchLocker(s, LOCK_MS, DELAY_MS, offset, int(FLIGHT_MS_PER_UNIT * offset.length()));
  deleteAtFrameEnd();
}

}  // namespace qvt
