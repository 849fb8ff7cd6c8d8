#pragma once
// The logical rail: a curve with the rails reached past its two ends. Whatever runs along the
// network (balls, tokens) never chooses a path: at a rail end it follows the prev/next link, so
// whoever rewrites the links (the switches) decides the routes.
#include "framework/sh_spline.h"

namespace qvt {

class go_railSwitch;
class go_railPortal;

// 0 path rail; 1 and 2 the internal rails of a switch (alternating by internal rail index).
enum ut_railSpline_type : int {
  RAIL_TYPE_PATH = 0,
  RAIL_TYPE_SWITCH_A = 1,
  RAIL_TYPE_SWITCH_B = 2,
};

struct ut_railSpline {
  ut_railSpline(sh_spline* shape, ut_railSpline_type type);

  void setPrevNext(ut_railSpline* prev, ut_railSpline* next);
  // The reverse flags are set on both rails of a join, so both sides always agree. The link at
  // that end must be set.
  void setReverseAtBegin(bool b);
  void setReverseAtEnd(bool b);
  // Reverses the rail: the balls on it are turned first (they keep their place in space), then
  // control points 0/3 and 1/2 swap. Nothing is recomputed: the caller measures again.
  void switchDirection();
  // Moves from t0 by the signed straight distance dist (positive towards t = 1), crossing at most
  // one rail end. Writes the new point and parameter and returns the rail the result lies on;
  // flipped is set when that rail was entered against its direction. A free end (no link) stops
  // the position on the end point of this rail.
  ut_railSpline* advanceDist(vecf2& pos, float& t, bool& flipped, float dist, float t0);

  sh_spline* shape;  // owned by the drawable rail
  ut_railSpline* prev = nullptr;
  ut_railSpline* next = nullptr;
  ut_railSpline_type type;
  go_railSwitch* ownerSwitch = nullptr;
  go_railPortal* portalAtBegin = nullptr;
  go_railPortal* portalAtEnd = nullptr;
  bool reverseAtBegin = false;  // the begin is joined to the begin of prev
  bool reverseAtEnd = false;    // the end is joined to the end of next
  // The ball generator's free-end flags: no ball will enter at this end (0 blocked, 1 free, 2 free
  // but not yet approved by its strict rule).
  int freeAtBegin = 0;
  int freeAtEnd = 0;
};

}  // namespace qvt
