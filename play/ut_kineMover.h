#pragma once
// A slowly wandering point: a base position plus five sine and cosine oscillators whose speeds
// drift at random, scaled to a patrol area. The base and the area can be sprung to new values
// along spring curves. The mask teleports its kinematic body here every frame; story characters
// use it for their idle drift. Positions are kept in metres (game units x 0.025).
#include <cstdint>

#include "framework/ut_types.h"

namespace qvt {

class ut_springFx;
class ut_springFx_speedLimited;

class ut_kineMover {
 public:
  static constexpr int NUM_OSCILLATORS = 5;
  static constexpr float DEFAULT_PATROL_SPEED = 0.0004f;  // radians per ms
  static constexpr float AREA_FACTOR = 0.0045f;           // amplitude per game unit of area
  static constexpr float MAX_SPEED_CHANGE = 0.000004f;    // per step, whatever its length
  static constexpr int NEW_TARGET_EVERY_FRAMES = 100;

  // Base (300, 300), area 100 x 100, random phases and speeds.
  ut_kineMover();
  ~ut_kineMover();
  ut_kineMover(const ut_kineMover&) = delete;
  ut_kineMover& operator=(const ut_kineMover&) = delete;

  // Random phases in [0, pi) and speeds in [-p, p); then a 1 ms step.
  void seedKinePos();
  // Patrol speed = f x 0.0004; used as new target speeds are drawn.
  void setPatrolSpeed(float f) { patrolSpeed = f * DEFAULT_PATROL_SPEED; }
  void forceUpdateKineSpeeds();
  void setBasePos(const vecf2& game);
  void setPatrolArea(const vecf2& size) { amplitude = size * AREA_FACTOR; }
  void setPatrolArea_forceStep(const vecf2& size);
  float getPatrolAreaX() const { return amplitude.x / AREA_FACTOR; }
  float getPatrolAreaY() const { return amplitude.y / AREA_FACTOR; }

  // Springs the base to a game point along a curve of its own.
  void springMoveToPos(const vecf2& game, float frequencyHz, float dampingRatio, float speedLimit);
  // The same along a curve the caller owns.
  void springMoveToPos(const vecf2& game, ut_springFx* shared);
  // Springs the patrol area to a size (game units) along a curve the caller owns.
  void springSetPatrolArea(const vecf2& size, ut_springFx* shared);

  void step(int ms);

  vecf2 getPos_physics() const { return pos; }
  vecf2 getPos() const { return pos * 40.0f; }
  vecf2 getBasePos() const { return base * 40.0f; }
  bool isMoving() const { return moveCurve != nullptr; }

  vecf2 base;       // metres
  vecf2 amplitude;  // area x 0.0045
  vecf2 pos;        // metres, the output
  float patrolSpeed = DEFAULT_PATROL_SPEED;

  ut_springFx* moveCurve = nullptr;
  bool moveCurveOwned = false;
  vecf2 moveStart, moveTarget;  // metres
  int32_t moveMs = 0;

  ut_springFx* areaCurve = nullptr;
  vecf2 areaStart, areaTarget;  // game units
  int32_t areaMs = 0;

  float phase[NUM_OSCILLATORS] = {};
  float targetSpeed[NUM_OSCILLATORS] = {};
  float speed[NUM_OSCILLATORS] = {};

 private:
  void dropMoveCurve();
  void advanceSpringMove(int ms);
  void advanceSpringPatrolArea(int ms);
  void advanceKinePos(int ms);
  float randomSpeed() const;
};

}  // namespace qvt
