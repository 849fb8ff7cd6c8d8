#pragma once
// The game's own joint type, number 12: the data of a weld joint that, with a frequency above 0,
// only holds the relative angle of its two bodies as a damped angular spring (the bodies otherwise
// move freely) and, with a frequency of 0 or below, is a rigid weld. Masks and story characters pair
// it with a distance joint.
//
// Create and destroy it through dy_controller (CreateJoint, DestroyJoint, DestroyBody), which hands
// type 12 to the functions below; Box2D's own joint factory knows only its built-in types.
#include <box2d/box2d.h>

namespace qvt {

constexpr b2JointType e_angularJoint = b2JointType(12);

struct b2AngularJointDef : public b2JointDef {
  b2AngularJointDef() { type = e_angularJoint; }

  // Both bodies, the anchor in each body's frame and the current relative angle as the rest angle.
  void Initialize(b2Body* bodyA, b2Body* bodyB, const b2Vec2& anchor);

  b2Vec2 localAnchorA{0.0f, 0.0f};
  b2Vec2 localAnchorB{0.0f, 0.0f};
  float referenceAngle = 0.0f;  // angle of B minus angle of A at rest
  float frequencyHz = 0.0f;     // 0 makes the joint rigid
  float dampingRatio = 0.0f;
};

class b2AngularJoint : public b2Joint {
 public:
  b2Vec2 GetAnchorA() const override;
  b2Vec2 GetAnchorB() const override;
  b2Vec2 GetReactionForce(float inv_dt) const override;
  float GetReactionTorque(float inv_dt) const override;
  // Box2D's default writes through a function its shared library does not export.
  void Dump() override;

  // May change while the joint lives (the mask softens its joints as it weakens).
  float GetFrequency() const { return m_frequencyHz; }
  void SetFrequency(float hz) { m_frequencyHz = hz; }
  float GetDampingRatio() const { return m_dampingRatio; }
  void SetDampingRatio(float ratio) { m_dampingRatio = ratio; }
  float GetReferenceAngle() const { return m_referenceAngle; }
  void SetReferenceAngle(float angle) { m_referenceAngle = angle; }

  // Links a new joint into the world and both bodies as the world does with its own joints; null
  // while the world is stepping or when the definition lacks two distinct bodies.
  static b2AngularJoint* SC_create(b2World& world, const b2AngularJointDef& def);
  // Unlinks and frees the joint (nothing while the world is stepping).
  static void SC_destroy(b2World& world, b2AngularJoint* joint);
  // Destroys every joint of this type attached to the body, or in the whole world.
  static void SC_destroyAttached(b2World& world, b2Body* body);
  static void SC_destroyAll(b2World& world);

 protected:
  explicit b2AngularJoint(const b2AngularJointDef& def);
  ~b2AngularJoint() override = default;

  void InitVelocityConstraints(const b2SolverData& data) override;
  void SolveVelocityConstraints(const b2SolverData& data) override;
  bool SolvePositionConstraints(const b2SolverData& data) override;

 private:
  b2Mat33 effectiveMass(const b2Vec2& rA, const b2Vec2& rB) const;  // K of the three constraints

  float m_frequencyHz;
  float m_dampingRatio;
  float m_bias = 0.0f;
  b2Vec2 m_localAnchorA;
  b2Vec2 m_localAnchorB;
  float m_referenceAngle;
  float m_gamma = 0.0f;
  b2Vec3 m_impulse{0.0f, 0.0f, 0.0f};

  // Solver data, set by InitVelocityConstraints.
  int32 m_indexA = 0;
  int32 m_indexB = 0;
  b2Vec2 m_rA{0.0f, 0.0f};
  b2Vec2 m_rB{0.0f, 0.0f};
  // Always (0, 0): the arms are measured from each body's origin, not from its centre of mass.
  b2Vec2 m_localCenterA{0.0f, 0.0f};
  b2Vec2 m_localCenterB{0.0f, 0.0f};
  float m_invMassA = 0.0f;
  float m_invMassB = 0.0f;
  float m_invIA = 0.0f;
  float m_invIB = 0.0f;
  b2Mat33 m_mass;
};

}  // namespace qvt
