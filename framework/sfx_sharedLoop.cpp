/*
 * Runs one looping channel for a changing list of generators. The first generator starts the
 * channel silent and registers the loop with the controller. From then on step() moves each
 * generator through its states, mixes their loudness into one channel volume and stops the channel
 * once the list is empty.
 */
#include "framework/sfx_sharedLoop.h"

#include <algorithm>

#include "framework/sfx_controller.h"
#include "framework/ut_uniqueId.h"

namespace qvt {

void sfx_sharedLoop::startPlaying() {
  channel = play_volRel_pitch_pan_from(0, 1, 0, randomStart ? randomStartMs() : 0);
  if (G_sfxC) G_sfxC->addSharedLoop(this);
}

int sfx_sharedLoop::try_addGenerator(int delayMs, int fadeInMs, dy_base* object) {
  if (!sound) return -1;
  if (generators.empty()) startPlaying();
  int id = ++ut_uniqueId::lastUid;
  generators.push_back({id, GEN_WAITSTART, sfx_controller::SC_gameMs() + delayMs, fadeInMs, object});
  return id;
}

sfx_sharedLoop::generator* sfx_sharedLoop::find(int id) {
  auto it = std::find_if(generators.begin(), generators.end(), [id](const generator& g) { return g.id == id; });
  return it == generators.end() ? nullptr : &*it;
}

// The new time is where the fade-out begins, so one field serves both the wait and the fade that
// follows. An unknown id is ignored.
void sfx_sharedLoop::removeGenerator(int id, int delayMs, int fadeOutMs) {
  generator* g = find(id);
  if (!g) return;
  g->time = sfx_controller::SC_gameMs() + delayMs;
  g->fade = fadeOutMs;
  g->state = delayMs == 0 ? GEN_FADEOUT : GEN_WAITSTOP;
}

void sfx_sharedLoop::removeGenerator_safeRecall(int id) {
  generator* g = find(id);
  if (!g) return;
  g->time = sfx_controller::SC_gameMs();
  g->fade = 0;
  g->state = GEN_WAITSTOP;
}

void sfx_sharedLoop::stopPlaying() {
  SC_stop(channel);
  channel = {};
}

uint8_t sfx_sharedLoop::computeLoudness(int32_t now) {
  const float v = volume;
  float loudest = 0, sum = 0;
  // The index moves on only when nothing was erased, since the next generator slides into the
  // freed slot.
  for (size_t i = 0; i < generators.size();) {
    generator& g = generators[i];
    float part = 0;
    bool removed = false;
    switch (g.state) {
      case GEN_WAITSTART:
        if (now >= g.time) g.state = g.fade != 0 ? GEN_FADEIN : GEN_FULL;
        break;
      case GEN_FADEIN: {
        // With a fade of 200 ms, 50 ms after g.time gives 0.25 of the volume.
        float f = float(now - g.time) / float(g.fade);
        if (f > 1) {
          f = 1;
          g.state = GEN_FULL;
        }
        part = std::max(f, 0.0f) * v;
        break;
      }
      case GEN_FULL:
        part = v;
        break;
      case GEN_WAITSTOP:
        part = v;
        if (now >= g.time) g.state = GEN_FADEOUT;
        break;
      case GEN_FADEOUT: {
        float f = g.fade != 0 ? float(now - g.time) / float(g.fade) : 0;
        if (g.fade == 0 || f > 1) {
          removed = true;
        } else {
          part = (1 - std::max(f, 0.0f)) * v;
        }
        break;
      }
    }
    if (removed) {
      generators.erase(generators.begin() + long(i));
    } else {
      ++i;
    }
    sum += part;
    loudest = std::max(loudest, part);
  }
  // Two generators at 100 with mix 0.5 give 100 + 100 * 0.5 = 150; the cap keeps a crowd from
  // wrapping the 8-bit result.
  return uint8_t(std::min(255.0f, loudest + (sum - loudest) * mix));
}

bool sfx_sharedLoop::step() {
  uint8_t loudness = computeLoudness(sfx_controller::SC_gameMs());
  // Tested after computeLoudness, because that call is what erases the finished generators.
  if (generators.empty()) {
    stopPlaying();
    return false;
  }
  SC_setVolume(channel, loudness);
  return true;
}

}  // namespace qvt
