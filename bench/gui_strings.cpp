// Laying out and filling 200 GUI strings in one frame (half one-line captions, half wrapped
// paragraphs): the CPU side of the string lists' paint (no GL view, so no draw call reaches GL).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/gui_stringList.h"
#include "platform/fileutils.h"
#include "render/dr_gxData.h"
#include "render/dr_sdfFont.h"

namespace {

void BM_Layout200Strings(benchmark::State& state) {
  using namespace qvt;
  eng::FileUtils::instance().setBundleDir(QVT_BENCH_BUNDLE_DIR);
  dr_sdfFont fonts;
  dr_gxData arena;
  gui_stringList list(gui_Controller::GUI_LEVEL_TOP, dr_sdfFont::SC_font_guiNormal, ut_color(255, 255, 255),
                      ut_color(0, 0, 0));
  const std::string caption = "Play level 12";
  const std::string paragraph =
      "Not the one you wanted? Pick another for 1 \xab {{ You are out of energy. Refill it now or wait until it "
      "recharges.";
  std::vector<ut_guiStringMultiLine*> blocks;
  for (int i = 0; i < 100; ++i) {
    list.addString(caption, {float(i % 10) * 100, float(i / 10) * 60}, {0.8f, 0.8f}, gui_stringList::STATE_SHOWN,
                   gui_stringList::ALIGN_CENTER);
    blocks.push_back(list.addStringMultiLine(paragraph, {float(i % 5) * 200, float(i / 5) * 30}, {0.6f, 0.6f},
                                             gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_CENTER, 300));
  }
  for (auto _ : state) {
    arena.reset();
    for (ut_guiStringMultiLine* b : blocks) b->prepareString(paragraph);
    list.paint();
    benchmark::DoNotOptimize(arena.buffer[100]);
  }
  state.counters["charsPerFrame"] = double(list.countPaintedChars());
  list.deleteAll();
}
BENCHMARK(BM_Layout200Strings);

}  // namespace
