#pragma once
// The common part of the stone and gas attacks: a ball picture leaves the mask on a soft spring,
// waits while the ball controller makes the special ball tagged with the attack's id, is reeled
// onto that ball once it rolls, sits on it for a while and then lets it loose (the special ball
// rolls hidden until then). Without its ball 20 s into the launch it cancels the request and goes.
#include <cstdint>

#include "play/go_mat_base.h"
#include "play/ut_matFlyer.h"

namespace qvt {

class dr_sprite_t0anim_t1fixed;
class go_ball;

class go_mat_launchedBall : public go_mat_base {
 public:
  enum e_mode { MODE_APPEAR = 0, MODE_WAIT, MODE_LAUNCH, MODE_REEL, MODE_SIT, MODE_RELEASE, MODE_DONE };
  static constexpr int TRY_EVERY_MS = 1000, MAX_TRIES = 20;
  static constexpr int SIT_MS = 3000;

  ~go_mat_launchedBall() override;

  void prePaint() override;
  void preDelete() override;

  int mode = MODE_APPEAR;
  int32_t modeMs;
  int32_t id;  // tags the special ball made for this attack
  int tries = 0;
  ut_matFlyer flyer;
  go_ball* target = nullptr;  // not owned
  uint32_t phase[2];
  dr_sprite_t0anim_t1fixed* sprite = nullptr;

 protected:
  // stone: the stone kind and its sounds; else the gas kind and its particles.
  go_mat_launchedBall(go_mask* mask, bool stone);

 private:
  void setMode(int m);
  int32_t inMode() const { return nowMs() - modeMs; }
  bool targetAlive() const;
  void askForBall();
  go_ball* findBall();
  void release();
  void vibrate(uint32_t rate, float strength);
  void pfx_step(int oneIn, int n);

  bool stone;
};

}  // namespace qvt
