#pragma once
// The charms of the pachinko board: a slot at the bottom of the board (a small icon with a soft
// glow and a thin sensor that tells the scene when a ball arrives), the big icon of a won charm
// with two glows behind it, and the big icon shown while a slot is pressed for its name.
#include <cstdint>

#include "framework/dy_dynamic.h"
#include "play/go_charm.h"

class b2Body;

namespace qvt {

class go_charmPachinkoBottom : public go_charm {
 public:
  // The event a slot posts to the scene when a body touches its sensor: the charm id as the
  // integer, the slot as the pointer.
  static constexpr int EV_BALL_IN_SLOT = 80;
  // The sensor: a flat box just above the slot's icon (game units).
  static constexpr vecf2 SENSOR_HALF_SIZE{10, 2};
  static constexpr float SENSOR_DY = 20;
  static constexpr vecf2 GLOW_ZOOM{22, 32};
  static constexpr int32_t GLOW_MARKER = 0x7ffffc14;
  static constexpr int DRAW_LEVEL = 70;

  go_charmPachinkoBottom(int charm, const vecf2& pos);

  void init() override;
  void finish() override;
  void BeginContact(b2Contact* contact) override;

  void createDynamicBody();
  void pfxx_start();
  void pfxx_end();
  // The icon bounces from half size: gently when pressed for its info, lively when won.
  void bmpSpringFxInfo();
  void bmpSpringFxPrice();

  dy_dynamic dyBody;  // kept for the shape of the charm objects; nothing binds it
  b2Body* sensor = nullptr;

 private:
  void bounce(float frequencyHz, float dampingRatio);
};

class go_charmPachinkoPrice : public go_charm {
 public:
  static constexpr int DRAW_LEVEL = 106;
  static constexpr float GLOW_HALF_SIZE = 110;
  static constexpr float GLOW_SPIN = 0.0005f;  // rad per ms
  static constexpr int GLOW_FADE_IN_MS = 1500;
  static constexpr uint8_t GLOW_WHITE_ALPHA = 96;
  static constexpr int32_t GLOW_MARKER = 0x7ffffc15;

  go_charmPachinkoPrice(int charm, const vecf2& pos);

  void init() override;
  void finish() override { pfxx_end(); }
  void pfxx_start();
  void pfxx_end();
};

class go_charmPachinkoInfo : public go_charm {
 public:
  static constexpr int DRAW_LEVEL = 106;

  go_charmPachinkoInfo(int charm, const vecf2& pos);

  void init() override;
  void finish() override {}
  // The icon shrinks away and the object goes 500 ms later.
  void springFinish();
};

}  // namespace qvt
