#pragma once
// Bezier curves of degree 2 to 4. Evaluations return their result in class statics shared by all
// curves of a thread (the background compositor's workers evaluate curves too, each in its own
// copy): copy a result before the next evaluation.
#include <cstdint>

#include "framework/ut_types.h"

namespace qvt {

enum sh_spline_type : int32_t {
  SH_SPLINE_QUADRATIC = 0,  // 3 control points
  SH_SPLINE_CUBIC = 1,      // 4 control points
  SH_SPLINE_QUARTIC = 2,    // 5 control points
};

class sh_spline {
 public:
  static constexpr int MAX_CONTROL_POINTS = 5;
  // Distance error accepted by the advance operations, in game units.
  static constexpr float SC_ADVANCE_DIST_TOLERANCE = 0.0002f;

  static constinit thread_local vecf2 lastComputedCoords;
  static constinit thread_local ut_point_d2 lastComputedCoords_d;
  static constinit thread_local vecf2 lastComputedTangent;
  static constinit thread_local ut_point_d2 lastComputedTangent_d;

  // All control points at (0, 0); the length is unknown (-1).
  explicit sh_spline(sh_spline_type type);
  // A straight curve from p0 to p1 with evenly spaced control points.
  sh_spline(sh_spline_type type, const vecf2& p0, const vecf2& p1);

  // Copies the float control points into the double ones used by the *_d operations.
  void updateCp_d();
  int getNumControlPoints() const;
  int getNumControlPoints_LessOne() const;

  // The point at t (t outside 0..1 extrapolates); result in lastComputedCoords.
  vecf2* getTCoords(float t);
  // The same from the double control points; result in lastComputedCoords_d.
  ut_point_d2* getTCoords_d(double t);

  // Measures and caches the length with n samples (n - 1 chords). Whoever moves control points
  // measures again: the cached length is what the advance operations divide by.
  float& computeLength(int n);
  float getLength() const { return length; }
  // Straight distance between the points at t0 and t1.
  float getDist(float t0, float t1);
  // Arc length between t0 and t1 in n chords of the double control points.
  float getDist_hr(float t0, float t1, int n);
  // Unit tangent at t, (1, 0) where the curve does not move; results in lastComputedTangent(_d).
  vecf2* getNormalizedTangent(float t);
  ut_point_d2* getNormalizedTangent_d(double t);

  // Finds the parameter whose point lies at straight distance |dist| from the point at t0,
  // forwards for dist > 0 and backwards for dist < 0; t is not clamped to 0..1. A curve too short
  // to walk is left at once: t ends one parameter unit past the end in the walking direction.
  void advanceDist(vecf2& pos, float& t, float dist, float t0);
  // Moves by dist measured along the curve, in chords of at most maxStep.
  void advanceLongDist(vecf2& pos, float& t, float dist, float t0, float maxStep);
  // Bounding box of the samples t = 0, 1/n, 2/n ... up to 1.
  void get_ts_minMaxXY(int n, float& minX, float& minY, float& maxX, float& maxY);
  // Cuts the cubic curve at t and keeps the part 0..t (keepFirst) or t..1. The cached length
  // and the double control points are left as they were.
  void splitMe(float t, bool keepFirst);
  static vecf2 splitMe_casteljauInterp(vecf2 a, vecf2 b, float t) { return a + (b - a) * t; }

  vecf2 cp[MAX_CONTROL_POINTS];
  ut_point_d2 cp_d[MAX_CONTROL_POINTS];
  sh_spline_type type;
  float length = -1;
};

}  // namespace qvt
