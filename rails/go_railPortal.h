#pragma once
// A portal marks a rail end whose link leads to a distant rail: the level loader links the two
// rails of a pair directly, and a ball uses the portals to draw itself leaving one and arriving at
// the other. Portals have no behaviour of their own per frame.
#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "rails/go_railSwitch.h"

namespace qvt {

struct ut_railSpline;
class dr_bitmap;

class go_railPortal : public go_base {
 public:
  // rail and mode are not used; the loader passes them.
  go_railPortal(const vecf2& pos, float angle, ut_railSpline* rail, go_railSwitch::e_mode mode);
  ~go_railPortal() override;

  void setOtherPortal(go_railPortal* p) { otherPortal = p; }
  void setAdjacentRail(ut_railSpline* rail, bool atBegin_);
  void setDyOrient(float angle);
  // From a file's sine and cosine, without trigonometry.
  void setDyOrient(float sine, float cosine);
  // The frame of the picture for the current orientation.
  void updateBmpUVs();
  void enablePaint();
  void preDelete() override;

  static void SC_init() {}
  static void SC_finish() {}
  // The frame the portal shows, 0 to 3 (frames of one row of the system atlas).
  int getFrame() const { return frame; }

  go_railPortal* otherPortal = nullptr;
  ut_railSpline* adjacentRail = nullptr;
  bool atBegin = false;
  dr_bitmap* bitmap = nullptr;
  dy_base place;

  static constexpr vecf2 SC_FRAME_ORIGIN[4] = {{512, 384}, {640, 384}, {768, 384}, {896, 384}};
  static constexpr vecf2 SC_FRAME_SZ{128, 128};
  static constexpr vecf2 SC_DRAW_SZ{80, 80};
  static constexpr vecf2 SC_ATLAS_SZ{1024, 1024};

 private:
  int frame = 0;
};

}  // namespace qvt
