#pragma once
// One looping channel shared by many sound sources (say every flying projectile of a kind): each
// source is a generator that fades in and out on its own, and the channel's loudness is the
// loudest generator plus a share (the mix factor) of the others.
#include <vector>

#include "framework/sfx_base.h"

namespace qvt {

class dy_base;

class sfx_sharedLoop : public sfx_base {
 public:
  enum e_genState { GEN_WAITSTART = 0, GEN_FADEIN = 1, GEN_FULL = 2, GEN_WAITSTOP = 3, GEN_FADEOUT = 4 };
  struct generator {
    int id;
    int state;
    int32_t time;
    int fade;
    dy_base* object;
  };

  sfx_sharedLoop(const char* name, float factor_, bool randomStart_)
      : sfx_base(name, SFX_SHAREDLOOP), factor(factor_), randomStart(randomStart_) {}

  // Id of the new generator, or -1 when the sound could not be loaded. The generators are kept
  // whether or not a channel sounds (effects off, no channel free): the loop starts and ends at
  // the same moments with any sound setting, so the setting cannot change what the game draws.
  int try_addGenerator(int delayMs, int fadeInMs, dy_base* object);
  void removeGenerator(int id, int delayMs, int fadeOutMs);
  void removeGenerator_safeRecall(int id);
  void stopPlaying();
  // Sets the loudness for this frame; false (and silent) once no generator is left.
  bool step();
  // The loudness of this frame from the generators (and their state changes).
  uint8_t computeLoudness(int32_t now);

  float factor;     // kept for the owner
  float mix = 0.5f; // share of every generator but the loudest
  bool randomStart;
  std::vector<generator> generators;
  eng::AudioChannel channel;

 private:
  void startPlaying();
  generator* find(int id);
};

}  // namespace qvt
