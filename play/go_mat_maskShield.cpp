/*
 * Waits until no shield is up and no fly ball is left, then gives the mask a new go_maskShield and
 * deletes itself.
 */
#include "play/go_mat_maskShield.h"

#include "framework/sfx_simple.h"
#include "play/go_flyBall.h"
#include "play/go_mask.h"
#include "play/go_maskShield.h"

namespace qvt {

void go_mat_maskShield::SC_init() {
  SC_finish();
  SC_sfx_shield = new sfx_simple("game/mat/shield/mash_shield.ogg");
  SC_sfx_shield->volume = 230;
}

void go_mat_maskShield::SC_finish() {
  delete SC_sfx_shield;
  SC_sfx_shield = nullptr;
}

go_mat_maskShield::go_mat_maskShield(go_mask* m) : go_mat_base(m) { activateCallback(GO_CB_PREPAINT); }

void go_mat_maskShield::prePaint() {
  if (go_maskShield::SC_currShield || go_flyBall::SC_objectsCount > 0) return;
  // If play has ended or the mask is gone, the attack ends without a shield.
  if (inPlay() && maskIsAlive()) new go_maskShield(mask);
  deleteAtFrameEnd();
}

}  // namespace qvt
