/*
 * Makes a rainbow ball and ties the life of its coloured dots to it: the constructor starts them
 * and the destructor ends them.
 */
#include "play/go_rainbowBall.h"

#include "play/ball_pfx.h"
#include "play/ball_specs.h"

namespace qvt {

using namespace ball_pfx;

namespace {
constexpr int TAG_DOTS = 0x7ffffc12;
const ut_color DOT_COLOURS[8] = {{255, 0, 0, 255},   {255, 127, 0, 255}, {255, 255, 0, 255}, {0, 255, 0, 255},
                                 {0, 255, 255, 255}, {0, 0, 255, 255},   {0, 0, 255, 255},   {255, 0, 127, 255}};
}  // namespace

go_rainbowBall::go_rainbowBall(float speed, ut_railSpline* rail, float t)
    : go_ball(NT_PLAIN, ball_specs::SC_getBall(ball_specs::BALL_RAINBOW), speed, rail, t, true) {
  pfx_rainbowDotsStart();
}

go_rainbowBall::~go_rainbowBall() { pfx_rainbowDotsEnd(); }

void go_rainbowBall::pfx_rainbowDotsStart() {
  if (!G_psC) return;
  for (const ut_color& c : DOT_COLOURS) {
    // The tag stands where other effects pass an end time; it is so large that the dots stay until
    // pfx_rainbowDotsEnd finds them by it.
    resetNext(PS_OPT_NOISE, TAG_DOTS, 41, 15, {}, &dy);
    ps_opt_base::SC_nP_color = c;
    setNoise(40000, 30);
    G_psC->topAdd->forceAddParticle_try();
  }
}

void go_rainbowBall::pfx_rainbowDotsEnd() {
  // The tag limits this to the dots, leaving other particles on the ball alone.
  if (G_psC) G_psC->topAdd->finishParticles(&dy, TAG_DOTS);
}

}  // namespace qvt
