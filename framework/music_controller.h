#pragma once
// The music: one streamed, looping song at a time, following the music options, cross-fading on
// the game clock when a scene asks for another song, with volume dips laid on the mixer clock.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_channel.h"
#include "platform/audio/audio_sound.h"

namespace qvt {

class music_controller {
 public:
  enum e_song { SONG_MENU = 0, SONG_GAMEPLAY = 1, SONG_STORY = 2, SONG_STORY_II = 3 };
  enum e_state { ST_STOPPED = 0, ST_PLAYING = 1, ST_PAUSED = 2, ST_FADINGOUT = 3 };
  static constexpr const char* MUSIC_PATH = "file:///android_asset/sfx/music/";

  music_controller();
  ~music_controller();
  music_controller(const music_controller&) = delete;
  music_controller& operator=(const music_controller&) = delete;

  void playSong(int song);
  void playSong_ii(const std::string& name, int loopOff, uint8_t volume);
  void finishSong();
  void musicOptionsChanged(int song);
  void setVolumeRel(float factor);
  void step();
  // Holds the music for a, falls to silence over b, keeps silent for c, comes back over d
  // (units of 1/960 s at 48 kHz).
  void fadeDownAndUp(int a, int b, int c, int d);
  void pause();
  void resume();

  // Index of the music's mixer channel (-1 when none), which effect-wide calls leave alone.
  int getChannelIndex() const { return sound ? channel.index() : -1; }

  int state = ST_STOPPED;
  int stateBeforePause = ST_STOPPED;
  uint8_t songVolume = 0;
  std::string currentSong;
  std::string queuedSong;
  int queuedLoopOff = 0;
  uint8_t queuedVolume = 0;
  int crossFadeMs = 0;
  int32_t crossFadeStartMs = 0;
  std::unique_ptr<eng::AudioSound> sound;
  eng::AudioChannel channel;

 private:
  void applyVolume(float factor);
};

extern music_controller* G_musicC;

}  // namespace qvt
