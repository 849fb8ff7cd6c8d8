#pragma once
// A good bomb: a ball of a normal colour with a bomb picture and a burning fuse. Matched, hit or
// timed out, it explodes into a good blast whose size depends on how it ended.
#include "play/go_ball.h"

namespace qvt {

class go_goodBombBall : public go_ball {
 public:
  enum e_explodeMode { EXP_MATCHED = 0, EXP_TIMEOUT = 1, EXP_BADHIT = 2, EXP_MEGA = 3, EXP_CRUSHED = 4 };
  static constexpr int DIM_MS = 4000;

  go_goodBombBall(ball_specs* colour, float speed, ut_railSpline* rail, float t, int lifetimeMs);

  void prePaint() override;
  void preDelete() override;
  void pfx_start() override { pfx_start_hollowGlow(); }

  // The blast of the mode (none for a crushed bomb) and the end effect; the caller deletes it.
  void explodeMe(int mode);
  void startDimTime();

  void pfxx_bombShapeStart();
  void pfxx_bombShapeEnd();
  void pfx_step();
  void pfx_dimStart();
  void pfx_end(int mode);
  void pfx_megaEnd();

  int endMs;
  bool dimmingStarted = false;
  bool smallBlast = false;
  // The radial good blast of each mode: growth and growth start and end after creation.
  struct blast {
    float growth;
    int fromMs, toMs;
  };
  static blast SC_blastOf(int mode, bool small);
};

}  // namespace qvt
