/*
 * Rolls a ball that turns plain balls into gased ones, by touch or through a trail of gas points
 * it leaves behind. While active or fading, each prePaint runs gasStep, which drops and tests
 * points before it draws puffs and sparkles. Both routes filter with gasable and build the new
 * ball with gas, so a change to either helper affects touch and trail alike. The ball shrinks
 * before endMs, then is deleted, or idles if the level is no longer in play.
 */
#include "play/go_gasingBall.h"

#include <vector>

#include "play/ball_controller.h"
#include "play/ball_pfx.h"
#include "play/ball_specs.h"
#include "play/go_gasedBall.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

using namespace ball_pfx;

go_gasingBall::go_gasingBall(int material, int startLook, float speed, ut_railSpline* rail, float t, int lifetime)
    : go_ball(NT_PLAIN, ball_specs::SC_getBall(ball_specs::BALL_GAS), speed, rail, t, false), materialId(material),
      modeMs(now()), endMs(now() + lifetime), shake(dy), nextDropMs(now()), nextPuffMs(now()) {
  moveSpriteTo(shake.body);
  // startLook decides only how the ball looks at first; the mode is MODE_START either way, so a
  // hidden ball runs its steps too.
  if (startLook == MODE_HIDDEN) setSpriteZoom(0);
  else SC_pfx_blinkAndShadowStart(&dy, nullptr, SHADOW_NORMAL, BLINK_FIRE_B, 0);
  setMode(MODE_START);
}

float go_gasingBall::spriteZoom() const { return sprite ? sprite->zoom : 1; }

void go_gasingBall::setSpriteZoom(float z) {
  if (sprite) sprite->setZoom(z);
}

void go_gasingBall::unhide() {
  SC_pfx_blinkAndShadowStart(&dy, nullptr, SHADOW_NORMAL, BLINK_FIRE_B, 0);
  setSpriteZoom(1);
  setMode(MODE_ACTIVE);
}

void go_gasingBall::setMode(int m) {
  mode = m;
  modeMs = now();
}

bool go_gasingBall::intersecting_start(go_ball* other) {
  if (!go_ball::intersecting_start(other)) return false;
  intersecting_started(other);
  return true;
}

namespace {
// Accepts a plain ball of a normal colour only once it is more than YOUNG_BALL_MS old, and skips
// one already marked deleted.
bool gasable(const go_ball* b, int now) {
  return b->specs->type == ball_specs::TYPE_NORMAL && b->normalType == go_ball::NT_PLAIN && !b->deleted &&
         b->createdAtMs + go_gasingBall::YOUNG_BALL_MS < now;
}
// Hands over rail, position, speed, colour and picture frame, so the new ball rolls on where the
// old one was. G_ballC must exist; both callers check it first.
go_ball* gas(go_ball* b) {
  return G_ballC->addGasedBall(b->rail, b->t, b->currentSpeed, b->specs, b->sprite ? b->sprite->frameF : 0);
}
}  // namespace

void go_gasingBall::intersecting_started(go_ball* other) {
  if (!G_ballC || !gasable(other, now())) return;
  other->deleteAtFrameEnd();
  gas(other);
}

// Reuses the first slot whose point has expired. A point every 400 ms that lives 4000 ms keeps
// about 10 of the 20 slots busy; with no free slot, nothing is dropped.
void go_gasingBall::dropBallDetector() {
  const int t = now();
  for (int i = 0; i < NUM_POINTS; ++i) {
    if (dropMs[i] + POINT_LIFE_MS >= t) continue;
    dropMs[i] = t;
    dropPos[i] = dy.getPos();
    return;
  }
}

int go_gasingBall::liveGasPoints() const {
  int n = 0;
  for (int ms : dropMs) n += ms + POINT_LIFE_MS >= now();
  return n;
}

