#pragma once
// The fading trail a ball leaves after the ball-speed attack: every interval a copy of the ball's
// picture stays behind where the ball is and fades out.
#include <cstdint>

#include "framework/dy_base.h"
#include "framework/go_base.h"

namespace qvt {

class dr_sprite_colored;
class go_ball;

class go_ballTrail : public go_base {
 public:
  static constexpr int MAX_COPIES = 20;
  static constexpr int DRAW_LEVEL = 46;  // under the balls

  go_ballTrail(go_ball* ball, int copies, int fadeMs, int intervalMs);
  ~go_ballTrail() override;

  void prePaint() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }

  go_ball* ball;  // not owned; null once the ball is gone
  int32_t createdMs;
  int copiesLeft;
  int fadeMs, intervalMs;
  int32_t nextMs;
  int32_t lastMs;
  int made = 0;
  dy_base places[MAX_COPIES];
  dr_sprite_colored* copies[MAX_COPIES] = {};

 private:
  void addCopy();
};

}  // namespace qvt
