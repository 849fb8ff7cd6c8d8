#pragma once
#include "framework/sc_base.h"

namespace qvt {

// The empty debug scene.
class sc_test1 : public sc_base {
 public:
  int getSceneType() override { return 2; }
};

}  // namespace qvt
