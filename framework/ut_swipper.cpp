/*
 * Turns held touches into the position of a large picture and writes it to the target. A call of
 * step reads the touches, picks the state, takes a velocity from the drag, the inertia or the
 * glide, and applies it within limits that depend on the zoom. Those effective limits are
 * refreshed in step, so setPosLimited and slowMoveToPosLimited work with the ones of the last
 * step, or the unscaled ones before the first.
 */
#include "framework/ut_swipper.h"

#include <algorithm>
#include <cmath>

#include "framework/co_control.h"
#include "framework/dy_base.h"
#include "framework/ga_controller.h"
#include "framework/ha_bbox.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

int frameMs() { return G_gaC ? G_gaC->frameMs : 0; }
int gameMs() { return G_gaC ? G_gaC->gameMs : 0; }

void zeroBelow(vecf2& v, float limit) {
  if (std::fabs(v.x) < limit) v.x = 0;
  if (std::fabs(v.y) < limit) v.y = 0;
}

}  // namespace

ut_swipper::ut_swipper(dy_base* t, const vecf2& min, const vecf2& max)
    : target(t), limitMin(min), limitMax(max), effMin(min), effMax(max), createdMs(gameMs()) {
  if (G_drC) {
    areaMin = {G_drC->viewMinX, G_drC->viewMinY};
    areaMax = {G_drC->viewMaxX, G_drC->viewMaxY};
  }
  if (target) position = target->getPos();
}

void ut_swipper::setMovementLimits(const vecf2& min, const vecf2& max) {
  limitMin = min;
  limitMax = max;
}

void ut_swipper::setZoomLimits(float z, float min, float max) {
  zoom = z;
  zoomMin = min;
  zoomMax = max;
}

void ut_swipper::setMouseDeviceArea(const vecf2& min, const vecf2& max) {
  areaMin = min;
  areaMax = max;
}

void ut_swipper::disableSwipping() { setMouseDeviceArea({9998, 9998}, {9999, 9999}); }

void ut_swipper::setPosLimited(const vecf2& p) {
  position = p;
  ha_setPointInsideBBoxLimit(position, effMin, effMax);
}

// The glide has no end of its own: after arrival the state stays STATE_GLIDING until a touch
// starts a drag or pinch.
void ut_swipper::slowMoveToPosLimited(const vecf2& p, float speed) {
  state = STATE_GLIDING;
  glideTarget = p;
  ha_setPointInsideBBoxLimit(glideTarget, effMin, effMax);
  glideSpeed = speed;
}

void ut_swipper::setYSnapPositions(float origin, float step, int count) {
  ySnapOrigin = origin;
  ySnapStep = step;
  snapCount = count;
  snapIndex = 0;
}

void ut_swipper::setPosToYSnap(int i) {
  // Snap indexes run from 0 down to 1 - snapCount: i = 2 is stored as -2, and with origin 100 and
  // step 50 it lies at y = 0.
  snapIndex = -i;
  position.y = ySnapOrigin - float(i) * ySnapStep;
}

void ut_swipper::slowMoveToYSnap(int i, float speed) {
  state = STATE_GLIDING;
  glideTarget = {position.x, ySnapOrigin - float(i) * ySnapStep};
  glideSpeed = speed;
}

int ut_swipper::readTouches(vecf2 touches[2]) const {
  if (!G_coC || !G_drC) return 0;
  int n = 0;
  for (int id = 0; id < 3 && n < 2; ++id) {
    if (G_coC->touchState[id] != co_control::TOUCH_HELD) continue;
    const vecf2& p = G_coC->touchPos[id];
    touches[n++] = G_drC->getScreenCoordinatesToGameArea(int(p.x), int(p.y));
  }
  return n;
}

void ut_swipper::computeEffectiveLimits() {
  const vecf2 v0 = G_drC ? vecf2(G_drC->viewMinX, G_drC->viewMinY) : vecf2();
  const vecf2 v1 = G_drC ? vecf2(G_drC->viewMaxX, G_drC->viewMaxY) : vecf2();
  // Pairing each limit with the opposite view edge keeps the picture covering the view: for a view
  // from -400 to 400 and limits of -1000 and 1000, the position may range over -600..600 at zoom 1
  // and -100..100 at zoom 0.5.
  effMin = v1 + limitMin * zoom;
  effMax = v0 + limitMax * zoom;
}

