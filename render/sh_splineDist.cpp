/*
 * Measures a curve through samples that carry arc length, normal and the distance up to which a
 * sample's surroundings are unambiguous. A query picks a start sample, getMintDistToPoint_data
 * refines it to a nearest point, and a finishing call adds the normal and the distance along the
 * group. Query results live in per-thread records that the next query overwrites, whichever table
 * it is made on. The traverser answers the opposite question, from a distance to a point. Samples
 * stay in curve direction; `reversed` and `offset` are applied only to results.
 */
#include "render/sh_splineDist.h"

#include <algorithm>
#include <cmath>

#include "framework/ma_math.h"
#include "platform/log.h"
#include "render/dr_backBmp.h"
#include "render/dr_rasterPool.h"

namespace qvt {

constinit thread_local sh_splineDist::minDistData sh_splineDist::SC_minDist_lastComputedData;
constinit thread_local sh_splineDist::minDistData sh_splineDist::SC_minDist_lastComputedData_secondPoint;

// Keeps a pointer to the record, not a copy, and needs its normal already finished. The direction
// lies along the normal or against it, so the summed differences are near 0 or at least 2: for
// normal (0, 1), a query on the far side gives (0, -1) and a sum of 2.
sh_splineDist::minDistData_full::minDistData_full(minDistData& d)
    : data(&d), dist(std::sqrt(d.squaredDist)), direction(d.queryPoint - d.nearestPoint) {
  ma_normalize(direction);
  x = static_cast<int32_t>(d.queryPoint.x);
  y = static_cast<int32_t>(d.queryPoint.y);
  onNormalSide = std::fabs(direction.x - d.normal.x) + std::fabs(direction.y - d.normal.y) < 0.5f;
}

sh_splineDist::sh_splineDist(sh_spline* s, float maxDist, float off, bool rev, float spacing, float angleDeg)
    : spline(s),
      maxOperativeDist(maxDist),
      maxOperativeDistSq(maxDist * maxDist),
      maxSpacing(spacing),
      maxAngleJump(angleDeg * 0.017453294f),
      offset(off),
      reversed(rev) {
  fillSplineSpPoints();
  // Reads the samples, so it has to follow their creation.
  computeBBox();
}

// `prevPoint` and `sum` carry the walk from call to call. The angle is that of the normal: tangent
// (1, 0) gives normal (0, 1) and a quarter turn. The chord length stored here is later replaced by
// a finer one.
void sh_splineDist::appendSample(double t, const ut_point_d2& tangent, ut_point_d2& prevPoint, double& sum) {
  ut_point_d2 point = *spline->getTCoords_d(t);
  sum += ma_distance_twoPoints_d(prevPoint, point);
  spPoint s;
  s.t = static_cast<float>(t);
  s.point = {static_cast<float>(point.x), static_cast<float>(point.y)};
  s.normal = {static_cast<float>(-tangent.y), static_cast<float>(tangent.x)};
  s.angle = static_cast<float>(std::atan2(tangent.x, -tangent.y));
  s.accLength = static_cast<float>(sum);
  samples.push_back(s);
  prevPoint = point;
}

void sh_splineDist::fillSplineSpPoints() {
  spline->updateCp_d();
  const float length = spline->computeLength(300);
  // Turns a spacing in pixels into a parameter step: 10 over a length of 400 is 0.025. The negated
  // test below also catches the NaN of 0 / 0, and the cap of 0.2 gives even short curves several
  // samples.
  double h = static_cast<double>(maxSpacing / length);
  // A spacing that isn't positive would never reach the end.
  if (!(h > 0) || h > 0.2) h = 0.2;
  if (h < 1.0 / MAX_SAMPLES) {
    eng::log("sh_splineDist: a curve of %g pixels would need more than %d samples, spaced wider", double(length),
             MAX_SAMPLES);
    h = 1.0 / MAX_SAMPLES;
  }
  ut_point_d2 tangent = *spline->getNormalizedTangent_d(0);
  double prevAngle = std::atan2(tangent.y, tangent.x);
  ut_point_d2 prevPoint = *spline->getTCoords_d(0);
  double t = 0, prevT = 0, sum = 0;
  while (t < 1) {
    tangent = *spline->getNormalizedTangent_d(t);
    double angle = std::atan2(tangent.y, tangent.x);
    // Magnitudes are compared, so the wrap from +180 to -180 degrees is no jump.
    if (std::fabs(std::fabs(prevAngle) - std::fabs(angle)) > maxAngleJump && (t - prevT) / 2 > 0.0001) {
      // Too sharp a turn since the last sample: retry halfway back, so 0.2 after a sample at 0.1
      // becomes 0.15. The 0.0001 limit on the half gap ends the halving at a corner, where the
      // angle would never settle.
      t -= (t - prevT) / 2;
      continue;
    }
    appendSample(t, tangent, prevPoint, sum);
    prevT = t;
    t += h;
    prevAngle = angle;
  }
  // The loop stops short of 1, so the end sample is added here, exactly once.
  appendSample(1, *spline->getNormalizedTangent_d(1), prevPoint, sum);
  // A sample's reach and the short steps of the curve up to it read only the samples' points and
  // parameters, so the samples are measured apart (and at the same time).
  std::vector<std::vector<double>> steps(samples.size());
  dr_rasterPool::forRows(getNumSamples(), [&](int i0, int i1) {
    for (int i = i0; i < i1; ++i) {
      fillPointMaxOperativeDistSq(samples[size_t(i)]);
      if (i > 0) measureStepsTo(i, steps[size_t(i)]);
    }
  });
  fillPointsAccLength(steps);
}

// Tries growing distances on both sides of the sample. If another stretch runs parallel 20 pixels
// away, (20 - c)^2 + 1 < c^2 first holds at c = 11, so the reach is 10 and its square 100. The
// sample itself can't hit, as its own squared distance is c^2. The first hit in index order
// becomes the conflict partner.
void sh_splineDist::fillPointMaxOperativeDistSq(spPoint& p) const {
  p.conflictDir = {0, 0};
  p.conflictIndex = -1;
  p.operativeDistSq = maxOperativeDistSq;
  // A sample's normal line is its own up to the last whole distance at which no other sample is
  // nearer to it by more than one square unit.
  for (int c = 2; static_cast<float>(c) <= maxOperativeDist; ++c) {
    const float c2 = static_cast<float>(c * c);
    const vecf2 plus = p.point + p.normal * static_cast<float>(c);
    const vecf2 minus = p.point - p.normal * static_cast<float>(c);
    for (size_t j = 0; j < samples.size(); ++j) {
      bool hit = false;
      if ((plus - samples[j].point).lengthSquared() + 1 < c2) {
        p.conflictDir = p.normal;
        hit = true;
      }
      if ((minus - samples[j].point).lengthSquared() + 1 < c2) {
        p.conflictDir = -p.normal;
        hit = true;
      }
      if (hit) {
        p.conflictIndex = static_cast<int32_t>(j);
        p.operativeDist = static_cast<float>(c - 1);
        p.operativeDistSq = static_cast<float>((c - 1) * (c - 1));
        return;
      }
    }
  }
}

// Needs i >= 1. The chord to b is added after the loop because the summed parameter may not land
// exactly on b.
void sh_splineDist::measureStepsTo(int i, std::vector<double>& lengths) const {
  const double a = samples[size_t(i) - 1].t, b = samples[size_t(i)].t;
  const double step = (b - a) / 500;
  ut_point_d2 prev = *spline->getTCoords_d(a);
  for (double s = a + step; s < b; s += step) {
    ut_point_d2 p = *spline->getTCoords_d(s);
    lengths.push_back(ma_distance_twoPoints_d(prev, p));
    prev = p;
  }
  lengths.push_back(ma_distance_twoPoints_d(prev, *spline->getTCoords_d(b)));
}

// Summed in curve order, so the lengths are those of one walk along the curve.
void sh_splineDist::fillPointsAccLength(const std::vector<std::vector<double>>& steps) {
  // Replaces the coarse chord sums. The steps are added singly, not as subtotals per sample,
  // because floating-point sums depend on grouping.
  samples[0].accLength = 0;
  double total = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    for (double d : steps[i]) total += d;
    samples[i].accLength = static_cast<float>(total);
  }
}

