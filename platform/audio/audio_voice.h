#pragma once
// One mixer channel: which sound it plays, where, and how loud. The game keeps its own copy of
// every channel's settings (AudioVoiceState) and changes both through the same commands.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_command.h"

namespace qvt::eng {

class AudioSource;

// What the game and the mixer both keep of a channel.
struct AudioVoiceState {
  AudioSource* source = nullptr;
  uint32_t generation = 0;  // given by the game at each play, so old handles go stale
  bool active = false;
  bool paused = false;
  bool loop = false;
  double pos = 0;  // in frames of the sound
  float volume = 1;
  float pitch = 1;
  float pan = 0;  // -1 left to 1 right

  // A Play command starts the channel afresh.
  void start(const AudioCommand& play);
  // Paused, Volume, Pitch, Pan and Position commands change the matching setting.
  void apply(const AudioCommand& c);
};

// A volume the channel reaches at a mixer clock; between points the volume moves linearly.
struct AudioFadePoint {
  uint64_t clock;
  float volume;
};

struct AudioVoice : AudioVoiceState {
  AudioVoice() { fades.reserve(kFadeRoom); }
  std::vector<AudioFadePoint> fades;  // ordered by clock

  void start(const AudioCommand& play);
  void stop();
  void addFadePoint(uint64_t clock, float vol);
  float fadeAt(uint64_t clock) const;
  // Adds frames of this channel to out (interleaved stereo) from mixer clock `clock` on; stops
  // the channel when a one-shot sound ends.
  void mixInto(float* out, int frames, uint64_t clock, int outRate);

 private:
  // Fade points the mixing thread can take without allocating (a fade down and up is four).
  static constexpr size_t kFadeRoom = 16;
  void targetGains(float& l, float& r) const;
  void dropPassedFades(uint64_t clock);
  float gainL_ = 0, gainR_ = 0;
  bool gainsSet_ = false;
};

}  // namespace qvt::eng
