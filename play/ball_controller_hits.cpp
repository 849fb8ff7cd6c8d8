// Pairs, collisions, good and bad hits, in-a-row runs and their scores.
#include <algorithm>
#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/ut_archievementsData.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_bonusGui.h"
#include "play/go_charmFx.h"
#include "play/go_charmInGame.h"
#include "play/go_fireBall.h"
#include "play/go_flask.h"
#include "play/go_flyBall.h"
#include "play/go_goodBombBall.h"
#include "play/go_mask.h"
#include "play/go_multiHitBall.h"
#include "play/go_rayBall.h"
#include "play/go_score.h"
#include "play/go_scoreShow.h"
#include "play/go_maskShield.h"
#include "play/go_stoneBall.h"
#include "play/go_unstableBall.h"
#include "rails/go_railSwitch.h"
#include "rails/ut_railSpline.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

namespace {

// Longest gap between two good hits that keeps the fast run alive. Measured from one hit to the
// next, so a long run may last far longer than this; a gap of exactly 3000 ms still counts.
constexpr int FAST_RUN_MS = 3000;
// Compared with <=, so the same multi-hit pair can act again from 500 ms after its last contact.
// Balls in such a pair may stay in touch, and without the wait each frame would take another hit.
constexpr int MULTIHIT_REPEAT_MS = 499;
// Also compared with <=: a ball joins collisions from 100 ms after its creation.
constexpr int YOUNG_BALL_MS = 99;
constexpr int ANTIATTACK_MASK = 14;

// Builds an outcome in the terms of a row of the table: a and b are the row's two kinds' balls
// (0 or 1), whatever their order in the pair.
struct outcomeBuilder {
  // Starts from the default ball_outcome, which stands for a pair where nothing happens. Rows only
  // add to it.
  ball_outcome o;
  // p and q become the first and second ball handed to goodHit or badHit. The first one matters
  // more: it plays the sound, and a good hit's score pops up at its position.
  void good(int p = 0, int q = 1) { hit(ball_outcome::HIT_GOOD, p, q); }
  void bad(int p = 0, int q = 1) { hit(ball_outcome::HIT_BAD, p, q); }
  void hit(int h, int p, int q) {
    o.hit = h;
    o.hitFirst = p;
    o.hitSecond = q;
  }
  // from is the ball whose position the fly ball starts at, colorOf the ball whose specs id it
  // takes, or FROM_RAINBOW. Entries are appended in order, so flyBalls must have room for the
  // longest row, the five of two rainbows.
  void fly(int from, int colorOf, int delayMs = 0) { o.flyBalls[o.nFlyBalls++] = {from, colorOf, delayMs}; }
  void rainbow(int from, int delayMs) { fly(from, ball_outcome::FROM_RAINBOW, delayMs); }
  // Ops run later in the order they are added here. An other of -1 means the op has no partner,
  // and applyOutcome turns it into a null pointer.
  void op(int ball, int what, int arg = 0, int other = -1) { o.ops[o.nOps++] = {ball, what, arg, other}; }
  void remove(int ball) { o.removed[ball] = true; }
  void removeBoth() { o.removed[0] = o.removed[1] = true; }
};

}  // namespace

// The ball's normalType wins over its specs: a ball whose specs are TYPE_NORMAL but whose state is
// NT_UNSTABLE is treated as unstable. Only states not listed in the first switch fall through to
// the specs type.
int ball_outcome::SC_kindOf(const go_ball* b) {
  switch (b->normalType) {
    case go_ball::NT_GOODBOMB: return K_GOODBOMB;
    case go_ball::NT_UNSTABLE: return K_UNSTABLE;
    case go_ball::NT_MULTIHIT: return K_MULTIHIT;
    // K_NONE makes SC_get return the empty outcome, so a ghost passes through other balls without
    // a hit.
    case go_ball::NT_GHOST: return K_NONE;
    default: break;
  }
  switch (b->specs->type) {
    case ball_specs::TYPE_RAINBOW: return K_RAINBOW;
    case ball_specs::TYPE_FIRE: return K_FIRE;
    case ball_specs::TYPE_STONE: return K_STONE;
    case ball_specs::TYPE_NORMAL: return K_NORMAL;
    default: return K_NONE;
  }
}

