#pragma once
// The screen states the layout test walks: each is reached from a fresh headless game started on
// a scene, by a C++ step that taps, types and waits like a player. Each area keeps its states in a
// file of its own in this folder (states_menus.cpp, states_map.cpp, states_level.cpp,
// states_scores.cpp, states_story.cpp, states_editor.cpp ...) and adds them with
// QVT_LAYOUT_STATES, e.g.
//
//   QVT_LAYOUT_STATES(map) {
//     return {
//         {"map_strip_open", "map", [](LayoutDriver& d) { d.tap(d.scene<sc_map>()->stripButton); }},
//     };
//   }
//
// The test runs every state at every size of LAYOUT_SIZES in English and in Spanish and fails on
// each finding of findLayoutFaults. A state with a `close` step also fails on what is left on
// screen after it: the layout before `reach` (or at its call of baseline) and after `close` must
// be the same. The resize test (resize_test.cpp) reaches every state at one size, resizes the game
// live to other shapes and compares the layout with that of a start at the new size.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/host/game_host.h"
#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_layoutProbe.h"
#include "framework/sc_controller.h"
#include "render/dr_controller.h"

namespace qvt::test {

struct LayoutSize {
  int w, h;
};
inline void PrintTo(const LayoutSize& s, std::ostream* os) { *os << s.w << "x" << s.h; }
inline constexpr LayoutSize LAYOUT_SIZES[] = {{600, 400}, {1020, 680}, {1280, 800}, {1920, 1080}, {2400, 1080}};

// What a state's steps drive: the running headless game.
class LayoutDriver {
 public:
  explicit LayoutDriver(host::HeadlessGame& g) : game(g) {}

  void frames(int n) { game.runFrames(n); }
  // A tap at a point in game units, or on a button's centre (a null button fails the test).
  void tap(const vecf2& p);
  void tap(goGui_button* b);
  // A tap at screen pixels, top-left origin.
  void tapPixels(float x, float y);
  void key(int code);
  // Runs frames until the named scene runs, then lets its buttons spring in.
  void waitForScene(const std::string& name, int maxFrames = 600);
  // Lets springs and pop-ins settle.
  void settle(int n = SETTLE_FRAMES) { frames(n); }
  std::string sceneName() const { return G_scC ? G_scC->currentName : std::string(); }
  template <typename T>
  T* scene() const {
    return G_scC ? dynamic_cast<T*>(G_scC->currentScene) : nullptr;
  }
  bool spanish() const;
  // Loads a scene as the game does and waits for it to run.
  void loadScene(const std::string& name);
  // The layout a state's close step must come back to; taken when reach starts unless reach
  // calls this once it has set up the scene (e.g. after loadScene).
  void baseline() { before = gui_takeLayoutSnapshot(); }

  static constexpr int SETTLE_FRAMES = 120;
  host::HeadlessGame& game;
  gui_layoutSnapshot before;
};

struct LayoutState {
  std::string name;   // letters, digits and '_'
  std::string scene;  // the first scene
  std::function<void(LayoutDriver&)> reach;  // from the scene at rest to the state (may be empty)
  std::function<void(LayoutDriver&)> close = {};  // back to where reach started
};

// Adds states to the table; returns their count (for the static initialisers of QVT_LAYOUT_STATES).
int addLayoutStates(std::vector<LayoutState> states);
const std::vector<LayoutState>& layoutStates();

#define QVT_LAYOUT_STATES(area)                                                    \
  static std::vector<::qvt::test::LayoutState> qvtLayoutStates_##area();           \
  [[maybe_unused]] static const int qvtLayoutStatesAdded_##area =                  \
      ::qvt::test::addLayoutStates(qvtLayoutStates_##area());                      \
  static std::vector<::qvt::test::LayoutState> qvtLayoutStates_##area()

}  // namespace qvt::test
