#pragma once
// Position holder of every drawable and hit area: a place in game units and an orientation whose
// sine and cosine are computed only when first read after a change.
#include "framework/ut_types.h"

namespace qvt {

class dy_base {
 public:
  virtual ~dy_base() = default;

  virtual float getX() const { return pos.x; }
  virtual float getY() const { return pos.y; }
  virtual vecf2& getPos() { return pos; }
  virtual float getSin();
  virtual float getCos();
  virtual float getOrient_deg();
  // Derived from the sine and cosine, so always in (-pi, pi].
  virtual float getOrient();
  virtual void setX(float v) { pos.x = v; }
  virtual void setY(float v) { pos.y = v; }
  virtual void setPos(float x, float y) { pos = {x, y}; }
  virtual void setPos(const vecf2& p) { pos = p; }
  virtual void setOrient(float angle);
  // Sets the sine and cosine directly: no trigonometry, the stored angle is left as it was.
  virtual void setOrient(float s, float c);

  void updateSinCos();

  static constexpr float RAD_TO_DEG = 57.295776f;

  vecf2 pos;  // game units
  float sin = 0, cos = 1;
  float orientation = 0;
  bool stale = false;  // the orientation changed since sin and cos were computed
};

}  // namespace qvt
