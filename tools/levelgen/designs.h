#pragma once
// The designs of the game levels. A level's name tells its series (the switch kind: 4 four-way,
// 3 three-way, 6 hexagonal), its difficulty and its variant; from the name alone, with a seed made
// of it, a family of layouts (lattices of switches, rings round a hub, double rings) and its sizes
// are drawn until a layout passes the network's checks. Same name, same level, every run.
#include <string>

#include "tools/levelgen/network.h"

namespace qvt::levelgen {

struct levelName {
  int series = 1;      // 1 to 18
  int size = 4;        // 4, 3 or 6
  std::string difficulty;
  char variant = 0;    // 'a', 'b' or 0
  int number = 0;
};

// False for a name that does not follow the catalogue's pattern.
bool parseLevelName(const std::string& name, levelName& out);

// The network of a catalogue level. False (with the last check's complaint) when no layout of the
// name's families passes the checks.
bool designLevel(const std::string& name, network& out, std::string& why);

// The play area of the game levels.
const playArea& levelArea();

}  // namespace qvt::levelgen

namespace qvt::levelgen {
// The board of the second tutorial and the film: four four-way switches in a square, closed.
bool designTutorialTwo(network& out, std::string& why);
}  // namespace qvt::levelgen
