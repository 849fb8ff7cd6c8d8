#include "framework/sfx_base.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/sfx_controller.h"
#include "platform/log.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {
constexpr size_t kPathBuffer = 128;  // prefix, name and the terminating NUL
}

sfx_base::sfx_base(const char* name, e_sfxType kind_) : kind(kind_) {
  char path[kPathBuffer];
  int n = std::snprintf(path, sizeof path, "%s%s", sfx_controller::SFX_PATH, name ? name : "");
  if (n < 0 || size_t(n) >= sizeof path) {
    eng::log("sound name too long: %s", name);
  } else if (kind <= SFX_SHAREDLOOP && G_sfxC) {
    sound = G_sfxC->system().createSound(path, kind != SFX_ONESHOT);
  }
  sfx_environment& env = sfx_controller::SC_env;
  if (env.loadStep) env.loadStep("so end");
}

sfx_base::~sfx_base() {
  if (G_sfxC) G_sfxC->forget(this);
}

eng::AudioChannel sfx_base::play_volRel_pitch_pan_from(int volRel, float pitch, float pan, int fromMs) {
  sfx_options o = sfx_controller::SC_options();
  if (!o.sfxOn || o.sfxVolume <= 0 || !G_sfxC) return {};
  lastChannel = G_sfxC->system().playSound(sound.get(), true);
  if (!lastChannel) return {};
  int rel = std::clamp(volRel, 0, 255);
  SC_setVolume(lastChannel, uint8_t(rel * volume / 255));
  if (pitch != 1) SC_setPitch(lastChannel, pitch);
  if (pan != 0) SC_setPan(lastChannel, pan);
  if (fromMs != 0) lastChannel.setPosition(unsigned(std::max(fromMs, 0)));
  lastChannel.setPaused(false);
  return lastChannel;
}

void sfx_base::SC_setVolume(eng::AudioChannel ch, uint8_t vol8) {
  if (ch.isPlaying()) ch.setVolume(vol8 * sfx_controller::SC_options().sfxVolume / 255.0f);
}

void sfx_base::SC_setPitch(eng::AudioChannel ch, float pitch) {
  if (ch.isPlaying()) ch.setPitch(pitch);
}

void sfx_base::SC_setPan(eng::AudioChannel ch, float pan) {
  if (ch.isPlaying()) ch.setPan(pan);
}

void sfx_base::SC_stop(eng::AudioChannel ch) {
  if (ch.isPlaying()) ch.stop();
}

float sfx_base::SC_getPanFromXScreenPos(float x, float factor) {
  if (!G_drC || G_drC->viewW <= 0) return 0;
  float h = G_drC->viewW / 2;
  float c = h - G_drC->ox;
  return std::clamp((x - c) / h * factor, -1.0f, 1.0f);
}

int sfx_base::randomStartMs() const {
  const unsigned len = getLengthMs();
  if (!len) return 0;
  // The offset comes from the sounds' own sequence. Play's sequence still moves on by the one
  // number a loop's start took from it when the recorded games were made, at the same moments
  // with sound on or off, so that those games replay as they were won.
  lrand48();
  return G_sfxC ? int(G_sfxC->randomBelow(len)) : 0;
}

}  // namespace qvt
