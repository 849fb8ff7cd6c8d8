#pragma once
// The good-hit projectile: a glowing physics ball that wanders briefly, then steers itself onto
// the mask's body, bounces off it and drains the mask's flask. The hit is counted when the ball
// is launched (preHit) and moves the flask's bar when it arrives (hit). Steering runs before each
// physics step, the hit in the contact callback, drawing and particles in the per-frame step.
#include <cstdint>

#include "framework/dy_dynamic.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"

class b2Body;

namespace qvt {

class dr_sprite;
class go_mask;
struct ball_specs;
class sfx_msPlayPlay;
class sfx_sharedLoop;

class go_flyBall : public go_base_dynamic {
 public:
  static constexpr float RADIUS_M = 0.5f * 52 * dy_dynamic::SC_game2physicsFactor;
  static constexpr float DRIFT_AWAY_BELOW_M = 7;  // from the mask, before homing starts
  static constexpr int32_t GLOW_MARKER = 0x7ffffc14;

  static inline int SC_objectsCount = 0;
  static inline sfx_msPlayPlay* sfxLaunch = nullptr;
  static inline sfx_sharedLoop* sfxFlyLoop = nullptr;
  static void SC_init();
  static void SC_finish();

  // A fly ball of the matched balls' kind; it shows after delayMs.
  go_flyBall(ball_specs* kind, const vecf2& start, go_mask* mask, int delayMs);
  ~go_flyBall() override;

  void preDelete() override;
  void prePaint() override;
  void preDynamics() override;
  void preSceneEnd() override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse, bool isFixtureA) override;

  bool isMade() const { return body != nullptr; }

  // A copy of a kind's ball picture from the ball controller's atlas on a placement (draw level
  // 99); null without an atlas holding the kind. The caller deletes it through the draw controller.
  static dr_sprite* SC_newBallSprite(dy_base& place, const ball_specs* kind);
  // Turns a ball picture by n frames (whole frames, wrapping).
  static void SC_rollSprite(dr_sprite* s, int n);

  dr_sprite* sprite = nullptr;  // the ball's picture; a glowing core stands in without the atlas
  dy_dynamic dy;
  b2Body* body = nullptr;
  int32_t seekStartMs = -1;  // simulated physics ms; -1 while not seeking
  int32_t launchMs;
  int32_t hitMs = -1;
  go_mask* mask;  // the current mask, refreshed every frame
  vecf2 startPos;
  int32_t noisePos[2] = {};
  int32_t noiseIncr[2] = {};
  vecf2 lastForce;
  ball_specs* kind;
  int color;  // ball_color::e_color of the kind
  int flyLoopId = -1;
  bool aimedAtShield = false;  // launched while the shield was up and unclaimed
  float zoom = 1;

 private:
  void finishCreation();
  // A fly ball heads for the current mask: when its mask goes, the next one takes its place, and
  // without a mask the ball goes too.
  bool followCurrentMask();
  // Body, particles, fly loop and gaze go.
  void release();
  void createDynamicBody();
  float noise(int axis) const;
  void advanceNoise(int stepMs);
  void pfx_startGlow();
  void pfx_endGlow();
  void pfx_start();
  void pfx_seek();
  void pfx_hit();
  void pfx_core();
  void stopFlyLoop();
};

}  // namespace qvt
