// The desktop game: a resizable window, the mouse is the finger.
#include <cstdio>

#include "app/host/game_host.h"

int main(int argc, char** argv) {
  qvt::host::RunOptions o;
  std::string err;
  if (!qvt::host::parseArgs(argc, argv, false, o, err)) {
    std::fprintf(stderr, "qelvar: %s\n%s\n", err.c_str(), qvt::host::usage(false).c_str());
    return 2;
  }
  if (!qvt::host::setupFolders(o, argv[0], err)) {
    std::fprintf(stderr, "qelvar: %s\n", err.c_str());
    return 2;
  }
  return qvt::host::runDesktop(o);
}
