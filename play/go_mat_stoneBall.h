#pragma once
// The stone attack: a stone leaves the mask, flies onto a freshly made stone ball and lets it
// loose to crush the balls it meets.
#include "play/go_mat_launchedBall.h"

namespace qvt {

class sfx_simple;

class go_mat_stoneBall : public go_mat_launchedBall {
 public:
  static inline sfx_simple* sfx_start = nullptr;
  static inline sfx_simple* sfx_lauch = nullptr;
  static inline sfx_simple* sfx_releaseClack = nullptr;
  static inline sfx_simple* sfx_ballSmoke = nullptr;  // also the stone ball's own
  static void SC_init();
  static void SC_finish();

  explicit go_mat_stoneBall(go_mask* mask) : go_mat_launchedBall(mask, true) {}
};

}  // namespace qvt
