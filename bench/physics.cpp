// A world full of joined body pairs, as masks and story characters make them: one 9 ms step with
// a distance joint and a soft angular joint per pair.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include "framework/dy_angularJoint.h"
#include "framework/dy_controller.h"

namespace {

b2Body* makeBox(qvt::dy_controller& w, b2Vec2 at) {
  b2BodyDef bd;
  bd.type = b2_dynamicBody;
  bd.position = at;
  b2Body* b = w.CreateBody(&bd);
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  b->CreateFixture(&box, 1.0f);
  b->SetAngularVelocity(1.0f);
  return b;
}

void BM_StepJoinedPairs(benchmark::State& state) {
  qvt::dy_controller world;
  for (int i = 0; i < state.range(0); ++i) {
    const b2Vec2 at(float(i % 10) * 4.0f, float(i / 10) * 4.0f);
    b2Body* a = makeBox(world, at);
    b2Body* b = makeBox(world, at + b2Vec2(1.5f, 0));
    b2DistanceJointDef dd;
    dd.Initialize(a, b, a->GetPosition(), b->GetPosition());
    world.CreateJoint(&dd);
    qvt::b2AngularJointDef jd;
    jd.Initialize(a, b, a->GetPosition());
    jd.frequencyHz = 2.0f;
    jd.dampingRatio = 0.5f;
    world.CreateJoint(&jd);
  }
  for (auto _ : state)
    world.Step(0.009f, qvt::dy_controller::VELOCITY_ITERATIONS, qvt::dy_controller::POSITION_ITERATIONS);
}
BENCHMARK(BM_StepJoinedPairs)->Arg(10)->Arg(100);

}  // namespace
