#include "tools/levelgen/likeness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/levelgen/network.h"

namespace qvt::levelgen {

namespace {

// Spacing of the rail points; fine against the distance that tells boards apart.
constexpr float STEP = 4;
// Steps per curve when measuring it before the even sampling.
constexpr int FINE = 400;

// Points every STEP along the curve, from its begin.
void sampleEvenly(const vecf2 (&p)[4], std::vector<vecf2>& out) {
  vecf2 prev = p[0];
  out.push_back(prev);
  float carried = 0;  // length since the last point put out
  for (int i = 1; i <= FINE; ++i) {
    const vecf2 q = bezier(p, static_cast<float>(i) / FINE);
    float seg = (q - prev).length();
    vecf2 from = prev;
    while (carried + seg >= STEP) {
      const float t = (STEP - carried) / seg;
      from = from + (q - from) * t;
      out.push_back(from);
      seg = (q - from).length();
      carried = 0;
    }
    carried += seg;
    prev = q;
  }
}

// Mean over a's points of the distance to the nearest of b's points; b sorted by x.
float meanNearest(const std::vector<vecf2>& a, const std::vector<vecf2>& b) {
  if (a.empty() || b.empty()) return std::numeric_limits<float>::infinity();
  double sum = 0;
  for (const vecf2& p : a) {
    const auto at = std::lower_bound(b.begin(), b.end(), p.x, [](const vecf2& q, float x) { return q.x < x; });
    float best = std::numeric_limits<float>::infinity();
    for (auto it = at; it != b.end() && it->x - p.x < best; ++it) best = std::min(best, (*it - p).length());
    for (auto it = at; it != b.begin();) {
      --it;
      if (p.x - it->x >= best) break;
      best = std::min(best, (*it - p).length());
    }
    sum += best;
  }
  return static_cast<float>(sum / static_cast<double>(a.size()));
}

}  // namespace

boardShape shapeOf(const ut_levelFile& board) {
  boardShape s;
  for (const ut_levelFile::switchRecord& w : board.getSwitches()) ++s.switchKinds[w.tag];
  s.portals = static_cast<int>(board.getPortals().size());
  for (const ut_levelFile::splineRecord& r : board.getSplines()) {
    const vecf2 p[4] = {r.cp[0].pos, r.cp[1].pos, r.cp[2].pos, r.cp[3].pos};
    sampleEvenly(p, s.points);
  }
  if (s.points.empty()) return s;
  vecf2 mean{0, 0};
  for (const vecf2& p : s.points) mean = mean + p;
  mean = mean / static_cast<float>(s.points.size());
  for (vecf2& p : s.points) p = p - mean;
  std::sort(s.points.begin(), s.points.end(), [](const vecf2& a, const vecf2& b) { return a.x < b.x; });
  return s;
}

float railDistance(const boardShape& a, const boardShape& b) {
  return (meanNearest(a.points, b.points) + meanNearest(b.points, a.points)) / 2;
}

bool sameMakeUp(const boardShape& a, const boardShape& b) {
  return a.switchKinds == b.switchKinds && a.portals == b.portals;
}

bool lookAlike(const boardShape& a, const boardShape& b) {
  return sameMakeUp(a, b) && railDistance(a, b) < LOOK_ALIKE_DISTANCE;
}

}  // namespace qvt::levelgen
