#pragma once
// A player of one level in play. It sees what a player sees: the balls with their colours and
// where they head along the rails as the switches link them now, the switches, and the flasks.
// At each look it follows every ball a little way ahead; a coming hit of two different colours
// is averted by tapping a switch one of the two still has to pass, a same-colour hit is left to
// happen, and with nothing coming it now and then taps a switch to stir the routes. The seed
// varies its choices; reseeding it mid-play lets a search try several futures from one moment.
#include <cstdint>
#include <random>
#include <vector>

namespace qvt::host {
class HeadlessGame;
}
namespace qvt {
class go_railSwitch;
class sc_level;
}

namespace qvt::prover {

struct PlayerStyle {
  int lookEveryFrames = 10;  // frames between two looks
  float followMs = 2500;     // how far ahead the balls are followed
  float stirChance = 0.15f;  // chance per look with nothing coming of tapping some switch
  int restFrames = 40;       // a tapped switch is left alone this long
};

class Player {
 public:
  Player(uint64_t seed, const PlayerStyle& style);
  // The switch to tap before the game's next frame, or null.
  go_railSwitch* choose(host::HeadlessGame& game);
  // From now on chooses by this seed, stirring the routes with this chance.
  void reseed(uint64_t seed, float stirChance);

 private:
  bool canTap(const go_railSwitch* s, int frame) const;
  std::mt19937_64 rng;
  PlayerStyle style;
  int nextLookFrame = 0;
  std::vector<std::pair<const go_railSwitch*, int>> tappedAt;  // last tap frame per switch
};

// The level scene when it is the current one, else null.
sc_level* levelScene();

// Taps a switch as a finger would: down on it now (the caller lifts it in the next frame).
void tapSwitch(host::HeadlessGame& game, go_railSwitch* s, int& x, int& y);

}  // namespace qvt::prover
