/*
 * Moves balls along rails and lets switches hold, release and transfer them. A step first
 * recomputes the target speeds of held balls, then each ball nears its target and advances. A
 * switch puts a ball on the held list with delayBallBySwitch(), and it stays there, braking, until
 * undelaySwitchBalls() runs for that switch.
 */
#include "play/ph_balls.h"

#include <algorithm>
#include <cmath>

#include "framework/ga_controller.h"
#include "rails/go_railSwitch.h"
#include "rails/ut_railSpline.h"

namespace qvt {

ball_controller* G_ballC = nullptr;
go_bonusGui* G_inGameGui = nullptr;

namespace {

// Never overshoots: from 0.10 towards 0.05 with a maximum change of 0.02 it gives 0.08, 0.06, then
// 0.05.
float approach(float v, float target, float maxChange) {
  if (v < target) return std::min(v + maxChange, target);
  return std::max(v - maxChange, target);
}

// Distance along the rail to the end the ball heads for.
float distToHeadedEnd(const go_ball& b) {
  const float len = b.rail->shape->getLength();
  // t is a fraction of the rail: at t 0.75 on a length of 200, 50 units remain towards t = 1 and
  // 150 towards t = 0.
  return b.desiredSpeed > 0 ? (1 - b.t) * len : b.t * len;
}

int frameMsNow() { return G_gaC ? G_gaC->frameMs : 16; }

}  // namespace

go_ball::go_ball(ut_railSpline* rail_, float t_, float speed)
    : rail(rail_), t(t_), desiredSpeed(speed), currentSpeed(speed), targetSpeed(speed) {
  badHitGraceEndMs = (G_gaC ? G_gaC->gameMs : 0) + 5000;
}

void go_ball::SC_setHiSpeed_COLLISION_RADIUS() {
  SC_COLLISION_RADIUS = 10.0f;
  SC_COLLISION_DIAMETER_SQUARED = 400.0f;
}

void go_ball::SC_reset_COLLISION_RADIUS() {
  SC_COLLISION_RADIUS = 3.0f;
  SC_COLLISION_DIAMETER_SQUARED = 36.0f;
}

void go_ball::move(int ms) {
  // At the default acceleration a 16 ms step changes the speed by at most 0.0032.
  currentSpeed = approach(currentSpeed, targetSpeed, acceleration * static_cast<float>(ms));
  advance(ms);
}

void go_ball::advance(int ms) {
  vecf2 pos;
  float newT = t;
  bool flipped = false;
  ut_railSpline* r = rail->advanceDist(pos, newT, flipped, currentSpeed * static_cast<float>(ms), t);
  rail = r;
  t = newT;
  if (flipped) {
    // All three speeds flip together; otherwise the next move() would pull the ball back towards
    // its old direction.
    desiredSpeed = -desiredSpeed;
    currentSpeed = -currentSpeed;
    targetSpeed = -targetSpeed;
  }
}

vecf2 go_ball::position() const { return *rail->shape->getTCoords(t); }

ball_controller::ball_controller() { G_ballC = this; }

ball_controller::~ball_controller() {
  for (go_ball* b : balls) delete b;
  // A controller created later may already have taken the global, so it is cleared only if it is
  // still this one.
  if (G_ballC == this) G_ballC = nullptr;
}

go_ball* ball_controller::addBall(ut_railSpline* rail, float t, float speed) {
  balls.push_back(new go_ball(rail, t, speed));
  return balls.back();
}

void ball_controller::step(int ms) {
  switchDelayedBalls_adjustSpeed();
  for (go_ball* b : balls) {
    if (!b->deleted) b->move(ms);
  }
}

void ball_controller::pausedPrePaint() {
  pauseZoom = std::max(0.0f, pauseZoom - 0.0015f * static_cast<float>(frameMsNow()));
}

std::vector<go_ball*>& ball_controller::getBallsListAtRails(ut_railSpline** rails, int n) {
  listAtRails.clear();
  for (go_ball* b : balls) {
    if (!b->deleted && std::find(rails, rails + n, b->rail) != rails + n) listAtRails.push_back(b);
  }
  return listAtRails;
}

bool ball_controller::isHeld(const go_ball* b) const {
  return std::any_of(held.begin(), held.end(), [b](const switchAndBall& h) { return h.ball == b; });
}

void ball_controller::delayBallBySwitch(go_ball* ball, go_railSwitch* s) {
  // The first switch to hold a ball keeps it; a second request is ignored until the release.
  if (ball->deleted || isHeld(ball)) return;
  held.push_back({ball, s});
  switchDelayedBalls_adjustSpeed();
}

void ball_controller::switchDelayedBalls_adjustSpeed() {
  for (const switchAndBall& h : held) {
    go_ball& b = *h.ball;
    const float dist = distToHeadedEnd(b);
    // The limit shrinks with the distance: 0.1 units per ms at 20 units from the end, 0.01 at 2
    // units.
    const float limit = 0.005f * dist;
    b.targetSpeed = b.desiredSpeed > 0 ? std::min(b.desiredSpeed, limit) : std::max(b.desiredSpeed, -limit);
    if (dist < 3) b.acceleration = go_ball::SC_BRAKE_MAX_ACCELERATION;
  }
}

void ball_controller::undelaySwitchBalls(go_railSwitch* s) {
  for (const switchAndBall& h : held) {
    if (h.s != s) continue;
    go_ball& b = *h.ball;
    b.targetSpeed = b.desiredSpeed;
    b.acceleration = go_ball::SC_DEFAULT_ACCELERATION;
    const float before = b.currentSpeed;
    // One small push, 0.16 units in a 16 ms frame, gets even a ball that has stopped moving again
    // in its desired direction.
    b.currentSpeed = b.desiredSpeed >= 0 ? 0.01f : -0.01f;
    b.advance(frameMsNow());
    b.currentSpeed = before;
  }
  std::erase_if(held, [s](const switchAndBall& h) { return h.s == s; });
}

void ball_controller::moveBallsFromRailToRail(ut_railSpline* from, ut_railSpline* to) {
  for (go_ball* b : balls) {
    if (b->rail == from) b->rail = to;
  }
}

void ball_controller::switchBallsDirectionAtRail(ut_railSpline* rail) {
  for (go_ball* b : balls) {
    if (b->rail != rail) continue;
    // Keeps the ball's place on a rail whose ends are exchanged: t 0.2 becomes 0.8.
    b->t = 1 - b->t;
    b->desiredSpeed = -b->desiredSpeed;
    b->currentSpeed = -b->currentSpeed;
    b->targetSpeed = -b->targetSpeed;
  }
}

void ball_controller::switchBallsAtRails(ut_railSpline* a, ut_railSpline* b) {
  for (go_ball* ball : balls) {
    // Both directions are handled in one pass; two calls of moveBallsFromRailToRail() would leave
    // all the balls on one rail.
    if (ball->rail == a) ball->rail = b;
    else if (ball->rail == b) ball->rail = a;
  }
}

unsigned char go_mask::getBallUnderAlpha(const vecf2& p) const {
  if (p.x < centre.x - 80) return 0;
  const float d2 = (p - centre).lengthSquared();
  if (d2 >= 80 * 80) return 0;
  if (d2 <= 60 * 60) return 255;
  // Falls linearly in the squared distance, from 3600 to 6400: at 70 units, 4900 gives 136.
  return static_cast<unsigned char>(255 - (d2 - 3600) / 2800 * 255);
}

void go_switchesLinker::linkedSwitchClicked(go_railSwitch* s) {
  const int now = G_gaC ? G_gaC->gameMs : 0;
  if (now - lastRelayMs < 100) return;
  // Stored before the click is passed on, so that if the other switch relays it back here, it is
  // dropped instead of bouncing between the two.
  lastRelayMs = now;
  (s == a ? b : a)->simulateMouseClick();
}

}  // namespace qvt
