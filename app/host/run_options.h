#pragma once
// Options shared by the desktop game and the headless runner, read from the command line.
#include <string>
#include <vector>

namespace qvt::host {

struct Shot {
  int frame = 0;
  std::string path;
};

struct RunOptions {
  bool headless = false;
  int frames = 600;
  int width = 1020, height = 680;
  std::string dataDir;    // empty: the default writable folder
  std::string bundleDir;  // empty: the bundle next to the executable
  std::string scene;      // empty: "initMenu"
  std::string script;
  std::vector<Shot> shots;
  std::vector<Shot> layouts;  // the layout probe's list of that frame, written to the path
  int stepMs = 16;
  // A game level slot to start as the map would, passing its pre-level dialog with play; -1 none.
  int level = -1;
  // The wall clock at start, ms since 1970-01-01 UTC; -1: the virtual clock's own instant.
  long long utcMs = -1;
  // The charm the level runs with (0 to 9), chosen in place of the pre-level dialog; -1 none.
  int charm = -1;
  // A story chapter to play as the chapter book would start it; -1 none.
  int chapter = -1;
  // With --level: an attack (go_mat_base::e_mat) that starts as soon as play does, and its level.
  int attackKind = 0;
  int attackLevel = 1;
};

// Parses argv; false with a message in error on bad arguments.
bool parseArgs(int argc, char** argv, bool headless, RunOptions& out, std::string& error);
std::string usage(bool headless);

}  // namespace qvt::host
