#pragma once
// STAND-IN for the ball controller and the balls, and for the few mask, attack and bonus-panel
// members the rails and switches read. It holds only what those callers rely on, so the rail
// network can be built, driven and tested before the real balls exist; the real classes of the
// same names replace this file.
//
// A stand-in ball is a token on a rail: each step it moves by its current speed times the frame
// time through ut_railSpline::advanceDist, takes the rail that returns and negates its speeds
// when it entered that rail against its direction. A ball held by a switch brakes so that it stops
// before the rail end it heads for.
#include <vector>

#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

struct ut_railSpline;
class go_railSwitch;

class go_ball {
 public:
  go_ball(ut_railSpline* rail, float t, float speed);

  // One movement step of ms milliseconds: the speed approaches the target, then the ball advances.
  void move(int ms);
  // Advances at the current speed.
  void advance(int ms);
  vecf2 position() const;

  // Balls brake this fast (speed units per ms) to stop before a switch that holds them.
  static constexpr float SC_BRAKE_MAX_ACCELERATION = 0.001f;
  static constexpr float SC_DEFAULT_ACCELERATION = 0.0002f;
  static inline float SC_COLLISION_RADIUS = 3.0f;
  static inline float SC_COLLISION_DIAMETER_SQUARED = 36.0f;
  static void SC_setHiSpeed_COLLISION_RADIUS();
  static void SC_reset_COLLISION_RADIUS();

  ut_railSpline* rail;
  float t;
  float desiredSpeed;  // signed, game units per ms; > 0 heads towards t = 1
  float currentSpeed;
  float targetSpeed;
  float acceleration = SC_DEFAULT_ACCELERATION;
  int badHitGraceEndMs = 0;
  bool deleted = false;
};

class ball_controller {
 public:
  // Becomes G_ballC.
  ball_controller();
  ~ball_controller();
  ball_controller(const ball_controller&) = delete;
  ball_controller& operator=(const ball_controller&) = delete;

  // The controller owns its balls.
  go_ball* addBall(ut_railSpline* rail, float t, float speed);
  // Moves every ball by one step of ms milliseconds.
  void step(int ms);

  void pauseStart() {}
  void pauseFinished() { pauseZoom = 1.0f; }
  void pausedPrePaint();

  // Scratch list, refilled by every call: the balls whose rail is one of rails[0..n-1].
  std::vector<go_ball*>& getBallsListAtRails(ut_railSpline** rails, int n);
  void delayBallBySwitch(go_ball* ball, go_railSwitch* s);
  void undelaySwitchBalls(go_railSwitch* s);
  void moveBallsFromRailToRail(ut_railSpline* from, ut_railSpline* to);
  void switchBallsDirectionAtRail(ut_railSpline* rail);
  void switchBallsAtRails(ut_railSpline* a, ut_railSpline* b);
  bool isHeld(const go_ball* b) const;

  struct switchAndBall {
    go_ball* ball;
    go_railSwitch* s;
  };
  std::vector<go_ball*> balls;
  std::vector<go_ball*> listAtRails;
  std::vector<switchAndBall> held;
  float pauseZoom = 1.0f;

 private:
  void switchDelayedBalls_adjustSpeed();
};

extern ball_controller* G_ballC;

// What the switches read of the level's mask: where it is, to draw switches it covers over it.
class go_mask {
 public:
  // 0 when p is not under the mask, up to 255 near its centre.
  unsigned char getBallUnderAlpha(const vecf2& p) const;

  vecf2 centre;
  static inline go_mask* SC_currMask = nullptr;
};

// The lock and link attacks on switches: the calls a switch makes on them.
class go_switchLocker : public go_base {
 public:
  void lockedSwitchClicked() { ++clicksWhileLocked; }
  int clicksWhileLocked = 0;
};

class go_switchesLinker : public go_base {
 public:
  go_switchesLinker(go_railSwitch* a, go_railSwitch* b) : a(a), b(b) {}
  // Relays a click on one switch of the pair to the other, at most once every 100 ms.
  void linkedSwitchClicked(go_railSwitch* s);
  go_railSwitch *a, *b;
  int lastRelayMs = -100000;
};

// The level's bonus panel: a switch click ends its no-moved-switch bonus.
class go_bonusGui {
 public:
  void clearNoMovedSwBallBonus() { noMovedSwitchBonusShown = false; }
  bool noMovedSwitchBonusShown = true;
};
extern go_bonusGui* G_inGameGui;

}  // namespace qvt