// Starts from an inverted box and clips it to the background, so SC_sz must be set before a table
// is made. A curve wholly to the right leaves both x values at size.x, an empty box.
void sh_splineDist::computeBBox() {
  const veci2 size = dr_backBmp::SC_sz;
  boxMin = size;
  boxMax = {0, 0};
  for (const spPoint& s : samples) {
    // Converting a float outside int's range is undefined, hence the clamp first.
    const int x = static_cast<int>(std::clamp(s.point.x, -1e9f, 1e9f));
    const int y = static_cast<int>(std::clamp(s.point.y, -1e9f, 1e9f));
    boxMin = {std::min(boxMin.x, x), std::min(boxMin.y, y)};
    boxMax = {std::max(boxMax.x, x), std::max(boxMax.y, y)};
  }
  boxMin = {std::max(boxMin.x, 0), std::max(boxMin.y, 0)};
  boxMax = {std::min(boxMax.x, size.x), std::min(boxMax.y, size.y)};
}

// Returns -1 when no sample is within about 1000 pixels, the root of 999999. Of equally near
// samples the first wins.
int sh_splineDist::getFirstApprox_tIndex(const vecf2& p) const {
  float best = 999999;
  int index = -1;
  for (size_t i = 0; i < samples.size(); ++i) {
    float d = (p - samples[i].point).lengthSquared();
    if (d < best) {
      best = d;
      index = static_cast<int>(i);
    }
  }
  return index;
}

