#pragma once
// The common part of the attacks that hold the mask and work on one ball after the other through
// a laser from it (move balls, ball speed, fast fill): the state clock, the ball in hand, the
// laser and its loop, the shared loop that sounds while the attack runs and the mask's glow.
#include <cstdint>

#include "platform/audio/audio_channel.h"
#include "play/go_mat_base.h"
#include "play/ut_matLaser.h"

namespace qvt {

class go_ball;
class sfx_sharedLoop;

class go_mat_ballLaser : public go_mat_base {
 public:
  int mode = 0;
  int32_t modeMs;
  int ballsLeft;
  go_ball* ball = nullptr;  // not owned
  ut_matLaser laser;
  int loopId = -1;              // the attack's generator on its shared loop
  eng::AudioChannel laserLoop;

 protected:
  // glowMarker 0: no glow on the mask.
  go_mat_ballLaser(go_mask* mask, int balls, dr_lineWidthFill laserMode, float laserWidth, int32_t glowMarker);

  void setMode(int m);
  int32_t inMode() const { return nowMs() - modeMs; }
  bool ballAlive() const;
  void stopLaserLoop();
  // Takes the mask and starts the attack's generator; false while another material holds it.
  bool startHolding(sfx_sharedLoop* loop, int fadeInMs);
  // One ball done (the glow back to white); false when it was the last: the glow then fades and
  // the generator fades out over fadeOutMs.
  bool nextBall(sfx_sharedLoop* loop, int fadeOutMs);
  // Everything that must go with the object: loops, laser, glow, gaze and the hold on the mask.
  void release(sfx_sharedLoop* loop);

  int32_t glowMarker;
};

}  // namespace qvt
