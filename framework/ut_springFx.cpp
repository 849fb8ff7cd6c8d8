/*
 * Simulates a mass on a damped spring in a Box2D world and keeps its positions as evenly spaced
 * samples, which the queries interpolate by elapsed time. SC_init fills the presets through
 * computeSteps, which borrows the world and ground body of G_springFx, so a controller must exist
 * first. Reading a plain curve changes nothing in it, while the speed-limited kind stores its last
 * query and the delay so far, so its results depend on the order of the queries.
 */
#include "framework/ut_springFx.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "framework/ut_springFxController.h"
#include "platform/log.h"

namespace qvt {

ut_springFx* ut_springFx::SC_spr_freq10_damp09 = nullptr;
ut_springFx* ut_springFx::SC_spr_freq15_damp09 = nullptr;
ut_springFx* ut_springFx::SC_spr_freq22_damp09 = nullptr;
ut_springFx* ut_springFx::SC_spr_freq15_damp05 = nullptr;
ut_springFx* ut_springFx::SC_spr_freq20_damp03 = nullptr;
ut_springFx* ut_springFx::SC_spr_freq075_damp095 = nullptr;
ut_springFx* ut_springFx::SC_spr_freq15_damp035_POSTGAMESTARS = nullptr;

namespace {

struct preset {
  ut_springFx** curve;
  float frequencyHz, dampingRatio;
};

const preset PRESETS[] = {
    {&ut_springFx::SC_spr_freq10_damp09, 1.0f, 0.9f},
    {&ut_springFx::SC_spr_freq15_damp09, 1.5f, 0.9f},
    {&ut_springFx::SC_spr_freq22_damp09, 2.2f, 0.9f},
    {&ut_springFx::SC_spr_freq15_damp05, 1.5f, 0.5f},
    {&ut_springFx::SC_spr_freq20_damp03, 2.0f, 0.3f},
    {&ut_springFx::SC_spr_freq075_damp095, 0.75f, 0.95f},
    {&ut_springFx::SC_spr_freq15_damp035_POSTGAMESTARS, 1.5f, 0.35f},
};

// One world step makes one sample, so this must stay equal to SAMPLE_MS (0.005 s = 5 ms) or curves
// would play at the wrong speed.
constexpr float WORLD_STEP_S = 0.005f;
constexpr int MAX_STEPS = 2000;

void stepWorld(b2World& world) { world.Step(WORLD_STEP_S, 4, 2); }

}  // namespace

void ut_springFx::SC_init() {
  if (!G_springFx) {
    eng::log("springFx: no spring controller, presets not made");
    return;
  }
  for (const preset& p : PRESETS) {
    ut_springFx* c = G_springFx->addSpringFx();
    c->computeSteps(p.frequencyHz, p.dampingRatio, 1, DEFAULT_MINDIST, DEFAULT_MINSPEED, 0);
    *p.curve = c;
  }
}

void ut_springFx::SC_finish() {
  for (const preset& p : PRESETS) {
    if (G_springFx) G_springFx->removeSpringFx(*p.curve);
    *p.curve = nullptr;
  }
}

void ut_springFx::computeSteps(float frequencyHz, float dampingRatio, float switchPos,
                               float posTolerance, float speedTolerance, float linearDamping) {
  if (!G_springFx) {
    eng::log("springFx: no spring controller, curve left empty");
    return;
  }
  b2World& world = G_springFx->getWorld();
  b2Body* ground = G_springFx->getGround();
  stepWorld(world);

  b2BodyDef bd;
  bd.type = b2_dynamicBody;
  bd.position.Set(0, 0);
  bd.linearDamping = linearDamping;
  bd.allowSleep = true;
  bd.awake = true;
  bd.gravityScale = 1;
  b2Body* body = world.CreateBody(&bd);
  body->SetGravityScale(0);
  // A body without fixtures has no mass of its own here: give it the unit mass the curves are
  // tuned for.
  b2MassData unitMass;
  unitMass.mass = 1;
  unitMass.center.SetZero();
  unitMass.I = 0;
  body->SetMassData(&unitMass);

  // A soft spring of the given frequency and damping ratio on the body's default unit mass,
  // free to stretch and shrink (no length limits).
  b2DistanceJointDef jd;
  jd.Initialize(ground, body, b2Vec2(0, 0), b2Vec2(0, 0));
  // Reads the masses of both bodies, so the unit mass has to be set by now: 1 Hz with damping
  // ratio 0.9 gives a stiffness of about 39.5 and a damping of about 11.3.
  b2LinearStiffness(jd.stiffness, jd.damping, frequencyHz, dampingRatio, ground, body);
  jd.minLength = 0;
  jd.maxLength = FLT_MAX;
  jd.collideConnected = false;
  auto* joint = static_cast<b2DistanceJoint*>(world.CreateJoint(&jd));

  std::vector<float> values{0};
  stepWorld(world);
  joint->SetLength(1);
  body->SetAwake(true);
  // Both anchors lie at the same point, so the joint has no direction to push in; the impulse
  // starts the mass along x.
  body->ApplyLinearImpulse(b2Vec2(1, 0), body->GetPosition(), true);

  float posError = 1, speed = 0, rest = 1;
  int switchIndex = MAX_STEPS + 1;
  firstReachMs = -1;
  // Speed is tested as well as distance, since a bouncy curve crosses its rest point while still
  // moving fast.
  for (int i = 0; !(posError <= posTolerance && speed <= speedTolerance) && i != MAX_STEPS; ++i) {
    stepWorld(world);
    b2Vec2 p = body->GetPosition();
    b2Vec2 v = body->GetLinearVelocity();
    float value = p.x + p.y;
    speed = std::fabs(v.x + v.y);
    posError = std::fabs(rest - value);
    values.push_back(value);
    if (firstReachMs < 0 && value >= switchPos) firstReachMs = SAMPLE_MS * i;
    if (rest > switchPos && value > switchPos) {
      joint->SetLength(switchPos);
      rest = switchPos;
      switchIndex = i;
    }
  }
  // Box2D destroys the attached joint along with the body, so the shared world keeps nothing of
  // this curve.
  world.DestroyBody(body);

  samples.resize(values.size());
  // Both forms map switchPos to 1, which joins the two parts: with switchPos 0.8, 0.4 becomes 0.5
  // before the switch and 0.82 becomes 1.02 after it.
  for (size_t j = 0; j < values.size(); ++j)
    samples[j] = static_cast<int>(j) <= switchIndex ? values[j] / switchPos : values[j] + 1 - switchPos;
  if (firstReachMs < 0) firstReachMs = getDuration();
}

float ut_springFx::valueAt(float s) const {
  s = std::clamp(s, 0.0f, static_cast<float>(getDuration()));
  int i = static_cast<int>(s);
  int k = i / SAMPLE_MS;
  // At the exact end k is the last index, so returning here also keeps samples[k + 1] inside the
  // vector. Between samples, 12.5 ms gives k = 2 and goes halfway from samples[2] to samples[3].
  if (i % SAMPLE_MS == 0) return samples[k];
  return samples[k] + (s - static_cast<float>(SAMPLE_MS * k)) / SAMPLE_MS * (samples[k + 1] - samples[k]);
}

float ut_springFx::getPos_zoomOn(int ms) {
  if (samples.empty() || ms > getDuration()) return MS_OUT_OF_RANGE;
  return valueAt(static_cast<float>(ms));
}

float ut_springFx::getPos_zoomOff(int ms) {
  if (ms > getDuration()) return MS_OUT_OF_RANGE;
  float v = getPos_zoomOn(ms);
  // The marker is passed on as it is; 1 - v would turn -9999 into 10000, which callers could not
  // recognise.
  return v == MS_OUT_OF_RANGE ? MS_OUT_OF_RANGE : 1 - v;
}

float ut_springFx::getPos_zoomRange(int ms, float from, float to) {
  if (ms > getDuration()) return MS_OUT_OF_RANGE;
  float v = getPos_zoomOn(ms);
  return v == MS_OUT_OF_RANGE ? MS_OUT_OF_RANGE : from + (to - from) * v;
}

float ut_springFx_speedLimited::getPos_zoomOn(int ms) {
  float s = (static_cast<float>(ms) - accumDelayMs) * timeScale;
  if (samples.empty() || static_cast<int>(s) >= getDuration()) return MS_OUT_OF_RANGE;
  int k = std::max(static_cast<int>(s), 0) / SAMPLE_MS;
  // The default maxSpeed of -1 makes this zero or negative, so nothing is held back. With samples
  // 0.05 apart and maxSpeed 0.005 it is 2: of 16 ms since the last query, 8 are held.
  float ratio = std::fabs(samples[k + 1] - samples[k]) / (maxSpeed * SAMPLE_MS);
  if (ratio > 1) {
    // Only the part 1/ratio of the real time since the last query advances the curve.
    float d = static_cast<float>(ms - lastQueryMs);
    float held = d - d / ratio;
    accumDelayMs += held;
    s -= held * timeScale;
  }
  lastQueryMs = ms;
  lastValue = valueAt(s);
  return lastValue;
}

void ut_springFx_speedLimited::resetAccumDelay() {
  accumDelayMs = 0;
  lastQueryMs = 0;
}

void ut_springFx_speedLimited::makeTwoSided() {
  int n = getNumSamples();
  if (n < 2) return;
  float last = samples[n - 1];
  std::vector<float> out(2 * n - 1);
  for (int i = 0; i < n; ++i) {
    float b = static_cast<float>(i) / static_cast<float>(n - 1);
    // Mirrors the curve into the lower half. The terms with b spread the small gap between last
    // and 1 over it, so it starts at exactly 0 even when last is 0.998.
    out[i] = 0.5f * (b + last * (1 - b) - samples[n - 1 - i]);
  }
  for (int i = 1; i < n; ++i) out[n - 1 + i] = 0.5f + 0.5f * samples[i];
  // Must precede the move below, as getDuration still has to give the old length.
  firstReachMs += getDuration();
  samples = std::move(out);
}

}  // namespace qvt
