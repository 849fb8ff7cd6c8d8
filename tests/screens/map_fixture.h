#pragma once
// The whole game in a headless view for the title menu and the world map, with helpers to lay
// down a player's progress, to find the map's objects and to tap them as a player does.
#include <functional>
#include <string>

#include "framework/ut_types.h"
#include "levels/ga_levels.h"
#include "support/game_fixture.h"

namespace qvt {
class sc_map;
}

namespace qvt::test {

class MapFixture : public HeadlessFixture {
 protected:
  void SetUp() override;

  // Every slot before the frontier completed with `stars` (game levels), the frontier open, the
  // rest locked; written to the progress file of the running game.
  static void writeProgress(e_levelId frontier, int stars = 3);
  // Loads the scene and runs until it runs.
  void open(const char* scene);
  bool runUntil(const std::function<bool()>& done, int maxFrames = 1500);
  std::string sceneName() const;
  sc_map* map() const;
  // A press and a release one frame apart at a point in game units (the release may move).
  void tap(const vecf2& at, const vecf2& releaseAt);
  void tap(const vecf2& at) { tap(at, at); }
  // A screenshot named so in the folder QVT_MAP_SHOTS names, when it is set.
  void shot(const char* name);
  // The marker of a level on the screen, in game units.
  vecf2 markerAt(e_levelId level) const;
};

}  // namespace qvt::test