// Picks the row by priority: multi-hit, unstable, stone, good bomb, fire, and last rainbow and
// normal. Each block returns, so a later block need not handle the kinds above it; that is why the
// switches get shorter. A new kind has to be placed in this order and handled in the blocks before
// its own. same means equal specs ids. The function only describes effects and touches no ball.
ball_outcome ball_outcome::SC_get(int k0, int k1, bool same) {
  outcomeBuilder r;
  if (k0 == K_NONE || k1 == K_NONE) return r.o;
  // The ball of kind x in the pair (the first when both are), and the other one.
  auto has = [&](int x) { return k0 == x || k1 == x; };
  // Only meaningful when has(x) is true, since it answers 1 for anything that is not the first
  // ball. When both balls are x it gives 0, and the other one is then 1.
  auto of = [&](int x) { return k0 == x ? 0 : 1; };
  auto pair = [&](int x, int y) { return (k0 == x && k1 == y) || (k0 == y && k1 == x); };

  if (has(K_MULTIHIT)) {
    // Set for the whole block, whatever the other kind is, so that collideBalls can hold back
    // repeats of this pair.
    r.o.multiHitPair = true;
    const int m = of(K_MULTIHIT), o = 1 - m;
    // Yields the kind of the other ball. For k0 = K_NORMAL and k1 = K_MULTIHIT, m is 1, o is 0 and
    // the switch runs on K_NORMAL.
    switch (m == 0 ? k1 : k0) {
      case K_NORMAL:
        // Matching colours are neither good nor bad here: the ball loses a hit, but no run counter
        // or score changes.
        if (!same) r.bad(o, m);
        r.op(m, OP_ONE_HIT_LESS, 0, o);
        r.remove(o);
        break;
      case K_UNSTABLE:
        if (!same) r.bad();
        r.op(o, OP_EXPLODE, same ? 0 : 2);
        r.op(m, OP_ONE_HIT_LESS, 0, o);
        break;
      case K_FIRE: r.op(m, OP_ONE_HIT_LESS, 0, o); break;
      case K_GOODBOMB:
        if (same) {
          r.op(o, OP_EXPLODE, 0);
          r.fly(m, m);
        } else {
          r.bad();
          r.op(o, OP_EXPLODE, 2);
        }
        // Unlike the other rows of this block, the multi-hit ball is removed outright, with no
        // OP_ONE_HIT_LESS and whatever hits it has left.
        r.removeBoth();
        break;
      case K_STONE:
        r.bad();
        r.op(m, OP_ONE_HIT_LESS, 0, o);
        r.op(o, OP_CRUSHED_A_BALL, 0, m);
        break;
      case K_RAINBOW:
        r.op(m, OP_ONE_HIT_LESS, 0, o);
        r.rainbow(1, 0);
        r.remove(o);
        break;
      case K_MULTIHIT:
        if (!same) r.bad();
        r.op(0, OP_ONE_HIT_LESS_TWO, 0, 1);
        r.op(1, OP_ONE_HIT_LESS_TWO, 0, 0);
        break;
    }
    return r.o;
  }
  if (has(K_UNSTABLE)) {
    // Throughout this block the row itself never removes the unstable ball; what becomes of it is
    // left to OP_EXPLODE.
    const int u = of(K_UNSTABLE), o = 1 - u;
    switch (u == 0 ? k1 : k0) {
      case K_NORMAL:
        if (same) {
          r.good();
          r.fly(o, o);
          r.op(u, OP_EXPLODE, 0);
        } else {
          r.bad(o, u);
          r.op(u, OP_EXPLODE, 2);
        }
        r.remove(o);
        break;
      case K_UNSTABLE:
        if (same) {
          r.good();
          r.fly(0, 0);
          r.op(0, OP_EXPLODE, 0);
        } else {
          r.bad();
          r.op(0, OP_EXPLODE, 2);
        }
        r.op(1, OP_EXPLODE, 0);
        break;
      case K_FIRE:
        r.good();
        r.fly(0, u);
        r.op(u, OP_EXPLODE, 0);
        break;
      case K_RAINBOW:
        r.good();
        r.fly(0, u);
        // The delays space out the three fly balls of this hit: 0, 500 and 1000 ms.
        r.rainbow(1, 500);
        r.rainbow(1, 1000);
        r.op(u, OP_EXPLODE, 0);
        r.remove(o);
        break;
      case K_GOODBOMB:
        if (same) {
          r.good();
          r.fly(u, u);
          r.op(u, OP_EXPLODE, 0);
          r.op(o, OP_EXPLODE, 0);
        } else {
          r.bad();
          r.op(u, OP_EXPLODE, 2);
        }
        r.remove(o);
        break;
      case K_STONE:
        r.bad(u, o);
        r.op(u, OP_EXPLODE, 2);
        r.op(o, OP_CRUSHED_A_BALL, 0, u);
        break;
    }
    return r.o;
  }
  if (has(K_STONE)) {
    // Stone rows never use same: colour does not matter against a stone, and none of them is a
    // good hit.
    const int s = of(K_STONE), o = 1 - s;
    switch (s == 0 ? k1 : k0) {
      case K_NORMAL:
        r.bad(o, s);
        r.remove(o);
        r.op(s, OP_CRUSHED_A_BALL, 0, o);
        break;
      case K_RAINBOW:
        r.bad(s, o);
        r.remove(o);
        r.op(s, OP_CRUSHED_A_BALL, 0, o);
        break;
      // No hit is set, so a fire ball meeting a stone leaves the runs and the score alone.
      case K_FIRE: r.op(s, OP_STONE_FINISH_COLLISIONS); break;
      case K_GOODBOMB:
        r.bad(s, o);
        r.op(o, OP_EXPLODE, 4);
        r.remove(o);
        r.op(s, OP_STONE_FINISH);
        break;
      case K_STONE:
        r.op(0, OP_CRUSHED_A_BALL, 0, 1);
        r.op(1, OP_CRUSHED_A_BALL, 0, 0);
        break;
    }
    return r.o;
  }
  if (has(K_GOODBOMB)) {
    const int b = of(K_GOODBOMB), o = 1 - b;
    switch (b == 0 ? k1 : k0) {
      case K_NORMAL:
        if (same) {
          r.good();
          r.fly(o, o);
          r.op(b, OP_EXPLODE, 0);
        } else {
          r.bad(o, b);
          r.op(b, OP_EXPLODE, 2);
        }
        r.removeBoth();
        break;
      case K_GOODBOMB:
        r.good();
        r.fly(0, 0, 0);
        r.fly(1, 1, 500);
        // The two bombs turn into one new fire ball, which enters on the rail of ball 0 with that
        // ball's current speed.
        r.o.spawnType = ball_specs::TYPE_FIRE;
        r.o.spawnOnRailOf = 0;
        r.op(0, OP_EXPLODE, 3);
        r.o.bonusScoreAt = 0;
        r.removeBoth();
        r.o.achievement = 14;
        break;
      case K_RAINBOW:
        r.good();
        r.rainbow(0, 0);
        r.rainbow(1, 500);
        r.op(b, OP_EXPLODE, 3);
        r.o.bonusScoreAt = 0;
        // Only the bomb goes; the rainbow ball stays on its rail.
        r.remove(b);
        break;
      case K_FIRE:
        r.good();
        r.rainbow(0, 0);
        r.rainbow(1, 500);
        // Both balls are removed and a rainbow ball takes the bomb's place on its rail.
        r.o.spawnType = ball_specs::TYPE_RAINBOW;
        r.o.spawnOnRailOf = b;
        r.op(o, OP_MEGA_HIT);
        r.op(b, OP_EXPLODE, 3);
        r.o.bonusScoreAt = 0;
        r.removeBoth();
        break;
    }
    return r.o;
  }
  if (has(K_FIRE)) {
    const int f = of(K_FIRE), o = 1 - f;
    switch (f == 0 ? k1 : k0) {
      case K_NORMAL:
        r.good();
        r.fly(o, o);
        r.remove(o);
        break;
      case K_RAINBOW:
        // Neither ball is removed in this row, so they can touch again on the next frames. The
        // flag lets applyOutcome pay out once per meeting instead of once per frame.
        r.o.onlyIfFireMetOtherRainbow = true;
        r.good();
        r.rainbow(o, 0);
        r.rainbow(o, 500);
        r.o.bonusScoreAt = o;
        break;
      case K_FIRE:
        r.good();
        // Ball 1 survives and takes the strength of the pair: it gets the mega hit and fresh time,
        // while ball 0 is removed.
        r.op(1, OP_MEGA_HIT);
        r.op(1, OP_RECHARGE_TIME);
        r.remove(0);
        r.o.bonusScoreAt = 1;
        r.o.achievement = 13;
        break;
    }
    return r.o;
  }
  // same is not looked at: a rainbow matches any normal colour. The first fly ball takes the
  // normal ball's colour, the next two are rainbow ones.
  if (pair(K_RAINBOW, K_NORMAL)) {
    const int n = of(K_NORMAL);
    r.good();
    r.fly(0, n, 0);
    r.rainbow(1, 500);
    r.rainbow(1, 1000);
    r.removeBoth();
    return r.o;
  }
  if (pair(K_RAINBOW, K_RAINBOW)) {
    r.good();
    r.rainbow(0, 0);
    r.rainbow(1, 500);
    r.rainbow(1, 1000);
    r.rainbow(0, 1500);
    r.rainbow(1, 2000);
    r.o.bonusScoreAt = 1;
    // Ball 1 stays in play, so two rainbows merge into one and send off five fly balls over two
    // seconds.
    r.remove(0);
    r.o.achievement = 12;
    return r.o;
  }
  // Two plain balls of the normal colours.
  if (same) {
    r.good();
    r.fly(0, 0);
  } else {
    r.bad();
  }
  r.removeBoth();
  return r.o;
}

