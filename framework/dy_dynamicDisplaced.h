#pragma once
// A body's place and angle plus a fixed display offset in metres that does not turn with the
// body: the mask's picture sits this way on its physics body, whose origin is the mask's centre.
#include <box2d/box2d.h>

#include "framework/dy_dynamic.h"

namespace qvt {

class dy_dynamicDisplaced : public dy_dynamic {
 public:
  float getX() const override { return (body->GetPosition().x + offset.x) * SC_physics2gameFactor; }
  float getY() const override { return (body->GetPosition().y + offset.y) * SC_physics2gameFactor; }
  vecf2& getPos() override {
    pos = getPos_constFn();
    return pos;
  }
  vecf2 getPos_constFn() const override { return {getX(), getY()}; }
  vecf2& getPos_physics() override {
    const b2Vec2& p = body->GetPosition();
    physicsPos = {p.x + offset.x, p.y + offset.y};
    return physicsPos;
  }

  vecf2 offset;  // metres
};

}  // namespace qvt
