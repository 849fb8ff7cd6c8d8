#pragma once
// The gas attack: a gas ball leaves the mask in a green haze, flies onto a freshly made gasing
// ball and lets it loose to gas the balls it passes. It has no sounds and nothing shared to load.
#include "play/go_mat_launchedBall.h"

namespace qvt {

class go_mat_gasBall : public go_mat_launchedBall {
 public:
  explicit go_mat_gasBall(go_mask* mask) : go_mat_launchedBall(mask, false) {}
};

}  // namespace qvt
