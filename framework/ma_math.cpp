/*
 * Computes distances, lines, projections and random floats for 2D points, keeping no state of its
 * own; the random functions draw on the C library's shared lrand48 sequence.
 */
#include "framework/ma_math.h"

#include <cmath>
#include <cstdlib>

namespace qvt {

float ma_distance_twoPoints(const vecf2& a, const vecf2& b) { return (b - a).length(); }

double ma_distance_twoPoints_d(const ut_point_d2& a, const ut_point_d2& b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

void ma_normalize(vecf2& v) {
  float sq = v.lengthSquared();
  // The limit applies to the squared length, so vectors shorter than about 0.032 take the
  // fallback.
  if (sq < 0.001f) {
    v = {1, 0};
    return;
  }
  v = v / std::sqrt(sq);
}

float ma_randomFloat(float max) {
  return static_cast<float>(lrand48()) * (1.0f / 2147483648.0f) * max;
}

float ma_randomFloat(float a, float b) {
  return a + float(double(lrand48()) * (1.0 / 2147483648.0)) * (b - a);
}

void ma_lineEquation(float& slope, float& intercept, const vecf2& p0, const vecf2& p1) {
  float dx = p1.x - p0.x;
  if (std::fabs(dx) < 0.0001f) dx = 0.0001f * ma_distance_twoPoints(p0, p1);
  slope = (p1.y - p0.y) / dx;
  intercept = (p1.x * p0.y - p0.x * p1.y) / dx;
}

float ma_inverseSlopeFromTwoPoints(const vecf2& p0, const vecf2& p1) {
  float dy = p1.y - p0.y;
  if (std::fabs(dy) < 0.00001f) return 100000.0f;
  return -(p1.x - p0.x) / dy;
}

vecf2 ma_intersectTwoLines(float a, float b, float c, float d) {
  // x is found by dividing by a slope, so a nearly flat first line makes the second line's slope
  // the divisor.
  if (std::fabs(a) < 0.0001f) {
    float r = a / c;
    float y = (b - r * d) / (1 - r);
    return {(y - d) / c, y};
  }
  float r = c / a;
  float y = (d - r * b) / (1 - r);
  return {(y - b) / a, y};
}

vecf2 ma_closestPointToSegment(const vecf2& a, const vecf2& b, const vecf2& p) {
  vecf2 ab = b - a;
  float sq = ab.lengthSquared();
  // A segment of one point has no direction: its only point is the closest.
  if (sq <= 0) return a;
  // For a (0, 0), b (10, 0) and p (15, 3) the factor is 150 / 100 = 1.5, which gives (15, 0),
  // beyond b.
  return a + ab * ((p - a).dot(ab) / sq);
}

int32_t ma_addSaturated(int32_t a, int32_t b) {
  // Summed in 64 bits, where two int32 values cannot overflow.
  const int64_t s = int64_t(a) + b;
  return s > INT32_MAX ? INT32_MAX : s < INT32_MIN ? INT32_MIN : int32_t(s);
}

}  // namespace qvt
