#pragma once
// A rainbow ball matches every colour; eight coloured dots wander round it.
#include "play/go_ball.h"

namespace qvt {

class go_rainbowBall : public go_ball {
 public:
  go_rainbowBall(float speed, ut_railSpline* rail, float t);
  ~go_rainbowBall() override;

  void pfx_rainbowDotsStart();
  void pfx_rainbowDotsEnd();
};

}  // namespace qvt
