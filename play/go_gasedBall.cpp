/*
 * Takes a ball through a timed decline, one step per painted frame: it starts shaking, sparkles,
 * shakes harder near the end, then launches a ray ball and goes away. prePaint moves the mode
 * along by comparing the clock with endMs, which the constructor fixes. Once play is over the ball
 * drops to idle instead, where only the base step still runs.
 */
#include "play/go_gasedBall.h"

#include "play/ball_controller.h"
#include "play/ball_pfx.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

using namespace ball_pfx;

go_gasedBall::go_gasedBall(ball_specs* colour, float speed, ut_railSpline* rail, float t, int lifetime, float frame)
    : go_ball(NT_GASED, colour, speed, rail, t, false), modeMs(now()), endMs(now() + lifetime), shake(dy) {
  moveSpriteTo(shake.body);
  if (sprite) sprite->setFrameF(frame);
}

void go_gasedBall::setMode(int m) {
  mode = m;
  modeMs = now();
}

void go_gasedBall::gameLevel_playFinished() {
  // A ball that has launched its ray is already being deleted, so it must not fall back to idle.
  if (mode == MODE_RAY) return;
  setMode(MODE_IDLE);
  shake.amplitude = 0;
}

void go_gasedBall::prePaint() {
  if (deleted) return;
  go_ball::prePaint();
  if (deleted) return;
  const int t = now();
  switch (mode) {
    case MODE_START:
      shake.restart(15000, 100, 200, 2.0f);
      setMode(MODE_GASED);
      break;
    case MODE_GASED:
      shake.step(frameMs(), shake.amplitude, ut_fnTable::NOISE);
      pfx_step(2);
      if (t >= endMs - LAST_MS) {
        shake.restart(40000, 100, 500, 3.5f);
        setMode(MODE_LAST);
      }
      break;
    case MODE_LAST:
      shake.step(frameMs(), shake.amplitude, ut_fnTable::NOISE);
      pfx_step(1);
      if (t > endMs) {
        if (SC_levelInPlay() && G_ballC) {
          G_ballC->launchRayBall(this, this);
          deleteAtFrameEnd();
          setMode(MODE_RAY);
        } else {
          shake.amplitude = 0;
          setMode(MODE_IDLE);
        }
      }
      break;
    default: break;
  }
}

void go_gasedBall::pfx_step(int n) {
  // One call in n passes on average: 2 gives about half, 1 gives all of them, and 0 would divide
  // by zero.
  if (!G_psC || lrand48() % n != 0) return;
  ps_container* standing[4] = {G_psC->topAdd, G_psC->topBlend, G_psC->bottomAdd, G_psC->bottomBlend};
  SC_pfx_sparkle(*this, 2200, 80, false, standing[lrand48() % 4]);
}

void go_gasedBall::SC_pfx_sparkle(go_ball& b, int life, int alpha, bool shrinkBeforeDeath, ps_container* into) {
  const int t = now();
  const int death = t + life + randMs(800);
  resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 29 + randMs(4), 1,
            b.dy.pos + disc() * 5);
  const ut_color c = turbulent({68, 187, 0, 255}, 0.25f);
  ps_particle::SC_setColorRamp(withAlpha(c, 0), withAlpha(c, uint8_t(alpha + randMs(60))), t, t + 200);
  ps_opt_speed::SC_nP_speed = disc() * 0.02f - b.velocity() * (0.2f + rand01() * 0.2f);
  setSpin(rand01() * 6.2832f, (rand01() * 2 - 1) * 0.001f);
  // Shrinking either fills at least the last 600 ms of life, or starts at least 600 ms after birth
  // and lasts until death.
  setZoom(35, 0, shrinkBeforeDeath ? death - 600 - randMs(800) : t + 600 + randMs(800), death);
  into->addParticle();
}

}  // namespace qvt
