#include "framework/dy_angularJoint.h"

#include <new>

#include "platform/log.h"

// Box2D builds joints only in its own factory (b2Joint::Create and Destroy), which asserts on any
// type it does not know, and keeps the world's joint list, its allocator and the bodies' joint
// lists private. A joint of another type is solved like a built-in one as long as it sits in those
// lists, so this file links it in and out by hand, step for step as b2World::CreateJoint and
// DestroyJoint do. The two accessors below use friend declarations that Box2D 2.4.1 leaves without
// a definition (b2World befriends b2Controller, b2Body befriends b2RopeJoint); they exist only here.
class b2Controller {
 public:
  static b2Joint*& jointList(b2World& w) { return w.m_jointList; }
  static int32& jointCount(b2World& w) { return w.m_jointCount; }
  static b2BlockAllocator& allocator(b2World& w) { return w.m_blockAllocator; }
};

class b2RopeJoint {
 public:
  static b2JointEdge*& jointList(b2Body* b) { return b->m_jointList; }
  static int32 islandIndex(const b2Body* b) { return b->m_islandIndex; }
  static float invMass(const b2Body* b) { return b->m_invMass; }
  static float invI(const b2Body* b) { return b->m_invI; }
};

namespace qvt {

namespace {

constexpr float TWO_PI = 6.2831855f;

// The world's joint list is linked through protected members of b2Joint, reachable from here only
// through pointers to members named via this class.
struct JointLinks : b2AngularJoint {
  static constexpr b2Joint* b2Joint::*prev = &JointLinks::m_prev;
  static constexpr b2Joint* b2Joint::*next = &JointLinks::m_next;
};

void linkEdge(b2JointEdge& edge, b2Joint* joint, b2Body* body, b2Body* other) {
  b2JointEdge*& head = b2RopeJoint::jointList(body);
  edge.joint = joint;
  edge.other = other;
  edge.prev = nullptr;
  edge.next = head;
  if (head) head->prev = &edge;
  head = &edge;
}

void unlinkEdge(b2JointEdge& edge, b2Body* body) {
  if (edge.prev) edge.prev->next = edge.next;
  if (edge.next) edge.next->prev = edge.prev;
  if (&edge == b2RopeJoint::jointList(body)) b2RopeJoint::jointList(body) = edge.next;
  edge.prev = nullptr;
  edge.next = nullptr;
}

// A joint that keeps its bodies from colliding makes the contacts between them filter again
// (through the fixture, as the contact's own flag is not public).
void flagContactsBetween(b2Body* a, b2Body* b) {
  for (b2ContactEdge* e = b->GetContactList(); e; e = e->next)
    if (e->other == a) e->contact->GetFixtureA()->Refilter();
}

}  // namespace

// --- definition ---------------------------------------------------------------------------------

void b2AngularJointDef::Initialize(b2Body* a, b2Body* b, const b2Vec2& anchor) {
  bodyA = a;
  bodyB = b;
  localAnchorA = a->GetLocalPoint(anchor);
  localAnchorB = b->GetLocalPoint(anchor);
  referenceAngle = b->GetAngle() - a->GetAngle();
}

// --- joint --------------------------------------------------------------------------------------

b2AngularJoint::b2AngularJoint(const b2AngularJointDef& def)
    : b2Joint(&def),
      m_frequencyHz(def.frequencyHz),
      m_dampingRatio(def.dampingRatio),
      m_localAnchorA(def.localAnchorA),
      m_localAnchorB(def.localAnchorB),
      m_referenceAngle(def.referenceAngle) {}

b2Vec2 b2AngularJoint::GetAnchorA() const { return m_bodyA->GetWorldPoint(m_localAnchorA); }
b2Vec2 b2AngularJoint::GetAnchorB() const { return m_bodyB->GetWorldPoint(m_localAnchorB); }
b2Vec2 b2AngularJoint::GetReactionForce(float inv_dt) const { return inv_dt * b2Vec2(m_impulse.x, m_impulse.y); }
float b2AngularJoint::GetReactionTorque(float inv_dt) const { return inv_dt * m_impulse.z; }

void b2AngularJoint::Dump() {
  b2Log("  b2AngularJointDef jd;\n");
  b2Log("  jd.bodyA = bodies[%d];\n", b2RopeJoint::islandIndex(m_bodyA));
  b2Log("  jd.bodyB = bodies[%d];\n", b2RopeJoint::islandIndex(m_bodyB));
  b2Log("  jd.collideConnected = bool(%d);\n", int(m_collideConnected));
  b2Log("  jd.localAnchorA.Set(%.15lef, %.15lef);\n", double(m_localAnchorA.x), double(m_localAnchorA.y));
  b2Log("  jd.localAnchorB.Set(%.15lef, %.15lef);\n", double(m_localAnchorB.x), double(m_localAnchorB.y));
  b2Log("  jd.referenceAngle = %.15lef;\n", double(m_referenceAngle));
  b2Log("  jd.frequencyHz = %.15lef;\n", double(m_frequencyHz));
  b2Log("  jd.dampingRatio = %.15lef;\n", double(m_dampingRatio));
  b2Log("  joints[%d] = m_world->CreateJoint(&jd);\n", m_index);
}

b2Mat33 b2AngularJoint::effectiveMass(const b2Vec2& rA, const b2Vec2& rB) const {
  const float mA = m_invMassA, mB = m_invMassB, iA = m_invIA, iB = m_invIB;
  b2Mat33 K;
  K.ex.x = mA + mB + rA.y * rA.y * iA + rB.y * rB.y * iB;
  K.ey.x = -rA.y * rA.x * iA - rB.y * rB.x * iB;
  K.ez.x = -rA.y * iA - rB.y * iB;
  K.ex.y = K.ey.x;
  K.ey.y = mA + mB + rA.x * rA.x * iA + rB.x * rB.x * iB;
  K.ez.y = rA.x * iA + rB.x * iB;
  K.ex.z = K.ez.x;
  K.ey.z = K.ez.y;
  K.ez.z = iA + iB;
  return K;
}

void b2AngularJoint::InitVelocityConstraints(const b2SolverData& data) {
  m_indexA = b2RopeJoint::islandIndex(m_bodyA);
  m_indexB = b2RopeJoint::islandIndex(m_bodyB);
  m_localCenterA.SetZero();
  m_localCenterB.SetZero();
  m_invMassA = b2RopeJoint::invMass(m_bodyA);
  m_invMassB = b2RopeJoint::invMass(m_bodyB);
  m_invIA = b2RopeJoint::invI(m_bodyA);
  m_invIB = b2RopeJoint::invI(m_bodyB);

  const float aA = data.positions[m_indexA].a;
  b2Vec2 vA = data.velocities[m_indexA].v;
  float wA = data.velocities[m_indexA].w;
  const float aB = data.positions[m_indexB].a;
  b2Vec2 vB = data.velocities[m_indexB].v;
  float wB = data.velocities[m_indexB].w;

  m_rA = b2Mul(b2Rot(aA), m_localAnchorA - m_localCenterA);
  m_rB = b2Mul(b2Rot(aB), m_localAnchorB - m_localCenterB);
  const float mA = m_invMassA, mB = m_invMassB, iA = m_invIA, iB = m_invIB;
  const b2Mat33 K = effectiveMass(m_rA, m_rB);

  if (m_frequencyHz > 0.0f) {
    K.GetInverse22(&m_mass);
    float invM = iA + iB;
    const float m = invM > 0.0f ? 1.0f / invM : 0.0f;
    const float C = aB - aA - m_referenceAngle;
    const float omega = TWO_PI * m_frequencyHz;
    const float d = 2.0f * m * m_dampingRatio * omega;
    const float k = m * omega * omega;
    const float h = data.step.dt;
    m_gamma = h * (d + h * k);
    m_gamma = m_gamma != 0.0f ? 1.0f / m_gamma : 0.0f;
    m_bias = C * h * k * m_gamma;
    invM += m_gamma;
    m_mass.ez.z = invM != 0.0f ? 1.0f / invM : 0.0f;
  } else {
    K.GetSymInverse33(&m_mass);
    m_gamma = 0.0f;
    m_bias = 0.0f;
  }

  if (data.step.warmStarting) {
    m_impulse *= data.step.dtRatio;
    const b2Vec2 P(m_impulse.x, m_impulse.y);
    vA -= mA * P;
    wA -= iA * (b2Cross(m_rA, P) + m_impulse.z);
    vB += mB * P;
    wB += iB * (b2Cross(m_rB, P) + m_impulse.z);
  } else {
    m_impulse.SetZero();
  }

  data.velocities[m_indexA].v = vA;
  data.velocities[m_indexA].w = wA;
  data.velocities[m_indexB].v = vB;
  data.velocities[m_indexB].w = wB;
}

void b2AngularJoint::SolveVelocityConstraints(const b2SolverData& data) {
  b2Vec2 vA = data.velocities[m_indexA].v;
  float wA = data.velocities[m_indexA].w;
  b2Vec2 vB = data.velocities[m_indexB].v;
  float wB = data.velocities[m_indexB].w;
  const float mA = m_invMassA, mB = m_invMassB, iA = m_invIA, iB = m_invIB;

  if (m_frequencyHz > 0.0f) {
    // Angular spring only: the linear velocities and the linear impulse are left alone.
    const float Cdot = wB - wA;
    const float lambda = -m_mass.ez.z * (Cdot + m_bias + m_gamma * m_impulse.z);
    m_impulse.z += lambda;
    wA -= iA * lambda;
    wB += iB * lambda;
  } else {
    const b2Vec2 Cdot1 = vB + b2Cross(wB, m_rB) - vA - b2Cross(wA, m_rA);
    const float Cdot2 = wB - wA;
    const b2Vec3 lambda = -b2Mul(m_mass, b2Vec3(Cdot1.x, Cdot1.y, Cdot2));
    m_impulse += lambda;
    const b2Vec2 P(lambda.x, lambda.y);
    vA -= mA * P;
    wA -= iA * (b2Cross(m_rA, P) + lambda.z);
    vB += mB * P;
    wB += iB * (b2Cross(m_rB, P) + lambda.z);
  }

  data.velocities[m_indexA].v = vA;
  data.velocities[m_indexA].w = wA;
  data.velocities[m_indexB].v = vB;
  data.velocities[m_indexB].w = wB;
}

bool b2AngularJoint::SolvePositionConstraints(const b2SolverData& data) {
  // The spring corrects nothing by position: it acts through the velocities alone.
  if (m_frequencyHz > 0.0f) return true;

  b2Vec2 cA = data.positions[m_indexA].c;
  float aA = data.positions[m_indexA].a;
  b2Vec2 cB = data.positions[m_indexB].c;
  float aB = data.positions[m_indexB].a;
  const float mA = m_invMassA, mB = m_invMassB, iA = m_invIA, iB = m_invIB;

  const b2Vec2 rA = b2Mul(b2Rot(aA), m_localAnchorA - m_localCenterA);
  const b2Vec2 rB = b2Mul(b2Rot(aB), m_localAnchorB - m_localCenterB);
  const b2Mat33 K = effectiveMass(rA, rB);

  const b2Vec2 C1 = cB + rB - cA - rA;
  const float C2 = aB - aA - m_referenceAngle;
  const float positionError = C1.Length();
  const float angularError = b2Abs(C2);

  const b2Vec3 lambda = -K.Solve33(b2Vec3(C1.x, C1.y, C2));
  const b2Vec2 P(lambda.x, lambda.y);
  cA -= mA * P;
  aA -= iA * (b2Cross(rA, P) + lambda.z);
  cB += mB * P;
  aB += iB * (b2Cross(rB, P) + lambda.z);

  data.positions[m_indexA].c = cA;
  data.positions[m_indexA].a = aA;
  data.positions[m_indexB].c = cB;
  data.positions[m_indexB].a = aB;
  return positionError <= b2_linearSlop && angularError <= b2_angularSlop;
}

// --- linking into the world ---------------------------------------------------------------------

b2AngularJoint* b2AngularJoint::SC_create(b2World& world, const b2AngularJointDef& def) {
  if (world.IsLocked()) return nullptr;
  if (!def.bodyA || !def.bodyB || def.bodyA == def.bodyB) {
    eng::log("angular joint needs two different bodies");
    return nullptr;
  }
  void* mem = b2Controller::allocator(world).Allocate(sizeof(b2AngularJoint));
  auto* j = new (mem) b2AngularJoint(def);

  b2Joint*& head = b2Controller::jointList(world);
  j->m_prev = nullptr;
  j->m_next = head;
  if (head) head->*JointLinks::prev = j;
  head = j;
  ++b2Controller::jointCount(world);

  linkEdge(j->m_edgeA, j, j->m_bodyA, j->m_bodyB);
  linkEdge(j->m_edgeB, j, j->m_bodyB, j->m_bodyA);
  if (!def.collideConnected) flagContactsBetween(def.bodyA, def.bodyB);
  // Like Box2D's own joints, a new joint does not wake its bodies.
  return j;
}

void b2AngularJoint::SC_destroy(b2World& world, b2AngularJoint* j) {
  if (!j || world.IsLocked()) return;
  const bool collideConnected = j->m_collideConnected;

  if (j->m_prev) j->m_prev->*JointLinks::next = j->m_next;
  if (j->m_next) j->m_next->*JointLinks::prev = j->m_prev;
  b2Joint*& head = b2Controller::jointList(world);
  if (head == j) head = j->m_next;

  b2Body* bodyA = j->m_bodyA;
  b2Body* bodyB = j->m_bodyB;
  bodyA->SetAwake(true);
  bodyB->SetAwake(true);
  unlinkEdge(j->m_edgeA, bodyA);
  unlinkEdge(j->m_edgeB, bodyB);

  j->~b2AngularJoint();
  b2Controller::allocator(world).Free(j, sizeof(b2AngularJoint));
  --b2Controller::jointCount(world);
  if (!collideConnected) flagContactsBetween(bodyA, bodyB);
}

void b2AngularJoint::SC_destroyAttached(b2World& world, b2Body* body) {
  // A body holds at most one edge per joint, so the next edge outlives the joint destroyed here.
  for (b2JointEdge* e = body->GetJointList(); e;) {
    b2JointEdge* next = e->next;
    if (e->joint->GetType() == e_angularJoint) SC_destroy(world, static_cast<b2AngularJoint*>(e->joint));
    e = next;
  }
}

void b2AngularJoint::SC_destroyAll(b2World& world) {
  for (b2Joint* j = world.GetJointList(); j;) {
    b2Joint* next = j->GetNext();
    if (j->GetType() == e_angularJoint) SC_destroy(world, static_cast<b2AngularJoint*>(j));
    j = next;
  }
}

}  // namespace qvt
