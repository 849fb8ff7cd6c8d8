#pragma once
// A ball of a normal colour that takes several hits: drawn larger the more hits it has left,
// each hit shrinks it with a burst of particles; the last one removes it.
#include "play/go_ball.h"

namespace qvt {

class go_multiHitBall : public go_ball {
 public:
  static constexpr int SAME_PARTNER_MS = 499;
  static constexpr int RESIZE_DELAY_MS = 300, RESIZE_MS = 2700;
  // The relative draw size for a number of hits left.
  static float SC_sizeFor(int hits);

  go_multiHitBall(ball_specs* colour, float speed, ut_railSpline* rail, float t, int hits);

  void prePaint() override;
  void preDelete() override;
  void preSceneEnd() override {}

  void setDrawSize(bool animate);
  void setMode(int m);
  // Takes one hit off unless the same partner hit it within 500 ms; the partner may be null.
  bool try_setOneHitLess(go_ball* partner);
  void try_setOneHitLess_twoMultiHit(go_multiHitBall* other);
  void try_setOneHitLess_ii(go_ball* partner);
  void pfx_hit();
  void pfx_resize(int count, int life, float speed, float noise);

  int resizeMode = 0;
  const go_ball* lastHitBy = nullptr;
  int lastHitMs = -100000;
  int resizeStartMs = 0;
  int hitsLeft;
  float startSize = 1, targetSize = 1;
};

}  // namespace qvt
