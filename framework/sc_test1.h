#pragma once
#include "framework/sc_base.h"

namespace qvt {

// The empty debug scene: nothing happens in it, and Escape (the back key) returns to the level
// picker.
class sc_test1 : public sc_base {
 public:
  int getSceneType() override { return 2; }
  void keyReleased(int keyCode) override;
};

}  // namespace qvt
