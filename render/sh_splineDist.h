#pragma once
// A distance table over one curve: samples with arc length, normals and the reach of each
// sample's normal line, answering for any pixel which point of the curve is nearest, how far it
// is, on which side it lies and how far along the curve. Everything is in the pixel units of the
// background buffer. Query results live in class statics, one copy per thread so the compositor's
// workers can query at the same time: copy them before the next query.
#include <cstdint>
#include <vector>

#include "framework/sh_spline.h"
#include "framework/ut_types.h"

namespace qvt {

class sh_splineDist {
 public:
  struct spPoint {
    float t = 0;
    vecf2 point;
    vecf2 normal;          // (-tangent.y, tangent.x) of the unit tangent
    float angle = 0;       // atan2 of the normal
    float accLength = 0;   // arc length from t = 0
    float operativeDist = 0;    // last whole distance without conflict; 0 when none was found
    float operativeDistSq = 0;  // the table's maximum squared when no conflict was found
    vecf2 conflictDir;          // normal or -normal, on the side of the conflict; (0, 0) when none
    int32_t conflictIndex = -1;
  };

  struct minDistData {
    vecf2 queryPoint;
    float t = 0;           // may lie a tolerance outside 0..1 at the ends
    vecf2 normal;          // negated for a reversed table
    vecf2 nearestPoint;
    float squaredDist = 0;
    int32_t index = 0;     // the sample nearest in t
    float distAlong = 0;   // from the table's start (its end when reversed) plus the offset
    float phase = 0;       // the compositor's own value, copied along by the search
    minDistData* second = nullptr;  // the competing candidate, when two parts of the curve compete
  };

  // The per-pixel view of an answer.
  struct minDistData_full {
    explicit minDistData_full(minDistData& d);
    minDistData* data;
    float dist;
    vecf2 direction;  // unit vector from the nearest point to the query point, (1, 0) when they meet
    int32_t x, y;
    bool onNormalSide;
  };

  static constinit thread_local minDistData SC_minDist_lastComputedData;
  static constinit thread_local minDistData SC_minDist_lastComputedData_secondPoint;
  static constexpr float SC_minDist_t_tolerance = 0.0002f;

  // Samples at most maxSpacing pixels apart, refined where the tangent turns by more than
  // maxAngleDeg; every distance along gets `offset` added. A curve so long that this would take
  // more than MAX_SAMPLES samples (plus refinements) gets wider spacing, with a log line.
  static constexpr int MAX_SAMPLES = 1 << 20;
  sh_splineDist(sh_spline* spline, float maxOperativeDist, float offset, bool reversed, float maxSpacing,
                float maxAngleDeg);

  float getLength() const { return samples.back().accLength; }
  int getNumSamples() const { return static_cast<int>(samples.size()); }
  const spPoint& getSample(int i) const { return samples[static_cast<size_t>(i)]; }

  // Index of the sample nearest to p; -1 when none is within a squared distance of 999999.
  int getFirstApprox_tIndex(const vecf2& p) const;
  // Bracket search of the nearest point from t0 with the initial step; index is a sample near t0.
  // The answer goes to SC_minDist_lastComputedData.
  minDistData& getMintDistToPoint_data(const vecf2& p, float t0, int index, float stepT);
  int getAdjusted_tIndex(float t, int n) const;
  void finishComputation_lastComputedData(minDistData& d);
  // Completes the last answer and, where another part of the curve competes, searches it too;
  // the nearer answer stays first with the other as its second.
  void finishComputation_checkDist_lastComputedData();

  // A cursor placing points by distance along the curve; the position is in traverserPos.
  void traverser_start();
  float traverser_advanceToDist(float dist);
  void traverser_finish() { traverserIndex = -1; }

  sh_spline* spline;
  float maxOperativeDist, maxOperativeDistSq;
  float maxSpacing;
  float maxAngleJump;  // radians
  float offset;
  bool reversed;
  std::vector<spPoint> samples;
  float traverserT = 0;
  int32_t traverserIndex = -1;
  vecf2 traverserPos;
  float traverserDist = 0;
  veci2 boxMin, boxMax;  // pixels of the samples, clipped to the background buffer

 private:
  void fillSplineSpPoints();
  void appendSample(double t, const ut_point_d2& tangent, ut_point_d2& prevPoint, double& sum);
  void fillPointMaxOperativeDistSq(spPoint& p) const;
  // The lengths of the short steps from sample i - 1 to sample i.
  void measureStepsTo(int i, std::vector<double>& lengths) const;
  void fillPointsAccLength(const std::vector<std::vector<double>>& steps);
  void computeBBox();
  float squaredDistTo(float t, const vecf2& p) const;
};

}  // namespace qvt
