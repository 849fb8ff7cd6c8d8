/*
 * Evaluates, measures, walks and cuts Bezier curves. Nearly everything goes through getTCoords or
 * its double twin, which overwrite a per-thread static, so the code here copies one point before
 * asking for the next. The walking methods depend on the cached length, so computeLength has to
 * run after the control points are set, and the double operations need updateCp_d first.
 */
#include "framework/sh_spline.h"

#include <algorithm>
#include <cmath>

#include "framework/ma_math.h"

namespace qvt {

constinit thread_local vecf2 sh_spline::lastComputedCoords;
constinit thread_local ut_point_d2 sh_spline::lastComputedCoords_d;
constinit thread_local vecf2 sh_spline::lastComputedTangent;
constinit thread_local ut_point_d2 sh_spline::lastComputedTangent_d;

namespace {

// Bernstein form of the curve with `count` control points at t, in the precision of T.
template <class T, class P>
void bezier(const P* cp, int count, T t, T& x, T& y) {
  // The weights sum to 1 for every t. For a quadratic at t = 0.5 they are 0.25, 0.5 and 0.25. A
  // count of 0, from an unknown type, skips both the weights and the sum and yields (0, 0).
  T u = 1 - t;
  T w[sh_spline::MAX_CONTROL_POINTS];
  switch (count) {
    case 3: w[0] = u * u; w[1] = 2 * t * u; w[2] = t * t; break;
    case 4: w[0] = u * u * u; w[1] = 3 * t * u * u; w[2] = 3 * t * t * u; w[3] = t * t * t; break;
    case 5:
      w[0] = u * u * u * u; w[1] = 4 * t * u * u * u; w[2] = 6 * t * t * u * u;
      w[3] = 4 * t * t * t * u; w[4] = t * t * t * t;
      break;
    default: break;
  }
  x = 0;
  y = 0;
  for (int i = 0; i < count; ++i) {
    x += w[i] * static_cast<T>(cp[i].x);
    y += w[i] * static_cast<T>(cp[i].y);
  }
}

}  // namespace

sh_spline::sh_spline(sh_spline_type type_) : type(type_) {}

sh_spline::sh_spline(sh_spline_type type_, const vecf2& p0, const vecf2& p1) : type(type_) {
  vecf2 d = p1 - p0;
  switch (type) {
    case SH_SPLINE_QUADRATIC:
      cp[0] = p0; cp[1] = (p0 + p1) / 2; cp[2] = p1;
      break;
    case SH_SPLINE_CUBIC:
      cp[0] = p0; cp[1] = p0 + d / 3; cp[2] = p0 + d * 2 / 3; cp[3] = p1;
      break;
    case SH_SPLINE_QUARTIC:
      cp[0] = p0; cp[1] = p0 + d * 0.25f; cp[2] = (p0 + p1) * 0.5f; cp[3] = p0 + d * 3 * 0.25f;
      cp[4] = p1;
      break;
  }
}

// Neither constructor calls this, and nothing here calls it after cp changes, so it must run
// before getTCoords_d, getDist_hr or getNormalizedTangent_d can see the current curve.
void sh_spline::updateCp_d() {
  for (int i = 0; i < MAX_CONTROL_POINTS; ++i) cp_d[i] = {cp[i].x, cp[i].y};
}

int sh_spline::getNumControlPoints() const {
  switch (type) {
    case SH_SPLINE_QUADRATIC: return 3;
    case SH_SPLINE_CUBIC: return 4;
    case SH_SPLINE_QUARTIC: return 5;
  }
  return 0;
}

int sh_spline::getNumControlPoints_LessOne() const {
  int n = getNumControlPoints();
  return n > 0 ? n - 1 : 0;
}

vecf2* sh_spline::getTCoords(float t) {
  bezier(cp, getNumControlPoints(), t, lastComputedCoords.x, lastComputedCoords.y);
  return &lastComputedCoords;
}

ut_point_d2* sh_spline::getTCoords_d(double t) {
  bezier(cp_d, getNumControlPoints(), t, lastComputedCoords_d.x, lastComputedCoords_d.y);
  return &lastComputedCoords_d;
}

// n = 5 samples t at 0, 0.25, 0.5, 0.75 and 1, giving four chords; fewer than two samples give
// length 0. The result refers to the member itself, so writing through it changes the cached
// length.
float& sh_spline::computeLength(int n) {
  length = 0;
  if (n < 2) return length;
  // A curve is never longer than its control polygon; the bound keeps rounding noise from
  // giving a curve of coincident points a length.
  float polygon = 0;
  for (int i = 1; i < getNumControlPoints(); ++i) polygon += ma_distance_twoPoints(cp[i - 1], cp[i]);
  float step = 1.0f / static_cast<float>(n - 1);
  float t = 0;
  vecf2 prev = *getTCoords(0);
  for (int i = 1; i < n; ++i) {
    t += step;
    vecf2 p = *getTCoords(t);
    length += ma_distance_twoPoints(p, prev);
    prev = p;
  }
  length = std::min(length, polygon);
  return length;
}

float sh_spline::getDist(float t0, float t1) {
  vecf2 a = *getTCoords(t0);
  return ma_distance_twoPoints(a, *getTCoords(t1));
}

// The parameters are ordered first, so the result is the same in both directions and never
// negative.
float sh_spline::getDist_hr(float t0, float t1, int n) {
  if (t0 == t1 || n < 1) return 0;
  double a = std::min(t0, t1), b = std::max(t0, t1);
  double h = (b - a) / n;
  double sum = 0, s = a;
  ut_point_d2 prev = *getTCoords_d(s);
  for (int k = 0; k < n; ++k) {
    s += h;
    ut_point_d2 p = *getTCoords_d(s);
    sum += ma_distance_twoPoints_d(prev, p);
    prev = p;
  }
  return static_cast<float>(sum);
}

// Takes the chord between two points 0.002 apart in t. A chord shorter than about 0.03 units
// counts as standing still, which also keeps the division away from zero.
vecf2* sh_spline::getNormalizedTangent(float t) {
  vecf2 a = *getTCoords(t - 0.001f);
  vecf2 d = *getTCoords(t + 0.001f) - a;
  float sq = d.lengthSquared();
  lastComputedTangent = sq < 0.001f ? vecf2(1, 0) : d / std::sqrt(sq);
  return &lastComputedTangent;
}

ut_point_d2* sh_spline::getNormalizedTangent_d(double t) {
  const double offset = static_cast<double>(0.001f);
  // Lower than the float threshold: here a chord down to about 0.003 units still gives a
  // direction.
  const double threshold = static_cast<double>(1e-5f);
  ut_point_d2 a = *getTCoords_d(t - offset);
  ut_point_d2 b = *getTCoords_d(t + offset);
  double dx = b.x - a.x, dy = b.y - a.y;
  double sq = dx * dx + dy * dy;
  if (sq < threshold) {
    lastComputedTangent_d = {1, 0};
  } else {
    double len = std::sqrt(sq);
    lastComputedTangent_d = {dx / len, dy / len};
  }
  return &lastComputedTangent_d;
}

void sh_spline::advanceDist(vecf2& pos, float& t, float dist, float t0) {
  const float eps = SC_ADVANCE_DIST_TOLERANCE;
  float wanted = std::fabs(dist);
  if (wanted <= eps) {
    t = t0;
    pos = *getTCoords(t0);
    return;
  }
  // No point of a curve shorter than the tolerance lies |dist| away: the walk leaves it. This
  // also keeps a zero-length curve from dividing by its length.
  if (!(length > eps)) {
    t = dist > 0 ? std::max(t0, 1.0f) + 1 : std::min(t0, 0.0f) - 1;
    pos = *getTCoords(t);
    return;
  }
  vecf2 start = *getTCoords(t0);
  // First guess as if t ran evenly along the curve: with length 200, dist 50 and t0 = 0.1 it is
  // 0.35.
  float guess = t0 + dist / length;
  float tt = guess;
  float d = ma_distance_twoPoints(*getTCoords(tt), start);
  for (int corrections = 0;; ++corrections) {
    if (std::fabs(wanted - d) <= eps) break;
    // A guess that lands back on the start (a looping curve) gives no proportion to correct by.
    if (corrections == 10 || d <= eps) {
      tt = guess;
      break;
    }
    // Scales the parameter offset by wanted over measured distance: if 0.35 lands 40 away instead
    // of 50, the next try is 0.1 + 0.25 * 50 / 40 = 0.4125. Both distances are positive, so the
    // direction of the walk is kept.
    tt = t0 + (tt - t0) * wanted / d;
    d = ma_distance_twoPoints(*getTCoords(tt), start);
  }
  t = tt;
  pos = *getTCoords(tt);
}

void sh_spline::advanceLongDist(vecf2& pos, float& t, float dist, float t0, float maxStep) {
  const float eps = SC_ADVANCE_DIST_TOLERANCE;
  // Unlike advanceDist, this leaves pos and t untouched, so the caller must have set them already.
  if (std::fabs(dist) <= eps) return;
  // A curve without length is left by a single step, as advanceDist does.
  if (!(length > eps)) {
    advanceDist(pos, t, dist, t0);
    return;
  }
  maxStep = std::fabs(maxStep);
  float travelled = 0, current = t0;
  vecf2 prev = *getTCoords(t0);
  // Each chord is measured on the curve; a step that makes no headway (a step below the
  // tolerance) ends the walk instead of looping forever.
  auto stepBy = [&](float step) {
    advanceDist(pos, t, step, current);
    float chord = ma_distance_twoPoints(pos, prev);
    current = t;
    prev = pos;
    return chord;
  };
  if (dist > 0) {
    while (travelled < dist - eps) {
      // The last step is shortened to what remains: dist 10 with maxStep 4 walks 4, 4 and 2. The
      // backward loop mirrors this with travelled running below zero.
      float chord = stepBy(travelled + maxStep > dist ? dist - travelled : maxStep);
      if (!(chord > 0)) break;
      travelled += chord;
    }
  } else {
    while (travelled > dist + eps) {
      float chord = stepBy(travelled - maxStep < dist ? dist - travelled : -maxStep);
      if (!(chord > 0)) break;
      travelled -= chord;
    }
  }
}

void sh_spline::get_ts_minMaxXY(int n, float& minX, float& minY, float& maxX, float& maxY) {
  minX = minY = 99999;
  maxX = maxY = -99999;
  // A count below 1 is treated as 1, which samples just the two ends.
  float step = 1.0f / static_cast<float>(std::max(n, 1));
  for (float t = 0; t <= 1; t += step) {
    const vecf2& p = *getTCoords(t);
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
}

// De Casteljau's construction: s is the point at t, and the intermediate points become the inner
// control points of the halves. All are computed before cp is written, because each depends on the
// old values. Only cp[0] to cp[3] are used.
void sh_spline::splitMe(float t, bool keepFirst) {
  vecf2 q0 = splitMe_casteljauInterp(cp[0], cp[1], t);
  vecf2 q1 = splitMe_casteljauInterp(cp[1], cp[2], t);
  vecf2 q2 = splitMe_casteljauInterp(cp[2], cp[3], t);
  vecf2 r0 = splitMe_casteljauInterp(q0, q1, t);
  vecf2 r1 = splitMe_casteljauInterp(q1, q2, t);
  vecf2 s = splitMe_casteljauInterp(r0, r1, t);
  if (keepFirst) {
    cp[1] = q0; cp[2] = r0; cp[3] = s;
  } else {
    cp[0] = s; cp[1] = r1; cp[2] = q2;
  }
}

}  // namespace qvt
