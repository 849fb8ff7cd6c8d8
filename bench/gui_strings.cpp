// Laying out and filling 200 GUI strings in one frame (half one-line captions, half wrapped
// paragraphs): the CPU side of the string lists' paint (no GL view, so no draw call reaches GL).
// The texts are sized so that the whole frame fits the vertex arena: a refused paint fills nothing.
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
  const std::string paragraph = "Not the one you wanted? {{ Pick another for 1 \xab";
  std::vector<ut_guiStringMultiLine*> blocks;
  for (int i = 0; i < 100; ++i) {
    list.addString(caption, {float(i % 10) * 100, float(i / 10) * 60}, {0.8f, 0.8f}, gui_stringList::STATE_SHOWN,
                   gui_stringList::ALIGN_CENTER);
    blocks.push_back(list.addStringMultiLine(paragraph, {float(i % 5) * 200, float(i / 5) * 30}, {0.6f, 0.6f},
                                             gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_CENTER, 300));
  }
  // Four corners per character, each three floats of position and a texture corner.
  const size_t frameBytes = size_t(list.countPaintedChars()) * 4 * (3 * sizeof(float) + sizeof(vecf2));
  for (auto _ : state) {
    arena.reset();
    for (ut_guiStringMultiLine* b : blocks) b->prepareString(paragraph);
    list.paint();
    if (arena.used() < frameBytes) {
      state.SkipWithError("the strings do not fit the vertex arena");
      break;
    }
    benchmark::DoNotOptimize(arena.buffer[100]);
  }
  state.counters["charsPerFrame"] = double(list.countPaintedChars());
  list.deleteAll();
}
BENCHMARK(BM_Layout200Strings);

}  // namespace
