#pragma once
// The whole game in a headless view with a bundle of its own: links to every entry of the built
// bundle, and a scn/ folder that holds the test's level files. The game starts in the first menu.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "levels/ga_levels.h"
#include "levels/ut_levelFile.h"
#include "levels/ut_levelStats.h"
#include "support/game_fixture.h"

namespace qvt {
class go_flask;
class sc_level;
}

namespace qvt::test {

// One press of play in the pre-level dialog (in place of a drawn joker: "no charm" picked).
void pressPlayOnce(sc_level* s);

class LevelFixture : public HeadlessFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The file of a level slot in the test's bundle.
  std::string levelPath(e_levelId id) const;
  void writeLevel(e_levelId id, const ut_levelFile& f);
  void writeBytes(e_levelId id, const std::vector<uint8_t>& bytes);
  // Starts the level as the first menu does and runs until its scene runs (null when it is not
  // the current scene then).
  sc_level* startLevel(e_levelId id);
  sc_level* level() const;
  // Runs frames until the predicate holds (at most maxFrames); its result.
  bool runUntil(const std::function<bool()>& done, int maxFrames = 1500);
  // From the pre-level dialog to play running.
  void pressPlay();
  // The ring level started and in play, its flasks filled (null when it did not start).
  sc_level* playing();
  std::string currentSceneName() const;
  // The level's record as the progress file holds it now.
  static ut_levelStats::da_levelData storedRecord(e_levelId id);

  // The bot's way to end play: hits into the flask until it is empty.
  static void hitUntilEmpty(go_flask* f);
  // A playable network: two two-way switches on a ring closed by a portal pair.
  static ut_levelFile SC_ring();
  static constexpr e_levelId LEVEL = ga_levels::FIRST_GAME_LEVEL;

  std::string bundle;
  // The frame size the game starts with (a subclass may set it in its constructor).
  int frameWidth = 680, frameHeight = 453;
};

}  // namespace qvt::test
