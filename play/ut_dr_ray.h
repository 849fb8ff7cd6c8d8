#pragma once
// An animated lightning bundle of four polylines from a start to an end point: a jagged shape by
// midpoint subdivision whose coarse levels the four share, growing point by point from the start,
// flickering with random flashes, and fading out when its owner says so.
#include <cstdint>

#include "framework/ut_objectPool.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_poly;
class sh_poly;

class ut_dr_ray : public ut_pooled {
 public:
  enum e_state { ST_GROWING = 0, ST_COMPLETE = 1, ST_FADING = 2, ST_FADED = 3 };
  static constexpr int NUM_POLYS = 4, MAX_LEVELS = 7;
  // Points of a polyline at depth 1 to 7 (2^depth + 1).
  static constexpr int RAYS_THIS_ITERATION[MAX_LEVELS] = {3, 5, 9, 17, 33, 65, 129};
  static constexpr int MAX_POINTS = RAYS_THIS_ITERATION[MAX_LEVELS - 1];
  static constexpr int DRAW_LEVEL = 90;

  ut_dr_ray(ut_color colour, const vecf2& start, const vecf2& end, int msPerPoint);
  ~ut_dr_ray();
  ut_dr_ray(const ut_dr_ray&) = delete;
  ut_dr_ray& operator=(const ut_dr_ray&) = delete;

  // One animation step; `all` recomputes every point.
  void animateRay(bool all);
  int getNumPoints() const { return RAYS_THIS_ITERATION[depth - 1]; }

  vecf2 tip;
  int state = ST_GROWING;
  sh_poly* shapes[NUM_POLYS] = {};
  dr_poly* polys[NUM_POLYS] = {};
  float speed[NUM_POLYS] = {};
  float alpha[NUM_POLYS] = {};
  int32_t startMs;
  int msPerPoint;
  vecf2 mid;
  bool midChanged = true;
  // Level i holds RAYS_THIS_ITERATION[i] points.
  vecf2 points[NUM_POLYS][MAX_LEVELS][MAX_POINTS];
  bool changed[NUM_POLYS][MAX_LEVELS][MAX_POINTS];
  vecf2 start, end;
  ut_color colour;
  int depth;
  int jitter;
  float length;

 private:
  void subdivide(bool all);
  void growAndFlicker();
};

}  // namespace qvt