// -- pair check ------------------------------------------------------------------------------

// A join may be named from one side only (inside a switch several rails lead out onto one outer
// rail, which leads back into just one of them), so either rail may name the other: the pair's
// order in the ball list must not decide whether it collides.
bool ball_controller::SC_railsTouch(const ut_railSpline* a, const ut_railSpline* b) {
  return a == b || a->prev == b || a->next == b || b->prev == a || b->next == a;
}

// Compares each pair of balls once and does three things at shrinking importance of distance: push
// apart, mark overlap, collect collisions. Collisions run only after the scan, so the scan sees
// positions and flags as they were before any outcome.
void ball_controller::checkCollisions_intersections() {
  go_ball* pairs[MAX_PAIRS_PER_FRAME][2];
  int nPairs = 0;
  const size_t n = balls.size();
  for (size_t i = 0; i < n; ++i) {
    go_ball* a = balls[i];
    if (a->deleted) continue;
    const vecf2 pa = a->dy.getPos();
    for (size_t j = i + 1; j < n; ++j) {
      go_ball* b = balls[j];
      if (b->deleted) continue;
      const float d2 = (b->dy.getPos() - pa).lengthSquared();
      // Ends the work for pairs that are too far apart. The overlap and collision tests lie behind
      // it, so the separation diameter must be the largest of the three.
      if (d2 >= go_ball::SC_SEPARATION_DIAMETER_SQUARED) continue;
      // Pushing needs a common direction along one rail; balls moving towards each other are left
      // to collide. A desiredSpeed of zero counts as backwards.
      if (a->rail == b->rail && (a->desiredSpeed > 0) == (b->desiredSpeed > 0)) {
        // Ahead means further along the direction of travel. With positive speeds and t of 5 and
        // 3, a is ahead and gets +1, b gets -1; with negative speeds the same values give a -1 and
        // b +1.
        const bool aAhead = a->desiredSpeed > 0 ? a->t > b->t : a->t < b->t;
        a->separationPush = aAhead ? 1.0f : -1.0f;
        b->separationPush = -a->separationPush;
      }
      // Ghosts and balls drawn at zoom 0 do not start an overlap. A ball without a sprite is not
      // held back by the zoom test.
      if (d2 < go_ball::SC_INTERSECTION_DIAMETER_SQUARED && !a->isGhost() && !b->isGhost() &&
          (!a->sprite || a->sprite->zoom != 0) && (!b->sprite || b->sprite->zoom != 0)) {
        if (!a->overlapBall) a->intersecting_start(b);
        if (!b->overlapBall) b->intersecting_start(a);
      }
      // Distance alone is not enough: balls on two rails that merely cross or run close together
      // must not collide. Once the array is full, further pairs are not collected in this frame.
      const bool neighbours = SC_railsTouch(a->rail, b->rail);
      if (neighbours && d2 < go_ball::SC_COLLISION_DIAMETER_SQUARED && nPairs < MAX_PAIRS_PER_FRAME) {
        pairs[nPairs][0] = a;
        pairs[nPairs][1] = b;
        ++nPairs;
      }
    }
  }
  // Separation and overlap are kept up even while collisions are off or the state is not 0; only
  // the hits are skipped.
  if (state != 0 || !collisionsEnabled) return;
  for (int k = 0; k < nPairs; ++k) {
    // Keeps the specs of the last two pairs, newest in 0 and 1. They are noted before
    // collideBalls, so a contact it ignores is recorded too.
    lastCollidedSpecs[2] = lastCollidedSpecs[0];
    lastCollidedSpecs[3] = lastCollidedSpecs[1];
    lastCollidedSpecs[0] = pairs[k][0]->specs;
    lastCollidedSpecs[1] = pairs[k][1]->specs;
    collideBalls(pairs[k][0], pairs[k][1]);
  }
}

