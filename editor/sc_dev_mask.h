#pragma once
// Debug scene of the mask: the mask of a chosen chapter (keys 1 to 9, 0, then A to E for masks 10
// to 15) springs in, hangs and drifts in the menu strip; its eyes follow the touch; a tap fires a
// good-hit projectile from the tap at the mask and a bad-hit ray from the tap to the hero's flask.
// The flasks refill when the mask changes. Back or space returns to the first menu.
#include "framework/sc_base.h"

namespace qvt {

class ball_controller;
class go_flask;
class go_mask;

class sc_dev_mask : public sc_base {
 public:
  static constexpr int FLASK_HITS = 10;

  sc_dev_mask();
  ~sc_dev_mask() override;
  int getSceneType() override { return 2; }
  void sceneStart() override;
  void sceneEnd() override;
  void prePaint() override;
  void keyReleased(int keyCode) override;

  // Replaces the mask by another chapter's.
  void showMask(int mask);
  go_mask* mask = nullptr;
  int maskId = 0;
  int shots = 0;
  ball_controller* balls = nullptr;  // no balls: only the atlas the projectiles draw from
  go_flask* maskFlask = nullptr;
  go_flask* heroFlask = nullptr;
};

}  // namespace qvt
