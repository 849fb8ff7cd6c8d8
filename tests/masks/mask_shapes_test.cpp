/*
 * Checks the splitter that cuts polygons into small convex pieces, and the mask outlines that
 * depend on it. The geometry helpers work out area, turning direction, crossings and containment
 * on their own, so the splitter is not judged by its own arithmetic. expectExactCover joins them
 * into one proof: valid pieces, equal area, and no gap or overlap on a grid of points. It is run
 * first on hand-made polygons and then on the outline of each mask. Outline vertices are relative
 * to the shape's centre, while eye points are in picture pixels.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>

#include "play/go_maskShapes.h"
#include "play/ma_maskDesigns.h"

namespace qvt {
namespace {

// Shoelace sum, signed by the winding: (0,0), (1,0), (1,1), (0,1) gives +1 and the reverse order
// -1. Callers compare the signs, so keep it signed.
double area(const ut_maskPoly& p) {
  double s = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const vecf2& a = p[i];
    const vecf2& b = p[(i + 1) % p.size()];
    s += double(a.x) * b.y - double(b.x) * a.y;
  }
  return s / 2;
}

// Cross product of the edges into and out of vertex i; its sign tells the turning direction. For
// (0,0), (10,0), (10,10) the middle vertex gives 10 * 10 - 0 = 100.
double crossAt(const ut_maskPoly& p, size_t i) {
  // Adding size() before taking 1 away keeps the unsigned index from wrapping below zero when i is
  // 0.
  const vecf2& a = p[(i + p.size() - 1) % p.size()];
  const vecf2& b = p[i];
  const vecf2& c = p[(i + 1) % p.size()];
  return double(b.x - a.x) * (c.y - b.y) - double(b.y - a.y) * (c.x - b.x);
}

// Strictly convex, either winding.
bool convex(const ut_maskPoly& p) {
  if (p.size() < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    double c = crossAt(p, i);
    // A cross product near zero means a repeated vertex or one on a straight edge, which strict
    // convexity rules out.
    if (std::fabs(c) < 1e-6) return false;
    int s = c > 0 ? 1 : -1;
    // Turns of one sign also fit a pentagram, which winds round twice, so the outline test calls
    // simple() as well.
    if (sign && s != sign) return false;
    sign = s;
  }
  return true;
}

// True only for a proper crossing. An endpoint on the other segment or a collinear overlap makes
// one orientation 0, the product is then not negative, and the result is false.
bool segmentsCross(vecf2 a, vecf2 b, vecf2 c, vecf2 d) {
  auto orient = [](vecf2 o, vecf2 p, vecf2 q) {
    double v = double(p.x - o.x) * (q.y - o.y) - double(p.y - o.y) * (q.x - o.x);
    return (v > 0) - (v < 0);
  };
  return orient(a, b, c) * orient(a, b, d) < 0 && orient(c, d, a) * orient(c, d, b) < 0;
}

bool simple(const ut_maskPoly& p) {
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = i + 2; j < p.size(); ++j) {
      if (i == 0 && j == p.size() - 1) continue;  // neighbours through the wrap
      if (segmentsCross(p[i], p[(i + 1) % p.size()], p[j], p[(j + 1) % p.size()])) return false;
    }
  return true;
}

// Even-odd point test.
bool inside(const ut_maskPoly& p, vecf2 q) {
  bool in = false;
  // j trails i by one, starting at the last vertex to include the closing edge. An edge counts
  // only if its ends lie on different sides of q.y, so horizontal edges are skipped and the
  // division is never by zero.
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if ((p[i].y > q.y) != (p[j].y > q.y) &&
        q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      in = !in;
  return in;
}

// Every point of a fine grid (offset so it avoids the vertices) that lies in the polygon lies
// in exactly one piece, and no point outside lies in any piece.
void expectExactCover(const ut_maskPoly& poly, const std::vector<ut_maskPoly>& pieces, int maxVertices) {
  double sum = 0;
  for (const ut_maskPoly& piece : pieces) {
    EXPECT_LE(int(piece.size()), maxVertices);
    EXPECT_TRUE(convex(piece));
    // Compares signs of area, so a clockwise input must give clockwise pieces.
    EXPECT_EQ(area(piece) > 0, area(poly) > 0) << "pieces keep the input's winding";
    sum += area(piece);
  }
  EXPECT_NEAR(sum, area(poly), std::fabs(area(poly)) * 1e-5);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const vecf2& v : poly) x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
  // About 61 rows by 59 columns, spread over the bounding box.
  for (float y = y0 + 0.0137f; y < y1; y += (y1 - y0) / 61)
    for (float x = x0 + 0.0071f; x < x1; x += (x1 - x0) / 59) {
      int hits = 0;
      for (const ut_maskPoly& piece : pieces) hits += inside(piece, {x, y});
      // A count of 0 inside the polygon is a gap and 2 is an overlap. ASSERT leaves just this
      // helper at the first bad point, so one fault does not print thousands of lines.
      ASSERT_EQ(hits, inside(poly, {x, y}) ? 1 : 0) << x << "," << y;
    }
}

TEST(MaskShapes, SplitterCoversSimplePolygonsWithSmallConvexPieces) {
  ut_maskPoly circle12, star;
  for (int i = 0; i < 12; ++i) circle12.push_back({std::cos(i * 0.5236f) * 50, std::sin(i * 0.5236f) * 50});
  for (int i = 0; i < 10; ++i) {
    // Odd corners sit at radius 18 between tips at 50, which makes them the reflex ones.
    float r = i % 2 ? 18.0f : 50.0f;
    star.push_back({std::cos(i * 0.6283f) * r, std::sin(i * 0.6283f) * r});
  }
  ut_maskPoly comb = {{0, 0}, {100, 0}, {100, 60}, {80, 60}, {80, 20}, {60, 20}, {60, 60}, {40, 60},
                      {40, 20}, {20, 20}, {20, 60}, {0, 60}};
  ut_maskPoly clockwiseL = {{0, 0}, {0, 40}, {40, 40}, {40, 30}, {10, 30}, {10, 0}};
  // One corner on a straight edge and one repeated corner. Both must be dropped, since the pieces
  // have to be strictly convex, and one square is left.
  ut_maskPoly withCollinear = {{0, 0}, {10, 0}, {20, 0}, {20, 20}, {20, 20}, {0, 20}};
  const struct Case {
    const char* name;
    ut_maskPoly poly;
    int maxVertices;
    // Upper bound on the number of pieces. Cutting a 12-gon into triangles takes 12 - 2 = 10; with
    // 8 vertices allowed, one cut is enough.
    int piecesAtMost;
  } cases[] = {
      {"convex 12-gon", circle12, 8, 2},  {"concave star", star, 8, 8},   {"comb", comb, 8, 7},
      {"clockwise L", clockwiseL, 8, 2},   {"collinear and repeated", withCollinear, 8, 1},
      {"12-gon into triangles", circle12, 3, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pieces = ma_splitIntoConvex(c.poly, c.maxVertices);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(int(pieces.size()), c.piecesAtMost);
    expectExactCover(c.poly, pieces, c.maxVertices);
  }
  EXPECT_EQ(ma_splitIntoConvex({{0, 0}, {0, 0}, {5, 5}, {10, 10}}, 8).size(), 0u) << "no area, no pieces";
  EXPECT_EQ(ma_splitIntoConvex({{0, 0}, {1, 0}}, 8).size(), 0u);
}

TEST(MaskShapes, EveryOutlineIsSimpleConvexInsideThePictureWithTheTableCounts) {
  // Row m lists the vertex count of each polygon of mask m: {8, 4} is an octagon followed by a
  // quadrilateral.
  const std::vector<int> counts[15] = {{10}, {8, 4}, {6, 5, 5}, {8, 5, 4}, {11, 6}, {9, 9}, {11, 7}, {8, 3, 3},
                                       {10, 4, 4, 5, 5}, {11, 4, 3}, {6, 3, 3, 3, 3}, {11, 3}, {11, 4}, {12},
                                       {7, 8, 7}};
  for (int m = 0; m < 15; ++m) {
    SCOPED_TRACE(m);
    go_maskShape s;
    go_maskShapes::fill(m, s);
    const auto& d = ma_maskDesigns::MASKS[m];
    EXPECT_EQ(s.cm, vecf2(d.cm.x, d.cm.y));
    // Must stop on a mismatch, because the loop below indexes counts[m] by polygon.
    ASSERT_EQ(s.polys.size(), counts[m].size());
    for (size_t i = 0; i < s.polys.size(); ++i) {
      const ut_maskPoly& p = s.polys[i];
      EXPECT_EQ(p.size(), size_t(counts[m][i]));
      EXPECT_TRUE(simple(p)) << "polygon " << i;
      EXPECT_TRUE(convex(p)) << "polygon " << i;
      for (const vecf2& v : p) {
        vecf2 abs = v + s.cm;
        EXPECT_TRUE(abs.x >= 0 && abs.x <= 256 && abs.y >= 0 && abs.y <= 256) << abs.x << "," << abs.y;
        EXPECT_FLOAT_EQ(std::round(abs.x * 10) / 10, abs.x);  // one decimal
      }
    }
    // The pieces for the physics engine hold the same area in at most 8 vertices each.
    std::vector<ut_maskPoly> pieces = go_maskShapes::physicsPieces(s);
    for (const ut_maskPoly& p : pieces) {
      // Box2D keeps every vertex of the piece at the smallest mask scale (0.58 x 0.025 m per pixel).
      std::vector<b2Vec2> v;
      // One pixel becomes 0.58 * 0.025 = 0.0145 m. Set welds vertices that lie too close together,
      // so a short edge that survives at larger scales could vanish here and lower m_count.
      for (const vecf2& q : p) v.push_back({q.x * 0.58f * 0.025f, q.y * 0.58f * 0.025f});
      b2PolygonShape shape;
      shape.Set(v.data(), int(v.size()));
      EXPECT_EQ(shape.m_count, int(p.size()));
    }
    for (const ut_maskPoly& p : s.polys) expectExactCover(p, ma_splitIntoConvex(p, 8), 8);
    double a = 0, b = 0;
    // Absolute values keep polygons of opposite winding from cancelling out.
    for (const ut_maskPoly& p : s.polys) a += std::fabs(area(p));
    for (const ut_maskPoly& p : pieces) b += std::fabs(area(p));
    EXPECT_NEAR(a, b, a * 1e-5);
    // The eye points and the centre are covered by the outline.
    for (vecf2 q : {s.eyeL, s.eyeR, s.cm}) {
      bool in = false;
      // Eye points and cm are in picture pixels, so cm is taken off to match the polygons.
      for (const ut_maskPoly& p : s.polys) in = in || inside(p, q - s.cm);
      EXPECT_TRUE(in) << q.x << "," << q.y;
    }
  }
  // Box2D asserts on shapes with more vertices than its own limit, so the two constants must
  // change together.
  EXPECT_EQ(go_maskShapes::MAX_PIECE_VERTICES, b2_maxPolygonVertices);
}

TEST(MaskShapes, EyePointsAndCentreComeFromTheTablesAndAnUnknownMaskGetsNoPolygons) {
  go_maskShape s;
  go_maskShapes::fill(11, s);
  EXPECT_EQ(s.eyeL, s.eyeR) << "the one-eyed mask";
  EXPECT_EQ(s.eyeL, vecf2(127, 141));
  go_maskShape none;
  // Valid masks are 0 to 14, so 15 and -1 lie just beyond either end.
  go_maskShapes::fill(15, none);
  go_maskShapes::fill(-1, none);
  EXPECT_TRUE(none.polys.empty());
}

}  // namespace
}  // namespace qvt