// Filters out contacts that come too soon, then looks up the outcome and applies it. The pair
// order is kept in pair[], because the indexes in the outcome refer to it.
void ball_controller::collideBalls(go_ball* p, go_ball* q) {
  const int now = gameNow();
  const bool lastMulti = (lastMultiHitBalls[0] == p && lastMultiHitBalls[1] == q) ||
                         (lastMultiHitBalls[0] == q && lastMultiHitBalls[1] == p);
  if (lastMulti && now <= lastMultiHitAtMs + MULTIHIT_REPEAT_MS) return;
  if (now <= p->createdAtMs + YOUNG_BALL_MS || now <= q->createdAtMs + YOUNG_BALL_MS) return;
  // Contact ends the gased state, even if the pair then has no outcome. It comes after the time
  // checks, so an ignored contact leaves the state in place.
  for (go_ball* b : {p, q})
    if (b->normalType == go_ball::NT_GASED) b->normalType = go_ball::NT_PLAIN;
  const ball_outcome o =
      ball_outcome::SC_get(ball_outcome::SC_kindOf(p), ball_outcome::SC_kindOf(q), p->specs->id == q->specs->id);
  go_ball* pair[2] = {p, q};
  applyOutcome(o, pair);
}

// Carries out an outcome in a fixed order: repeat filters, hit, achievement, fly balls, ops,
// spawn, bonus, removal. The hit comes first because a refused bad hit must cancel all the rest;
// removal comes last because the earlier steps still read the balls' positions, rails and specs.
void ball_controller::applyOutcome(const ball_outcome& o, go_ball* pair[2]) {
  const int now = gameNow();
  // Stamped before the hit is judged, so a bad hit refused during grace time also starts the wait
  // for this pair.
  if (o.multiHitPair) {
    lastMultiHitBalls[0] = pair[0];
    lastMultiHitBalls[1] = pair[1];
    lastMultiHitAtMs = now;
  }
  if (o.onlyIfFireMetOtherRainbow) {
    go_ball* fire = pair[0]->specs->type == ball_specs::TYPE_FIRE ? pair[0] : pair[1];
    go_ball* rainbow = fire == pair[0] ? pair[1] : pair[0];
    // There is one entry per fire ball, holding the rainbow it met last.
    auto it = std::find_if(fireRainbowContacts.begin(), fireRainbowContacts.end(),
                           [fire](const fireRainbowContact& c) { return c.fire == fire; });
    const bool recent = it != fireRainbowContacts.end() && it->rainbow == rainbow &&
                        now <= it->atMs + FIRE_RAINBOW_REPEAT_MS;
    // The time is renewed on repeats as well. As long as the two keep touching the window moves
    // along, and the pair pays out again only after a gap longer than FIRE_RAINBOW_REPEAT_MS, or
    // after the fire has met another rainbow.
    if (it == fireRainbowContacts.end()) fireRainbowContacts.push_back({fire, rainbow, now});
    else *it = {fire, rainbow, now};
    if (recent) return;
  }
  go_ball* first = pair[o.hitFirst];
  go_ball* second = pair[o.hitSecond];
  // A false from badHit means grace time: both balls stay, and no fly ball, op or spawn follows.
  if (o.hit == ball_outcome::HIT_BAD && !badHit(first, second)) return;
  if (o.hit == ball_outcome::HIT_GOOD) goodHit(first, second);
  if (o.achievement >= 0 && G_archData) G_archData->stepArchievement(o.achievement);
  for (int i = 0; i < o.nFlyBalls; ++i) {
    const ball_outcome::flyBall& f = o.flyBalls[i];
    const int kind = f.colorOf == ball_outcome::FROM_RAINBOW ? int(ball_specs::BALL_RAINBOW) : pair[f.colorOf]->specs->id;
    launchFlyBall(kind, pair[f.from]->dy.getPos(), f.delayMs);
  }
  for (int i = 0; i < o.nOps; ++i)
    specialBallOp(pair[o.ops[i].ball], o.ops[i].op, o.ops[i].arg, o.ops[i].other >= 0 ? pair[o.ops[i].other] : nullptr);
  if (o.spawnType >= 0) {
    go_ball* on = pair[o.spawnOnRailOf];
    spawnBall_final_ii(on->rail, on->currentSpeed, o.spawnType);
  }
  if (o.bonusScoreAt >= 0)
    scoreAndShow(SPECIAL_BONUS, pair[o.bonusScoreAt]->dy.getPos(), ut_color::fromPacked(COLOR_SPECIAL));
  for (int i = 0; i < 2; ++i)
    if (o.removed[i]) pair[i]->deleteAtFrameEnd();
}

