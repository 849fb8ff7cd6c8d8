#pragma once
// Loading-time profiles for the levels of the catalogue. A profile holds as many steps as the
// level's background really takes (recorded by loading every level in the game, see
// scripts/record-loading-steps, into steps.txt); their times follow the phases of a generation
// (recipe and pictures, layers, fillers, blurs, final composition), drawn from a seed made of the
// level name, so the same name always gives the same profile.
#include <string>
#include <vector>

namespace qvt::cronogen {

// Step times in ms since the start of the generation, rising, the last below 32,767; as many as
// recordedSteps gives, or the phases' own count for a level not recorded.
std::vector<int> makeProfile(const std::string& levelName);

// The progress steps recorded for the level's background; 0 when it was not recorded.
int recordedSteps(const std::string& levelName);

// Every distinct level file name of the catalogue, in catalogue order.
std::vector<std::string> levelNames();

// Writes "crono/<name>.log" under bundleDir for every level; false with a message on failure.
bool writeAll(const std::string& bundleDir, std::string& error);

}  // namespace qvt::cronogen
