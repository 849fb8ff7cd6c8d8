// Walks every screen state of the table (layout_states.h) at every screen shape in both
// languages and fails on what a player would see as broken: overlapping, cut or stray texts and
// icons, read from the GUI objects by the layout probe.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "framework/la_controller.h"
#include "layout/layout_states.h"
#include "layout/layout_fixture.h"
#include "support/layout_check.h"
#include "tools/prover/drawing.h"

namespace qvt::test {

void LayoutDriver::tap(const vecf2& p) {
  const vecf2 s = G_drC->getGameAreaCoordinatesToScreen(p);
  tapPixels(s.x, s.y);
}

void LayoutDriver::tap(goGui_button* b) {
  ASSERT_NE(b, nullptr) << "no button to tap";
  tap(b->holder.getPos());
}

void LayoutDriver::tapPixels(float x, float y) {
  game.touchDown(x, y);
  frames(2);
  game.touchUp(x, y);
  frames(2);
}

void LayoutDriver::key(int code) {
  game.key(code, true);
  frames(1);
  game.key(code, false);
  frames(1);
}

void LayoutDriver::waitForScene(const std::string& name, int maxFrames) {
  for (int i = 0; i < maxFrames && !(sceneName() == name && G_gaC->state == ga_controller::ST_RUNNING); ++i)
    game.runFrame();
  ASSERT_EQ(sceneName(), name);
  settle();
}

void LayoutDriver::loadScene(const std::string& name) {
  G_gaC->loadScene(name.c_str());
  waitForScene(name);
}

bool LayoutDriver::spanish() const { return G_langC && G_langC->getLanguage() == la_controller::e_language_es; }

int addLayoutStates(std::vector<LayoutState> states) {
  auto& all = const_cast<std::vector<LayoutState>&>(layoutStates());
  for (LayoutState& s : states) all.push_back(std::move(s));
  return int(all.size());
}

const std::vector<LayoutState>& layoutStates() {
  static std::vector<LayoutState> all;
  return all;
}

namespace {

class LayoutTest : public LayoutFixture, public ::testing::WithParamInterface<LayoutParam> {};

TEST_P(LayoutTest, NothingOverlapsOrIsCut) {
  const auto& [index, size, spanish] = GetParam();
  const LayoutState& state = layoutStates()[index];
  if (stillFails("layout", state.name, caseName())) GTEST_SKIP() << STILL_FAILS_NOTE;
  // The probe reads the GUI objects; pictures are drawn only when they are kept.
  prover::setDrawing(std::getenv("QVT_LAYOUT_SHOTS") != nullptr);
  LayoutDriver* driver = reachState(state, size, spanish);
  if (!driver || HasFatalFailure()) return;
  LayoutDriver& d = *driver;
  d.frames(2);  // the probe reads what the last frame painted
  const gui_layoutSnapshot shown = gui_takeLayoutSnapshot();
  // QVT_LAYOUT_SHOTS=DIR keeps a screenshot and the layout of every state there, by test name.
  if (const char* dir = std::getenv("QVT_LAYOUT_SHOTS")) {
    const std::string base = std::string(dir) + "/" + caseName();
    game->saveShot(base + ".png");
    game->saveLayout(base + ".txt");
  }
  const std::vector<std::string> faults = findLayoutFaults(shown);
  EXPECT_TRUE(faults.empty()) << faults.size() << " findings:\n" << joined(faults) << "layout:\n" << shown.toText();
  if (!state.close) return;
  state.close(d);
  if (HasFatalFailure()) return;
  d.frames(2);
  const gui_layoutSnapshot after = gui_takeLayoutSnapshot();
  const std::vector<std::string> left = findLeftOvers(d.before, shown, after);
  EXPECT_TRUE(left.empty()) << joined(left) << "layout before:\n" << d.before.toText() << "after:\n" << after.toText();
}

std::vector<LayoutParam> allParams() {
  std::vector<LayoutParam> out;
  for (size_t i = 0; i < layoutStates().size(); ++i)
    for (const LayoutSize& s : LAYOUT_SIZES)
      for (const bool es : {false, true}) out.emplace_back(i, s, es);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest, ::testing::ValuesIn(allParams()), layoutParamName);

}  // namespace
}  // namespace qvt::test
