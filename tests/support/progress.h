#pragma once
// A player's progress on the map, written to the progress file of the running game.
#include "levels/ga_levels.h"

namespace qvt::test {

// Every slot before the frontier completed with `stars` (game levels), the frontier open, the
// rest locked. False when the file cannot be written.
bool writeMapProgress(e_levelId frontier, int stars = 3);

}  // namespace qvt::test
