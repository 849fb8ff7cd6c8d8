/*
 * Pulls a body without fixtures through the physics world with one distance joint at a time. After
 * create that joint ties it to the mask; attachTo replaces it with one to a kinematic anchor,
 * which moveAnchor moves while reel shortens the joint. Both detach and release drop the pointers
 * to what they destroy, so later calls find null and do nothing.
 */
#include "play/ut_matFlyer.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>

#include "framework/dy_controller.h"
#include "play/go_mask.h"

namespace qvt {

namespace {
constexpr float G2P = dy_dynamic::SC_game2physicsFactor;
constexpr float FREE_DAMPING = 0.5f, ATTACHED_DAMPING = 2.0f;

b2DistanceJoint* makeSpring(b2Body* a, b2Body* b, const b2Vec2& pa, const b2Vec2& pb, float hz, float ratio) {
  b2DistanceJointDef dd;
  dd.Initialize(a, b, pa, pb);
  dd.minLength = 0;
  dd.maxLength = FLT_MAX;
  b2LinearStiffness(dd.stiffness, dd.damping, hz, ratio, a, b);
  return static_cast<b2DistanceJoint*>(G_dyC->CreateJoint(&dd));
}
}  // namespace

void ut_matFlyer::create(go_mask* mask, const vecf2& at, float freqHz, float dampingRatio) {
  release();
  owner = mask;
  b2BodyDef bd;
  bd.type = b2_dynamicBody;
  bd.fixedRotation = true;
  bd.linearDamping = FREE_DAMPING;
  bd.position = {at.x * G2P, at.y * G2P};
  body = G_dyC->CreateBody(&bd);
  // Without fixtures the body would have no mass and no spring could move it: a unit mass.
  b2MassData md;
  md.mass = 1;
  md.center = {0, 0};
  md.I = 0;
  body->SetMassData(&md);
  dy.body = body;
  if (b2Body* m = mask ? mask->getBody() : nullptr) {
    // Both joint ends start at the body's own position, so the spring pulls toward that spot on
    // the mask, not toward its centre.
    spring = makeSpring(body, m, body->GetPosition(), bd.position, freqHz, dampingRatio);
    spring->SetLength(0);
  }
}

void ut_matFlyer::attachTo(const vecf2& target, float freqHz, float dampingRatio) {
  if (!body) return;
  detach();
  body->SetLinearDamping(ATTACHED_DAMPING);
  b2BodyDef bd;
  bd.type = b2_kinematicBody;
  bd.position = {target.x * G2P, target.y * G2P};
  anchor = G_dyC->CreateBody(&bd);
  dyAnchor.body = anchor;
  // The rest length starts as the current distance, so attaching gives no jerk; the pull comes
  // from reel.
  spring = makeSpring(body, anchor, body->GetPosition(), anchor->GetPosition(), freqHz, dampingRatio);
}

void ut_matFlyer::detach() {
  // Destroying a body takes its joints along: the spring to the anchor goes with it, and the one
  // to the mask has gone already when the mask went first.
  if (anchor) G_dyC->DestroyBody(anchor);
  else if (spring && owner && owner == go_mask::SC_currMask && owner->getBody()) G_dyC->DestroyJoint(spring);
  spring = nullptr;
  anchor = nullptr;
  dyAnchor.body = nullptr;
}

void ut_matFlyer::moveAnchor(const vecf2& target) {
  if (anchor) dyAnchor.forcePos(target);
}

bool ut_matFlyer::reel(float metres) {
  if (!spring) return false;
  const float l = std::max(0.0f, spring->GetLength() - metres);
  spring->SetLength(l);
  // Box2D keeps a joint's length at b2_linearSlop or more, so a comparison with 0 would never
  // succeed.
  return spring->GetLength() <= b2_linearSlop;
}

void ut_matFlyer::push(const vecf2& impulse) {
  // The body has unit mass, so an impulse of 3 changes its speed by 3 m/s.
  if (body) body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

vecf2 ut_matFlyer::getPos_physics() const {
  if (!body) return {};
  const b2Vec2 p = body->GetPosition();
  return {p.x, p.y};
}

void ut_matFlyer::release() {
  if (!G_dyC) return;
  // The joint has to go first: destroying the body would free it and leave detach with a dangling
  // pointer.
  detach();
  if (body) G_dyC->DestroyBody(body);
  body = nullptr;
  dy.body = nullptr;
}

}  // namespace qvt
