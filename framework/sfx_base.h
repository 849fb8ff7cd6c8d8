#pragma once
// One sound file of the game, owned by the class that plays it. Plays go through the virtual
// play_volRel_pitch_pan_from, which honours the sound options; the statics act on a channel only
// while it still plays.
#include <cstdint>
#include <memory>

#include "platform/audio/audio_channel.h"
#include "platform/audio/audio_sound.h"

namespace qvt {

enum e_sfxType { SFX_ONESHOT = 0, SFX_LOOP = 1, SFX_SHAREDLOOP = 2 };

class sfx_base {
 public:
  // Loads "file:///android_asset/sfx/" + name; a kind above 2 loads nothing.
  sfx_base(const char* name, e_sfxType kind);
  virtual ~sfx_base();
  sfx_base(const sfx_base&) = delete;
  sfx_base& operator=(const sfx_base&) = delete;

  // The channel of the play, or no channel when nothing plays.
  virtual eng::AudioChannel play_volRel_pitch_pan_from(int volRel, float pitch, float pan, int fromMs);

  static void SC_setVolume(eng::AudioChannel ch, uint8_t vol8);
  static void SC_setPitch(eng::AudioChannel ch, float pitch);
  static void SC_setPan(eng::AudioChannel ch, float pan);
  static void SC_stop(eng::AudioChannel ch);
  // Pan for a sound at game x: -1 at the view's left edge, 0 at its centre, factor at its right
  // edge, clamped to [-1, 1].
  static float SC_getPanFromXScreenPos(float x, float factor);

  // Length of the sound in ms (0 when it could not be loaded).
  unsigned getLengthMs() const { return sound ? sound->lengthMs() : 0; }

  e_sfxType kind;
  std::unique_ptr<eng::AudioSound> sound;
  eng::AudioChannel lastChannel;
  uint8_t volume = 255;

 protected:
  // Start offset of a loop that starts at a random point; called at every start of the loop,
  // whether a channel sounds or not.
  int randomStartMs() const;
};

}  // namespace qvt
