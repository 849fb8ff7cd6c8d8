#pragma once
// The fast-fill attack: the mask breathes fire and shoots new balls onto the board one after the
// other, each marked by a short laser; normal spawning waits meanwhile.
#include "play/go_mat_ballLaser.h"

namespace qvt {

class go_mat_fastFill : public go_mat_ballLaser {
 public:
  enum e_mode { MODE_WAIT = 0, MODE_WARM, MODE_ASK, MODE_SEE, MODE_MARK, MODE_COOL, MODE_END, MODE_DONE };
  static int SC_ballsFor(int level);

  go_mat_fastFill(go_mask* mask, int level);

  void prePaint() override;
  void preDelete() override;
  void gameLevel_playFinished() override { deleteAtFrameEnd(); }

  int total;
  bool spawningStopped = false;

 private:
  void pfx_maskFire();
  static void pfx_flash();
};

}  // namespace qvt
