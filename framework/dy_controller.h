#pragma once
// The physics world: a Box2D world without gravity that catches up with the game clock once per
// game step in 9 ms steps, calls the objects' preDynamics before each step and forwards contacts to
// the objects that own the bodies. 40 game units make one metre (dy_dynamic).
//
// Create and destroy joints and bodies through this class (G_dyC), not through a plain b2World
// pointer: it adds the angular joint (type 12) to Box2D's own joint types.
#include <box2d/box2d.h>

#include <cstdint>

#include "framework/dy_contactListener.h"

namespace qvt {

class dr_box2d_debug;

class dy_controller : public b2World {
 public:
  dy_controller();
  ~dy_controller();
  dy_controller(const dy_controller&) = delete;
  dy_controller& operator=(const dy_controller&) = delete;

  // Simulates the world up to the game clock.
  void step();
  // Draws the world's debug data while drawDebug is set.
  void drawBox2dDebugData();

  b2Joint* CreateJoint(const b2JointDef* def);
  void DestroyJoint(b2Joint* joint);
  // Destroys the body with every joint attached to it.
  void DestroyBody(b2Body* body);

  // Replaces the world by a fresh one, on the same clock, when it holds nothing but its ground
  // and is not stepping; false (and the world kept) otherwise. Box2D numbers a new fixture's proxy from those it freed
  // before, and which fixture of a pair comes first changes how a contact's sums round: bodies
  // that came and went before play (a loading screen's mask, the pachinko board) would otherwise
  // change the course of the same taps.
  static bool SC_startAfresh();

  static constexpr int32_t STEP_MS = 9;
  static constexpr int32_t MAX_STEPS_PER_FRAME = 4;
  static constexpr int32_t VELOCITY_ITERATIONS = 4;
  static constexpr int32_t POSITION_ITERATIONS = 2;

  b2Body* groundBody = nullptr;  // static, no fixtures
  dr_box2d_debug* debugDrawer = nullptr;
  dy_contactListener contactListener;
  int32_t simulatedMs = 0;  // game time the world has been simulated up to
  bool drawDebug = false;
  int32_t stepMs = 0;  // length of the physics step about to run (readable in preDynamics)
  float stepSeconds = 0.0f;

 private:
  void stepOnce(int32_t ms);
};

extern dy_controller* G_dyC;

}  // namespace qvt
