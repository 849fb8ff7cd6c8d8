// Filling and batching 2,000 rotating sprites in one frame: the CPU side of the paint pass (no GL
// view, so the draw calls themselves are skipped).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/dy_base.h"
#include "platform/fileutils.h"
#include "render/dr_controller.h"
#include "render/dr_gxData.h"
#include "render/dr_sprite.h"

namespace {

void BM_Paint2000Sprites(benchmark::State& state) {
  using namespace qvt;
  eng::FileUtils::instance().setBundleDir(QVT_BENCH_BUNDLE_DIR);
  dr_controller dc(1020.f, 680.f, 10.f);
  dc.fadeState = dr_controller::FADE_NONE;
  const ut_dr_spriteCoords sheet(64, DR_SPRITE_BY_ROW, 8);
  std::vector<std::unique_ptr<dy_base>> holders;
  std::vector<dr_sprite*> sprites;
  dr_material* materials[] = {dr_controller::SC_systemGame_mat, dr_controller::SC_systemGui_mat};
  for (int i = 0; i < 2000; ++i) {
    holders.push_back(std::make_unique<dy_base>());
    // Fills 40 rows of 50, the last sprite at (980, 663), so the positions stay inside the 1020 x
    // 680 view.
    holders.back()->setPos(float(i % 50) * 20, float(i / 50) * 17);
    holders.back()->setOrient(0.01f * float(i));
    // Materials alternate from one sprite to the next while the second argument cycles through 40,
    // 41 and 42, so creation order is not already grouped by material.
    auto* s = new dr_sprite(*holders.back(), 40 + i % 3, true, {24, 24}, materials[i % 2], &sheet);
    s->counter.setFrame(sheet, i % 64);
    sprites.push_back(s);
  }
  for (auto _ : state) {
    for (auto& h : holders) h->setOrient(h->getOrient() + 0.01f);
    // Comes before the paint so that a frame doesn't add to the sprite data of the one before.
    G_gxData->reset();
    dc.paint();
    benchmark::DoNotOptimize(G_gxData->buffer[100]);
  }
  state.counters["drawCallsPerFrame"] = double(dc.statDrawCalls) / double(state.iterations());
  // The sprites were built on references to their holders, so they go while the holders still
  // exist.
  for (dr_sprite* s : sprites) dc.deleteObject(s);
}
BENCHMARK(BM_Paint2000Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