void ut_swipper::applyVelocity() {
  const float k = state == STATE_GLIDING ? MAX_SPEED * glideSpeed : MAX_SPEED;
  velocity.x = std::clamp(velocity.x, -k, k);
  velocity.y = std::clamp(velocity.y, -k, k);
  if (xLocked) velocity.x = 0;
  // Beyond a limit the picture meets a growing resistance.
  auto elastic = [](float p, float lo, float hi, float& v) {
    // Resists outward movement without reversing it: 30 units past a limit, a speed of 10 drops to
    // 4, and from 50 units on to 0.
    if (p < lo && v < 0) v = std::min(0.f, v - (p - lo) * ELASTIC);
    if (p > hi && v > 0) v = std::max(0.f, v - (p - hi) * ELASTIC);
  };
  elastic(position.x, effMin.x, effMax.x, velocity.x);
  elastic(position.y, effMin.y, effMax.y, velocity.y);
  position += velocity;
}

void ut_swipper::returnIntoLimits() {
  const float r = gameMs() - createdMs < RETURN_START_MS ? RETURN_RATE_START : RETURN_RATE;
  const float f = r * float(frameMs());
  auto back = [f](float& p, float lo, float hi) {
    // The bound stops a long frame from overshooting the limit. At RETURN_RATE a 16 ms frame gives
    // f = 0.064, so a picture 100 units outside comes back by 6.4.
    if (p < lo) p = std::min(lo, p - (p - lo) * f);
    else if (p > hi) p = std::max(hi, p - (p - hi) * f);
  };
  if (!xLocked) back(position.x, effMin.x, effMax.x);
  back(position.y, effMin.y, effMax.y);
}

void ut_swipper::step() {
  vecf2 touches[2];
  const int n = readTouches(touches);
  auto inside = [this](const vecf2& p) { return ha_isPointInsideBBox(p, areaMin, areaMax); };
  bool apply = false;

  if (state != STATE_GLIDING) {
    if (n == 0) {
      state = STATE_IDLE;
      if (velocity.x != 0 || velocity.y != 0) {
        // With the default inertia a 16 ms frame keeps 0.92 of the velocity, and one of 200 ms or
        // more stops it.
        velocity *= std::max(0.f, 1 - (1 - inertia) * float(frameMs()));
        zeroBelow(velocity, 0.1f);
        apply = true;
      }
    } else if (n == 1) {
      // A drag starts only after a step without touches, so a finger left over from a pinch, or
      // already down when the object was made, moves nothing. The first step of a drag merely
      // records the touch that the next one measures from.
      if (state == STATE_DRAGGING) {
        velocity = touches[0] - prevTouch[0];
        apply = true;
      } else if (prevTouchCount == 0 && inside(touches[0])) {
        state = STATE_DRAGGING;
      }
    } else if (state == STATE_PINCHING) {
      const float d = (touches[1] - touches[0]).length();
      if (d != prevDistance) zoom = std::clamp(zoom + (d - prevDistance) * PINCH_ZOOM_PER_UNIT, zoomMin, zoomMax);
    } else if (inside(touches[0]) && inside(touches[1])) {
      state = STATE_PINCHING;
    }
  } else {
    velocity = (glideTarget - position) * (glideSpeed * GLIDE_RATE * float(frameMs()));
    zeroBelow(velocity, 0.01f);
    apply = true;
    if (n == 1 && prevTouchCount == 0 && inside(touches[0])) state = STATE_DRAGGING;
    else if (n == 2 && inside(touches[0]) && inside(touches[1])) state = STATE_PINCHING;
  }

  if (state == STATE_PINCHING && n != 2) state = STATE_IDLE;
  computeEffectiveLimits();
  if (apply) applyVelocity();

  // A dragging finger holds the picture where it is.
  if (n != 1) {
    returnIntoLimits();
    if (ySnapStep != -1 && state != STATE_GLIDING) step_ySnap();
  }

  if (target && !(target->getPos() == position)) target->setPos(position);

  prevTouch[0] = touches[0];
  prevTouch[1] = touches[1];
  // Gives the next step its reference distance, so a new pinch doesn't make the zoom jump.
  if (state == STATE_PINCHING) prevDistance = (touches[1] - touches[0]).length();
  prevTouchCount = n;
}

void ut_swipper::step_ySnap() {
  const float d = ySnapOrigin + float(snapIndex) * ySnapStep;
  const float e = std::fabs(position.y - d);
  // The index moves by one per step, before any pull: with origin 0, step 100 and index 0, y = -60
  // selects index -1 if snapCount allows it, and the next step pulls towards -100.
  if (e > ySnapStep / 2) {
    if (position.y > d && snapIndex < 0) snapIndex += 1;
    else if (position.y < d && snapIndex > 1 - snapCount) snapIndex -= 1;
    return;
  }
  if (e < 0.1f) position.y = d;
  const float moved = position.y - (position.y - d) * SNAP_RATE * float(frameMs());
  position.y = position.y > d ? std::max(d, moved) : std::min(d, moved);
}

}  // namespace qvt