float sh_splineDist::squaredDistTo(float t, const vecf2& p) const {
  return (*spline->getTCoords(t) - p).lengthSquared();
}

// Walks downhill from t0 by comparing the distance here with those one step to either side. It
// finds the minimum near its start, not the overall one, so t0 should come from a nearby sample.
// The returned reference is this thread's shared record; normal and distance along are not filled
// in yet.
sh_splineDist::minDistData& sh_splineDist::getMintDistToPoint_data(const vecf2& p, float t0, int index,
                                                                   float step) {
  minDistData& A = SC_minDist_lastComputedData;
  const float tau = SC_minDist_t_tolerance;
  const int last = getNumSamples() - 1;
  A.queryPoint = p;
  vecf2 centre = *spline->getTCoords(t0);
  float dC = (centre - p).lengthSquared();
  float t = t0;
  if (t0 >= 1) {
    // Distances that keep falling outward mean the query lies past the end, which a t just outside
    // 0 to 1 reports.
    const float dPast = squaredDistTo(t0 + tau, p);
    if (dPast < dC && dC < squaredDistTo(t0 - tau, p)) {
      A.t = 1 + tau;
      A.nearestPoint = *spline->getTCoords(t0 + tau);
      A.squaredDist = dPast;
      A.index = last;
      return A;
    }
    t = 1;
  } else if (t0 <= 0) {
    const float dBefore = squaredDistTo(t0 - tau, p);
    if (dBefore < dC && dBefore < squaredDistTo(t0 + tau, p)) {
      A.t = -tau;
      A.nearestPoint = *spline->getTCoords(t0 - tau);
      A.squaredDist = dBefore;
      A.index = 0;
      return A;
    }
    t = 0;
  }
  // Past an end the nearest point is the end itself unless the curve's extension is nearer.
  auto settle = [&](float end, float outward) {
    const float dEnd = squaredDistTo(end, p);
    const float dOut = squaredDistTo(end + outward, p);
    if (dOut < dEnd && dOut < squaredDistTo(end - outward, p)) {
      t = end + outward;
      dC = dOut;
    } else {
      t = end;
      dC = dEnd;
    }
    centre = *spline->getTCoords(t);
  };
  // v is the direction of the last move: 1 forwards, -1 backwards, 0 after none or a halving.
  int v = 0;
  float dR = squaredDistTo(t + step, p), dL = squaredDistTo(t - step, p);
  for (int move = 0; move < 19; ++move) {
    if (step <= tau && dC <= dL && dC <= dR) break;
    const float tie = dC * 1e-6f;
    // Stops on near ties, where rounding rather than the curve would choose the direction.
    if (std::fabs(dC - dL) < tie || std::fabs(dC - dR) < tie || std::fabs(dL - dR) < tie) break;
    if (dC < dL && dC < dR) {
      step = std::max(step / 2, tau);
      v = 0;
    } else if (dR < dC) {
      // Repeating a direction doubles the step and turning round halves it: 0.02 forwards, 0.04
      // forwards, then 0.02 back. A doubled step lands beyond the point that was measured, so the
      // distances are taken anew afterwards.
      step = v == 1 ? 2 * step : v == -1 ? step / 2 : step;
      v = 1;
      t += step;
      if (t > 1) {
        settle(1, tau);
        break;
      }
    } else {
      step = v == -1 ? 2 * step : v == 1 ? step / 2 : step;
      v = -1;
      t -= step;
      if (t < 0) {
        settle(0, -tau);
        break;
      }
    }
    centre = *spline->getTCoords(t);
    dC = (centre - p).lengthSquared();
    dR = squaredDistTo(t + step, p);
    dL = squaredDistTo(t - step, p);
  }
  A.t = t;
  A.nearestPoint = centre;
  A.squaredDist = dC;
  A.index = getAdjusted_tIndex(t, index);
  return A;
}

