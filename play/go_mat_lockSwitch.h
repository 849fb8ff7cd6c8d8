#pragma once
// The lock attack: each object picks a random switch that no attack holds and hands it to a
// go_switchLocker, which sends a charge from the mask and locks the switch for 30 seconds.
#include "play/go_mat_base.h"

namespace qvt {

class sfx_loop;
class sfx_simple;

class go_mat_lockSwitch : public go_mat_base {
 public:
  static constexpr int LOCK_MS = 30000, DELAY_MS = 3500;
  static constexpr float FLIGHT_MS_PER_UNIT = 4;

  static inline sfx_simple* SC_sfx_start = nullptr;
  static inline sfx_simple* SC_sfx_lock = nullptr;
  static inline sfx_loop* SC_sfx_loop = nullptr;
  static void SC_init();
  static void SC_finish();

  explicit go_mat_lockSwitch(go_mask* mask);
  void prePaint() override;
  void preDelete() override { deactivateCallback_safeRecall(GO_CB_PREPAINT); }
};

}  // namespace qvt
