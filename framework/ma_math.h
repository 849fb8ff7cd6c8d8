#pragma once
// Free geometry and random helpers on game-unit points, and sums of counters that must not wrap.
#include <cstdint>

#include "framework/ut_types.h"

namespace qvt {

float ma_distance_twoPoints(const vecf2& a, const vecf2& b);
double ma_distance_twoPoints_d(const ut_point_d2& a, const ut_point_d2& b);
// Normalises v in place; a vector too short to have a direction becomes (1, 0).
void ma_normalize(vecf2& v);

// Float in [0, max) from the C library's 48-bit generator.
float ma_randomFloat(float max);
// Uniform in [a, b) from the C library's 48-bit generator.
float ma_randomFloat(float a, float b);

// slope and intercept of y = slope * x + intercept through p0 and p1 (near-vertical lines get a
// steep finite slope).
void ma_lineEquation(float& slope, float& intercept, const vecf2& p0, const vecf2& p1);
// Slope of the perpendicular of the line p0-p1; 100000 for a horizontal line.
float ma_inverseSlopeFromTwoPoints(const vecf2& p0, const vecf2& p1);
// Intersection of y = a*x + b and y = c*x + d.
vecf2 ma_intersectTwoLines(float a, float b, float c, float d);
// Foot of the perpendicular from p on the line a-b (not clamped to the segment).
vecf2 ma_closestPointToSegment(const vecf2& a, const vecf2& b, const vecf2& p);

// a + b held at the ends of int32: a stored counter at the largest int stays there, never wraps.
int32_t ma_addSaturated(int32_t a, int32_t b);

}  // namespace qvt
