// cronogen <bundle dir>: writes the loading-time profiles "crono/<level name>.log".
#include <cstdio>
#include <string>

#include "tools/cronogen/profiles.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cronogen <bundle dir>\n");
    return 2;
  }
  std::string error;
  if (!qvt::cronogen::writeAll(argv[1], error)) {
    std::fprintf(stderr, "cronogen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
