// Writes the game's generated pictures into the bundle folder given as the only argument.
#include <cstdio>

#include "tools/imggen/sheets.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: imggen <bundle dir>\n");
    return 2;
  }
  return qvt::img::writeAll(argv[1]) ? 0 : 1;
}
