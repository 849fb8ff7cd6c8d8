#pragma once
// Game objects: almost everything that lives in a scene. An object registers itself with the one
// go_controller, chooses its per-frame callbacks, receives scene and level broadcasts and is never
// deleted directly: it asks to be deleted at the end of the frame.
#include <cstdint>

#include "framework/ut_objectPool.h"

class b2Contact;
struct b2Manifold;
struct b2ContactImpulse;

namespace qvt {

class gofx_base;

enum e_go_callback {
  GO_CB_PREPAINT = 1,
  GO_CB_POSTPAINT = 2,
  GO_CB_PREDYNAMICS = 4,
  GO_CB_EVENPAUSEDPREPAINT = 8,
};

class go_base : public ut_pooled {
 public:
  go_base();
  virtual ~go_base() = default;

  virtual void preDelete() {}
  virtual void prePaint() {}
  virtual void postPaint() {}
  virtual void evenPausedPrePaint() {}
  virtual void preDynamics() {}
  virtual void preSceneEnd() {}
  virtual void sceneEnd() {}
  virtual void sceneStart() {}
  virtual void gameLevel_playStarts() {}
  virtual void gameLevel_playFinished() {}
  virtual void screenResized() {}
  virtual void goFxBeingDeleted(gofx_base* effect) {}

  void activateCallback(e_go_callback c);
  void deactivateCallback(e_go_callback c);
  int getCallbackState(int mask) const { return callbackState & mask; }
  // Deactivates c only when it is active and not already pending erase (safe to call twice a frame).
  void deactivateCallback_safeRecall(e_go_callback c);
  void deleteAtFrameEnd();

  bool deleted = false;
  int32_t effectCount = 0;
  int32_t callbackState = 0;
};

// An object with physics bodies; the world's contact listener calls these (body user data = object).
class go_base_dynamic : public go_base {
 public:
  virtual void BeginContact(b2Contact* contact) {}
  virtual void EndContact(b2Contact* contact) {}
  virtual void PreSolve(b2Contact* contact, const b2Manifold* oldManifold, bool isFixtureA) {}
  virtual void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse, bool isFixtureA) {}
};

}  // namespace qvt