// Each op is done only if the ball really has the class it needs; otherwise the cast gives null
// and the op does nothing.
void ball_controller::specialBallOp(go_ball* ball, int op, int arg, go_ball* other) {
  using O = ball_outcome;
  switch (op) {
    case O::OP_EXPLODE:
      if (auto* bomb = dynamic_cast<go_goodBombBall*>(ball)) bomb->explodeMe(arg);
      else if (auto* unstable = dynamic_cast<go_unstableBall*>(ball)) unstable->explodeMe(arg);
      break;
    case O::OP_ONE_HIT_LESS:
      if (auto* m = dynamic_cast<go_multiHitBall*>(ball)) m->try_setOneHitLess(other);
      break;
    case O::OP_ONE_HIT_LESS_TWO:
      if (auto* m = dynamic_cast<go_multiHitBall*>(ball))
        if (auto* n = dynamic_cast<go_multiHitBall*>(other)) m->try_setOneHitLess_twoMultiHit(n);
      break;
    case O::OP_CRUSHED_A_BALL:
      if (auto* stone = dynamic_cast<go_stoneBall*>(ball)) stone->try_crushedABall(other);
      break;
    case O::OP_STONE_FINISH:
      // A stone already crumbling or gone must not be finished a second time.
      if (auto* stone = dynamic_cast<go_stoneBall*>(ball);
          stone && stone->mode != go_stoneBall::MODE_CRUMBLING && stone->mode != go_stoneBall::MODE_GONE)
        stone->finishMe();
      break;
    case O::OP_STONE_FINISH_COLLISIONS:
      if (auto* stone = dynamic_cast<go_stoneBall*>(ball)) stone->finishMe_finishCollisions();
      break;
    case O::OP_MEGA_HIT:
      if (auto* fire = dynamic_cast<go_fireBall*>(ball)) fire->megaHit();
      break;
    case O::OP_RECHARGE_TIME:
      if (auto* fire = dynamic_cast<go_fireBall*>(ball)) fire->rechargeTime();
      break;
    default: break;
  }
}

