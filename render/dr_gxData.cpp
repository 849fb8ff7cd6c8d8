#include "render/dr_gxData.h"

#include "platform/log.h"

namespace qvt {

dr_gxData* G_gxData = nullptr;

dr_gxData::dr_gxData() : lastBlock(buffer), nextFree(buffer) { G_gxData = this; }

dr_gxData::~dr_gxData() {
  if (G_gxData == this) G_gxData = nullptr;
}

uint8_t* dr_gxData::alloc(size_t n) {
  // Blocks start on 4-byte boundaries, so float and colour arrays are always aligned.
  const size_t pad = (4 - used() % 4) % 4;
  if (pad > available() || n > available() - pad) {
    // Logged once per run of overfull frames, not at every step.
    if (!refusedThisFrame_ && !refusedLastFrame_)
      eng::log("vertex arena full: %zu bytes asked, %zu left of %zu; not drawn", n, available(), SIZE);
    refusedThisFrame_ = true;
    return nullptr;
  }
  lastBlock = nextFree + pad;
  nextFree = lastBlock + n;
  return lastBlock;
}

void dr_gxData::reset() {
  lastBlock = nextFree = buffer;
  refusedLastFrame_ = refusedThisFrame_;
  refusedThisFrame_ = false;
}

}  // namespace qvt
