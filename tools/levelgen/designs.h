#pragma once
// The designs of the game levels. A level's chapter (the mask it belongs to) sets the families of
// layouts it may take (lattices of switches, hexagon strips, rings round a hub, double rings,
// portals across a ring), the switch kinds they use, how many switches and spawn rails a board
// has; the level's file name seeds the draw of a family and its sizes until a layout passes the
// network's checks. Same name, same level, every run.
#include <functional>
#include <string>

#include "tools/levelgen/network.h"

namespace qvt::levelgen {

// The network of the game level in catalogue slot `slot`, whose file is `name`. A drawn layout
// that passes the checks is still refused when `accept` says no (it looks like a board made
// before), and the next one is drawn. False (with the last complaint) when none is taken.
bool designLevel(int slot, const std::string& name, const std::function<bool(const network&)>& accept, network& out,
                 std::string& why);

// The play area of the game levels.
const playArea& levelArea();

}  // namespace qvt::levelgen

namespace qvt::levelgen {
// The board of the second tutorial and the film: four four-way switches in a square, closed.
bool designTutorialTwo(network& out, std::string& why);
}  // namespace qvt::levelgen
