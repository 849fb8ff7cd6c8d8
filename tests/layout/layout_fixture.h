#pragma once
// The run the layout programs share: a fresh headless game at a size and in a language, its first
// scene at rest, then a state of the table reached by its steps.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "layout/layout_states.h"
#include "support/game_fixture.h"

namespace qvt::test {

// The language follows the locale at a first start.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* locale) {
    if (const char* v = std::getenv("LC_ALL")) saved_ = v;
    setenv("LC_ALL", locale, 1);
  }
  ~ScopedLocale() {
    if (saved_) setenv("LC_ALL", saved_->c_str(), 1);
    else unsetenv("LC_ALL");
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  std::optional<std::string> saved_;
};

// A case of a layout program: a state of the table, a screen size, Spanish or English.
using LayoutParam = std::tuple<size_t, LayoutSize, bool>;
// "STATE_WxH_en" or "..._es".
std::string layoutParamName(const ::testing::TestParamInfo<LayoutParam>& p);
// Findings one a line, for a failure message.
std::string joined(const std::vector<std::string>& lines);

// Whether a check of a state at a size and language (a test case's name, e.g. "pause_800x800_en")
// is known to fail still: its screens are mended on other branches (see still_failing.cpp).
// QVT_RUN_STILL_FAILING=1 runs them all the same.
bool stillFails(const std::string& check, const std::string& state, const std::string& caseName);
inline constexpr const char* STILL_FAILS_NOTE = "known to fail still (still_failing.cpp)";

class LayoutFixture : public HeadlessFixture {
 protected:
  // Ends the game running (if any) and starts a new one on a writable folder of its own at the
  // size and in the language, then reaches the state: its driver, null when the game did not
  // start. Check HasFatalFailure() after it.
  LayoutDriver* reachState(const LayoutState& state, LayoutSize size, bool spanish);

  // The running case's name without its suite, e.g. "pause_800x800_en".
  static std::string caseName();

  std::unique_ptr<LayoutDriver> driver;

 private:
  std::optional<ScopedLocale> locale_;
  int starts_ = 0;
};

}  // namespace qvt::test
