#pragma once
// The unstable attack: two lasers from the mask's eyes hold a random ball for a while and turn
// it into an unstable ball. Only one eye laser runs in the whole level at a time: each attack
// waits for go_mat_base::SC_anyLaserActive to clear, so the objects of one attack run one after
// the other.
#include <cstdint>

#include "platform/audio/audio_channel.h"
#include "play/go_mat_base.h"
#include "play/ut_matLaser.h"

namespace qvt {

class go_ball;
class sfx_loop;
class sfx_simple;

class go_mat_unstableBall : public go_mat_base {
 public:
  enum e_mode { MODE_WAIT = 0, MODE_SEARCH, MODE_AIM, MODE_FADE, MODE_OFF, MODE_END, MODE_DONE };
  static constexpr int SEARCH_AFTER_MS = 2000, AIM_MS = 3200;

  static inline sfx_simple* SC_sfx_buzz = nullptr;  // also the unstable ball's own
  static inline sfx_loop* SC_sfx_laserLoop = nullptr;
  static void SC_init();
  static void SC_finish();

  explicit go_mat_unstableBall(go_mask* mask);
  ~go_mat_unstableBall() override;

  void prePaint() override;
  void preDelete() override;

  int mode = MODE_WAIT;
  int32_t modeMs;
  go_ball* target = nullptr;    // not owned
  go_ball* unstable = nullptr;  // not owned
  ut_matLaser lasers[2];        // from the left and the right eye
  eng::AudioChannel laserLoop;
  bool hasLaserFlag = false;

 private:
  void setMode(int m);
  int32_t inMode() const { return nowMs() - modeMs; }
  go_ball* laserBall() const;
  bool laserBallAlive() const;
  void lasersOff();
  void aimLasers();
  void unstabilizeTargetBall();
  void pfx_laserStep(int count, int life, float speed, float noise);
  void pfx_eyeLaserStep(int count, int life, float speed, float noise);
};

}  // namespace qvt
