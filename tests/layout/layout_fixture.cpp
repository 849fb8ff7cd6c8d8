/*
 * Starts a fresh headless game for one layout case and walks it to the wanted state, and turns
 * cases and findings into readable names and messages. The locale and options must be set before
 * the start, and the baseline is taken at rest, before the state's own steps run.
 */
#include "layout/layout_fixture.h"

namespace qvt::test {

std::string layoutParamName(const ::testing::TestParamInfo<LayoutParam>& p) {
  const auto& [index, size, spanish] = p.param;
  return layoutStates()[index].name + "_" + std::to_string(size.w) + "x" + std::to_string(size.h) +
         (spanish ? "_es" : "_en");
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  " + l + "\n";
  return s;
}

std::string LayoutFixture::caseName() {
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Without a slash find gives npos, and adding one wraps to 0, so the whole name is kept.
  return name.substr(name.find('/') + 1);
}

LayoutDriver* LayoutFixture::reachState(const LayoutState& state, LayoutSize size, bool spanish) {
  // The driver refers to the game, so it goes first. The old locale ends before the new one
  // begins, which then saves the original LC_ALL and not the last case's.
  driver.reset();
  game.reset();
  locale_.reset();
  locale_.emplace(spanish ? "es_ES.UTF-8" : "en_US.UTF-8");
  // Each start is a player's first: nothing the run before saved is found.
  options.dataDir = dir.path() + "data" + std::to_string(starts_++);
  options.scene = state.scene;
  options.width = size.w;
  options.height = size.h;
  start();
  if (!game) return nullptr;
  settle();
  driver = std::make_unique<LayoutDriver>(*game);
  driver->settle();
  driver->baseline();
  if (state.reach && !HasFatalFailure()) state.reach(*driver);
  return driver.get();
}

}  // namespace qvt::test
