#pragma once
// Deleting an object after a delay. The effect cannot delete its own owner from inside the
// effects pass, so it hands the deletion to a go_objectDeleter that waits a few frames.
#include <cstdint>

#include "framework/go_base.h"
#include "framework/gofx_base.h"

namespace qvt {

class gofx_delayedDelete : public gofx_base {
 public:
  gofx_delayedDelete(go_base* owner, int delayMs);
  void step(int frameMs) override;

  int32_t elapsed = 0;
  int32_t delayMs;
};

// Deletes target at the n-th pre-paint after its first one (n = 0: at the first), unless the
// target is already gone, then deletes itself.
class go_objectDeleter : public go_base {
 public:
  go_objectDeleter(go_base* target, int n);
  void prePaint() override;

  int32_t countDown;
  go_base* target;
};

}  // namespace qvt
