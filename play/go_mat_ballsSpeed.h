#pragma once
// The ball-speed attack: the mask holds one ball after the other in a laser and makes it faster
// (or slower); each treated ball leaves a fading trail and is never treated again.
#include <cstdint>

#include "platform/audio/audio_channel.h"
#include "play/go_mat_base.h"
#include "play/ut_matLaser.h"

namespace qvt {

class go_ball;
class sfx_loop;
class sfx_sharedLoop;

class go_mat_ballsSpeed : public go_mat_base {
 public:
  enum e_mode { MODE_WAIT = 0, MODE_START, MODE_PICK, MODE_AIM, MODE_CHANGE, MODE_HOLD, MODE_NEXT, MODE_FADE,
                MODE_END, MODE_DONE };
  static constexpr int32_t GLOW_MARKER = MARKER_BASE + MAT_BALLSSPEED;
  static constexpr float FACTORS[3] = {0.6f, 1.5f, 2.0f};
  static constexpr float PITCHES[3] = {0.6f, 1.0f, 1.3f};

  static inline sfx_loop* SC_sfx_laserLoop = nullptr;
  static inline sfx_sharedLoop* SC_sfx_backLoop = nullptr;
  static void SC_init();
  static void SC_finish();
  static int SC_ballsFor(int level);

  go_mat_ballsSpeed(go_mask* mask, int level);

  void prePaint() override;
  void preDelete() override;
  void gameLevel_playFinished() override { deleteAtFrameEnd(); }

  int mode = MODE_WAIT;
  int32_t modeMs;
  int ballsLeft;
  go_ball* ball = nullptr;  // not owned
  ut_matLaser laser;
  int backId = -1;
  eng::AudioChannel laserLoop;

 private:
  void setMode(int m);
  bool ballAlive() const;
  void changeSpeed();
  void stopLaserLoop();
};

}  // namespace qvt
