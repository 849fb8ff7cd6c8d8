// The angular joint (type 12) in a world of its own: made, solved and destroyed by the world like
// Box2D's joints, soft (angle only) or rigid (a weld), and clean when its bodies or the world go.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "framework/dy_angularJoint.h"
#include "framework/dy_controller.h"

using qvt::b2AngularJoint;
using qvt::b2AngularJointDef;
using qvt::dy_controller;

namespace {

// Each test builds its own `dy_controller`, which serves as the Box2D world, fills it with boxes
// from `makeBox` and links them through `join`. `run` then advances it in fixed steps of 1/60 s,
// and the test reads back angles, velocities or joint lists. No test sets a gravity, and the
// velocity checks rely on an untouched body staying at rest. Bodies and joints belong to the
// world, so the raw pointers the tests hold end with it.
constexpr float DT = 1.0f / 60.0f;

b2Body* makeBox(dy_controller& w, b2Vec2 at, float angle = 0, b2BodyType type = b2_dynamicBody) {
  b2BodyDef bd;
  bd.type = type;
  bd.position = at;
  bd.angle = angle;
  b2Body* b = w.CreateBody(&bd);
  b2PolygonShape box;
  // `SetAsBox` takes half extents, so the box is 1 by 0.5. Its corners reach about 0.56 from the
  // centre, so boxes 1.5 or more apart can turn freely without touching, and only joints act on
  // them.
  box.SetAsBox(0.5f, 0.25f);
  b->CreateFixture(&box, 1.0f);
  return b;
}

// Anchors the joint halfway between the bodies and takes their present angles as the rest pose, so
// place and turn both before calling it. An `hz` of 0 gives the rigid weld, a positive one the
// soft spring.
b2AngularJoint* join(dy_controller& w, b2Body* a, b2Body* b, float hz, float damping = 0.5f) {
  b2AngularJointDef jd;
  jd.Initialize(a, b, 0.5f * (a->GetPosition() + b->GetPosition()));
  jd.frequencyHz = hz;
  jd.dampingRatio = damping;
  return static_cast<b2AngularJoint*>(w.CreateJoint(&jd));
}

void run(dy_controller& w, int steps) {
  for (int i = 0; i < steps; ++i) w.Step(DT, 8, 3);
}

// Counts from the body's side, one edge per attached joint, which checks the links independently
// of the world's own joint count.
int jointEdges(b2Body* b) {
  int n = 0;
  for (b2JointEdge* e = b->GetJointList(); e; e = e->next) ++n;
  return n;
}

TEST(AngularJoint, InitializeTakesTheAnchorInBothFramesAndTheRelativeAngle) {
  dy_controller w;
  b2Body* a = makeBox(w, {0, 0}, 0.25f);
  b2Body* b = makeBox(w, {2, 0}, 0.75f);
  b2AngularJointDef jd;
  EXPECT_EQ(jd.type, qvt::e_angularJoint);
  EXPECT_EQ(int(jd.type), 12);
  jd.Initialize(a, b, {1, 0});
  // 0.75 - 0.25, B's angle minus A's.
  EXPECT_NEAR(jd.referenceAngle, 0.5f, 1e-6f);
  const b2Vec2 wa = a->GetWorldPoint(jd.localAnchorA), wb = b->GetWorldPoint(jd.localAnchorB);
  EXPECT_NEAR(wa.x, 1, 1e-5f);
  EXPECT_NEAR(wa.y, 0, 1e-5f);
  EXPECT_NEAR(wb.x, 1, 1e-5f);
  EXPECT_NEAR(wb.y, 0, 1e-5f);
}

TEST(AngularJoint, SoftJointPullsTheAngleAndLeavesTheBodiesFreeToMove) {
  dy_controller w;
  b2Body* a = makeBox(w, {0, 0});
  b2Body* b = makeBox(w, {2, 0});
  b2AngularJoint* j = join(w, a, b, 2.0f);
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->GetType(), qvt::e_angularJoint);

