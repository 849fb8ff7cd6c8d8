#pragma once
// The shield attack: each object waits until no shield is up and no good-hit projectile flies,
// then raises one shield on its mask, so the shields of one attack come one after another.
#include "play/go_mat_base.h"

namespace qvt {

class sfx_simple;

class go_mat_maskShield : public go_mat_base {
 public:
  static inline sfx_simple* SC_sfx_shield = nullptr;
  static void SC_init();
  static void SC_finish();

  explicit go_mat_maskShield(go_mask* mask);
  void prePaint() override;
  void preDelete() override { deactivateCallback_safeRecall(GO_CB_PREPAINT); }
  void gameLevel_playFinished() override { deleteAtFrameEnd(); }
};

}  // namespace qvt
