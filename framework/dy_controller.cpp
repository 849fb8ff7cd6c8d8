#include "framework/dy_controller.h"

#include "framework/dy_angularJoint.h"
#include "framework/dy_debugDraw.h"
#include "framework/ga_controller.h"
#include "framework/go_controller.h"

namespace qvt {

dy_controller* G_dyC = nullptr;

dy_controller::dy_controller() : b2World(b2Vec2(0.0f, 0.0f)) {
  SetContactListener(&contactListener);
  debugDrawer = new dr_box2d_debug();
  debugDrawer->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_aabbBit | b2Draw::e_pairBit |
                        b2Draw::e_centerOfMassBit);
  SetDebugDraw(debugDrawer);
  b2BodyDef ground;
  groundBody = CreateBody(&ground);
  G_dyC = this;
}

dy_controller::~dy_controller() {
  DestroyBody(groundBody);
  // Box2D's world frees its own joints with its allocator; ours need unlinking first.
  b2AngularJoint::SC_destroyAll(*this);
  SetDebugDraw(nullptr);
  delete debugDrawer;
  if (G_dyC == this) G_dyC = nullptr;
}

bool dy_controller::SC_startAfresh() {
  if (!G_dyC || G_dyC->IsLocked() || G_dyC->GetBodyCount() != 1 || G_dyC->GetJointCount() != 0) return false;
  const int32_t simulated = G_dyC->simulatedMs;
  const bool debug = G_dyC->drawDebug;
  delete G_dyC;
  new dy_controller();
  G_dyC->simulatedMs = simulated;
  G_dyC->drawDebug = debug;
  return true;
}

void dy_controller::stepOnce(int32_t ms) {
  stepMs = ms;
  stepSeconds = float(ms) / 1000.0f;
  G_goC->preDynamics();
  Step(stepSeconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
}

void dy_controller::step() {
  const int32_t g = G_gaC->gameMs;
  int count = 1;
  while (g - simulatedMs >= STEP_MS) {
    stepOnce(STEP_MS);
    simulatedMs += STEP_MS;
    count += 1;
    // After the fourth step of a frame the rest of the missing time is skipped.
    if (count > MAX_STEPS_PER_FRAME) simulatedMs = g;
  }
  const int32_t rest = g - simulatedMs;
  // A clock behind the world (never moving backwards in play) must not step time backwards.
  if (rest <= 0) return;
  stepOnce(rest);
  simulatedMs += rest;
}

void dy_controller::drawBox2dDebugData() {
  if (drawDebug) DebugDraw();
}

b2Joint* dy_controller::CreateJoint(const b2JointDef* def) {
  if (def->type == e_angularJoint) return b2AngularJoint::SC_create(*this, *static_cast<const b2AngularJointDef*>(def));
  return b2World::CreateJoint(def);
}

void dy_controller::DestroyJoint(b2Joint* joint) {
  if (joint->GetType() == e_angularJoint) b2AngularJoint::SC_destroy(*this, static_cast<b2AngularJoint*>(joint));
  else b2World::DestroyJoint(joint);
}

void dy_controller::DestroyBody(b2Body* body) {
  if (IsLocked()) return;
  // Box2D destroys the remaining joints of the body through its own factory.
  b2AngularJoint::SC_destroyAttached(*this, body);
  b2World::DestroyBody(body);
}

}  // namespace qvt