void go_gasingBall::checkBallDetectors() {
  const int t = now();
  if (t >= nextDropMs) {
    dropBallDetector();
    // Advances from the planned time, not from now, so late frames don't slow the average rate; at
    // most one point is dropped per call.
    nextDropMs += DROP_EVERY_MS;
  }
  for (int i = 0; i < NUM_POINTS; ++i)
    if (dropMs[i] + POINT_LIFE_MS >= t) detectBalls(dropPos[i]);
}

// Collects the matches first and changes them afterwards, so the scan is finished before balls are
// added. The limit is a squared distance and includes its edge: an offset of (14, 19) gives 557
// and counts, (15, 19) gives 586 and does not.
void go_gasingBall::detectBalls(const vecf2& p) {
  if (!G_ballC) return;
  const int t = now();
  std::vector<go_ball*> found;
  for (go_ball* b : std::vector<go_ball*>(G_ballC->balls))
    if (gasable(b, t) && (b->dy.getPos() - p).lengthSquared() <= DETECT_RADIUS_SQUARED) found.push_back(b);
  for (go_ball* b : found)
    if (!b->deleted)
      if (go_ball* g = gas(b)) g->graceEndMs = 0;
  for (go_ball* b : found)
    if (!b->deleted) b->deleteAtFrameEnd();
}

void go_gasingBall::gasStep(int sparkleOneIn) {
  checkBallDetectors();
  pfx_gas();
  shake.step(frameMs(), shake.amplitude, ut_fnTable::NOISE);
  pfx_step(sparkleOneIn);
}

void go_gasingBall::prePaint() {
  if (deleted) return;
  go_ball::prePaint();
  if (deleted) return;
  const int t = now();
  switch (mode) {
    case MODE_START:
      shake.restart(5000, 100, 50, 3.0f);
      setMode(MODE_ACTIVE);
      break;
    case MODE_ACTIVE:
      gasStep(4);
      if (t >= endMs - FADE_MS) {
        shake.amplitude = 3.5f;
        setMode(MODE_FADING);
        SC_pfx_blinkAndShadowSetZoomOut(&dy, 3000, 5000);
      }
      break;
    case MODE_FADING:
      gasStep(2);
      // With a lifetime of 20000 ms, fading starts at 12000 and shrinking at 15000, so the zoom is
      // 0.5 at 17500. The clamp stops it going negative on the first frame past endMs.
      if (t > endMs - SHRINK_MS) setSpriteZoom(std::max(0.0f, 1 - float(t - (endMs - SHRINK_MS)) / SHRINK_MS));
      if (t > endMs - 800) pfx_step(1);
      if (t > endMs) {
        if (SC_levelInPlay()) {
          deleteAtFrameEnd();
          setMode(MODE_ENDED);
        } else {
          shake.amplitude = 0;
          setMode(MODE_IDLE);
        }
      }
      break;
    default: break;
  }
}

void go_gasingBall::pfx_gas() {
  const int t = now();
  if (t < nextPuffMs) return;
  // The next puff is due 150 ms or a little more after the planned time of this one. Its size
  // follows the sprite's zoom, so puffs dwindle with the ball.
  nextPuffMs += 150 + randMs(70);
  if (!G_psC) return;
  const int death = t + 4000 + randMs(300);
  const float z = spriteZoom();
  resetNext(PS_OPT_COLORRAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 100 + randMs(2), 1, dy.pos + disc() * 5);
  const ut_color c = turbulent({255, 255, 255, 136}, 0.5f);
  ps_particle::SC_setColorRamp(c, withAlpha(c, 0), death - 800, death);
  setSpin(rand01() * 6.2832f, (rand01() * 2 - 1) * 0.003f, 0.0012f);
  setZoom(15 * z, 30 * z, t, t + 150);
  G_psC->bottomBlend->addParticle();
}

void go_gasingBall::pfx_step(int n) {
  if (G_psC && spriteZoom() != 0 && lrand48() % n == 0) go_gasedBall::SC_pfx_sparkle(*this, 2600, 50, true, G_psC->topAdd);
}

}  // namespace qvt