// Walks from the hint n towards t, relying on ascending sample parameters. With samples at 0, 0.1,
// 0.2 and 0.3, hint 1 and t = 0.27 end at 3. The clamp accepts a hint of -1.
int sh_splineDist::getAdjusted_tIndex(float t, int n) const {
  const int last = getNumSamples() - 1;
  n = std::clamp(n, 0, last);
  auto gap = [&](int i) { return std::fabs(t - samples[static_cast<size_t>(i)].t); };
  if (n > 0 && gap(n - 1) < gap(n)) {
    while (n > 0 && gap(n - 1) < gap(n)) --n;
  } else {
    while (n < last && gap(n + 1) < gap(n)) ++n;
  }
  return n;
}

// Needs t and index set. The distance starts from the nearest sample's length, so only the short
// rest is measured. On a reversed curve of length 100 with offset 200, 30 along becomes 70 and
// then 270, and the normal flips to match the chain's direction. The distance is assigned before
// the offset is added, so finishing a record twice is harmless.
void sh_splineDist::finishComputation_lastComputedData(minDistData& d) {
  const vecf2 tangent = *spline->getNormalizedTangent(d.t);
  d.normal = {-tangent.y, tangent.x};
  const spPoint& s = samples[static_cast<size_t>(std::clamp(d.index, 0, getNumSamples() - 1))];
  const float between = spline->getDist_hr(d.t, s.t, 3);
  d.distAlong = d.t > s.t ? s.accLength + between : s.accLength - between;
  if (reversed) {
    d.distAlong = getLength() - d.distAlong;
    d.normal = -d.normal;
  }
  d.distAlong += offset;
}

