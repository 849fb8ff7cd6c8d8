// Distance tables against a straight line, a circle and a U whose arms compete.
#include <gtest/gtest.h>

#include <cmath>

#include "render/dr_backBmp.h"
#include "render/sh_splineDist.h"

namespace qvt {
namespace {

// Builds sh_splineDist tables over curves whose distances can be worked out by hand and compares
// the answers. A query takes a start sample, refines it and then finishes the computation, in that
// order. The answer is left in the static SC_minDist_lastComputedData, so the next query
// overwrites it, whichever table it is made on. The last test instead walks a table by distance
// through the traverser.
class SplineDist : public ::testing::Test {
 protected:
  void SetUp() override { dr_backBmp::SC_sz = {400, 400}; }

  // The nearest point as the compositor asks for it: cold start from the nearest sample.
  static sh_splineDist::minDistData query(sh_splineDist& table, vecf2 p) {
    // The index is used unchecked, so p must be near enough to the curve to have a start sample; a
    // far point gives -1.
    int i = table.getFirstApprox_tIndex(p);
    table.getMintDistToPoint_data(p, table.getSample(i).t, i, 0.00079f);
    table.finishComputation_checkDist_lastComputedData();
    // Returned by value, so a test can hold several answers at once.
    return sh_splineDist::SC_minDist_lastComputedData;
  }

