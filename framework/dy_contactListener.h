#pragma once
// Hands the world's contact callbacks to the game objects that own the two bodies (their body user
// data): fixture A's object first, then fixture B's.
#include <box2d/box2d.h>

namespace qvt {

class dy_contactListener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
};

}  // namespace qvt
