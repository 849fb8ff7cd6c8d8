#pragma once
// Loading-time profiles for the levels of the catalogue. The backgrounds' real timings are taken
// with the time logger's recording mode; until they are, each level gets a plausible profile: the
// steps of a generation whose costs follow its phases (recipe and pictures, layers, fillers,
// blurs, final composition), drawn from a seed made of the level name, so the same name always
// gives the same profile.
#include <string>
#include <vector>

namespace qvt::cronogen {

// Step times in ms since the start of the generation, rising, the last below 32,767.
std::vector<int> makeProfile(const std::string& levelName);

// Every distinct level file name of the catalogue, in catalogue order.
std::vector<std::string> levelNames();

// Writes "crono/<name>.log" under bundleDir for every level; false with a message on failure.
bool writeAll(const std::string& bundleDir, std::string& error);

}  // namespace qvt::cronogen