  sh_spline line{SH_SPLINE_CUBIC, {0, 0}, {100, 0}};
};

TEST_F(SplineDist, StraightLineSamplesAndAnswers) {
  sh_splineDist table(&line, 30, 7, false, 5, 3);
  // 100 units in steps of 5 make 20 intervals and so 21 samples.
  ASSERT_EQ(table.getNumSamples(), 21);
  for (int i = 0; i < 21; ++i) {
    EXPECT_NEAR(table.getSample(i).t, 0.05f * i, 1e-5f);
    EXPECT_NEAR(table.getSample(i).accLength, 5.0f * i, 1e-3f);
    EXPECT_EQ(table.getSample(i).conflictIndex, -1);
    // The reach of 30, squared. Nothing competes with a straight line, so no sample has it
    // reduced.
    EXPECT_FLOAT_EQ(table.getSample(i).operativeDistSq, 900);
  }
  EXPECT_NEAR(table.getLength(), 100, 1e-3f);
  EXPECT_EQ(table.boxMin, veci2(0, 0));
  EXPECT_EQ(table.boxMax, veci2(100, 0));

  sh_splineDist::minDistData above = query(table, {50, 10});
  EXPECT_NEAR(above.t, 0.5f, 1e-4f);
  EXPECT_NEAR(above.squaredDist, 100, 1e-2f);
  // The third constructor argument is added to the distance: 50 + 7 = 57.
  EXPECT_NEAR(above.distAlong, 57, 1e-2f);
  EXPECT_EQ(above.second, nullptr);
  EXPECT_TRUE(sh_splineDist::minDistData_full(above).onNormalSide);  // the normal points to +y
  sh_splineDist::minDistData below = query(table, {30, -4});
  sh_splineDist::minDistData_full full(below);
  EXPECT_FALSE(full.onNormalSide);
  EXPECT_NEAR(full.dist, 4, 1e-3f);
  EXPECT_EQ(full.x, 30);
  EXPECT_EQ(full.y, -4);
}

TEST_F(SplineDist, ReversedTableCountsFromTheEnd) {
  sh_splineDist table(&line, 30, 0, true, 5, 3);
  sh_splineDist::minDistData mid = query(table, {50, 10});
  EXPECT_NEAR(mid.distAlong, 50, 1e-2f);
  // Reversing turns the normal round as well, from +y to -y.
  EXPECT_NEAR(mid.normal.y, -1, 1e-4f);
  // Counted from the far end: 100 - 99 = 1.
  EXPECT_NEAR(query(table, {99, 3}).distAlong, 1, 1e-2f);
}

TEST_F(SplineDist, PointsBeyondTheEndsAnswerJustOutside) {
  sh_splineDist table(&line, 30, 0, false, 5, 3);
  sh_splineDist::minDistData past = query(table, {120, 0});
  // The parameter stops one tolerance outside 0..1 instead of growing with the distance, so "past
  // the end" can be told from "at the end".
  EXPECT_FLOAT_EQ(past.t, 1 + sh_splineDist::SC_minDist_t_tolerance);
  EXPECT_EQ(past.index, 20);
  sh_splineDist::minDistData before = query(table, {-15, 2});
  EXPECT_FLOAT_EQ(before.t, -sh_splineDist::SC_minDist_t_tolerance);
  EXPECT_EQ(before.index, 0);
  EXPECT_EQ(table.getFirstApprox_tIndex({5000, 5000}), -1);
}

TEST_F(SplineDist, CircleDistancesAreRadial) {
  // A quarter circle of radius 100 around (200, 200), from angle 0 to 90 degrees.
  const float K = 0.55228475f, R = 100;
  const vecf2 c{200, 200};
  // K is the usual handle length, per unit of radius, for a quarter circle drawn as one cubic;
  // here the handles are about 55.2 long.
  sh_spline arc(SH_SPLINE_CUBIC);
  arc.cp[0] = c + vecf2(R, 0);
  arc.cp[1] = c + vecf2(R, K * R);
  arc.cp[2] = c + vecf2(K * R, R);
  arc.cp[3] = c + vecf2(0, R);
  sh_splineDist table(&arc, 40, 0, false, 5, 3);
  EXPECT_NEAR(table.getLength(), R * float(M_PI) / 2, 0.1f);
  for (float deg : {10.0f, 45.0f, 80.0f}) {
    const float a = deg * float(M_PI) / 180;
    for (float rho : {75.0f, 130.0f}) {
      sh_splineDist::minDistData d = query(table, c + vecf2(std::cos(a), std::sin(a)) * rho);
      // 75 lies 25 inside the circle and 130 lies 30 outside, both within the table's reach of 40.
      EXPECT_NEAR(std::sqrt(d.squaredDist), std::fabs(rho - R), 0.1f) << deg << " " << rho;
      EXPECT_NEAR(d.distAlong, R * a, 0.5f) << deg << " " << rho;
      // The normal of this arc points inwards.
      EXPECT_EQ(sh_splineDist::minDistData_full(d).onNormalSide, rho < R) << deg << " " << rho;
    }
  }
}

TEST_F(SplineDist, ArmsOfAUCompete) {
  // Arms at x = 100 and x = 140 joined at the top; the normal at the start points inwards (+x).
  sh_spline u(SH_SPLINE_CUBIC);
  u.cp[0] = {100, 200};
  u.cp[1] = {100, 80};
  u.cp[2] = {140, 80};
  u.cp[3] = {140, 200};
  sh_splineDist table(&u, 30, 0, false, 5, 3);
  const sh_splineDist::spPoint& first = table.getSample(0);
  EXPECT_NE(first.conflictIndex, -1);
  // The arms start 40 apart, so each gets about half, 20, instead of the full reach of 30.
  EXPECT_GE(first.operativeDist, 18);
  EXPECT_LE(first.operativeDist, 21);
  EXPECT_EQ(first.conflictDir, first.normal);  // inner side only

  // A search started on the left arm for a point nearer the right arm finds both.
  const vecf2 p{125, 180};
  // The start sample is looked up at (100, 180), not at p, to force the search to begin on the
  // farther arm.
  int left = table.getFirstApprox_tIndex({100, 180});
  table.getMintDistToPoint_data(p, table.getSample(left).t, left, 0.00079f);
  table.finishComputation_checkDist_lastComputedData();
  const sh_splineDist::minDistData& a = sh_splineDist::SC_minDist_lastComputedData;
  ASSERT_NE(a.second, nullptr);
  EXPECT_GT(a.t, 0.5f);
  EXPECT_LT(a.second->t, 0.5f);
  EXPECT_LT(a.squaredDist, a.second->squaredDist);
  // 140 - 125 = 15, against about 25 to the left arm.
  EXPECT_NEAR(std::sqrt(a.squaredDist), 15, 0.5f);
}

TEST_F(SplineDist, TraverserWalksByDistance) {
  sh_splineDist table(&line, 30, 0, false, 5, 3);
  table.traverser_start();
  // Below any parameter on the curve, so the first step, at distance 0, passes too.
  float lastT = -1;
  for (float d : {0.0f, 10.0f, 23.0f}) {
    float t = table.traverser_advanceToDist(d);
    EXPECT_GT(t, lastT);
    lastT = t;
    EXPECT_NEAR(table.traverserPos.x, d, 0.01f);
    EXPECT_NEAR(table.traverserPos.y, 0, 0.01f);
  }
  table.traverser_finish();
  EXPECT_EQ(table.traverserIndex, -1);
}

}  // namespace
}  // namespace qvt
