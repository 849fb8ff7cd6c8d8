/*
 * Builds and takes down one drawable rail. The constructor makes the sampled curve first, because
 * both the logical rail and the double-line drawing refer to it, and then enters the result in
 * G_railSplineC and G_dr_rails, which must both exist whenever a rail is made or destroyed. Path
 * rails are built from one remembered geometry, so a duplicate repeats whichever rail was loaded
 * last.
 */
#include "rails/gu_railSpline.h"

#include "rails/gu_railSplineController.h"
#include "render/dr_controller.h"
#include "render/dr_offsetPoly.h"
#include "render/dr_rails.h"

namespace qvt {

gu_railGeometry gu_railSpline::SC_lastGeometry;

namespace {

constexpr int RAIL_DRAW_LEVEL = 14;

// Half the distance between the two lines of a rail's drawing.
float drawOffset(ut_railSpline_type type) {
  if (type == RAIL_TYPE_PATH) return 4.5f;
  if (type == RAIL_TYPE_SWITCH_A || type == RAIL_TYPE_SWITCH_B) return 0.5f;
  // Reached by types outside the enum's three values.
  return -1.0f;
}

}  // namespace

gu_railSpline::gu_railSpline(sh_spline_type splineType, ut_railSpline_type railType, int numSteps, ut_color color,
                             const vecf2& p0, const vecf2& p1, int uid_, int groupId_)
    : uid(uid_), groupId(groupId_) {
  shape = new sh_splinePoly(splineType, numSteps, p0, p1);
  shape->computePoly();
  shape->spline.computeLength(LENGTH_STEPS);
  drawing = new dr_offsetPoly(RAIL_DRAW_LEVEL, false, color, shape, drawOffset(railType),
                              static_cast<dr_lineWidthFill>(RAIL_LINEWIDTH_FILL), RAIL_DRAW_WIDTH,
                              RAIL_MAX_WIDTH_SHRINK, dr_line_basic::dr_LINES_MATERIAL_ADD);
  // The logical rail points into the shape, so control points moved through either one change the
  // same curve.
  rail = new ut_railSpline(&shape->spline, railType);
  G_railSplineC->addRail(this);
  G_dr_rails->addRail(drawing, railType, &streamSlot);
}

gu_railSpline::~gu_railSpline() {
  // Registry and drawer hold plain pointers, so the rail leaves both before anything it owns is
  // freed.
  G_railSplineC->removeRail(this);
  G_dr_rails->removeRail(drawing);
  G_drC->deleteObject(drawing);
  delete shape;
  delete rail;
}

void gu_railSpline::recompute(int lengthSteps) {
  shape->spline.computeLength(lengthSteps);
  shape->computePoly();
}

gu_railSpline* gu_railSpline::SC_getNew_fromFile(sh_spline_type splineType, const gu_railGeometry& geometry) {
  SC_lastGeometry = geometry;
  return SC_getNew_duplicateLastFromFile(splineType);
}

gu_railSpline* gu_railSpline::SC_getNew_duplicateLastFromFile(sh_spline_type splineType) {
  const gu_railGeometry& r = SC_lastGeometry;
  // Both ends start at the origin; the rail has no real course until the stored control points are
  // copied in and recompute has run.
  auto* rs = new gu_railSpline(splineType, RAIL_TYPE_PATH, PATH_DRAWSTEPS, RAILCOLOR_NORMAL, {0, 0},
                               {0, 0}, r.uid, r.groupId);
  const int n = rs->shape->spline.getNumControlPoints();
  for (int i = 0; i < n && i < gu_railGeometry::POINTS; ++i) rs->shape->spline.cp[i] = r.cp[i];
  rs->recompute(LENGTH_STEPS);
  G_dr_rails->refilStreams_switchRails();
  return rs;
}

}  // namespace qvt
