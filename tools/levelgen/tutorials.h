#pragma once
// The boards of the tutorial scenes. The scenes pick rails and switches by their place in the file,
// so each board writes them in the order its lesson counts on; entry rails have a free begin and
// end in the network, exit rails begin in the network and end freely.
#include <string>
#include <vector>

#include "tools/levelgen/network.h"

namespace qvt::levelgen {

struct tutorialBoard {
  std::string name;
  network net;
  // Rails (by place in the file) on which balls leave the board: entries backwards, exits forwards.
  std::vector<int> entries, exits;
};

std::vector<tutorialBoard> tutorialBoards();

}  // namespace qvt::levelgen
