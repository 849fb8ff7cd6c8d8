#pragma once
// A holder that reads its place and angle from a physics body on every call (40 game units per
// metre). The setters store into the holder's own fields only; forcePos and forceAngle move the body.
#include "framework/dy_base.h"

class b2Body;

namespace qvt {

class dy_dynamic : public dy_base {
 public:
  float getX() const override;
  float getY() const override;
  vecf2& getPos() override;
  float getSin() override;
  float getCos() override;
  float getOrient_deg() override;
  float getOrient() override;  // the body's angle, not wrapped

  virtual vecf2 getPos_constFn() const;
  virtual vecf2& getPos_physics();  // metres

  // Moves the body to g (game units) and resets its angle to 0.
  void forcePos(const vecf2& g);
  void forceAngle(float a);

  static constexpr float SC_game2physicsFactor = 0.025f;
  static constexpr float SC_physics2gameFactor = 40.0f;

  b2Body* body = nullptr;  // not owned: the owning game object creates and destroys it
  vecf2 physicsPos;         // metres, the value last returned by getPos_physics
};

}  // namespace qvt
