#pragma once
// Drags a large picture (the world map, the achievements wall) with one finger, with inertia,
// elastic limits, a two-finger pinch zoom and optional vertical snap positions. Owned and
// stepped once per frame by its scene.
#include "framework/ut_types.h"

namespace qvt {

class dy_base;

class ut_swipper {
 public:
  enum e_state { STATE_IDLE = 0, STATE_DRAGGING = 1, STATE_PINCHING = 2, STATE_GLIDING = 3 };

  static constexpr float INERTIA = 0.995f;  // per ms
  static constexpr float MAX_SPEED = 40.0f;  // game units per frame
  static constexpr float ELASTIC = 0.2f;
  static constexpr float PINCH_ZOOM_PER_UNIT = 0.002f;
  static constexpr float GLIDE_RATE = 0.002f;
  static constexpr float RETURN_RATE_START = 10.0f, RETURN_RATE = 0.004f;  // per ms
  static constexpr int RETURN_START_MS = 99;  // the first steps put the picture inside at once
  static constexpr float SNAP_RATE = 0.0035f;  // per ms

  // The target starts where it is; min and max are its movement limits at zoom 1.
  ut_swipper(dy_base* target, const vecf2& min, const vecf2& max);

  void setMovementLimits(const vecf2& min, const vecf2& max);
  void setZoomLimits(float z, float min, float max);
  void setMouseDeviceArea(const vecf2& min, const vecf2& max);
  // No touch can start a drag or pinch afterwards.
  void disableSwipping();
  void setPosLimited(const vecf2& p);
  void slowMoveToPosLimited(const vecf2& p, float speed);
  void setYSnapPositions(float origin, float step, int count);
  void disableYSnap() { ySnapStep = -1; }
  void setPosToYSnap(int i);
  void slowMoveToYSnap(int i, float speed);

  void step();

  int state = STATE_IDLE;
  dy_base* target;  // not owned
  vecf2 areaMin, areaMax;
  vecf2 position;
  vecf2 velocity;
  float inertia = INERTIA;
  vecf2 limitMin, limitMax;
  vecf2 effMin, effMax;
  float zoom = 1, zoomMin = 0.1f, zoomMax = 2;
  bool xLocked = false;
  float ySnapOrigin = 0, ySnapStep = -1;
  int snapIndex = 0, snapCount = 0;
  vecf2 glideTarget;
  float glideSpeed = 0;
  int createdMs = 0;
  vecf2 prevTouch[2];
  float prevDistance = 0;
  int prevTouchCount = -1;

 private:
  // Held touches of the host layer in game units (at most two); their count.
  int readTouches(vecf2 touches[2]) const;
  void computeEffectiveLimits();
  void applyVelocity();
  void returnIntoLimits();
  void step_ySnap();
};

}  // namespace qvt
