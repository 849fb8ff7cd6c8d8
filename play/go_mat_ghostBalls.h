#pragma once
// The ghost attack: the mask fills the board with balls, then turns every ball into a ghost that
// collides with nothing for ten seconds, and turns them back.
#include <cstdint>

#include "platform/audio/audio_channel.h"
#include "play/go_mat_base.h"

namespace qvt {

class sfx_simple;
struct ps_particle_base;

class go_mat_ghostBalls : public go_mat_base {
 public:
  enum e_mode { MODE_WAIT = 0, MODE_RISE, MODE_FILL, MODE_CONVERT, MODE_GHOSTS, MODE_SETTLE, MODE_END, MODE_DONE };
  static constexpr int RISE_MS = 3000, FILL_EVERY_MS = 800, GHOST_MS = 10000, SETTLE_MS = 3000;
  static constexpr int SECOND_PLAY_AFTER_MS = 5000, SECOND_PLAY_FROM_MS = 1300;
  static constexpr int SPAWN_AGAIN_MS = 1500, SPAWN_AGAIN_WHEN_CUT_MS = 400;

  static inline sfx_simple* SC_sfx_spookyBack = nullptr;
  static void SC_init();
  static void SC_finish();

  explicit go_mat_ghostBalls(go_mask* mask);

  void prePaint() override;
  void preDelete() override;
  void gameLevel_playFinished() override;

  int mode = MODE_WAIT;
  int32_t modeMs;
  int32_t createdMs;
  int32_t nextFillMs = 0;
  uint8_t spawningDisabled = 0;
  eng::AudioChannel spooky[2];
  bool secondPlayStarted = false;

 private:
  void setMode(int m);
  int32_t inMode() const { return nowMs() - modeMs; }
  void stopSounds();
  void pfx_step();

 public:
  // A wisp's deadline: it fades out over 1000 ms, then goes. Its wisps are found by it.
  static bool pfx_step_cbk(ps_particle_base* p);
};

}  // namespace qvt
