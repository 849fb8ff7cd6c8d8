/*
 * Reads a recorded script into its events, frame size and frame counts, and lets a replay start
 * from the random state saved at process start. The header values are picked out of the plain text
 * first, then the whole text goes to the script parser.
 */
#include "support/recorded_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qvt::test {

namespace {

std::string pathOf(const std::string& name) { return std::string(QVT_WINS_DIR) + name + ".script"; }

// The C library's random sequence as the process started: every game of a test program starts
// from it, as a fresh runner does.
struct RandomStart {
  unsigned short state[3] = {};
  RandomStart() {
    unsigned short probe[3] = {1, 2, 3};
    // seed48 returns a pointer to the library's own buffer holding the former state, so it is
    // copied before the next call overwrites it.
    std::copy_n(seed48(probe), 3, state);
    seed48(state);
  }
};
RandomStart processStart;

}  // namespace

bool recordedRunExists(const std::string& name) { return std::filesystem::exists(pathOf(name)); }

RecordedRun readRecordedRun(const std::string& name) {
  RecordedRun r;
  std::ifstream in(pathOf(name));
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  const size_t replays = s.find("Replays with:");
  // A file that cannot be opened gives empty text and ends here too, with no events.
  if (replays == std::string::npos) return r;
  const std::string line = s.substr(replays, s.find('\n', replays) - replays);
  const size_t size = line.find("--size "), frames = line.find("--frames ");
  if (size == std::string::npos || frames == std::string::npos) return r;
  std::sscanf(line.c_str() + size, "--size %dx%d", &r.width, &r.height);
  std::sscanf(line.c_str() + frames, "--frames %d", &r.frames);
  // Searched in the whole text, not just the replay line.
  if (const size_t won = s.find("won at frame "); won != std::string::npos)
    std::sscanf(s.c_str() + won, "won at frame %d", &r.wonAt);
  std::string err;
  EXPECT_TRUE(host::parseScript(s, r.events, err)) << name << ": " << err;
  return r;
}

void restoreProcessRandomStart() { seed48(processStart.state); }

}  // namespace qvt::test
