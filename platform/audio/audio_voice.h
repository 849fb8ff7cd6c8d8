#pragma once
// One mixer channel: which sound it plays, where, and how loud.
#include <cstdint>
#include <vector>

namespace qvt::eng {

class AudioSound;

// A volume the channel reaches at a mixer clock; between points the volume moves linearly.
struct AudioFadePoint {
  uint64_t clock;
  float volume;
};

struct AudioVoice {
  AudioSound* sound = nullptr;
  uint32_t generation = 0;  // changes whenever the channel stops, so old handles go stale
  uint64_t startOrder = 0;
  bool active = false;
  bool paused = false;
  bool loop = false;
  double pos = 0;  // in frames of the sound
  float volume = 1;
  float pitch = 1;
  float pan = 0;  // -1 left to 1 right
  void* userData = nullptr;
  std::vector<AudioFadePoint> fades;  // ordered by clock

  void start(AudioSound* s, bool startPaused, uint64_t order);
  void stop();
  void addFadePoint(uint64_t clock, float vol);
  float fadeAt(uint64_t clock) const;
  // Adds frames of this channel to out (interleaved stereo) from mixer clock `clock` on; stops
  // the channel when a one-shot sound ends.
  void mixInto(float* out, int frames, uint64_t clock, int outRate);

 private:
  void targetGains(float& l, float& r) const;
  void dropPassedFades(uint64_t clock);
  float gainL_ = 0, gainR_ = 0;
  bool gainsSet_ = false;
};

}  // namespace qvt::eng
