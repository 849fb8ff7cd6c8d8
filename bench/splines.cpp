// Walking 10,000 points along curves, the per-frame work of balls on rails and of line drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "framework/sh_spline.h"
#include "framework/sh_splinePoly.h"

namespace {

using namespace qvt;

constexpr int POINTS = 10000;

std::vector<sh_spline> makeRails(sh_spline_type type, int count) {
  std::vector<sh_spline> rails;
  for (int i = 0; i < count; ++i) {
    // A tenth of a radian per rail takes 64 rails about once round a circle of radius 80 at (600,
    // 500), so their curves differ in shape and length.
    float a = 0.1f * static_cast<float>(i);
    sh_spline s(type, {100 + 5.0f * i, 80}, {600 + 80 * std::cos(a), 500 + 80 * std::sin(a)});
    s.cp[1] += vecf2(0, 150);  // bend it
    // Measured after the bend, since moving a control point changes the length.
    s.computeLength(300);
    rails.push_back(s);
  }
  return rails;
}

struct walker {
  int rail;
  float t;
};

// One frame of straight-distance steps, wrapping to the start of the rail at its end.
void walk(benchmark::State& state, sh_spline_type type, bool alongCurve) {
  std::vector<sh_spline> rails = makeRails(type, 64);
  std::vector<walker> walkers(POINTS);
  // 64 and 97 share no factor, so a pair of rail and start value comes back only after 6208
  // walkers. Walker 100 starts on rail 36 at 3/97, about 0.03.
  for (int i = 0; i < POINTS; ++i) walkers[i] = {i % 64, static_cast<float>(i % 97) / 97};
  vecf2 pos;
  for (auto _ : state) {
    for (walker& w : walkers) {
      // The call gets the old parameter twice, in w.t and in this copy; the new one is read back
      // from the copy.
      float t = w.t;
      if (alongCurve)
        rails[w.rail].advanceLongDist(pos, t, 3.5f, w.t, 1);
      else
        rails[w.rail].advanceDist(pos, t, 3.5f, w.t);
      // The overshoot is dropped: 1.02 becomes 0, while exactly 1 stays for another step.
      w.t = t > 1 ? 0 : t;
    }
    benchmark::DoNotOptimize(pos);
  }
  state.SetItemsProcessed(state.iterations() * POINTS);
}

void BM_advanceDist_cubic(benchmark::State& s) { walk(s, SH_SPLINE_CUBIC, false); }
void BM_advanceDist_quartic(benchmark::State& s) { walk(s, SH_SPLINE_QUARTIC, false); }
void BM_advanceLongDist_cubic(benchmark::State& s) { walk(s, SH_SPLINE_CUBIC, true); }

// Sampling 10,000 polyline vertices (100 curves of 100 vertices).
void BM_computePoly(benchmark::State& state) {
  std::vector<sh_splinePoly> polys;
  for (int i = 0; i < 100; ++i) polys.emplace_back(SH_SPLINE_CUBIC, 100, vecf2(0, 0), vecf2(300, 10.0f * i));
  for (auto _ : state) {
    for (sh_splinePoly& p : polys) p.computePoly();
    benchmark::DoNotOptimize(polys.front().poly.getVertex(50));
  }
  // POINTS equals the 100 curves times their 100 vertices; a change to either count has to be made
  // here too.
  state.SetItemsProcessed(state.iterations() * POINTS);
}

BENCHMARK(BM_advanceDist_cubic);
BENCHMARK(BM_advanceDist_quartic);
BENCHMARK(BM_advanceLongDist_cubic);
BENCHMARK(BM_computePoly);

}  // namespace
