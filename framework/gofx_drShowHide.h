#pragma once
// Shows a drawable for a while, then hides it.
#include <cstdint>

#include "framework/gofx_base.h"

namespace qvt {

class dr_base;

class gofx_drShowHide : public gofx_base {
 public:
  gofx_drShowHide(go_base* owner, dr_base* target, int durationMs);
  void step(int frameMs) override;

  int32_t elapsed = 0;
  int32_t durationMs;
  dr_base* target;
};

}  // namespace qvt