  // Turning A drags B's angle after it.
  a->SetTransform(a->GetPosition(), 1.0f);
  run(w, 5);
  EXPECT_GT(b->GetAngle(), 0.01f);
  run(w, 300);
  // The bodies were joined at equal angles, so the rest difference is 0. A is dynamic too and may
  // turn back towards B, hence the check on the difference and not on either angle.
  EXPECT_NEAR(b->GetAngle() - a->GetAngle(), 0.0f, 0.02f);
  EXPECT_EQ(j->GetReactionForce(1 / DT).x, 0.0f);
  EXPECT_EQ(j->GetReactionForce(1 / DT).y, 0.0f);

  // Pushing B away moves it alone: nothing acts along the anchor line.
  b->SetLinearVelocity({3, 0});
  run(w, 60);
  EXPECT_NEAR(b->GetLinearVelocity().x, 3.0f, 1e-3f);
  EXPECT_NEAR(a->GetLinearVelocity().Length(), 0.0f, 1e-4f);
  EXPECT_EQ(j->GetReactionForce(1 / DT).Length(), 0.0f);
}

TEST(AngularJoint, SoftJointOnAHeldBodyBringsTheOtherBackToTheReferenceAngle) {
  dy_controller w;
  b2Body* ground = makeBox(w, {0, 0}, 0.0f, b2_staticBody);
  b2Body* b = makeBox(w, {0, 2}, 0.3f);
  b2AngularJoint* j = join(w, ground, b, 2.0f, 0.7f);
  ASSERT_NE(j, nullptr);
  b->SetAngularVelocity(6.0f);
  float maxTurn = 0;
  // Stepped singly to catch the peak of the swing; without the peak check below, a joint that
  // never let B turn would pass as well.
  for (int i = 0; i < 60; ++i) {
    run(w, 1);
    maxTurn = std::max(maxTurn, std::abs(b->GetAngle() - 0.3f));
  }
  EXPECT_GT(maxTurn, 0.1f);
  run(w, 400);
  EXPECT_NEAR(b->GetAngle(), 0.3f, 0.01f);
  EXPECT_NEAR(b->GetPosition().x, 0.0f, 1e-4f);  // no pull on its place
}

TEST(AngularJoint, RigidJointWeldsAnchorsAndAngle) {
  dy_controller w;
  b2Body* a = makeBox(w, {0, 0}, 0.1f);
  b2Body* b = makeBox(w, {1.5f, 0.5f}, 0.6f);
  // The reference angle becomes 0.6 - 0.1 = 0.5, which every step below must keep despite the
  // conflicting velocities.
  b2AngularJoint* j = join(w, a, b, 0.0f);
  ASSERT_NE(j, nullptr);
  a->SetLinearVelocity({2, -1});
  a->SetAngularVelocity(3);
  b->SetLinearVelocity({-4, 0});
  for (int i = 0; i < 120; ++i) {
    w.Step(DT, 8, 3);
    EXPECT_LT((j->GetAnchorA() - j->GetAnchorB()).Length(), 0.02f) << i;
    EXPECT_NEAR(b->GetAngle() - a->GetAngle(), 0.5f, 0.02f) << i;
  }
}

TEST(AngularJoint, DumpWritesTheDefinition) {
  dy_controller w;
  // The order in which the two boxes are made is unspecified, being function arguments, so the
  // lines checked below name no body.
  b2AngularJoint* j = join(w, makeBox(w, {0, 0}), makeBox(w, {2, 0}), 2.0f);
  testing::internal::CaptureStdout();
  j->Dump();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("  b2AngularJointDef jd;\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  jd.frequencyHz = 2.000000000000000e+00f;\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  joints[0] = m_world->CreateJoint(&jd);\n"), std::string::npos) << out;
}

