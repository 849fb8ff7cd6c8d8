// The physics world inside the game: catching up with the game clock in 9 ms steps, each one
// preceded by the objects' preDynamics, and contacts handed to the objects that own the bodies.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "framework/dy_controller.h"
#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "levels/ga_controller_ii.h"
#include "support/game_fixture.h"

using qvt::G_dyC;

namespace {

class StepRecorder : public qvt::go_base {
 public:
  void preDynamics() override {
    ms.push_back(G_dyC->stepMs);
    EXPECT_FLOAT_EQ(G_dyC->stepSeconds, G_dyC->stepMs / 1000.0f);
  }
  std::vector<int> ms;
};

b2Body* makeBox(b2Vec2 at, b2BodyType type, uintptr_t owner = 0) {
  b2BodyDef bd;
  bd.type = type;
  bd.position = at;
  bd.userData.pointer = owner;
  b2Body* b = G_dyC->CreateBody(&bd);
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  b->CreateFixture(&box, 1.0f);
  return b;
}

class World : public qvt::test::ControllerFixture {
 protected:
  void SetUp() override {
    ControllerFixture::SetUp();
    frame(0);
    settle();
  }
};

TEST_F(World, CatchesUpWithTheGameClockInNineMillisecondSteps) {
  auto* rec = new StepRecorder();
  rec->activateCallback(qvt::GO_CB_PREDYNAMICS);
  qvt::G_goC->preDynamics();  // takes the new object into the list
  // A body drifting at 1 m/s shows how much time Box2D really simulated.
  b2Body* probe = makeBox({0, 0}, b2_dynamicBody);
  probe->SetLinearVelocity({1, 0});
  probe->SetLinearDamping(0);

  struct Case {
    int ahead;
    std::vector<int> steps;
  } cases[] = {
      {0, {}},
      {1, {1}},
      {8, {8}},
      {9, {9}},
      {16, {9, 7}},
      {18, {9, 9}},
      {35, {9, 9, 9, 8}},
      {36, {9, 9, 9, 9}},
      {37, {9, 9, 9, 9}},  // after four steps the rest is skipped, with no remainder step
      {60, {9, 9, 9, 9}},
  };
  for (const Case& c : cases) {
    G_dyC->simulatedMs = gc->gameMs;
    gc->gameMs += c.ahead;
    rec->ms.clear();
    const float x0 = probe->GetPosition().x;
    G_dyC->step();
    EXPECT_EQ(rec->ms, c.steps) << c.ahead << " ms ahead";
    EXPECT_EQ(G_dyC->simulatedMs, gc->gameMs) << c.ahead << " ms ahead";
    int simulated = 0;
    for (int s : c.steps) simulated += s;
    EXPECT_NEAR(probe->GetPosition().x - x0, simulated / 1000.0f, 1e-4f) << c.ahead << " ms ahead";
  }
  G_dyC->DestroyBody(probe);
  rec->deleteAtFrameEnd();
}

TEST_F(World, RunsEveryFrameAndStandsStillWhilePaused) {
  frame(16);
  EXPECT_EQ(G_dyC->simulatedMs, gc->gameMs - gc->frameMs);  // the game clock moves on after the step
  gc->pauseRequest = 1;  // the game clock stops; so does the world
  frame(16);
  frame(16);
  const int at = G_dyC->simulatedMs;
  frame(16);
  EXPECT_EQ(G_dyC->simulatedMs, at);
  EXPECT_EQ(G_dyC->simulatedMs, gc->gameMs);
}

// Logs every contact callback with the side it was told and whether the object really owns fixture A.
class ContactRecorder : public qvt::go_base_dynamic {
 public:
  explicit ContactRecorder(std::vector<std::string>& log) : log_(log) {}
  void BeginContact(b2Contact* c) override { add("begin", c, ownsA(c)); }
  void EndContact(b2Contact* c) override { add("end", c, ownsA(c)); }
  void PreSolve(b2Contact* c, const b2Manifold*, bool isA) override {
    EXPECT_EQ(isA, ownsA(c));
    add("preSolve", c, isA);
  }
  void PostSolve(b2Contact* c, const b2ContactImpulse*, bool isA) override {
    EXPECT_EQ(isA, ownsA(c));
    add("postSolve", c, isA);
  }

