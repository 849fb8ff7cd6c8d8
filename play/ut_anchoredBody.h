#pragma once
// The rig the mask and the story's characters hang on: a kinematic anchor that their mover drives
// and a dynamic body without gravity tied to it by a zero-length distance spring, which lets the
// body lag and bounce, and an angular spring, which keeps it upright. The owner keeps the bodies
// and joints; these are the steps that build, tune and free them.
#include "framework/ut_types.h"

class b2Body;
class b2DistanceJoint;

namespace qvt {

class b2AngularJoint;
class dy_dynamic;
class go_base_dynamic;

class ut_anchoredBody {
 public:
  // The anchor (into `anchor`) and the body at `at` in metres, both with the owner as user data;
  // the body is returned for its shape and mass, which come before hang().
  static b2Body* create(go_base_dynamic* owner, const vecf2& at, float linearDamping, float angularDamping,
                        dy_dynamic& anchor);
  // Mass and inertia by hand, centred on the body's origin.
  static void setMass(b2Body* body, float mass, float inertia);
  // The two springs, both anchored at `at`; the distance spring's stiffness follows the masses.
  static void hang(b2Body* anchor, b2Body* body, const vecf2& at, float distHz, float angHz, float angDamping,
                   b2DistanceJoint*& dist, b2AngularJoint*& ang);
  static void setDistanceHz(b2DistanceJoint* dist, float hz);
  // Both bodies go, and their joints with them.
  static void destroy(b2Body* anchor, b2Body* body);
};

}  // namespace qvt
