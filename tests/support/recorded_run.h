#pragma once
// Runner scripts recorded by the level prover (tests/wins/NAME.script), read for a replay in this
// process: the events, and the frame size and frame count their "Replays with:" comment names.
// A replay must also start from the C library's random sequence as the process began, as a fresh
// runner does.
#include <string>
#include <vector>

#include "app/host/script.h"

namespace qvt::test {

struct RecordedRun {
  std::vector<host::ScriptEvent> events;
  int width = 0, height = 0, frames = 0;
  int wonAt = 0;  // the frame the prover saw the level won at; 0 when the header names none
};

// tests/wins/NAME.script; empty events (with a test failure for a bad script) when unreadable.
RecordedRun readRecordedRun(const std::string& name);
bool recordedRunExists(const std::string& name);

// Puts the random sequence back where it stood when the process started.
void restoreProcessRandomStart();

}  // namespace qvt::test
