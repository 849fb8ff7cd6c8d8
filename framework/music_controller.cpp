/*
 * Plays one song stream at a time and moves between songs by fading the old one out before the new
 * one starts. A request made while stopped starts at once; otherwise the song is queued and
 * step(), which has to be called regularly, lowers the volume and then starts it. The state field
 * decides what each call may do, and pausing remembers the state to return to.
 */
#include "framework/music_controller.h"

#include <algorithm>
#include <cmath>

#include "framework/sfx_controller.h"
#include "platform/log.h"

namespace qvt {

music_controller* G_musicC = nullptr;

namespace {
struct songInfo {
  const char* file;
  uint8_t volume;
  int crossFadeMs;
};
// Indexed by e_song. The fade time belongs to the song being asked for, not to the one fading out.
constexpr songInfo kSongs[4] = {
    {"menu_01_v2_2_01_82.ogg", 180, 2000},
    {"gameplay_01_full_01_82.ogg", 220, 4000},
    {"story_01_v3_01_82.ogg", 200, 2000},
    {"story_01_v3_01_82.ogg", 200, 2000},
};
}  // namespace

music_controller::music_controller() { G_musicC = this; }

music_controller::~music_controller() {
  if (sound) finishSong();
  if (G_musicC == this) G_musicC = nullptr;
}

void music_controller::playSong(int song) {
  if (song < 0 || song > 3) return;
  crossFadeMs = kSongs[song].crossFadeMs;
  playSong_ii(kSongs[song].file, 0, kSongs[song].volume);
}

void music_controller::playSong_ii(const std::string& name, int loopOff, uint8_t volume) {
  if (!sfx_controller::SC_options().musicOn) return;
  if (state != ST_STOPPED) {
    // The two story entries share a file, so asking for one while the other plays neither restarts
    // nor fades it.
    if (name == currentSong) return;
    queuedSong = name;
    queuedLoopOff = loopOff;
    queuedVolume = volume;
    crossFadeStartMs = sfx_controller::SC_gameMs();
    state = ST_FADINGOUT;
    return;
  }
  currentSong = name;
  songVolume = volume;
  if (!G_sfxC) return;
  eng::AudioSystem& audio = G_sfxC->system();
  sound = audio.createStream(MUSIC_PATH + name, loopOff == 0);
  channel = audio.playSound(sound.get(), false);
  if (channel.isPlaying()) {
    applyVolume(1);
    state = ST_PLAYING;
  } else {
    // The state is still ST_STOPPED here, so a later request tries again.
    eng::log("music does not play: %s", name.c_str());
  }
}

void music_controller::finishSong() {
  if (channel.isPlaying()) channel.stop();
  channel = {};
  sound.reset();
  state = ST_STOPPED;
}

void music_controller::musicOptionsChanged(int song) {
  sfx_options o = sfx_controller::SC_options();
  if (state == ST_STOPPED || state == ST_FADINGOUT) {
    if (o.musicOn && o.musicVolume > 0) playSong(song);
  } else if (state == ST_PLAYING) {
    if (!o.musicOn && o.musicVolume > 0) finishSong();
  }
  if (state == ST_PLAYING) applyVolume(1);
}

void music_controller::applyVolume(float factor) {
  channel.setVolume(songVolume * factor * sfx_controller::SC_options().musicVolume / 255.0f);
}

void music_controller::setVolumeRel(float factor) {
  if (sound && channel.isPlaying()) applyVolume(factor);
}

void music_controller::step() {
  if (state != ST_FADINGOUT) return;
  // With a fade of 2000 ms, 500 ms after its start x is 0.25 and the volume factor 0.75. A fade
  // time of 0 ends the fade at once.
  float x = crossFadeMs > 0 ? float(sfx_controller::SC_gameMs() - crossFadeStartMs) / float(crossFadeMs) : 1.0f;
  if (x >= 1) {
    std::string name = queuedSong;
    // Must come before playSong_ii(), which starts a song directly only in ST_STOPPED and would
    // otherwise queue it again.
    finishSong();
    playSong_ii(name, queuedLoopOff, queuedVolume);
  } else {
    setVolumeRel(1 - std::max(x, 0.0f));
  }
}

void music_controller::fadeDownAndUp(int a, int b, int c, int d) {
  if (state != ST_PLAYING || !G_sfxC) return;
  const uint64_t t = channel.parentDspClock();
  // Mixer samples per unit: 50 at 48 kHz, 45.9375 at 44.1 kHz. The points lie on the mixer clock,
  // so the dip needs no calls to step().
  const double u = G_sfxC->getSampleRate() * 50.0 / 48000.0;
  auto at = [&](int64_t units) { return t + uint64_t(std::llround(double(std::max<int64_t>(units, 0)) * u)); };
  a = std::max(a, 0), b = std::max(b, 0), c = std::max(c, 0), d = std::max(d, 0);
  channel.addFadePoint(at(a), 1.0f);
  channel.addFadePoint(at(int64_t(a) + b), 0.0f);
  channel.addFadePoint(at(int64_t(a) + b + c), 0.0f);
  channel.addFadePoint(at(int64_t(a) + b + c + d), 1.0f);
}

void music_controller::pause() {
  // A second pause() returns here, so stateBeforePause never becomes ST_PAUSED and an interrupted
  // fade resumes as a fade.
  if (state != ST_PLAYING && state != ST_FADINGOUT) return;
  stateBeforePause = state;
  state = ST_PAUSED;
  channel.setPaused(true);
}

void music_controller::resume() {
  if (state != ST_PAUSED) return;
  channel.setPaused(false);
  state = stateBeforePause;
}

}  // namespace qvt
