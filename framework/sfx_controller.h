#pragma once
// The sound controller: owns the audio system, the queue of delayed plays and the list of shared
// loops that are sounding; pauses, resumes and stops effect channels (the music channel aside).
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "platform/audio/audio_system.h"

namespace qvt {

class sfx_base;
class sfx_simple;
class sfx_sharedLoop;

// The option values the sound classes follow.
struct sfx_options {
  bool sfxOn = true;
  float sfxVolume = 1.0f;  // 1.0 = full
  bool musicOn = true;
  float musicVolume = 0.6f;
};

// What the sound classes read from the rest of the game. The game controller points these at its
// clock, the options record and the loading-time logger; left unset, the game clock of G_gaC, the
// default options and no logging are used.
struct sfx_environment {
  std::function<int32_t()> gameMs;
  std::function<sfx_options()> options;
  std::function<void(const char*)> loadStep;
};

class sfx_controller {
 public:
  static constexpr const char* SFX_PATH = "file:///android_asset/sfx/";
  static constexpr int NUM_CHANNELS = 64;

  struct sfx_delayedInfo {
    sfx_simple* sound;
    int32_t atMs;
    int volume;
    float pitch;
    float pan;
    int fromMs;
  };

  sfx_controller();
  ~sfx_controller();
  sfx_controller(const sfx_controller&) = delete;
  sfx_controller& operator=(const sfx_controller&) = delete;

  void step();
  void playDelayed(sfx_simple* sound, int32_t atMs, int volRel, float pitch, float pan, int fromMs);
  void addSharedLoop(sfx_sharedLoop* loop);
  void clearDelayedQueue() { delayed.clear(); }
  int getNumDelayedInQueue() const { return int(delayed.size()); }
  void sceneEnd() { clearDelayedQueue(); }
  void finishSystem();
  void stopAllSfx();
  void fx_pause();
  void fx_resume();
  void pause();
  void resume();
  void step_FMOD_lowLevel() { audio.update(); }
  void countUsedChannels(int& playing, int& real);
  // A sound is going away: its queued plays and its shared-loop entry go with it.
  void forget(sfx_base* sound);

  eng::AudioSystem& system() { return audio; }
  int getSampleRate() const { return sampleRate; }
  // A random number in [0, n), n > 0, from the sounds' own sequence: how sounds vary never takes
  // a number from play's sequence, so the sound setting cannot change the game.
  unsigned randomBelow(unsigned n) { return unsigned(random() % n); }

  // The environment of every sound class, and its readers.
  static sfx_environment SC_env;
  static int32_t SC_gameMs();
  static sfx_options SC_options();

 private:
  std::minstd_rand random;
  // Runs f on every channel but the music's.
  template <class F>
  void forEachEffectChannel(F&& f);

  eng::AudioSystem audio;
  int sampleRate = 0;
  std::vector<sfx_delayedInfo> delayed;
  std::vector<sfx_delayedInfo> due;  // the plays of this step, kept so a step allocates nothing
  std::vector<sfx_sharedLoop*> sharedLoops;
};

extern sfx_controller* G_sfxC;

}  // namespace qvt