TEST(AngularJoint, NeedsTwoDifferentBodies) {
  dy_controller w;
  b2Body* a = makeBox(w, {0, 0});
  b2AngularJointDef jd;
  jd.bodyA = a;
  jd.bodyB = a;
  EXPECT_EQ(w.CreateJoint(&jd), nullptr);
  jd.bodyB = nullptr;
  EXPECT_EQ(w.CreateJoint(&jd), nullptr);
  EXPECT_EQ(w.GetJointCount(), 0);
}

// The pair a mask or a story character is made of: a distance joint and a soft angular joint.
struct Pair {
  // Leaves two joints in the world and two edges on each body; the counts in the tests below build
  // on that.
  explicit Pair(dy_controller& w) {
    a = makeBox(w, {0, 0});
    b = makeBox(w, {2, 0});
    b2DistanceJointDef dd;
    dd.Initialize(a, b, a->GetPosition(), b->GetPosition());
    w.CreateJoint(&dd);
    angular = join(w, a, b, 2.0f);
  }
  b2Body* a;
  b2Body* b;
  b2AngularJoint* angular;
};

TEST(AngularJoint, DestroyingEitherBodyTakesItsJointsAlong) {
  for (bool destroyA : {true, false}) {
    dy_controller w;
    Pair p(w);
    b2Body* other = makeBox(w, {5, 5});
    b2AngularJoint* spare = join(w, other, p.b, 1.0f);  // a second angular joint on B
    ASSERT_EQ(w.GetJointCount(), 3);
    run(w, 10);
    b2Body* gone = destroyA ? p.a : p.b;
    b2Body* kept = destroyA ? p.b : p.a;
    w.DestroyBody(gone);
    // A carries two of the three joints, so `spare` survives it; B carries all three, so none is
    // left.
    EXPECT_EQ(w.GetJointCount(), destroyA ? 1 : 0) << destroyA;
    EXPECT_EQ(jointEdges(kept), destroyA ? 1 : 0) << destroyA;
    EXPECT_EQ(jointEdges(other), destroyA ? 1 : 0) << destroyA;
    if (destroyA) EXPECT_EQ(w.GetJointList(), spare);
    run(w, 10);  // the rest keeps simulating
  }
}

TEST(AngularJoint, DestroyJointUnlinksItFromTheWorldAndBothBodies) {
  dy_controller w;
  Pair p(w);
  b2AngularJoint* second = join(w, p.a, makeBox(w, {0, 3}), 0.0f);
  ASSERT_EQ(w.GetJointCount(), 3);
  // The first angular joint now sits in the middle of the world's list.
  w.DestroyJoint(p.angular);
  EXPECT_EQ(w.GetJointCount(), 2);
  int listed = 0;
  for (b2Joint* j = w.GetJointList(); j; j = j->GetNext()) {
    // Compares the address only, as the joint itself is already destroyed.
    EXPECT_NE(j, static_cast<b2Joint*>(p.angular));
    ++listed;
  }
  EXPECT_EQ(listed, 2);
  // A had three joints and keeps the distance joint and `second`; B had two and keeps the distance
  // joint.
  EXPECT_EQ(jointEdges(p.a), 2);
  EXPECT_EQ(jointEdges(p.b), 1);
  run(w, 10);
  w.DestroyJoint(second);
  EXPECT_EQ(jointEdges(p.a), 1);
  run(w, 10);
}

TEST(AngularJoint, TheWorldGoesCleanlyWithItsJoints) {
  // Held by pointer so that the world can be destroyed mid-test, joints still attached, and the
  // global checked afterwards.
  auto w = std::make_unique<dy_controller>();
  Pair p(*w);
  join(*w, p.b, makeBox(*w, {4, 0}), 0.0f);
  run(*w, 30);
  w.reset();  // AddressSanitizer watches this
  EXPECT_EQ(qvt::G_dyC, nullptr);
}

}  // namespace
