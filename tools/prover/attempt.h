#pragma once
// One play of a level in this process, from the start the runner's --level gives it: either the
// player chooses the taps, or a recorded script gives them. Meant to run in a fresh (forked)
// process, so that it starts from exactly the state a fresh runner starts from.
#include <string>
#include <vector>

#include "app/host/script.h"
#include "player.h"

namespace qvt::prover {

struct Setup {
  int level = 26;
  int width = 96, height = 64;  // small: the plays are paced by the GL paint
  int maxFrames = 30000;
  std::string bundleDir;  // empty: the runner's default
  std::string dataDir;    // a fresh writable folder
};

struct Tap {
  int frame, x, y;
};

struct Outcome {
  enum Kind { WON, LOST, UNDECIDED, FAILED };
  Kind kind = FAILED;
  int frames = 0;  // frames run until the level was decided
  std::vector<Tap> taps;
};

// Plays with a player of the given seed and style.
Outcome play(const Setup& s, uint64_t seed, const PlayerStyle& style);
// Replays a script.
Outcome replay(const Setup& s, const std::vector<host::ScriptEvent>& script);

// The runner script of a win: a header that says how to replay it, then the taps.
std::string scriptText(const Setup& s, const Outcome& won);

}  // namespace qvt::prover
