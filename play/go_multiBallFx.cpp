/*
 * Turns the balls inside a growing circle into projectiles or rays, frame by frame. On each
 * pre-paint the base class ends the blast once its time is up, or else updates the radius and
 * hands the balls within it to explodeBall, where the good or bad variant decides which kinds are
 * affected. Balls are marked for removal at frame end, so the rest of the frame can still read
 * them. The count of exploded balls drives the good blast's rising score.
 */
#include "play/go_multiBallFx.h"

#include <vector>

#include "framework/ga_controller.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_charmInGame.h"
#include "play/go_multiHitBall.h"
#include "play/go_score.h"
#include "play/go_scoreShow.h"

namespace qvt {

namespace {

int nowMs() { return G_gaC ? G_gaC->gameMs : 0; }

// Normal-colour balls a blast turns into projectiles: plain ones without hits left to take,
// unstable, ghost and gased balls (bombs survive a good blast).
bool isOneShotColourBall(const go_ball* b) {
  // The multiHit test is needed besides the type: a multi-hit ball becomes NT_PLAIN at its last
  // hit but must still go through takeHit.
  return b->specs->type == ball_specs::TYPE_NORMAL && !b->multiHit &&
         (b->normalType == go_ball::NT_PLAIN || b->normalType == go_ball::NT_UNSTABLE ||
          b->normalType == go_ball::NT_GHOST || b->normalType == go_ball::NT_GASED);
}

// A multi-hit ball loses a hit to the blast; whether it did.
bool takeHit(go_ball* b) {
  // The null partner counts as one and the same partner, and a refused try renews the waiting
  // time, so a blast touching the ball every frame costs it one hit, not one per frame.
  auto* m = dynamic_cast<go_multiHitBall*>(b);
  return m && m->try_setOneHitLess(nullptr);
}

}  // namespace

// a and b are offsets from creation; createdMs must stay declared before the two times computed
// from it.
go_multiBallFx_radial_base::go_multiBallFx_radial_base(const vecf2& c, float r0, float g, int a, int b)
    : centre(c), startRadius(r0), growth(g), createdMs(nowMs()), growthStartMs(createdMs + a), endMs(createdMs + b),
      radius(r0) {
  ++SC_objectsCount;
  activateCallback(GO_CB_PREPAINT);
}

void go_multiBallFx_radial_base::prePaint() {
  if (deleted) return;
  if (nowMs() >= endMs) {
    finishMe();
    return;
  }
  computeCurrRadi();
  explodeBallsInside();
}

void go_multiBallFx_radial_base::computeCurrRadi() {
  const int now = nowMs();
  radius = startRadius;
  // With offsets 200 and 700, 450 ms after creation adds 250/500, half of `growth`. The divisor is
  // above zero here because prePaint ends the blast at endMs.
  if (now > growthStartMs) radius += growth * float(now - growthStartMs) / float(endMs - growthStartMs);
}

void go_multiBallFx_radial_base::explodeBallsInside() {
  if (!G_ballC) return;
  const int now = nowMs();
  const float r2 = radius * radius;
  // A copy, so that launching or removing balls in explodeBall cannot upset the loop.
  const std::vector<go_ball*> list = G_ballC->balls;
  for (go_ball* b : list) {
    if (b->deleted || b->createdAtMs + YOUNG_BALL_MS >= now) continue;
    if ((b->dy.getPos() - centre).lengthSquared() < r2) explodeBall(b);
  }
}

void go_multiBallFx_radial_base::finishMe() {
  if (!deleted) deleteAtFrameEnd();
}

int go_multiBallFx_goodExp::nextScore() const {
  const float f = go_charmInGame::SC_scoreFactor();
  return (int(float(ball_controller::BASE_SCORE + 500 * exploded) * f) + 12) / 25 * 25;
}

void go_multiBallFx_goodExp::explodeBall(go_ball* b) {
  const int type = b->specs->type;
  int flyKind = -1;
  if (isOneShotColourBall(b)) {
    flyKind = b->specs->id;
    b->deleteAtFrameEnd();
  } else if (type == ball_specs::TYPE_NORMAL && b->multiHit) {
    if (!takeHit(b)) return;
    flyKind = b->specs->id;
  } else if (type == ball_specs::TYPE_STONE || type == ball_specs::TYPE_GASING) {
    flyKind = ball_specs::BALL_RAINBOW;
    b->deleteAtFrameEnd();
  } else {
    return;  // bombs, rainbow and fire balls outlast a good blast
  }
  const vecf2 at = b->dy.getPos();
  G_ballC->launchFlyBall(flyKind, at, 0);
  // Taken before `exploded` goes up, so the first ball earns the base score.
  const int s = nextScore();
  new go_scoreShow(s, at, ut_color{255, 255, 255, 255}, 0);
  if (G_gaC && G_gaC->levelScore) G_gaC->levelScore->setScoreRel(s);
  ++exploded;
}

void go_multiBallFx_badExp::explodeBall(go_ball* b) {
  const int type = b->specs->type;
  const bool colour = type == ball_specs::TYPE_NORMAL;
  if (colour && b->multiHit) {
    if (!takeHit(b)) return;
  } else if ((colour && (isOneShotColourBall(b) || b->normalType == go_ball::NT_GOODBOMB)) ||
             type == ball_specs::TYPE_RAINBOW || type == ball_specs::TYPE_FIRE) {
    b->deleteAtFrameEnd();
  } else {
    return;  // stone and gas balls outlast a bad blast
  }
  G_ballC->launchRayBall(b, b);
  ++exploded;
}

}  // namespace qvt
