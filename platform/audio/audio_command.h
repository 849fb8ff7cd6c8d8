#pragma once
// One change the game asks of the mixer. The game thread posts them in order; the mixer applies
// them before it mixes its next block.
#include <cstdint>

namespace qvt::eng {

class AudioSource;

struct AudioCommand {
  enum class Kind : uint8_t {
    Play,       // source on channel index as generation, loop and paused (flag) as given
    Stop,
    Paused,     // flag
    Volume,     // value
    Pitch,      // value
    Pan,        // value
    Position,   // pos, in frames of the sound
    FadePoint,  // value from mixer clock `clock` on
    Forget,     // every channel playing source stops: the game is about to free it
    Suspend,    // flag
  };
  Kind kind = Kind::Stop;
  bool flag = false;
  bool loop = false;
  int index = -1;
  uint32_t generation = 0;
  uint64_t seq = 0;  // given by the mixer when posted; the mixer reports the last one applied
  AudioSource* source = nullptr;
  double pos = 0;
  uint64_t clock = 0;
  float value = 0;
};

}  // namespace qvt::eng
