/*
 * Gives scenes their elapsed times, as differences on the game clock, and builds level file names.
 */
#include "framework/sc_base.h"

#include <cstdio>

#include "framework/ga_controller.h"

namespace qvt {

sc_base::sc_base() : creationMs(G_gaC ? G_gaC->gameMs : 0) {}

int sc_base::getElapsedMs() const { return G_gaC->gameMs - creationMs; }

int sc_base::getPlayElapsedMs() const {
  if (playStartMs < 0) return 0;
  // Once playEndMs is set the result stands still: start 2000 and end 5000 give 3000 ever after.
  return (playEndMs > 0 ? playEndMs : G_gaC->gameMs) - playStartMs;
}

void sc_base::SC_getFullFileName(char* dst, const char* name) {
  // Callers size dst for the name plus folder and extension.
  std::sprintf(dst, "%s%s%s", SC_FILEDIR, name, SC_FILEEXT);
}

std::string sc_base::SC_getFullFileName(const std::string& name) {
  return std::string(SC_FILEDIR) + name + SC_FILEEXT;
}

}  // namespace qvt
