// What the thick lines write: corners of a segment, mitre joins of polylines, the two sides of a
// rail's double line, strip coordinates of the width modes, and no NaN on degenerate input.
#include <cmath>
#include <vector>

#include "framework/sh_splinePoly.h"
#include "render/dr_line.h"
#include "render/dr_offsetPoly.h"
#include "render/dr_poly.h"
#include "render/render_fixture.h"

namespace qvt::test {

namespace {

// Paint arrays for one drawable.
struct Out {
  explicit Out(dr_base& d) : n(d.getNumVertexToPaint()), uv(n), pos(n), col(n) {
    d.fillPaintArrays(uv.data(), nullptr, pos.data(), col.data());
  }
  vecf2 at(int i) const { return {pos[i].x, pos[i].y}; }
  int n;
  std::vector<vecf2> uv;
  std::vector<dr_vertexPos> pos;
  std::vector<ut_color> col;
};

void expectNear(const vecf2& got, const vecf2& want, float tol = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

// Where the lines a + s(b - a) and c + u(d - c) cross, for the expected mitre corners.
vecf2 cross(vecf2 a, vecf2 b, vecf2 c, vecf2 d) {
  const vecf2 r = b - a, q = d - c;
  const float s = ((c.x - a.x) * q.y - (c.y - a.y) * q.x) / (r.x * q.y - r.y * q.x);
  return a + r * s;
}

// The normal the polyline uses for a segment a -> b: the left normal of a - b, length w.
vecf2 segNormal(vecf2 a, vecf2 b, float w) {
  const vecf2 d = a - b;
  return vecf2(-d.y, d.x) * (w / d.length());
}

}  // namespace

class Lines : public DrawFixture {
 protected:
  template <typename T, typename... A>
  T* make(A&&... args) {
    T* d = new T(std::forward<A>(args)...);
    owned.push_back(d);
    return d;
  }
  dr_material* mat() { return dr_line_basic::dr_LINES_MATERIAL_BLEND; }
  // Deletes the drawable made last, before the polyline it draws goes out of scope.
  void dropLast() {
    dc->deleteObject(owned.back());
    owned.pop_back();
  }
  float ppu() const { return dc->pixelsPerUnit; }
};

TEST_F(Lines, SegmentCornersKeepTheirPixelWidthOnSmallScreens) {
  const ut_color red{255, 0, 0, 200};
  auto* line = make<dr_line>(20, true, red, vecf2{0, 0}, vecf2{10, 0}, DR_LWF_6, 2.f, ppu(), mat());
  {
    Out o(*line);
    ASSERT_EQ(o.n, 4);
    const vecf2 want[4] = {{0, 2}, {0, -2}, {10, -2}, {10, 2}};
    for (int k = 0; k < 4; ++k) expectNear(o.at(k), want[k]);
    // Vertices 0 and 3 on the +normal edge take vHigh; every vertex the colour.
    EXPECT_EQ(o.uv[0], (vecf2{26.f / 64, 0.25f}));
    EXPECT_EQ(o.uv[1], (vecf2{26.f / 64, 0.f}));
    EXPECT_EQ(o.uv[2], o.uv[1]);
    EXPECT_EQ(o.uv[3], o.uv[0]);
    for (const ut_color& c : o.col) EXPECT_EQ(c, red);
  }
  // A screen with half the reference pixels per unit doubles the width in game units.
  line->setWidth(DR_LWF_6, 2.f, 2 * ppu());
  Out o(*line);
  expectNear(o.at(0), {0, 4});
  expectNear(o.at(2), {10, -4});

  // A segment of no length still has finite corners.
  line->p1 = line->p0;
  line->reExtrude = true;
  Out z(*line);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(std::isfinite(z.at(k).x) && std::isfinite(z.at(k).y));
}

TEST_F(Lines, WidthModesPickTheirTextureColumn) {
  struct Case {
    dr_lineWidthFill mode;
    float u, vLow, vHigh;
  } cases[] = {
      {DR_LWF_0, 0.03125f, 0, 0.25f},   {DR_LWF_6, 0.40625f, 0, 0.25f}, {DR_LWF_8, 0.53125f, 0, 0.5f},
      {DR_LWF_10, 0.78125f, 0, 0.5f},   {DR_LWF_11, 0.84375f, 0, 1.f},  {DR_LWF_13, 0.96875f, 0, 0.859375f},
      {DR_LWF_14, 0.65625f, 0, 0.5f},   {DR_LWF_15, 0.03125f, 0.5f, 1.f},
  };
  auto* line = make<dr_line>(20, true, ut_color{}, vecf2{0, 0}, vecf2{1, 0}, DR_LWF_0, 1.f, 1.f, mat());
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    line->setWidth(c.mode, 1.f, 1.f);
    EXPECT_FLOAT_EQ(line->u, c.u);
    EXPECT_FLOAT_EQ(line->vLow, c.vLow);
    EXPECT_FLOAT_EQ(line->vHigh, c.vHigh);
  }
  // Beyond 15 the strip stays as it was.
  line->setWidth(dr_lineWidthFill(16), 1.f, 1.f);
  EXPECT_FLOAT_EQ(line->u, 0.03125f);
  EXPECT_FLOAT_EQ(line->vLow, 0.5f);
}

TEST_F(Lines, PolylineJoins) {
  const float w = 1.f;
  struct Case {
    const char* name;
    std::vector<vecf2> pts;
    vecf2 midPlus, midMinus;
  };
  const vecf2 straightN = segNormal({10, 0}, {20, 0}, w);
  const vecf2 n1 = segNormal({0, 0}, {10, 0}, w), n2 = segNormal({10, 0}, {20, 5}, w);
  const Case cases[] = {
      // Equal slopes: the middle point falls back to P1 +- the next segment's normal.
      {"straight", {{0, 0}, {10, 0}, {20, 0}}, vecf2{10, 0} + straightN, vecf2{10, 0} - straightN},
      // A right angle: the mitre corners.
      {"right angle", {{0, 0}, {10, 0}, {10, 10}}, {10 + w, -w}, {10 - w, w}},
      // A gentle bend: where the offset lines cross.
      {"bend",
       {{0, 0}, {10, 0}, {20, 5}},
       cross(vecf2{0, 0} + n1, vecf2{10, 0} + n1, vecf2{10, 0} + n2, vecf2{20, 5} + n2),
       cross(vecf2{0, 0} - n1, vecf2{10, 0} - n1, vecf2{10, 0} - n2, vecf2{20, 5} - n2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sh_poly poly(int(c.pts.size()));
    poly.setAllVertex(c.pts.data(), int(c.pts.size()));
    auto* d = make<dr_poly>(20, true, ut_color{}, &poly, DR_LWF_6, w, ppu(), mat());
    Out o(*d);
    ASSERT_EQ(o.n, 8);
    EXPECT_FALSE(poly.changed);
    // Quad 0: P0 + m, P0 - m, then the middle's - and + vertices; quad 1 starts at the middle.
    const vecf2 m0 = segNormal(c.pts[0], c.pts[1], w);
    expectNear(o.at(0), c.pts[0] + m0);
    expectNear(o.at(1), c.pts[0] - m0);
    expectNear(o.at(3), c.midPlus, 2e-3f);
    expectNear(o.at(2), c.midMinus, 2e-3f);
    expectNear(o.at(4), c.midPlus, 2e-3f);
    expectNear(o.at(5), c.midMinus, 2e-3f);
    const vecf2 mLast = segNormal(c.pts[1], c.pts[2], w);
    expectNear(o.at(7), c.pts[2] + mLast);
    expectNear(o.at(6), c.pts[2] - mLast);
    EXPECT_EQ(o.uv[0].y, d->vHigh);
    EXPECT_EQ(o.uv[1].y, d->vLow);
    dropLast();
  }
}

TEST_F(Lines, DegeneratePolylinesStayFinite) {
  const std::vector<std::vector<vecf2>> cases = {
      {{0, 0}, {0, 0}, {10, 0}},
      {{0, 0}, {10, 0}, {10, 0}},
      {{5, 5}, {5, 5}, {5, 5}, {5, 5}},
      {{0, 0}, {10, 0}, {10, 0}, {10, 10}},
      {{0, 0}, {10, 0}, {0, 0.01f}},  // folds back on itself
  };
  for (const auto& pts : cases) {
    sh_poly poly(int(pts.size()));
    poly.setAllVertex(pts.data(), int(pts.size()));
    auto* d = make<dr_poly>(20, true, ut_color{}, &poly, DR_LWF_6, 2.f, ppu(), mat());
    Out o(*d);
    ASSERT_EQ(o.n, int(pts.size() - 1) * 4);
    for (int i = 0; i < o.n; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(std::isfinite(o.pos[i].x) && std::isfinite(o.pos[i].y));
    }
    dropLast();
  }
  // Fewer than two points: no quads.
  sh_poly one(1);
  auto* d = make<dr_poly>(20, true, ut_color{}, &one, DR_LWF_6, 2.f, ppu(), mat());
  EXPECT_EQ(d->getNumVertexToPaint(), 0);
  dropLast();
}

TEST_F(Lines, PolylineFollowsPointCountAndScreenSize) {
  sh_poly poly(2);
  const vecf2 pts[] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
  poly.setAllVertex(pts, 2);
  auto* d = make<dr_poly>(20, true, ut_color{}, &poly, DR_LWF_6, 1.f, 2 * ppu(), mat());
  EXPECT_EQ(Out(*d).n, 4);
  dc->totalsDirty = false;
  d->outline.setNumVertex(4);
  EXPECT_TRUE(dc->totalsDirty);
  poly.setAllVertex(pts, 4);
  Out o(*d);
  ASSERT_EQ(o.n, 12);
  expectNear(o.at(10), vecf2{30, 0} - segNormal({20, 0}, {30, 0}, 2.f));
  // A size change flags the polyline again.
  EXPECT_FALSE(poly.changed);
  d->deviceResicedCallback();
  EXPECT_TRUE(poly.changed);
}

TEST_F(Lines, DoubleLineRunsOnBothSidesOfTheCurve) {
  sh_splinePoly src(SH_SPLINE_CUBIC, 4, {0, 0}, {30, 0});
  src.computePoly();
  const float w = 1.f, off = 4.5f;
  auto* d = make<dr_offsetPoly>(14, true, ut_color{255, 255, 255, 102}, &src, off, DR_LWF_6, w, ppu(), mat());
  Out o(*d);
  ASSERT_EQ(o.n, 24);
  // Side A at y = -4.5, side B at y = +4.5, each drawn w thick; quads of A first.
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i);
    const float side = i < 12 ? -off : off;
    EXPECT_NEAR(std::fabs(o.pos[i].y - side), w, 1e-3);
  }
  expectNear(o.at(0), {0, -off - w});
  expectNear(o.at(12 + 10), {30, off + w});
  // The curve stays flagged, so moving a control point shows without further calls.
  src.spline.cp[3] = {30, 30};
  Out moved(*d);
  EXPECT_GT(moved.pos[10].y, 20.f);

  // Alpha reaches every vertex and marks the strips for a new copy.
  EXPECT_FALSE(d->streamsDirty);
  d->setAlpha(17);
  EXPECT_TRUE(d->streamsDirty);
  Out faded(*d);
  for (const ut_color& c : faded.col) EXPECT_EQ(c.a, 17);
}

}  // namespace qvt::test
