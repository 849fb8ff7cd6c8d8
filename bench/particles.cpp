// One frame of 5,000 live particles with every option on: stepped (motion, ramps, noise,
// rotation, quad corners) and handed to the quad painter, which builds their index buffer (no GL
// view, so the draw call itself is skipped).
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/ps_container.h"
#include "framework/ut_fnTable.h"
#include "render/dr_gxData.h"

namespace {

constexpr int PARTICLES = 5000;
constexpr int FRAME_MS = 16;
constexpr int FOREVER_MS = 1 << 30;  // ramps and deadlines that outlast the run

void BM_StepAndFill5000Particles(benchmark::State& state) {
  using namespace qvt;
  ut_color::SC_init();
  ut_fnTable::SC_ut_fnTable_init();
  ps_particle_base::SC_initUVCoords();
  auto arena = std::make_unique<dr_gxData>();

  ps_container box(PARTICLES, 0);
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_FORCE | PS_OPT_NOISE |
                              PS_OPT_ROTATION | PS_OPT_ZOOM;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = FOREVER_MS;
  ps_opt_base::SC_nP_halfSize = 6;
  ps_particle::SC_setColorRamp({255, 200, 80, 255}, {40, 0, 120, 0}, 0, FOREVER_MS);
  ps_particle::SC_setZoomRamp({1, 1}, {3, 2}, 0, FOREVER_MS);
  ps_opt_damp::SC_nP_damp = 0.0001f;
  ps_opt_force::SC_nP_force = {0, 0.00001f};
  ps_opt_noise::SC_nP_functionIncr = {3000, 5000};
  ps_opt_noise::SC_nP_scale = {4, 4};
  ps_opt_rotation::SC_nP_angularSpeed = 0.002f;
  for (int i = 0; i < PARTICLES; ++i) {
    ps_opt_base::SC_nP_uvType = i % PS_UV_COUNT;
    ps_opt_base::SC_nP_position = {float(i % 100) * 10, float(i / 100) * 13};
    ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadial_step() * 0.05f;
    ps_opt_noise::SC_nP_functionPos = {uint32_t(i) << 18, uint32_t(i) << 17};
    ps_opt_rotation::SC_nP_currAngle = 0.01f * float(i);
    box.addParticle();
  }

  int now = 0;
  for (auto _ : state) {
    now += FRAME_MS;
    G_gxData->reset();
    box.step(now, FRAME_MS);
    box.paint();
    benchmark::DoNotOptimize(box.positions[PARTICLES * 2].x);
  }
  state.counters["particles"] = double(box.count);
  state.SetItemsProcessed(state.iterations() * PARTICLES);
}
BENCHMARK(BM_StepAndFill5000Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
