/*
 * Routes each contact event to the objects behind the two bodies and keeps no state.
 */
#include "framework/dy_contactListener.h"

#include "framework/go_base.h"

namespace qvt {

namespace {

// Null for a body that carries no object (nothing is called for its side).
go_base_dynamic* ownerOf(b2Fixture* f) {
  // Cast back unchecked, so a body's user data must be zero or the address of a go_base_dynamic.
  return reinterpret_cast<go_base_dynamic*>(f->GetBody()->GetUserData().pointer);
}

}  // namespace

void dy_contactListener::BeginContact(b2Contact* c) {
  if (go_base_dynamic* a = ownerOf(c->GetFixtureA())) a->BeginContact(c);
  if (go_base_dynamic* b = ownerOf(c->GetFixtureB())) b->BeginContact(c);
}

// Box2D also calls this while it destroys a touching body, so the owner must still be alive then.
void dy_contactListener::EndContact(b2Contact* c) {
  if (go_base_dynamic* a = ownerOf(c->GetFixtureA())) a->EndContact(c);
  if (go_base_dynamic* b = ownerOf(c->GetFixtureB())) b->EndContact(c);
}

void dy_contactListener::PreSolve(b2Contact* c, const b2Manifold* m) {
  // True tells the object it is side A; the contact normal points from A to B.
  if (go_base_dynamic* a = ownerOf(c->GetFixtureA())) a->PreSolve(c, m, true);
  if (go_base_dynamic* b = ownerOf(c->GetFixtureB())) b->PreSolve(c, m, false);
}

void dy_contactListener::PostSolve(b2Contact* c, const b2ContactImpulse* impulse) {
  if (go_base_dynamic* a = ownerOf(c->GetFixtureA())) a->PostSolve(c, impulse, true);
  if (go_base_dynamic* b = ownerOf(c->GetFixtureB())) b->PostSolve(c, impulse, false);
}

}  // namespace qvt