// -- hits --------------------------------------------------------------------------------------

void ball_controller::launchFlyBall(int kind, const vecf2& from, int delayMs) {
  // With a mask on the board the hit travels as a fly ball aimed at it. kind is a specs id, not
  // one of the K_ kinds.
  if (go_mask* mask = go_mask::SC_currMask) {
    new go_flyBall(ball_specs::SC_getBall(kind), from, mask, delayMs);
    return;
  }
  // A board without a mask (debug scenes): the mask flask takes the hit at once.
  if (go_flask* f = go_flask::SC_currMaskFlask; f && !f->empty) {
    f->preHit();
    f->hit();
  }
}

void ball_controller::launchRayBall(go_ball* p, go_ball* q) {
  new go_rayBall(p->specs, q->specs, p->dy.getPos(), q->dy.getPos());
}

// Order matters: the run counters are updated first, because the score and the number of bonus
// balls are both computed from them.
void ball_controller::goodHit(go_ball* p, go_ball* q) {
  update_lastHitBonus(p->specs, q->specs);
  if (G_gaC && G_gaC->levelScore) {
    computeAndShowLastHitScore(p->dy.getPos(), true);
    G_gaC->levelScore->setScoreRel(lastHitScore);
    if (go_charmInGame* c = go_charmInGame::SC_active(go_charm::CHARM_MORESCORE))
      c->moreScore_scored(lastHitScore, scoreShowCount);
  }
  if (bonusBallTypesCount > 0) {
    int n = checkIfBonusBall_lastHitBonus();
    go_charmInGame* more = go_charmInGame::SC_active(go_charm::CHARM_MORESPBALLS);
    // The charm adds one bonus ball on every multiple of its run length and spends one of its
    // shots for it. With no shots left nothing is added, and the hit can still earn balls by the
    // normal rules.
    if (more && goodHitsInARow > 0 && goodHitsInARow % go_charmInGame::SC_MORESPBALLS_NUMBALLSINAROW == 0 &&
        more->moreSpBalls_getShotsLeft() > 0) {
      ++n;
      more->moreSpBalls_decShotsLeft();
      moreSpBallsPreFx = true;
    }
    if (n > 0) {
      makeBonusBall(n);
      p->sfx_bonus(n);
    }
  }
  badHitsInARow = 0;
  p->sfx_good(goodHitsInARow);
  if (G_inGameGui) G_inGameGui->updateBallBonus();
  ++goodHitsCount;
  if (go_charmInGame* c = go_charmInGame::SC_active(go_charm::CHARM_ONECOLORMOREDAMAGE))
    c->onecolorMoreDamage_ballsMatched(p, q);
}

