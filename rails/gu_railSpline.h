#pragma once
// A drawable rail: owns its curve (with the sampled polyline), the logical rail on it and the
// double-line drawing alongside it. Path rails come from level files; switches make their short
// internal rails with it. Every rail registers with the rail registry and the rail-strip drawer.
#include "framework/sh_splinePoly.h"
#include "framework/ut_types.h"
#include "rails/ut_railSpline.h"

namespace qvt {

class dr_offsetPoly;

// The plain geometry of a path rail: its id, its group and the control points of its curve.
struct gu_railGeometry {
  static constexpr int POINTS = 4;
  int uid = 0;
  int groupId = 0;
  vecf2 cp[POINTS];
};

class gu_railSpline {
 public:
  // A straight rail from p0 to p1 of numSteps polyline points; its drawing starts hidden.
  gu_railSpline(sh_spline_type splineType, ut_railSpline_type railType, int numSteps, ut_color color, const vecf2& p0,
                const vecf2& p1, int uid, int groupId);
  ~gu_railSpline();
  gu_railSpline(const gu_railSpline&) = delete;
  gu_railSpline& operator=(const gu_railSpline&) = delete;

  // A path rail of the geometry a level file gives; the geometry is kept so that
  // SC_getNew_duplicateLastFromFile can build a second rail from it (the loader splits a rail
  // that joins two switches that way).
  static gu_railSpline* SC_getNew_fromFile(sh_spline_type splineType, const gu_railGeometry& geometry);
  static gu_railSpline* SC_getNew_duplicateLastFromFile(sh_spline_type splineType);

  // Measures the curve and samples its polyline again after its control points moved.
  void recompute(int lengthSteps);

  static constexpr int RAIL_LINEWIDTH_FILL = 6;
  static constexpr float RAIL_DRAW_WIDTH = 2.4f;
  static constexpr float RAIL_MAX_WIDTH_SHRINK = 0.75f;
  static constexpr int LENGTH_STEPS = 20;
  static constexpr int PATH_DRAWSTEPS = 20;  // polyline points of a path rail
  static constexpr ut_color RAILCOLOR_NORMAL{0, 170, 255, 255};
  static constexpr ut_color RAILCOLOR_INTERNAL{255, 255, 255, 102};
  static constexpr ut_color RAILCOLOR_INTERNAL_LOCKED{102, 255, 102, 136};
  static constexpr ut_color RAILCOLOR_INTERNAL_LINKED{119, 204, 255, 136};

  ut_railSpline* rail;
  sh_splinePoly* shape;
  dr_offsetPoly* drawing;
  int uid;
  int groupId;
  int streamSlot = -1;  // set by the rail-strip drawer

 private:
  static gu_railGeometry SC_lastGeometry;
};

}  // namespace qvt