 private:
  bool ownsA(b2Contact* c) const {
    return c->GetFixtureA()->GetBody()->GetUserData().pointer == reinterpret_cast<uintptr_t>(this);
  }
  void add(const char* what, b2Contact*, bool isA) { log_.push_back(std::string(what) + (isA ? " A" : " B")); }
  std::vector<std::string>& log_;
};

TEST_F(World, ContactCallbacksReachBothOwnersFixtureAFirst) {
  std::vector<std::string> log;
  auto* left = new ContactRecorder(log);
  auto* right = new ContactRecorder(log);
  b2Body* a = makeBox({-2, 0}, b2_dynamicBody, reinterpret_cast<uintptr_t>(static_cast<qvt::go_base_dynamic*>(left)));
  b2Body* b = makeBox({2, 0}, b2_dynamicBody, reinterpret_cast<uintptr_t>(static_cast<qvt::go_base_dynamic*>(right)));
  a->SetLinearVelocity({5, 0});
  b->SetLinearVelocity({-5, 0});

  auto runUntil = [&](const std::string& entry) {
    for (int i = 0; i < 200; ++i) {
      frame(16);
      for (const auto& l : log)
        if (l == entry) return true;
    }
    return false;
  };
  ASSERT_TRUE(runUntil("postSolve B"));
  a->SetLinearVelocity({-5, 0});
  b->SetLinearVelocity({5, 0});
  ASSERT_TRUE(runUntil("end B"));

  // Each callback reaches fixture A's object, then fixture B's, in pairs.
  ASSERT_EQ(log.size() % 2, 0u);
  for (size_t i = 0; i < log.size(); i += 2) {
    const std::string what = log[i].substr(0, log[i].size() - 2);
    EXPECT_EQ(log[i], what + " A") << i;
    EXPECT_EQ(log[i + 1], what + " B") << i;
  }
  EXPECT_EQ(log.front(), "begin A");
  EXPECT_EQ(log.back(), "end B");

  G_dyC->DestroyBody(a);
  G_dyC->DestroyBody(b);
  left->deleteAtFrameEnd();
  right->deleteAtFrameEnd();
}

}  // namespace

// Box2D numbers a new fixture's proxy from those it freed, and the lower number is fixture A of
// a contact: bodies that came and went turn the same pair around, which rounds its sums
// otherwise. A fresh world (made only when nothing but the ground is left) numbers afresh.
TEST_F(World, StartsAfreshOnlyWhenNothingButItsGroundIsLeft) {
  // Two overlapping circles made one after the other: is the first one fixture A of their contact?
  auto firstIsFixtureA = [] {
    auto circle = [](float x) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position = {x, 0};
      b2Body* b = G_dyC->CreateBody(&bd);
      b2CircleShape c;
      c.m_radius = 1;
      b->CreateFixture(&c, 1.0f);
      return b;
    };
    b2Body* first = circle(0);
    b2Body* second = circle(0.5f);
    G_dyC->Step(0.009f, qvt::dy_controller::VELOCITY_ITERATIONS, qvt::dy_controller::POSITION_ITERATIONS);
    const b2Contact* c = G_dyC->GetContactList();
    const bool firstIsA = c && c->GetFixtureA()->GetBody() == first;
    G_dyC->DestroyBody(first);
    G_dyC->DestroyBody(second);
    return firstIsA;
  };

  b2Body* left = makeBox({0, 0}, b2_dynamicBody);
  const qvt::dy_controller* before = G_dyC;
  EXPECT_FALSE(qvt::dy_controller::SC_startAfresh());
  EXPECT_EQ(G_dyC, before);
  EXPECT_EQ(G_dyC->GetBodyCount(), 2);
  G_dyC->DestroyBody(left);

  const int simulated = G_dyC->simulatedMs;
  ASSERT_TRUE(qvt::dy_controller::SC_startAfresh());
  EXPECT_EQ(G_dyC->simulatedMs, simulated);
  EXPECT_EQ(G_dyC->GetBodyCount(), 1);
  EXPECT_TRUE(firstIsFixtureA());
  EXPECT_FALSE(firstIsFixtureA()) << "freed proxies no longer turn a pair around: this shows nothing";
  ASSERT_TRUE(qvt::dy_controller::SC_startAfresh());
  EXPECT_TRUE(firstIsFixtureA());
  frame(16);  // the new world steps on with the game
  EXPECT_EQ(G_dyC->simulatedMs, gc->gameMs - gc->frameMs);
}
