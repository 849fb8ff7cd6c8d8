#include "play/go_maskShapes.h"

#include <algorithm>
#include <cmath>

#include "play/ma_maskDesigns.h"

namespace qvt {

go_maskShape* G_SHAPE = nullptr;

namespace {

struct P {
  double x, y;
};

double cross(const P& o, const P& a, const P& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double signedArea(const std::vector<P>& v) {
  double s = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const P& a = v[i];
    const P& b = v[(i + 1) % v.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s / 2;
}

// Tolerance for "on a line", from the size of the polygon.
double epsilonFor(const std::vector<P>& v) {
  double m = 1;
  for (const P& p : v) m = std::max(m, std::max(std::fabs(p.x), std::fabs(p.y)));
  return m * m * 1e-9;
}

// Drops repeated and collinear vertices until none is left.
std::vector<P> cleaned(std::vector<P> v, double eps) {
  bool changed = true;
  while (changed && v.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < v.size() && v.size() >= 3; ++i) {
      const P& a = v[(i + v.size() - 1) % v.size()];
      const P& b = v[i];
      const P& c = v[(i + 1) % v.size()];
      bool same = std::fabs(a.x - b.x) + std::fabs(a.y - b.y) <= 1e-9;
      if (same || std::fabs(cross(a, b, c)) <= eps) {
        v.erase(v.begin() + long(i));
        changed = true;
        break;
      }
    }
  }
  if (v.size() < 3) v.clear();
  return v;
}

// Point strictly inside or on the border of the counter-clockwise (positive area) triangle.
bool inTriangle(const P& p, const P& a, const P& b, const P& c, double eps) {
  return cross(a, b, p) >= -eps && cross(b, c, p) >= -eps && cross(c, a, p) >= -eps;
}

// Ear clipping of a positive-area simple polygon into triangles of vertex indices.
std::vector<std::vector<int>> triangulate(const std::vector<P>& v, double eps) {
  std::vector<int> idx(v.size());
  for (size_t i = 0; i < v.size(); ++i) idx[i] = int(i);
  std::vector<std::vector<int>> tris;
  while (idx.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      if (cross(v[ia], v[ib], v[ic]) <= eps) continue;  // reflex or flat corner
      bool blocked = false;
      for (int j : idx)
        if (j != ia && j != ib && j != ic && inTriangle(v[j], v[ia], v[ib], v[ic], eps)) {
          blocked = true;
          break;
        }
      if (blocked) continue;
      tris.push_back({ia, ib, ic});
      idx.erase(idx.begin() + long(i));
      clipped = true;
      break;
    }
    // Only a polygon that crosses itself has no ear; what is left is dropped.
    if (!clipped) return tris;
  }
  if (cross(v[idx[0]], v[idx[1]], v[idx[2]]) > eps) tris.push_back(idx);
  return tris;
}

bool strictlyConvex(const std::vector<int>& piece, const std::vector<P>& v, double eps) {
  for (size_t i = 0; i < piece.size(); ++i) {
    const P& a = v[piece[(i + piece.size() - 1) % piece.size()]];
    const P& b = v[piece[i]];
    const P& c = v[piece[(i + 1) % piece.size()]];
    if (cross(a, b, c) <= eps) return false;
  }
  return true;
}

// Joins two pieces along their shared edge (a -> b in the first, b -> a in the second), or
// returns an empty list when they share none.
std::vector<int> joined(const std::vector<int>& p, const std::vector<int>& q) {
  for (size_t i = 0; i < p.size(); ++i) {
    int a = p[i], b = p[(i + 1) % p.size()];
    for (size_t j = 0; j < q.size(); ++j) {
      if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
      std::vector<int> out;
      for (size_t k = 0; k <= i; ++k) out.push_back(p[k]);                     // ... a
      for (size_t k = 2; k < q.size(); ++k) out.push_back(q[(j + k) % q.size()]);  // q's path from a to b, inner part
      for (size_t k = i + 1; k < p.size(); ++k) out.push_back(p[k]);           // b ...
      return out;
    }
  }
  return {};
}

}  // namespace

std::vector<ut_maskPoly> ma_splitIntoConvex(const ut_maskPoly& poly, int maxVertices) {
  if (maxVertices < 3) maxVertices = 3;
  std::vector<P> v;
  for (const vecf2& p : poly) v.push_back({p.x, p.y});
  const double eps = epsilonFor(v);
  v = cleaned(v, eps);
  if (v.empty()) return {};
  const bool reversed = signedArea(v) < 0;
  if (reversed) std::reverse(v.begin(), v.end());
  if (std::fabs(signedArea(v)) <= eps) return {};

  // Triangles, then neighbours merged while the result stays convex and small enough.
  std::vector<std::vector<int>> pieces = triangulate(v, eps);
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i)
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        if (pieces[i].size() + pieces[j].size() - 2 > size_t(maxVertices)) continue;
        std::vector<int> m = joined(pieces[i], pieces[j]);
        if (m.empty() || !strictlyConvex(m, v, eps)) continue;
        pieces[i] = m;
        pieces.erase(pieces.begin() + long(j));
        merged = true;
      }
  }

  std::vector<ut_maskPoly> out;
  for (auto& piece : pieces) {
    if (reversed) std::reverse(piece.begin(), piece.end());
    ut_maskPoly p;
    for (int k : piece) p.push_back({float(v[k].x), float(v[k].y)});
    out.push_back(p);
  }
  return out;
}

namespace go_maskShapes {

void fill(int mask, go_maskShape& shape) {
  if (mask < 0 || mask >= ma_maskDesigns::MASK_COUNT) return;
  const ma_maskDesigns::MaskDesign& d = ma_maskDesigns::MASKS[mask];
  shape.cm = {d.cm.x, d.cm.y};
  shape.eyeL = {d.eyeL.x, d.eyeL.y};
  shape.eyeR = {d.eyeR.x, d.eyeR.y};
  for (const auto& poly : ma_maskDesigns::outlinePolygons(mask)) {
    ut_maskPoly p;
    for (const auto& pt : poly) p.push_back(vecf2(pt.x, pt.y) - shape.cm);
    shape.polys.push_back(p);
  }
}

std::vector<ut_maskPoly> physicsPieces(const go_maskShape& shape, int maxVertices) {
  std::vector<ut_maskPoly> out;
  for (const ut_maskPoly& poly : shape.polys)
    for (ut_maskPoly& piece : ma_splitIntoConvex(poly, maxVertices)) out.push_back(std::move(piece));
  return out;
}

}  // namespace go_maskShapes

}  // namespace qvt
