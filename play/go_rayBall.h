#pragma once
// The bad-hit ray: the two colliding balls become two loose bodies joined by a spring, and after
// 400 ms two lightning rays, one in each ball's ray colour, grow from the collision point to the
// hero's flask. When the first ray arrives the flask takes the hit; the bodies are pushed away,
// the rays flicker out and the dead balls drift off.
#include <cstdint>

#include "framework/dy_dynamic.h"
#include "framework/go_base.h"
#include "platform/audio/audio_channel.h"

class b2Joint;

namespace qvt {

class dr_sprite;
class go_flask;
class sfx_loop;
struct ball_specs;
class sfx_simple;
class ut_dr_ray;

class go_rayBall : public go_base_dynamic {
 public:
  enum e_state {
    ST_CHARGING = 0, ST_RAYS_GROWING = 1, ST_WAIT_FLASK = 2, ST_RAYS_FADING = 4,
    ST_DRIFTING = 5, ST_DELETED = 6,
  };
  static constexpr int CHARGE_MS = 400;
  static constexpr int RAY_MS_PER_POINT = 12;
  static constexpr int32_t FORCEFIELD_MARKER = 0x7ffffc15;

  static inline int SC_objectsCount = 0;
  static inline sfx_simple* sfxHitSpark = nullptr;
  static inline sfx_loop* sfxRayLoop = nullptr;
  static inline sfx_loop* sfxActionLoop = nullptr;
  static void SC_initSfx();
  static void SC_finishSfx();

  // The two balls' kinds and places; the ray starts at the first.
  // One ball given twice (the same kind at the same place) shows one dead ball.
  go_rayBall(ball_specs* first, ball_specs* second, const vecf2& posFirst, const vecf2& posSecond);
  ~go_rayBall() override;

  void preDelete() override;
  void prePaint() override;
  void preSceneEnd() override;

  int state = ST_CHARGING;
  int32_t createdMs;
  vecf2 startPos;
  ut_dr_ray* rays[2] = {};
  dy_dynamic dyBall[2];
  dr_sprite* sprites[2] = {};  // the dead balls' pictures (none for a stone)
  ball_specs* kinds[2];
  b2Joint* spring = nullptr;
  int colors[2];  // ball_color::e_color of the two kinds
  float flaskTargetEnergy = 0, lastShownEnergy = -1;
  float zoom = 1;
  eng::AudioChannel rayLoop, actionLoop;
  // A ray taken by the more-energy charm flies to its icon and lights a glow there.
  static constexpr int CHARM_GLOW_MS = 1000;
  bool toCharm = false;
  vecf2 charmPos;
  class go_charmFx_moreEnergy* charmGlow = nullptr;
  int reachedMs = 0;

 private:
  void init_dynamics(const vecf2& a, const vecf2& b);
  void step_charging();
  void step_raysGrowing(go_flask& flask);
  void step_waitFlask(go_flask& flask);
  void step_drifting();
  void push();
  void look(int priority, const vecf2& at);
  void pfx_forceFieldStart();
  void init_makeBmp(bool sameBall);
  void release();
};

}  // namespace qvt