// Works on the record left by this thread's last search, which must have been on this table. Where
// the query is beyond the sample's reach, it searches again at the conflicting part and links the
// farther result as `second`; otherwise `second` is null.
void sh_splineDist::finishComputation_checkDist_lastComputedData() {
  minDistData& A = SC_minDist_lastComputedData;
  finishComputation_lastComputedData(A);
  A.second = nullptr;
  const int s = A.index, last = getNumSamples() - 1;
  if (s <= 0 || s >= last) return;
  const spPoint& sp = samples[static_cast<size_t>(s)];
  vecf2 direction = A.queryPoint - A.nearestPoint;
  ma_normalize(direction);
  // Only a query on the conflicting side of its sample can be nearer to another part.
  if (std::fabs(direction.x - sp.conflictDir.x) + std::fabs(direction.y - sp.conflictDir.y) > 0.5f) return;
  // Takes the smallest reach among the samples around the query and around the conflict; a query
  // within it needs no second search.
  float limit = sp.operativeDistSq;
  if (A.t >= sp.t) limit = std::min(limit, samples[static_cast<size_t>(s + 1)].operativeDistSq);
  if (A.t <= sp.t) limit = std::min(limit, samples[static_cast<size_t>(s - 1)].operativeDistSq);
  const int c = sp.conflictIndex;
  for (int i = c - 1; i <= c + 1; ++i) {
    if (i >= 0 && i <= last) limit = std::min(limit, samples[static_cast<size_t>(i)].operativeDistSq);
  }
  if (A.squaredDist <= limit) return;
  // A copy, because the next search writes into the very record A refers to.
  const minDistData first = A;
  const minDistData& B = getMintDistToPoint_data(first.queryPoint, samples[static_cast<size_t>(c)].t, c,
                                                 SC_minDist_t_tolerance);
  // The nearer result must end up in the main record. In the other case the search has already
  // left its result there.
  if (first.squaredDist < B.squaredDist) {
    SC_minDist_lastComputedData_secondPoint = B;
    SC_minDist_lastComputedData = first;
  } else {
    SC_minDist_lastComputedData_secondPoint = first;
  }
  finishComputation_lastComputedData(SC_minDist_lastComputedData);
  finishComputation_lastComputedData(SC_minDist_lastComputedData_secondPoint);
  SC_minDist_lastComputedData_secondPoint.second = nullptr;
  SC_minDist_lastComputedData.second = &SC_minDist_lastComputedData_secondPoint;
}

// Sets no position: that is valid only after the first advance. A reversed curve starts at its far
// end.
void sh_splineDist::traverser_start() {
  if (reversed) {
    traverserIndex = getNumSamples() - 1;
    traverserT = 1;
    traverserDist = getLength();
  } else {
    traverserIndex = 0;
    traverserT = 0;
    traverserDist = 0;
  }
}

// `dist` counts from the table's start in chain direction, without the offset: 30 on a reversed
// curve of length 100 targets 70. The index is kept between calls, so rising distances cost few
// steps.
float sh_splineDist::traverser_advanceToDist(float dist) {
  const int last = getNumSamples() - 1;
  const float target = reversed ? getLength() - dist : dist;
  traverserDist = target;
  int& i = traverserIndex;
  i = std::clamp(i, 0, last);
  auto acc = [&](int k) { return samples[static_cast<size_t>(k)].accLength; };
  // Distances beyond the ends stop at the end samples and walk the rest along the curve.
  if (!reversed) {
    while (i < last && target > acc(i)) ++i;
    // Takes the nearer of the two samples around the target: with lengths 0, 10 and 20, target 13
    // stops at 20, then steps back to 10 and leaves 3 to walk.
    if (i > 0 && std::fabs(target - acc(i - 1)) < std::fabs(target - acc(i))) --i;
  } else {
    while (i > 0 && target < acc(i)) --i;
    if (i < last && std::fabs(target - acc(i + 1)) < std::fabs(target - acc(i))) ++i;
  }
  const spPoint& s = samples[static_cast<size_t>(i)];
  const float remainder = target - s.accLength;
  if (std::fabs(remainder) > sh_spline::SC_ADVANCE_DIST_TOLERANCE) {
    // The remainder is signed, so the walk from the sample can go either way.
    spline->advanceLongDist(traverserPos, traverserT, remainder, s.t, 0.1f);
  } else {
    traverserT = s.t;
    traverserPos = s.point;
  }
  return traverserT;
}

}  // namespace qvt
