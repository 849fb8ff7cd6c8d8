/*
 * Moves a point around a base by summing five sines for x and five cosines for y, whose phases
 * advance at slowly drifting speeds. Each step first advances a running spring move of the base,
 * then a running spring change of the area, and last the oscillators, which write the output
 * position from both. Setters that end in a 1 ms step refresh that position themselves; after the
 * others it changes with the next step.
 */
#include "play/ut_kineMover.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "framework/dy_dynamic.h"
#include "framework/ga_controller.h"
#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"

namespace qvt {

namespace {
constexpr float G2P = dy_dynamic::SC_game2physicsFactor;
}

ut_kineMover::ut_kineMover() {
  setBasePos({300, 300});
  setPatrolArea_forceStep({100, 100});
  seedKinePos();
}

ut_kineMover::~ut_kineMover() { dropMoveCurve(); }

float ut_kineMover::randomSpeed() const { return float(drand48()) * 2 * patrolSpeed - patrolSpeed; }

void ut_kineMover::seedKinePos() {
  for (int i = 0; i < NUM_OSCILLATORS; ++i) {
    phase[i] = float(drand48()) * std::numbers::pi_v<float>;
    speed[i] = targetSpeed[i] = randomSpeed();
  }
  step(1);
}

// Sets the speeds together with their targets, which skips the slow drift. The phases stay as they
// are, so the point does not jump.
void ut_kineMover::forceUpdateKineSpeeds() {
  for (int i = 0; i < NUM_OSCILLATORS; ++i) speed[i] = targetSpeed[i] = randomSpeed();
}

void ut_kineMover::setBasePos(const vecf2& game) {
  base = game * G2P;
  step(1);
}

void ut_kineMover::setPatrolArea_forceStep(const vecf2& size) {
  setPatrolArea(size);
  step(1);
}

void ut_kineMover::dropMoveCurve() {
  if (moveCurve && moveCurveOwned && G_springFx) G_springFx->removeSpringFx(moveCurve);
  moveCurve = nullptr;
  moveCurveOwned = false;
}

void ut_kineMover::springMoveToPos(const vecf2& game, float frequencyHz, float dampingRatio, float speedLimit) {
  dropMoveCurve();
  if (!G_springFx) {
    base = game * G2P;  // no curves without the controller: jump there
    return;
  }
  ut_springFx_speedLimited* c = G_springFx->addSpringFxSpeedLimited();
  c->computeSteps(frequencyHz, dampingRatio, 1.0f, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
  c->maxSpeed = speedLimit;
  springMoveToPos(game, c);
  moveCurveOwned = true;
}

void ut_kineMover::springMoveToPos(const vecf2& game, ut_springFx* shared) {
  if (moveCurve != shared) dropMoveCurve();
  moveCurve = shared;
  moveCurveOwned = false;
  // Starting from the current base lets a move begun halfway through another continue without a
  // jump.
  moveStart = base;
  moveTarget = game * G2P;
  moveMs = 0;
}

void ut_kineMover::springSetPatrolArea(const vecf2& size, ut_springFx* shared) {
  areaCurve = shared;
  areaStart = {getPatrolAreaX(), getPatrolAreaY()};
  areaTarget = size;
  areaMs = 0;
}

void ut_kineMover::step(int ms) {
  if (moveCurve) advanceSpringMove(ms);
  if (areaCurve) advanceSpringPatrolArea(ms);
  advanceKinePos(ms);
}

void ut_kineMover::advanceSpringMove(int ms) {
  moveMs += ms;
  float v = moveCurve->getPos_zoomOn(moveMs);
  if (v == ut_springFx::MS_OUT_OF_RANGE) {
    dropMoveCurve();
    // Past the end of the curve the blend is exactly 1, so the base lands on the target.
    v = 1;
  }
  base = moveTarget * v + moveStart * (1 - v);
}

void ut_kineMover::advanceSpringPatrolArea(int ms) {
  areaMs += ms;
  float v = areaCurve->getPos_zoomOn(areaMs);
  if (v == ut_springFx::MS_OUT_OF_RANGE) {
    areaCurve = nullptr;
    v = 1;
  }
  setPatrolArea(areaTarget * v + areaStart * (1 - v));
}

void ut_kineMover::advanceKinePos(int ms) {
  float s = 0, c = 0;
  for (int i = 0; i < NUM_OSCILLATORS; ++i) {
    const float d = targetSpeed[i] - speed[i];
    // Limits the change per step: going from -0.0004 to 0.0004 takes about 200 steps.
    if (d != 0) speed[i] = std::fabs(d) <= MAX_SPEED_CHANGE ? targetSpeed[i] : speed[i] + std::copysign(MAX_SPEED_CHANGE, d);
    phase[i] += float(ms) * speed[i];
    s += std::sin(phase[i]);
    c += std::cos(phase[i]);
  }
  if (G_gaC && G_gaC->frameCount % NEW_TARGET_EVERY_FRAMES == 0) targetSpeed[lrand48() % NUM_OSCILLATORS] = randomSpeed();
  // Each sum lies within -5 to 5. An area of 100 gives an amplitude of 0.45, so the point strays
  // at most 2.25 m, or 90 game units, from the base on each axis.
  pos = {base.x + s * amplitude.x, base.y + c * amplitude.y};
}

}  // namespace qvt
