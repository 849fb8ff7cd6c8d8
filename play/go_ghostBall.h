#pragma once
// A ghost: a translucent, wobbling copy of a coloured ball that collides with nothing. When the
// ghost attack ends it fades back and a plain ball of its colour takes its place.
#include "play/go_ball.h"

namespace qvt {

class dr_sprite_colored;

class go_ghostBall : public go_ball {
 public:
  static constexpr int FADE_IN_MS = 3500, REVERT_MS = 2000;
  static constexpr float WOBBLE = 15;
  static constexpr uint8_t GHOST_ALPHA = 153;

  go_ghostBall(ball_specs* colour, float speed, ut_railSpline* rail, float t, float frame);
  ~go_ghostBall() override;

  void prePaint() override;
  void preDelete() override;
  void startRevertToNormalBall();
  void revertToNormalBall();
  void pfx_do();
  void fxBody_vibrate();

  int revertStartMs = -1;
  dr_sprite_colored* ghostSprite = nullptr;
  dy_base shadowBody;
  dy_base ghostBody;
  uint32_t phase[2];
  float amplitude = 0;

 private:
  void go_ghostBall_ii();
  void setGhostLook(float wobble, float alpha);
};

}  // namespace qvt
