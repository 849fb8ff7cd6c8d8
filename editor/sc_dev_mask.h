#pragma once
// Debug scene of the mask: the mask of a chosen chapter (keys 1 to 9, 0, then A to E for masks 10
// to 15) springs in, hangs and drifts in the menu strip; its eyes follow the touch; a tap fires a
// good-hit projectile from the tap at the mask and a bad-hit ray from the tap to the hero's flask.
// The flasks refill when the mask changes. Balls roll on the rails scene's network, so the mask's
// attacks have balls and switches to work on: keys F to S start attack 1 to 14 (recolour ...
// shield) at the attack level that T steps through (1 to 4). Back or space returns to the first
// menu.
#include <memory>

#include "framework/sc_base.h"

namespace qvt {

class ball_controller;
class go_flask;
class go_mask;
class ut_levelLoad;

class sc_dev_mask : public sc_base {
 public:
  static constexpr int FLASK_HITS = 10;

  sc_dev_mask();
  ~sc_dev_mask() override;
  int getSceneType() override { return 2; }
  // The mask's attacks run as they do in play.
  int getSceneMode() override { return 3; }
  void sceneStart() override;
  void preSceneEnd() override;
  void sceneEnd() override;
  void prePaint() override;
  void keyReleased(int keyCode) override;

  // Replaces the mask by another chapter's.
  void showMask(int mask);
  // The attack (go_mat_base::e_mat) of a key, 0 for other keys.
  static int SC_attackForKey(int keyCode);
  go_mask* mask = nullptr;
  int maskId = 0;
  int shots = 0;
  int attackLevel = 1;
  ball_controller* balls = nullptr;
  std::unique_ptr<ut_levelLoad> loader;
  go_flask* maskFlask = nullptr;
  go_flask* heroFlask = nullptr;
};

}  // namespace qvt
