// Every screen state of the table (layout_states.h) reached at one size and then resized live, as
// a player drags or maximises the window, must look as a start at the new size reaching the same
// state: every GUI text, panel and owned picture at the same place, none left behind or missing,
// and nothing the layout checker finds. A paused level resized shows the level and its dialog,
// not a black frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "layout/layout_fixture.h"
#include "support/layout_check.h"
#include "tools/prover/drawing.h"

namespace qvt::test {
namespace {

constexpr LayoutSize START_SIZE{1020, 680};
// Narrower than 3:2, 16:9, wider than 16:9; Spanish (the longest texts) at the widest.
constexpr LayoutSize RESIZED_TO[] = {{800, 800}, {1280, 720}, {2560, 1080}};
constexpr LayoutSize SPANISH_RESIZED_TO{2560, 1080};

class ResizeRun : public LayoutFixture {
 protected:
  // The layout once the state, reached at `first`, has been resized to `size` (when it differs)
  // and has settled; as many frames pass after the state is reached either way.
  gui_layoutSnapshot layoutAfter(const LayoutState& state, LayoutSize first, LayoutSize size, bool spanish) {
    LayoutDriver* d = reachState(state, first, spanish);
    if (!d || HasFatalFailure()) return {};
    if (first.w != size.w || first.h != size.h) game->resize(size.w, size.h);
    d->settle();
    d->frames(2);  // the probe reads what the last frame painted
    return gui_takeLayoutSnapshot();
  }
};

class ResizeTest : public ResizeRun, public ::testing::WithParamInterface<LayoutParam> {};

TEST_P(ResizeTest, LaysOutAsAStartAtTheNewSize) {
  const auto& [index, size, spanish] = GetParam();
  const LayoutState& state = layoutStates()[index];
  if (stillFails("resize", state.name, caseName())) GTEST_SKIP() << STILL_FAILS_NOTE;
  prover::setDrawing(false);  // the probe reads the GUI objects
  const gui_layoutSnapshot resized = layoutAfter(state, START_SIZE, size, spanish);
  if (HasFatalFailure()) return;
  const gui_layoutSnapshot fresh = layoutAfter(state, size, size, spanish);
  if (HasFatalFailure()) return;
  // The map keeps where the player scrolled it; a start at the size scrolls it to the frontier.
  const std::vector<std::string> moves = findMoves(fresh, resized, driver->sceneName() == "map");
  EXPECT_TRUE(moves.empty()) << moves.size() << " differences from a start at the new size:\n"
                             << joined(moves) << "layout after the resize:\n"
                             << resized.toText();
  const std::vector<std::string> faults = findLayoutFaults(resized);
  EXPECT_TRUE(faults.empty()) << faults.size() << " findings after the resize:\n" << joined(faults);
}

std::vector<LayoutParam> allParams() {
  std::vector<LayoutParam> out;
  for (size_t i = 0; i < layoutStates().size(); ++i) {
    for (const LayoutSize& s : RESIZED_TO) out.emplace_back(i, s, false);
    out.emplace_back(i, SPANISH_RESIZED_TO, true);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, ResizeTest, ::testing::ValuesIn(allParams()), layoutParamName);

const LayoutState& stateNamed(const std::string& name) {
  const std::vector<LayoutState>& all = layoutStates();
  return *std::find_if(all.begin(), all.end(), [&](const LayoutState& s) { return s.name == name; });
}

class PausedResize : public ResizeRun {
 protected:
  // The mean of the red, green and blue of every pixel of the last frame.
  double meanBrightness() {
    int w = 0, h = 0;
    const std::vector<uint8_t> px = game->readPixels(w, h);
    double sum = 0;
    for (size_t i = 0; i < px.size(); i += 4) sum += px[i] + px[i + 1] + px[i + 2];
    return px.empty() ? 0 : sum / double(px.size() / 4 * 3);
  }
};

// The pause dialog over the level, resized: the game's clock stands still while paused, so nothing
// that waits on it may keep the picture from coming back at the new size.
TEST_F(PausedResize, ShowsTheLevelAndItsDialog) {
  if (stillFails("paused", "pause", "")) GTEST_SKIP() << STILL_FAILS_NOTE;
  prover::setDrawing(true);
  constexpr LayoutSize SIZE{1280, 720};
  layoutAfter(stateNamed("pause"), START_SIZE, SIZE, false);
  if (HasFatalFailure()) return;
  const double resized = meanBrightness();
  layoutAfter(stateNamed("pause"), SIZE, SIZE, false);
  if (HasFatalFailure()) return;
  const double fresh = meanBrightness();
  ASSERT_GT(fresh, 20) << "a paused level started at the size is dark";
  EXPECT_GT(resized, 0.8 * fresh) << "a paused level resized is dark: mean " << resized << ", " << fresh
                                  << " at a start at the size";
}

}  // namespace
}  // namespace qvt::test