// Scores the last hit once more, at a's position. The run counters are only read, not advanced, so
// the extra match does not lengthen a run.
void ball_controller::onecolorMoreDamage_ballsMatched_score(go_ball* a) {
  if (lastHitScore <= 0) return;
  computeAndShowLastHitScore(a->dy.getPos(), true);
  if (G_gaC && G_gaC->levelScore) G_gaC->levelScore->setScoreRel(lastHitScore);
}

bool ball_controller::badHit(go_ball* p, go_ball* q) {
  const int now = gameNow();
  // The grace time of either ball is enough. Returning before the reset keeps the current good
  // runs alive and does not count towards badHitsInARow.
  if (now <= p->graceEndMs || now <= q->graceEndMs) {
    p->sfx_graceTime_NoBadHit();
    return false;
  }
  reset_lastHitBonus();
  launchRayBall(p, q);
  // n is the count before this hit: 0 for the first bad hit after a good one, 1 for the second.
  // The first can only cause a random attack, the second calls attack(1), the third attack(2).
  const int n = badHitsInARow++;
  go_charmInGame* anti = go_charmInGame::SC_active(go_charm::CHARM_ANTIATTACK);
  go_mask* mask = go_mask::SC_currMask;
  if (anti) {
    // The charm holds every attack back; the shield mask still strikes on every third bad hit.
    if (mask && mask->mask == ANTIATTACK_MASK) {
      // Strikes when the counter is 0, 3, 6 and so on. The counter also moves on when a shield is
      // already up, so that strike is dropped, not postponed.
      if (antiAttackCounter % 3 == 0 && !go_maskShield::SC_currShield) mask->attack(1);
    } else {
      anti->noMaskAttack_ballsBadHit(p, q);
    }
    ++antiAttackCounter;
  } else if (mask) {
    if (mask->mask == ANTIATTACK_MASK) {
      if (!go_maskShield::SC_currShield) mask->attack(1);
    } else if (n >= 1) {
      // The factor is checked first because it is the divisor; zero turns random attacks off. A
      // factor of 4 gives about one attack in four.
      mask->attack(n);
    } else if (go_mask::SC_attackRandom_factor > 0 && lrand48() % go_mask::SC_attackRandom_factor == 0) {
      mask->attack(0);
    }
  }
  p->sfx_bad();
  if (G_inGameGui) G_inGameGui->updateBallBonus();
  return true;
}

// Advances the runs for one good hit. Each counter is 0 on the first hit of its run, so a value of
// 2 means the third hit. Only goodHitsInARow counts from 1.
void ball_controller::update_lastHitBonus(const ball_specs* a, const ball_specs* b) {
  const int now = gameNow();
  // With fewer than three normal colours, matching colours in a row would be too easy, and the
  // colour run is left untouched.
  if (normalSpecs.size() >= 3) {
    // Takes the colour from whichever ball is normal, so a rainbow or fire hitting a normal ball
    // continues that ball's colour run. Without a normal ball the run ends; 999 stands for no
    // colour.
    const int colour = a->type == ball_specs::TYPE_NORMAL ? a->id : b->type == ball_specs::TYPE_NORMAL ? b->id : -1;
    if (colour < 0) {
      lastHitColor = 999;
      sameColorInARow = 0;
    } else {
      sameColorInARow = colour == lastHitColor ? sameColorInARow + 1 : 0;
      lastHitColor = colour;
    }
  }
  const bool fire = a->type == ball_specs::TYPE_FIRE || b->type == ball_specs::TYPE_FIRE;
  // A switch moved since the previous good hit ends the run. Hits with a fire ball do not add to
  // this run or the fast one, but they do not break them either.
  if (go_railSwitch::SC_lastSwitchesMovementAtMs >= lastGoodHitAtMs) noMovedSwitchInARow = 0;
  else if (!fire) ++noMovedSwitchInARow;
  if (lastGoodHitAtMs + FAST_RUN_MS < now) fastInARow = 0;
  else if (!fire) ++fastInARow;
  if (++goodHitsInARow > maxGoodHitsInARow) {
    maxGoodHitsInARow = goodHitsInARow;
    if (G_archData) G_archData->setGoodInARowCharms(maxGoodHitsInARow);
  }
  // Must stay last: both tests above need the time of the previous good hit.
  lastGoodHitAtMs = now;
}

