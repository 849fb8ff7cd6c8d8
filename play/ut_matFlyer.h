#pragma once
// The flying body of the attacks that hunt one ball: a free physics body without fixtures that
// hangs on a soft spring from the mask; once its target is known the spring is moved onto a
// kinematic anchor that sits on the target ball, and its rest length is shortened every frame
// until the body has been reeled onto the ball.
#include "framework/dy_dynamic.h"
#include "framework/ut_types.h"

class b2Body;
class b2DistanceJoint;

namespace qvt {

class go_mask;

class ut_matFlyer {
 public:
  ut_matFlyer() = default;
  ~ut_matFlyer() { release(); }
  ut_matFlyer(const ut_matFlyer&) = delete;
  ut_matFlyer& operator=(const ut_matFlyer&) = delete;

  // The body at a game position, on a spring of freqHz to the mask's body.
  void create(go_mask* mask, const vecf2& at, float freqHz, float dampingRatio);
  // Moves the spring onto a new anchor at the target's position (rest length: their distance).
  void attachTo(const vecf2& target, float freqHz, float dampingRatio);
  // The anchor goes and the spring with it; the body flies free.
  void detach();
  void moveAnchor(const vecf2& target);
  // Shortens the spring by metres; true once it is 0.
  bool reel(float metres);
  // An impulse at the body's centre, waking it.
  void push(const vecf2& impulse);
  // Body, anchor and spring go.
  void release();

  vecf2 getPos() const { return body ? dy.getPos_constFn() : vecf2{}; }
  vecf2 getPos_physics() const;
  bool attached() const { return anchor != nullptr; }

  go_mask* owner = nullptr;  // not owned
  b2Body* body = nullptr;
  b2Body* anchor = nullptr;
  b2DistanceJoint* spring = nullptr;
  dy_dynamic dy;
  dy_dynamic dyAnchor;
};

}  // namespace qvt
