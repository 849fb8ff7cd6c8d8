#pragma once
// A hit area that is an axis-aligned box around a position holder; the box does not turn with the
// holder's orientation.
#include "framework/gen_mouse.h"

namespace qvt {

class dy_base;

class gen_mouse_dyBBox : public gen_mouse {
 public:
  gen_mouse_dyBBox(dy_base* holder, const vecf2& minOffset, const vecf2& maxOffset);
  gen_mouse_dyBBox(dy_base* holder, float halfSize);

  // Bounds included; alwaysInside wins over neverInside.
  bool isInside(const vecf2& p) override;

  void setMouseSize_halfSize(float h);
  void setMouseSize_halfSize(const vecf2& h);
  void setMouseSize_halfWidth(float w);
  void setMouseSize_halfHeight(float h);

  dy_base* mouseHolder;  // not owned
  bool alwaysInside = false;
  bool neverInside = false;
  vecf2 minOffset;
  vecf2 maxOffset;
};

}  // namespace qvt