int ball_controller::checkIfBonusBall_lastHitBonus() {
  // The third hit of a run counts once for the run's achievement.
  if (G_archData) {
    if (fastInARow == 2) G_archData->stepArchievement(9);
    if (noMovedSwitchInARow == 2) G_archData->stepArchievement(10);
    if (sameColorInARow == 2) G_archData->stepArchievement(11);
  }
  // Each run pays one less than its counter from the third hit on: 2 gives one ball, 3 gives two.
  // Every full NUM_BALLS_INAROW_FORBONUS good hits add more, one at the first multiple and two at
  // the second. The parts add up, so one hit can earn from all four.
  int n = 0;
  if (sameColorInARow == 2) n += 1;
  else if (sameColorInARow > 2) n += sameColorInARow - 1;
  if (noMovedSwitchInARow > 1) n += noMovedSwitchInARow - 1;
  if (fastInARow > 1) n += fastInARow - 1;
  if (goodHitsInARow > 0 && goodHitsInARow % NUM_BALLS_INAROW_FORBONUS == 0) n += goodHitsInARow / NUM_BALLS_INAROW_FORBONUS;
  return n;
}

// Ends every good run after a bad hit. maxGoodHitsInARow is kept, as it holds the best run so far.
void ball_controller::reset_lastHitBonus() {
  lastHitColor = 999;
  lastGoodHitAtMs = sameColorInARow = noMovedSwitchInARow = fastInARow = goodHitsInARow = 0;
}

// Computes the score from the run counters and leaves it in lastHitScore. With a factor of 1, a
// third hit in a row (k = 3) with sameColorInARow at 2 gives 550 + BASE_SCORE for the hit and 4000
// for the colour, before rounding. Each part is rounded on its own, so the numbers shown add up to
// the total.
void ball_controller::computeAndShowLastHitScore(const vecf2& pos, bool newHit) {
  const int k = goodHitsInARow;
  const float f = go_charmInGame::SC_scoreFactor();
  const int a = go_score::SC_round25(float(275 * (k - 1) + BASE_SCORE) * f);
  const int b = go_score::SC_round25(float(sameColorInARow * 2000) * f);
  const int c = go_score::SC_round25(float(noMovedSwitchInARow * 3000) * f);
  const int d = go_score::SC_round25(float(fastInARow * 4000) * f);
  lastHitScore = a + b + c + d;
  // Starting from 0 shows the first number at once; each further one waits another
  // MULTISCORE_DELAY_MS, so they do not cover each other.
  if (newHit) scoreShowCount = 0;
  auto popUp = [&](int value, uint32_t colour) {
    new go_scoreShow(value, pos, ut_color::fromPacked(colour), go_scoreShow::MULTISCORE_DELAY_MS * scoreShowCount);
    ++scoreShowCount;
  };
  popUp(a, COLOR_HIT);
  if (b) popUp(b, COLOR_SAMECOLOR);
  if (c) popUp(c, COLOR_NOMOVEDSWITCH);
  if (d) popUp(d, COLOR_FAST);
}

// Does not reset scoreShowCount, so a special bonus queues behind the numbers of the hit that
// earned it. The value is added to the level score at once, without waiting for its number to
// show.
void ball_controller::scoreAndShow(int amount, const vecf2& pos, ut_color color) {
  const int value = go_score::SC_round25(float(amount) * go_charmInGame::SC_scoreFactor());
  new go_scoreShow(value, pos, color, go_scoreShow::MULTISCORE_DELAY_MS * scoreShowCount);
  if (G_gaC && G_gaC->levelScore) G_gaC->levelScore->setScoreRel(value);
  ++scoreShowCount;
}

}  // namespace qvt
