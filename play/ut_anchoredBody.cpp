/*
 * Creates the anchor and body pair, tunes the springs between them and frees them again. No state
 * is kept here, so the caller passes the pointers in each time and must keep to the order:
 * create(), shape and mass, then hang().
 */
#include "play/ut_anchoredBody.h"

#include <box2d/box2d.h>

#include <cfloat>
#include <cstdint>

#include "framework/dy_angularJoint.h"
#include "framework/dy_controller.h"
#include "framework/dy_dynamic.h"
#include "framework/go_base.h"

namespace qvt {

b2Body* ut_anchoredBody::create(go_base_dynamic* owner, const vecf2& at, float linearDamping, float angularDamping,
                                dy_dynamic& anchor) {
  const b2Vec2 p{at.x, at.y};
  // Stored as a go_base_dynamic pointer, so whoever reads the user data must cast it back to
  // exactly that type.
  const uintptr_t self = reinterpret_cast<uintptr_t>(owner);

  b2BodyDef kd;
  kd.type = b2_kinematicBody;
  kd.position = p;
  kd.userData.pointer = self;
  anchor.body = G_dyC->CreateBody(&kd);

  b2BodyDef bd;
  bd.type = b2_dynamicBody;
  bd.position = p;
  bd.linearDamping = linearDamping;
  bd.angularDamping = angularDamping;
  bd.gravityScale = 0.0f;
  bd.userData.pointer = self;
  return G_dyC->CreateBody(&bd);
}

void ut_anchoredBody::setMass(b2Body* body, float mass, float inertia) {
  b2MassData md;
  md.mass = mass;
  md.center = {0, 0};
  md.I = inertia;
  // Adding a shape with density later makes Box2D compute the mass anew and lose these values.
  body->SetMassData(&md);
}

void ut_anchoredBody::hang(b2Body* anchor, b2Body* body, const vecf2& at, float distHz, float angHz,
                           float angDamping, b2DistanceJoint*& dist, b2AngularJoint*& ang) {
  const b2Vec2 p{at.x, at.y};
  b2DistanceJointDef dd;
  dd.Initialize(anchor, body, p, p);
  // Initialize() sets a fixed length from the two points; the open range up to FLT_MAX leaves the
  // spring free to stretch.
  dd.length = 0;
  dd.minLength = 0;
  dd.maxLength = FLT_MAX;
  // The kinematic anchor has no mass, so the body's alone counts: mass 2 at 1 Hz gives a stiffness
  // of about 79.
  b2LinearStiffness(dd.stiffness, dd.damping, distHz, 0.0f, anchor, body);
  dist = static_cast<b2DistanceJoint*>(G_dyC->CreateJoint(&dd));

  b2AngularJointDef ad;
  ad.Initialize(anchor, body, p);
  ad.frequencyHz = angHz;
  ad.dampingRatio = angDamping;
  ad.collideConnected = false;
  ang = static_cast<b2AngularJoint*>(G_dyC->CreateJoint(&ad));
}

void ut_anchoredBody::setDistanceHz(b2DistanceJoint* dist, float hz) {
  if (!dist) return;
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, hz, 0.0f, dist->GetBodyA(), dist->GetBodyB());
  dist->SetStiffness(stiffness);
  dist->SetDamping(damping);
}

void ut_anchoredBody::destroy(b2Body* anchor, b2Body* body) {
  if (!G_dyC) return;
  if (body) G_dyC->DestroyBody(body);
  if (anchor) G_dyC->DestroyBody(anchor);
}

}  // namespace qvt
