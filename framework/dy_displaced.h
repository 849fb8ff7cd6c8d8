#pragma once
// A holder that follows another one at a fixed offset. Its orientation is its own; its own x and y
// are written by the setters but never read.
#include "framework/dy_base.h"

namespace qvt {

class dy_displaced : public dy_base {
 public:
  float getX() const override { return parent->getX() + offset.x; }
  float getY() const override { return parent->getY() + offset.y; }
  vecf2& getPos() override {
    worldPos = parent->getPos() + offset;
    return worldPos;
  }

  dy_base* parent = nullptr;  // not owned; set by the owner
  vecf2 offset;
  vecf2 worldPos;  // the value last returned by getPos
};

}  // namespace qvt
