#pragma once
// The shield of the shield mask: a glowing double ring round the mask and a circle on the mask's
// body that takes the next good-hit projectile instead of the mask, so that hit drains nothing.
// It rises, stays until a projectile aimed at it arrives (or play ends), then grows and fades.
// One shield exists at a time: SC_currShield.
#include <cstdint>

#include "framework/go_base.h"

class b2Fixture;

namespace qvt {

class dr_poly;
class go_mask;
class sh_poly;

class go_maskShield : public go_base_dynamic {
 public:
  enum e_mode { MODE_RISING = 0, MODE_ACTIVE = 1, MODE_HIT = 2, MODE_BREAKING = 3, MODE_GONE = 4 };
  static constexpr float RADIUS = 80;  // game units, the circle on the mask's body
  static constexpr int RING_VERTICES = 30;

  static inline go_maskShield* SC_currShield = nullptr;

  explicit go_maskShield(go_mask* mask);
  ~go_maskShield() override;

  void prePaint() override;
  void gameLevel_playFinished() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }

  bool getIsActive() const { return mode == MODE_RISING || mode == MODE_ACTIVE; }
  // A projectile was launched at the shield.
  void preHit() { claimed = 1; }
  // That projectile arrived.
  void hit() { setMode(MODE_HIT); }

  int mode = MODE_RISING;
  int32_t modeMs;
  go_mask* mask;  // not owned
  b2Fixture* fixture = nullptr;
  uint8_t claimed = 0;
  sh_poly* shapes[2] = {};
  dr_poly* rings[2] = {};
  float angle = 0;
  float extraRadius = 0;

 private:
  void setMode(int m);
  void destroyFixture();
  bool maskAlive() const;
  void setAlphas(float f);
};

}  // namespace qvt
