/*
 * The body is the one source: place and angle are read from it at each call and the force
 * functions write to it, so it must be set first.
 */
#include "framework/dy_dynamic.h"

#include <box2d/box2d.h>

#include <cmath>

namespace qvt {

float dy_dynamic::getX() const { return body->GetPosition().x * SC_physics2gameFactor; }
float dy_dynamic::getY() const { return body->GetPosition().y * SC_physics2gameFactor; }

vecf2& dy_dynamic::getPos() {
  // Writing through the returned reference changes this copy, not the body.
  pos = getPos_constFn();
  return pos;
}

vecf2 dy_dynamic::getPos_constFn() const {
  const b2Vec2& p = body->GetPosition();
  return {p.x * SC_physics2gameFactor, p.y * SC_physics2gameFactor};
}

vecf2& dy_dynamic::getPos_physics() {
  const b2Vec2& p = body->GetPosition();
  physicsPos = {p.x, p.y};
  return physicsPos;
}

float dy_dynamic::getSin() { return sinf(body->GetAngle()); }
float dy_dynamic::getCos() { return cosf(body->GetAngle()); }
// Not wrapped as in the base: two full turns read about 12.57.
float dy_dynamic::getOrient() { return body->GetAngle(); }
float dy_dynamic::getOrient_deg() { return body->GetAngle() * RAD_TO_DEG; }

void dy_dynamic::forcePos(const vecf2& g) {
  // Resets the angle to 0, so forceAngle has to come after it.
  body->SetTransform(b2Vec2(g.x * SC_game2physicsFactor, g.y * SC_game2physicsFactor), 0.0f);
}

void dy_dynamic::forceAngle(float a) { body->SetTransform(body->GetPosition(), a); }

}  // namespace qvt
