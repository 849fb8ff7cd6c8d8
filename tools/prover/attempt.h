#pragma once
// One play of a level in this process, from the start the runner's --level gives it, or from a
// runner script (the prefix) whose taps and keys lead from the runner's start into play: either the
// player chooses the taps once the level is in play, or a recorded script gives them. Meant to run
// in a fresh (forked) process, so that it starts from exactly the state a fresh runner starts from.
//
// The player may search: every segment of play it forks copies of the running game, lets each
// copy play on with the player reseeded differently, and goes on with the seed whose copy stood
// best at the end of the horizon (the game is deterministic, so the same seed plays the same taps
// again). Only the chosen taps are recorded, so the win replays without any search.
#include <string>
#include <vector>

#include "app/host/script.h"
#include "player.h"

namespace qvt::prover {

struct Setup {
  int level = 26;  // the --level start; unused with a prefix
  int width = 96, height = 64;  // small: the plays are paced by the GL paint
  int maxFrames = 50000;
  std::string bundleDir;  // empty: the runner's default
  std::string dataDir;    // a fresh writable folder
  // A prefix run: the runner's first scene (empty: the title menu), and the writable folder laid
  // out before the start with every map slot before openTo completed and openTo open (-1: fresh).
  std::string scene;
  int openTo = -1;
  std::string prefixName, suffixName;  // the files, as the script's header names them
  std::string prefix, suffix;          // their texts; a prefix replaces the --level start
  std::vector<host::ScriptEvent> prefixEvents;
};

struct Search {
  int tries = 24;             // copies tried per segment; 1: no search
  int segmentFrames = 120;    // frames played between two searches
  int horizonFrames = 720;    // frames each copy plays ahead
  int backtrack = 4;          // how many search points back a wrong hit may be played again; 0: none
  int candidates = 3;         // tries played on from a search point before it falls back
  int framesPerFallback = 60;  // how often a line may fall back, in frames of play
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
Outcome play(const Setup& s, uint64_t seed, const PlayerStyle& style, const Search& search);
// Replays a script.
Outcome replay(const Setup& s, const std::vector<host::ScriptEvent>& script);

// The runner script of a win: a header that says how to replay it, then the taps. A prefix run
// gives one script: the prefix, the player's taps, then the suffix's events with their frames
// counted from the frame the level was won.
std::string scriptText(const Setup& s, const Outcome& won);

}  // namespace qvt::prover
