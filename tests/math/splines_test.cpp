// Curves measured against cases whose answers are known in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/sh_poly.h"
#include "framework/sh_spline.h"
#include "framework/sh_splinePoly.h"

namespace qvt {
namespace {

// Control-point factor of a cubic that follows a quarter circle (its midpoint lies on it).
constexpr float QUARTER_K = 0.55228475f;
constexpr float R = 100;

// The two inner points lie on the tangents at the ends, so the curve starts straight up and ends
// going left. Its midpoint is (70.71, 70.71).
sh_spline quarterCircle() {
  sh_spline s(SH_SPLINE_CUBIC);
  s.cp[0] = {R, 0};
  s.cp[1] = {R, QUARTER_K * R};
  s.cp[2] = {QUARTER_K * R, R};
  s.cp[3] = {0, R};
  return s;
}

// One curve with its expected results. The distances and end parameters follow from plain
// geometry, not from the spline code.
struct curveCase {
  const char* name;
  sh_spline spline;
  float length, lengthTol;
  float sampleT;
  vecf2 sample;
  float chord, chordT;     // straight-distance walk from t = 0, and where it ends
  float arc, arcT;         // walk along the curve from t = 0, and where it ends
};

std::vector<curveCase> cases() {
  const float h = R / std::sqrt(2.0f);
  // The quarter circle's chord spans 45 degrees, 2 * 100 * sin(22.5 degrees) = 76.5, and by
  // symmetry ends at t = 0.5; the arc to the same point is 78.5. The length tolerance is wider
  // there because a cubic only approximates a circle. The quartic runs 40 across and 30 up, so it
  // is 50 long and an arc of 40 ends at 0.8.
  return {
      {"straight cubic", sh_spline(SH_SPLINE_CUBIC, {0, 0}, {30, 0}), 30, 1e-4f, 0.25f, {7.5f, 0},
       15, 0.5f, 20, 2.0f / 3},
      {"quarter circle", quarterCircle(), 3.14159265f * R / 2, 0.05f, 0.5f, {h, h},
       2 * R * std::sin(3.14159265f / 8), 0.5f, 3.14159265f * R / 4, 0.5f},
      {"straight quadratic", sh_spline(SH_SPLINE_QUADRATIC, {10, 10}, {10, 50}), 40, 1e-4f, 0.75f,
       {10, 40}, 10, 0.25f, 30, 0.75f},
      {"straight quartic", sh_spline(SH_SPLINE_QUARTIC, {-20, 0}, {20, 30}), 50, 1e-4f, 0.5f,
       {0, 15}, 25, 0.5f, 40, 0.8f},
  };
}

TEST(Spline, EvaluatesMeasuresAndWalksKnownCurves) {
  for (curveCase c : cases()) {
    SCOPED_TRACE(c.name);
    sh_spline& s = c.spline;
    // -1 marks a curve that has not been measured yet.
    EXPECT_EQ(s.getLength(), -1);
    EXPECT_NEAR(s.computeLength(300), c.length, c.lengthTol);

    vecf2 p = *s.getTCoords(c.sampleT);
    EXPECT_NEAR(p.x, c.sample.x, 1e-3f);
    EXPECT_NEAR(p.y, c.sample.y, 1e-3f);
    // The _d calls work in double precision on their own control points, which must be refreshed
    // first.
    s.updateCp_d();
    ut_point_d2 pd = *s.getTCoords_d(c.sampleT);
    EXPECT_NEAR(pd.x, c.sample.x, 1e-3);
    EXPECT_NEAR(pd.y, c.sample.y, 1e-3);

    vecf2 pos;
    float t = -1;
    // Finds the point at a given straight-line distance from the start parameter, not at a
    // distance along the curve.
    s.advanceDist(pos, t, c.chord, 0);
    EXPECT_NEAR(t, c.chordT, 1e-4f);
    EXPECT_NEAR(s.getDist(0, t), c.chord, sh_spline::SC_ADVANCE_DIST_TOLERANCE);
    // A negative distance walks back from the end. Each test curve is symmetric, so the result
    // mirrors the forward walk at 1 - chordT.
    s.advanceDist(pos, t, -c.chord, 1);
    EXPECT_NEAR(t, 1 - c.chordT, 1e-4f);

    s.advanceLongDist(pos, t, c.arc, 0, 1);
    EXPECT_NEAR(t, c.arcT, 1e-4f);
    EXPECT_NEAR(s.getDist_hr(0, t, 2000), c.arc, 2e-3f);
    s.advanceLongDist(pos, t, -c.arc, 1, 1);
    EXPECT_LT(t, 1);
    EXPECT_NEAR(t, 1 - c.arcT, 1e-4f);
    EXPECT_NEAR(s.getDist_hr(t, 1, 2000), c.arc, 2e-3f);
    // The returned position must belong to the returned t.
    EXPECT_FLOAT_EQ(pos.x, s.getTCoords(t)->x);
  }
}

TEST(Spline, StraightCubicHasEvenControlPointsAndHitsHalfwayAtOnce) {
  sh_spline s(SH_SPLINE_CUBIC, {0, 0}, {30, 0});
  // The straight-line constructor spaces the inner points at thirds, so t is proportional to
  // distance.
  EXPECT_EQ(s.cp[1], vecf2(10, 0));
  EXPECT_EQ(s.cp[2], vecf2(20, 0));
  EXPECT_EQ(s.cp[3], vecf2(30, 0));
  s.computeLength(300);
  vecf2 pos;
  float t;
  s.advanceDist(pos, t, 15, 0);
  EXPECT_NEAR(t, 0.5f, 1e-5f);
  EXPECT_NEAR(pos.x, 15, 1e-4f);

  // Tiny distances stay put, long ones run past the end on the extended curve.
  s.advanceDist(pos, t, 0.0001f, 0.3f);
  EXPECT_EQ(t, 0.3f);
  // pos is still written when t stays put: 30 * 0.3 = 9. advanceLongDist below differs and writes
  // neither value.
  EXPECT_NEAR(pos.x, 9, 1e-4f);
  s.advanceDist(pos, t, 45, 0);
  // 45 of a 30 long curve gives t = 1.5, so callers must expect t outside 0 to 1.
  EXPECT_NEAR(t, 1.5f, 1e-4f);
  EXPECT_NEAR(pos.x, 45, 1e-3f);
  // A long walk shorter than the tolerance leaves the caller's values alone.
  pos = {-1, -1};
  t = -7;
  s.advanceLongDist(pos, t, 0.0001f, 0.2f, 1);
  EXPECT_EQ(t, -7);
  EXPECT_EQ(pos, vecf2(-1, -1));
}

TEST(Spline, CoincidentControlPointsGiveAZeroLengthCurveAndSafeWalks) {
  for (sh_spline_type type : {SH_SPLINE_QUADRATIC, SH_SPLINE_CUBIC, SH_SPLINE_QUARTIC}) {
    SCOPED_TRACE(type);
    sh_spline s(type);
    // These decimals have no exact float form, so evaluated points may differ by rounding; the
    // position checks below therefore allow 0.01.
    for (vecf2& p : s.cp) p = {512.3f, 377.9f};
    s.updateCp_d();
    EXPECT_EQ(s.computeLength(300), 0);

    vecf2 pos;
    float t;
    // The requested distance can never be reached on a curve that is a single point, so the walk
    // has to end with a finite t beyond the curve.
    s.advanceDist(pos, t, 10, 0.5f);
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_GT(t, 1);  // the walk leaves the curve at its end
    EXPECT_NEAR(pos.x, 512.3f, 1e-2f);
    EXPECT_NEAR(pos.y, 377.9f, 1e-2f);
    s.advanceDist(pos, t, -10, 0.5f);
    EXPECT_LT(t, 0);
    EXPECT_TRUE(std::isfinite(pos.x) && std::isfinite(pos.y));

    s.advanceLongDist(pos, t, 50, 0, 0.5f);  // must end, not loop
    EXPECT_GT(t, 1);
    EXPECT_TRUE(std::isfinite(pos.x) && std::isfinite(pos.y));

    // A point has no direction, so the tangent falls back to (1, 0), as ma_normalize does for very
    // short vectors.
    EXPECT_EQ(*s.getNormalizedTangent(0.5f), vecf2(1, 0));
    EXPECT_EQ(s.getNormalizedTangent_d(0.5)->x, 1);
    EXPECT_NEAR(s.getDist_hr(0, 1, 100), 0, 1e-6);
  }
}

TEST(Spline, CurveNeverMeasuredStillGivesFiniteResults) {
  sh_spline s(SH_SPLINE_CUBIC, {0, 0}, {30, 0});
  vecf2 pos;
  float t;
  // computeLength was not called, so the stored length is still -1. Only finite results are
  // required here, not an accurate t.
  s.advanceDist(pos, t, 5, 0);
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_TRUE(std::isfinite(pos.x));
}

TEST(Spline, TangentsAreUnitAndFollowTheCurve) {
  sh_spline s = quarterCircle();
  vecf2 a = *s.getNormalizedTangent(0.5f);
  // Halfway round, the tangent is the radius turned by 90 degrees: (-0.707, 0.707).
  EXPECT_NEAR(a.x, -std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(a.y, std::sqrt(0.5f), 1e-4f);
  s.updateCp_d();
  ut_point_d2 d = *s.getNormalizedTangent_d(0.0);
  EXPECT_NEAR(d.x, 0, 1e-3);
  EXPECT_NEAR(d.y, 1, 1e-6);
}

TEST(Spline, SplitKeepsEitherPartOfTheSameCurve) {
  sh_spline original = quarterCircle();
  sh_spline first = original;
  // true keeps the part before t = 0.3 and false the part after it. The kept part runs from 0 to 1
  // again, so its 0.5 is 0.15 on the original.
  first.splitMe(0.3f, true);
  EXPECT_EQ(first.cp[0], original.cp[0]);
  vecf2 at = *original.getTCoords(0.15f);
  vecf2 got = *first.getTCoords(0.5f);
  EXPECT_NEAR(got.x, at.x, 1e-3f);
  EXPECT_NEAR(got.y, at.y, 1e-3f);

  sh_spline again = first;
  // Splitting at 1 keeps the whole curve, with control points exactly unchanged.
  again.splitMe(1, true);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(again.cp[i], first.cp[i]);

  sh_spline second = original;
  second.splitMe(0.3f, false);
  EXPECT_EQ(second.cp[3], original.cp[3]);
  vecf2 start = *original.getTCoords(0.3f);
  EXPECT_NEAR(second.cp[0].x, start.x, 1e-3f);
  EXPECT_NEAR(second.cp[0].y, start.y, 1e-3f);
}

TEST(Spline, BoundingBoxAndControlPointCounts) {
  sh_spline s = quarterCircle();
  float minX, minY, maxX, maxY;
  // The extremes lie at the two ends, so samples that include both ends give the exact box.
  s.get_ts_minMaxXY(4, minX, minY, maxX, maxY);
  EXPECT_NEAR(minX, 0, 1e-4f);
  EXPECT_NEAR(minY, 0, 1e-4f);
  EXPECT_NEAR(maxX, R, 1e-4f);
  EXPECT_NEAR(maxY, R, 1e-4f);
  EXPECT_EQ(sh_spline(SH_SPLINE_QUADRATIC).getNumControlPoints(), 3);
  EXPECT_EQ(sh_spline(SH_SPLINE_QUARTIC).getNumControlPoints_LessOne(), 4);
  EXPECT_EQ(sh_spline(static_cast<sh_spline_type>(7)).getNumControlPoints(), 0);
  // An unknown type has no control points, and one less must stay 0 instead of becoming -1.
  EXPECT_EQ(sh_spline(static_cast<sh_spline_type>(7)).getNumControlPoints_LessOne(), 0);
}

TEST(Poly, FillsClosedOutlinesAndStaysWithinItsVertices) {
  sh_poly square(5);
  square.changed = false;
  // Five vertices span four sides of 90 degrees; the fifth repeats the first exactly, which closes
  // the outline.
  square.setAllVertex_poly({10, 10}, 2, 0);
  EXPECT_TRUE(square.changed);
  const vecf2 expected[] = {{12, 10}, {10, 12}, {8, 10}, {10, 8}, {12, 10}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(square.getVertex(i).x, expected[i].x, 1e-5f);
    EXPECT_NEAR(square.getVertex(i).y, expected[i].y, 1e-5f);
  }
  EXPECT_EQ(square.getVertex(4), square.getVertex(0));

  sh_poly line(4);
  const vecf2 pts[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
  line.setAllVertex(pts, 6);  // more points than vertices: the extra ones are dropped
  EXPECT_EQ(line.getVertex(3), vecf2(4, 4));
  line.setAllVertex_repeatLast(pts, 2);
  EXPECT_EQ(line.getVertex(1), vecf2(2, 2));
  EXPECT_EQ(line.getVertex(3), vecf2(2, 2));
  // Index 9 is past the end and must be ignored.
  line.setVertex(9, {7, 7});
  line.setNumVertex(2);
  EXPECT_EQ(line.getNumVertex(), 2);
  // Changing the count clears the vertices: this one held (2, 2) before.
  EXPECT_EQ(line.getVertex(1), vecf2(0, 0));
}

TEST(SplinePoly, SamplesTheCurveEvenly) {
  sh_splinePoly sp(SH_SPLINE_CUBIC, 4, {0, 0}, {30, 0});
  // The constructor does not sample the curve; the vertices stay at zero until computePoly runs.
  EXPECT_EQ(sp.poly.getVertex(3), vecf2(0, 0));
  sp.poly.changed = false;
  sp.computePoly();
  EXPECT_TRUE(sp.poly.changed);
  // Four vertices sit at t = 0, 1/3, 2/3 and 1, both ends included, which gives x = 0, 10, 20 and
  // 30.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(sp.poly.getVertex(i).x, 10.0f * i, 1e-4f);
}

}  // namespace
}  // namespace qvt
