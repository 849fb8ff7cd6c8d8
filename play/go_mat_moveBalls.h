#pragma once
// The move-balls attack: the mask holds one ball after the other in a laser, lifts it off its rail
// and carries it across the board onto another rail. The attack level sets how many balls.
#include <cstdint>

#include "framework/dy_base.h"
#include "play/go_mat_ballLaser.h"

namespace qvt {

class dr_sprite_t0anim_t1fixed;
class sfx_loop;
class sfx_sharedLoop;
class sfx_simple;

class go_mat_moveBalls : public go_mat_ballLaser {
 public:
  enum e_mode {
    MODE_WAIT = 0, MODE_START, MODE_PICK, MODE_AIM, MODE_CARRY, MODE_FLY, MODE_LAND, MODE_LET_GO, MODE_NEXT,
    MODE_FADE, MODE_END, MODE_DONE,
  };
  static constexpr int32_t GLOW_MARKER = MARKER_BASE + MAT_MOVEBALLS;
  static constexpr float MIN_CARRY = 150;  // game units between the ball and its new rail

  static inline sfx_simple* SC_sfx_takeBall = nullptr;
  static inline sfx_loop* SC_sfx_laserLoop = nullptr;
  static inline sfx_sharedLoop* SC_sfx_rotorLoop = nullptr;
  static void SC_init();
  static void SC_finish();
  // Balls an attack of a level moves.
  static int SC_ballsFor(int level);

  go_mat_moveBalls(go_mask* mask, int level);
  ~go_mat_moveBalls() override;

  void prePaint() override;
  void preDelete() override;
  void gameLevel_playFinished() override { deleteAtFrameEnd(); }

  go_ball* lastMoved = nullptr;  // never taken twice in a row
  dy_base carriedPlace;
  dr_sprite_t0anim_t1fixed* carried = nullptr;
  vecf2 flightStart;
  float flightMs = 0;

 private:
  bool carry();
  void dropCarried();
  void pfx_take(const vecf2& at);
};

}  // namespace qvt
