/*
 * Joins rails into a network and moves a position along it. Links and reverse flags describe each
 * end, and advanceDist reads them to pick the neighbour, the end at which it is entered and the
 * sign of the remaining distance.
 */
#include "rails/ut_railSpline.h"

#include <utility>

#include "rails/gu_railRiders.h"

namespace qvt {

namespace {
// An overshoot this small lands exactly on the neighbour's end point.
constexpr float LAND_ON_END_DIST = 0.001f;
}  // namespace

ut_railSpline::ut_railSpline(sh_spline* shape_, ut_railSpline_type type_) : shape(shape_), type(type_) {}

void ut_railSpline::setPrevNext(ut_railSpline* p, ut_railSpline* n) {
  prev = p;
  next = n;
}

void ut_railSpline::setReverseAtBegin(bool b) {
  reverseAtBegin = b;
  prev->reverseAtBegin = b;
}

void ut_railSpline::setReverseAtEnd(bool b) {
  reverseAtEnd = b;
  next->reverseAtEnd = b;
}

// Links and reverse flags stay as they are, although begin and end have changed places on the
// curve.
void ut_railSpline::switchDirection() {
  if (G_railRiders) G_railRiders->reverseRidersAtRail(this);
  std::swap(shape->cp[0], shape->cp[3]);
  std::swap(shape->cp[1], shape->cp[2]);
}

ut_railSpline* ut_railSpline::advanceDist(vecf2& pos, float& t, bool& flipped, float dist, float t0) {
  flipped = false;
  shape->advanceDist(pos, t, dist, t0);
  if (t > 1) {
    ut_railSpline* n = next;
    if (!n) {
      t = 1;
      pos = *shape->getTCoords(1);
      return this;
    }
    // What is left after this rail: with 10 to the end and dist 12, rest is 2. Joined end to end,
    // the neighbour is entered at t = 1 and walked by -2, otherwise at t = 0 by +2.
    const float rest = dist - shape->getDist(t0, 1);
    const bool endToEnd = reverseAtEnd && n->reverseAtEnd;
    if (rest > LAND_ON_END_DIST) {
      n->shape->advanceDist(pos, t, endToEnd ? -rest : rest, endToEnd ? 1.0f : 0.0f);
    } else {
      t = endToEnd ? 1.0f : 0.0f;
      pos = *n->shape->getTCoords(t);
    }
    flipped = endToEnd;
    return n;
  }
  if (t < 0) {
    ut_railSpline* p = prev;
    if (!p) {
      t = 0;
      pos = *shape->getTCoords(0);
      return this;
    }
    // dist is negative here: with 10 back to the begin and dist -12, over is -10 + 12 = 2.
    const float over = -shape->getDist(t0, 0) - dist;
    const bool beginToBegin = reverseAtBegin && p->reverseAtBegin;
    if (over > LAND_ON_END_DIST) {
      p->shape->advanceDist(pos, t, beginToBegin ? over : -over, beginToBegin ? 0.0f : 1.0f);
    } else {
      t = beginToBegin ? 0.0f : 1.0f;
      pos = *p->shape->getTCoords(t);
    }
    flipped = beginToBegin;
    return p;
  }
  return this;
}

}  // namespace qvt
