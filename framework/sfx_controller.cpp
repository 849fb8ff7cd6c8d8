/*
 * Runs the sound side of each frame: step updates the audio system, starts the delayed plays whose
 * time has come, then steps the shared loops. The queue and the loop list hold plain pointers to
 * sounds owned elsewhere, so a dying sound calls forget to be taken out of both.
 */
#include "framework/sfx_controller.h"

#include <algorithm>

#include "framework/ga_controller.h"
#include "framework/music_controller.h"
#include "framework/sfx_sharedLoop.h"
#include "framework/sfx_simple.h"

namespace qvt {

sfx_controller* G_sfxC = nullptr;
sfx_environment sfx_controller::SC_env;

int32_t sfx_controller::SC_gameMs() {
  if (SC_env.gameMs) return SC_env.gameMs();
  return G_gaC ? G_gaC->gameMs : 0;
}

sfx_options sfx_controller::SC_options() { return SC_env.options ? SC_env.options() : sfx_options{}; }

sfx_controller::sfx_controller() {
  G_sfxC = this;
  audio.init(NUM_CHANNELS);
  sampleRate = audio.sampleRate();
}

sfx_controller::~sfx_controller() {
  sceneEnd();
  audio.release();
  sharedLoops.clear();
  // With G_sfxC null, sounds destroyed later skip forget; a newer controller's pointer is left
  // alone.
  if (G_sfxC == this) G_sfxC = nullptr;
}

void sfx_controller::step() {
  audio.update();
  const int32_t now = SC_gameMs();
  // Take the due plays out first: playing may touch the queue.
  due.clear();
  std::erase_if(delayed, [&](const sfx_delayedInfo& d) {
    // A play set for 500 waits at 499 and starts in the first step at 500 or later.
    if (now < d.atMs) return false;
    due.push_back(d);
    return true;
  });
  for (const sfx_delayedInfo& d : due) {
    eng::AudioChannel ch = d.sound->play_volRel_pitch_pan_from(d.volume, d.pitch, d.pan, d.fromMs);
    ch.setUserData(d.sound);
  }
  for (size_t i = 0; i < sharedLoops.size();) {
    if (sharedLoops[i]->step()) {
      ++i;
    } else {
      // Drops the pointer without deleting the loop; i stays, as the next loop has moved into this
      // place.
      sharedLoops.erase(sharedLoops.begin() + long(i));
    }
  }
}

void sfx_controller::playDelayed(sfx_simple* sound, int32_t atMs, int volRel, float pitch, float pan, int fromMs) {
  delayed.push_back({sound, atMs, volRel, pitch, pan, fromMs});
}

void sfx_controller::addSharedLoop(sfx_sharedLoop* loop) { sharedLoops.push_back(loop); }

void sfx_controller::forget(sfx_base* sound) {
  std::erase_if(delayed, [sound](const sfx_delayedInfo& d) { return static_cast<sfx_base*>(d.sound) == sound; });
  std::erase_if(sharedLoops, [sound](sfx_sharedLoop* l) { return static_cast<sfx_base*>(l) == sound; });
}

template <class F>
void sfx_controller::forEachEffectChannel(F&& f) {
  // Without a music controller, -1 matches no channel and f runs on all of them.
  const int music = G_musicC ? G_musicC->getChannelIndex() : -1;
  for (int i = 0; i < NUM_CHANNELS; ++i) {
    if (i == music) continue;
    eng::AudioChannel ch = audio.getChannel(i);
    f(ch);
  }
}

void sfx_controller::finishSystem() {
  sceneEnd();
  // Stops the music channel too, unlike stopAllSfx.
  for (int i = 0; i < NUM_CHANNELS; ++i) audio.getChannel(i).stop();
}

void sfx_controller::stopAllSfx() {
  forEachEffectChannel([](eng::AudioChannel& ch) { ch.stop(); });
}

void sfx_controller::fx_pause() {
  forEachEffectChannel([](eng::AudioChannel& ch) { ch.setPaused(true); });
}

void sfx_controller::fx_resume() {
  forEachEffectChannel([](eng::AudioChannel& ch) { ch.setPaused(false); });
}

void sfx_controller::pause() { audio.mixerSuspend(); }
void sfx_controller::resume() { audio.mixerResume(); }

void sfx_controller::countUsedChannels(int& playing, int& real) {
  playing = audio.channelsPlaying();
  real = playing;  // every channel is mixed for real
}

}  // namespace qvt
