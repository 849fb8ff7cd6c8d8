// The special balls through the real ball controller: every encounter of two kinds in both
// orders, the blasts' growth and reach, gas, the multi-hit window, the timers of fire, bomb,
// stone and unstable balls, and refusals past the ball limit.
#include <string>

#include "platform/log.h"
#include "play/go_fireBall.h"
#include "play/go_gasedBall.h"
#include "play/go_gasingBall.h"
#include "play/go_ghostBall.h"
#include "play/go_goodBombBall.h"
#include "play/go_multiHitBall.h"
#include "play/go_stoneBall.h"
#include "play/go_unstableBall.h"
#include "special_balls_fixture.h"

namespace qvt::test {
namespace {

class SpecialBalls : public SpecialBallsFixture {};

// What one encounter leaves: '-' for a check that does not apply.
struct encounter {
  int a, b;
  // Becomes the second ball's colour when the pair is placed: red like the first ball if true,
  // blue if not. Rainbow, fire and stone balls ignore it, so most of their pairs need only one
  // row.
  bool same;
  char hit;             // 'G' good, 'B' bad, '-' none
  // The letters a and b name the row's two kinds. P stands alone and names the first ball in list
  // order, needed where both balls are of one kind and only one of them goes.
  const char* removed;  // of "ab"
  int blasts;           // radial blasts started
  // In this table it is 2 exactly in the rows that count a bad hit, and 0 in the other rows with
  // an unstable ball.
  int unstableMode;     // explode mode asked of the unstable ball, -1 not in the pair
  // A bomb removes the multi-hit ball whole, so its count stays at 3; the other partners cost it
  // one hit, which leaves 2.
  int hitsLeftA;        // hits left of the first multi-hit ball (3 at start), -1 none
  int stoneMode;        // the first stone's mode afterwards, -1 none
  // The pair itself is left out of these counts: two bombs leave one new fire ball, a bomb and a
  // fire ball leave one new rainbow.
  int newFire, newRainbow;  // balls the encounter spawned
};

using SB = SpecialBallsFixture;
// A stone that meets a fire ball or a bomb starts to crumble; in the other stone rows it ends in
// the crushed mode.
constexpr int ST = go_stoneBall::MODE_CRUSHED, SC = go_stoneBall::MODE_CRUMBLING;

const encounter ENCOUNTERS[] = {
    {SB::N, SB::N, true, 'G', "ab", 0, -1, -1, -1, 0, 0},   {SB::N, SB::N, false, 'B', "ab", 0, -1, -1, -1, 0, 0},
    {SB::M, SB::N, true, '-', "b", 0, -1, 2, -1, 0, 0},     {SB::M, SB::N, false, 'B', "b", 0, -1, 2, -1, 0, 0},
    {SB::M, SB::U, true, '-', "", 0, 0, 2, -1, 0, 0},       {SB::M, SB::U, false, 'B', "", 0, 2, 2, -1, 0, 0},
    {SB::M, SB::F, false, '-', "", 0, -1, 2, -1, 0, 0},     {SB::M, SB::B, true, '-', "ab", 1, -1, 3, -1, 0, 0},
    {SB::M, SB::B, false, 'B', "ab", 1, -1, 3, -1, 0, 0},   {SB::M, SB::S, false, 'B', "", 0, -1, 2, ST, 0, 0},
    {SB::M, SB::R, false, '-', "b", 0, -1, 2, -1, 0, 0},    {SB::M, SB::M, true, '-', "", 0, -1, 2, -1, 0, 0},
    {SB::M, SB::M, false, 'B', "", 0, -1, 2, -1, 0, 0},     {SB::U, SB::N, true, 'G', "b", 0, 0, -1, -1, 0, 0},
    {SB::U, SB::N, false, 'B', "b", 0, 2, -1, -1, 0, 0},    {SB::U, SB::U, true, 'G', "", 0, 0, -1, -1, 0, 0},
    {SB::U, SB::U, false, 'B', "", 0, 2, -1, -1, 0, 0},     {SB::U, SB::F, false, 'G', "", 0, 0, -1, -1, 0, 0},
    {SB::U, SB::R, false, 'G', "b", 0, 0, -1, -1, 0, 0},    {SB::U, SB::B, true, 'G', "b", 1, 0, -1, -1, 0, 0},
    {SB::U, SB::B, false, 'B', "b", 0, 2, -1, -1, 0, 0},    {SB::U, SB::S, false, 'B', "", 0, 2, -1, ST, 0, 0},
    {SB::S, SB::N, false, 'B', "b", 0, -1, -1, ST, 0, 0},   {SB::S, SB::R, false, 'B', "b", 0, -1, -1, ST, 0, 0},
    {SB::S, SB::F, false, '-', "", 0, -1, -1, SC, 0, 0},    {SB::S, SB::B, false, 'B', "b", 0, -1, -1, SC, 0, 0},
    {SB::S, SB::S, true, '-', "", 0, -1, -1, ST, 0, 0},     {SB::B, SB::N, true, 'G', "ab", 1, -1, -1, -1, 0, 0},
    {SB::B, SB::N, false, 'B', "ab", 1, -1, -1, -1, 0, 0},  {SB::B, SB::B, false, 'G', "ab", 1, -1, -1, -1, 1, 0},
    {SB::B, SB::R, false, 'G', "a", 1, -1, -1, -1, 0, 0},   {SB::B, SB::F, false, 'G', "ab", 2, -1, -1, -1, 0, 1},
    {SB::F, SB::N, false, 'G', "b", 0, -1, -1, -1, 0, 0},   {SB::F, SB::R, false, 'G', "", 0, -1, -1, -1, 0, 0},
    {SB::F, SB::F, true, 'G', "P", 1, -1, -1, -1, 0, 0},    {SB::R, SB::N, false, 'G', "ab", 0, -1, -1, -1, 0, 0},
    {SB::R, SB::R, true, 'G', "P", 0, -1, -1, -1, 0, 0},
};

// Counts balls not marked deleted, skipping the two given. Without that a fire ball placed as half
// of the pair would pass for one the encounter spawned.
int countKind(const ball_controller& c, int type, const go_ball* except0, const go_ball* except1) {
  int n = 0;
  for (const go_ball* b : c.balls) n += b != except0 && b != except1 && !b->deleted && b->specs->type == type;
  return n;
}

// Each row is placed as two balls that touch, resolved by a single collision check, and read back
// before the frame's deletions run, so a and b can still be examined after they are removed.
TEST_F(SpecialBalls, EveryEncounterOfTwoKindsInBothOrders) {
  for (const encounter& e : ENCOUNTERS) {
    for (int swapped : {0, 1}) {
      // Two balls of one kind give the same pair in either order, so the second pass would only
      // repeat the first.
      if (swapped && e.a == e.b) continue;
      balls->removeAllBalls(false);
      G_goC->doDeleteAtFrameEnd();
      balls->reset_lastHitBonus();
      // The bad-hit run is set to zero and later tested against zero, while the good-hit count is
      // not reset here and is compared with its value from before the encounter.
      balls->badHitsInARow = 0;
      const int goodBefore = balls->goodHitsCount;
      const int blastsBefore = go_multiBallFx_radial_base::SC_objectsCount;
      // The pair in list order: P at t 0.5, Q right beside it; 'a' is the row's first kind.
      const int kp = swapped ? e.b : e.a, kq = swapped ? e.a : e.b;
      // P is added first, which makes it first in the list. The rail is 800 units long, so 0.003
      // of it puts Q 2.4 units away, well within touching distance.
      go_ball* p = place(kp, 0.5f, 0, 0);
      go_ball* q = place(kq, 0.503f, 0, e.same ? 0 : 1);
      ASSERT_TRUE(p && q);
      go_ball* a = swapped ? q : p;
      go_ball* b = swapped ? p : q;
      // Only the clock moves, not the balls: they are 200 ms old at the check and still lie where
      // they were placed.
      G_gaC->gameMs += 200;
      balls->checkCollisions_intersections();
      const std::string what = "kinds " + std::to_string(e.a) + "+" + std::to_string(e.b) +
                               (e.same ? " same" : " other") + (swapped ? " swapped" : "");
      const bool good = balls->goodHitsCount > goodBefore, bad = balls->badHitsInARow > 0;
      // A row marked '-' still checks something here: both good and bad must be false, so a hit
      // counted for such a pair fails the test.
      EXPECT_EQ(e.hit == 'G', good) << what;
      EXPECT_EQ(e.hit == 'B', bad) << what;
      const std::string removed = e.removed;
      const bool removedA = removed.find('a') != std::string::npos || (removed == "P" && a == p);
      const bool removedB = removed.find('b') != std::string::npos || (removed == "P" && b == p);
      EXPECT_EQ(a->deleted, removedA) << what;
      EXPECT_EQ(b->deleted, removedB) << what;
      EXPECT_EQ(go_multiBallFx_radial_base::SC_objectsCount - blastsBefore, e.blasts) << what;
      for (go_ball* x : {a, b}) {
        // With an unstable first kind only ball a is checked, so two unstable balls are judged by
        // the first alone. In a row such as multi-hit and unstable the unstable ball is b, and the
        // second half of the condition lets it through.
        if (auto* u = dynamic_cast<go_unstableBall*>(x); u && e.unstableMode >= 0 && (x == a || e.a != SB::U))
          EXPECT_EQ(u->explodeMode, e.unstableMode) << what;
      }
      if (e.hitsLeftA >= 0) {
        auto* m = dynamic_cast<go_multiHitBall*>(e.a == SB::M ? a : b);
        ASSERT_NE(m, nullptr) << what;
        EXPECT_EQ(m->hitsLeft, e.hitsLeftA) << what;
      }
      if (e.stoneMode >= 0) {
        // The stone is the second kind in the rows where a multi-hit or an unstable ball meets it,
        // hence the choice of b.
        auto* s = dynamic_cast<go_stoneBall*>(e.a == SB::S ? a : b);
        ASSERT_NE(s, nullptr) << what;
        EXPECT_EQ(s->mode, e.stoneMode) << what;
        // A stone met by fire is gone from the controller although its deleted flag is not set.
        // One met by a bomb crumbles too, but the controller still holds it.
        EXPECT_EQ(balls->ballExists(s), e.stoneMode != SC || e.b != SB::F) << what;
      }
      EXPECT_EQ(countKind(*balls, ball_specs::TYPE_FIRE, a, b), e.newFire) << what;
      EXPECT_EQ(countKind(*balls, ball_specs::TYPE_RAINBOW, a, b), e.newRainbow) << what;
      // The blasts and explosions of this encounter end before the next one.
      run(400);
    }
  }
}

TEST_F(SpecialBalls, GhostsAndGasingBallsNeverCollide) {
  go_ball* ghost = balls->addGhostBall(line, 0.5f, 0, kind_(ball_specs::BALL_RED), 0);
  // Colour 1 is blue and the ghost is red, so if the two did collide the pair would count as a bad
  // hit and show up in the counters below.
  go_ball* red = place(N, 0.503f, 0, 1);
  go_ball* gas = balls->spawnBall_final_ii(line, 0, ball_specs::TYPE_GASING);
  gas->forceInstantRailChange(line, 0.9f, 0);
  go_ball* blue = place(N, 0.903f, 0, 1);
  G_gaC->gameMs += 200;
  // No frame runs in this test, so the gasing of the blue ball below also comes from this one
  // call.
  balls->checkCollisions_intersections();
  EXPECT_FALSE(ghost->deleted);
  EXPECT_FALSE(red->deleted);
  EXPECT_EQ(balls->badHitsInARow, 0);
  EXPECT_EQ(balls->goodHitsCount, 0);
  // The gasing ball gases what it touches instead.
  EXPECT_TRUE(blue->deleted);
  EXPECT_FALSE(gas->deleted);
}

TEST_F(SpecialBalls, GoodBlastGrowsAndExplodesWhatItReachesInOrder) {
  // A matched bomb's blast: radius 0 until 400 ms, then 370 units over 1200 ms.
  go_ball* near = place(N, 0.5f + 100.0f / 800, 0);
  // Dividing by the rail's 800 units turns a distance into t: this ball lies 300 units from the
  // centre at t 0.5, reached at 400 + 300 * 1200 / 370, about 1373 ms.
  go_ball* far = place(N, 0.5f + 300.0f / 800, 0, 1);
  // At 380 units it lies 10 past the full radius of 370 and has to survive the whole blast.
  go_ball* outside = place(N, 0.5f - 380.0f / 800, 0, 1);
  auto* bomb = new go_multiBallFx_goodExp(line->shape->getTCoords(0.5f)[0], 0, 370, 400, 1600);
  // The sample times are multiples of 16, so the steps between them are whole frames: 6, 19, 19, 6
  // and 40. The radius follows (ms - 400) * 370 / 1200, for example 304 * 370 / 1200 = 93.7 at 704
  // ms.
  struct sample {
    int ms;
    float radius;
    bool nearGone, farGone;
  } samples[] = {{96, 0, false, false}, {400, 0, false, false}, {704, 93.7f, false, false},
                 {800, 123.3f, true, false}, {1440, 320.7f, true, true}};
  int t = 0;
  for (const sample& s : samples) {
    run((s.ms - t) / 16);
    t = s.ms;
    // While the blast grows, one frame adds 16 * 370 / 1200 = 4.9 units, so a tolerance of 4 still
    // catches a radius that is one frame early or late.
    EXPECT_NEAR(bomb->radius, s.radius, 4) << s.ms;
    EXPECT_EQ(!balls->ballExists(near), s.nearGone) << s.ms;
    EXPECT_EQ(!balls->ballExists(far), s.farGone) << s.ms;
  }
  EXPECT_EQ(bomb->exploded, 2);
  EXPECT_EQ(bomb->nextScore(), 2000);  // the third ball would score 2000
  // Another 320 ms bring the blast to 1760 ms, past its end at 1600, so its members are read
  // before this step.
  run(20);
  EXPECT_TRUE(balls->ballExists(outside));
}

TEST_F(SpecialBalls, BlastEdgeAndYoungBalls) {
  const vecf2 c{500, 340};
  // With no growth the radius stays at 100, and the test calls the blast itself instead of running
  // frames, so the distances below are exact.
  auto* blast = new go_multiBallFx_badExp(c, 100, 0, 0, 10000);
  go_ball* atEdge = place(N, (400.0f + 100) / 800, 0);  // exactly 100 units from the centre
  go_ball* inside = place(N, (400.0f - 99.9f) / 800, 0);
  G_gaC->gameMs += 200;
  const int rays = go_rayBall::SC_objectsCount;
  blast->explodeBallsInside();
  // The reach is exclusive: a ball whose distance equals the radius is spared, one at 99.9 units
  // is taken.
  EXPECT_FALSE(atEdge->deleted);
  EXPECT_TRUE(inside->deleted);
  EXPECT_EQ(go_rayBall::SC_objectsCount, rays + 1);
  // A ball just spawned inside waits until it is 100 ms old.
  go_ball* young = place(N, 0.5f, 0);
  blast->explodeBallsInside();
  EXPECT_FALSE(young->deleted);
  // The young ball was placed at the current clock time, so this takes its age from 0 to 101 ms,
  // just over the limit.
  G_gaC->gameMs += 101;
  blast->explodeBallsInside();
  EXPECT_TRUE(young->deleted);
}

// Each blast is centred on the ball with a fixed radius of 50, so the ball's kind alone decides
// the result. Multi-hit balls are left out of the table because a blast costs them a hit instead
// of removing them.
TEST_F(SpecialBalls, WhatEachBlastSparesAndTurns) {
  struct row {
    int kind;
    bool goodTakes, badTakes;
  } rows[] = {{N, true, true}, {R, false, true}, {F, false, true}, {S, true, false}, {B, false, true},
              {U, true, true}};
  for (const row& r : rows) {
    for (bool good : {true, false}) {
      balls->removeAllBalls(false);
      G_goC->doDeleteAtFrameEnd();
      go_ball* x = place(r.kind, 0.5f, 0);
      x->forceInstantRailChange(line, 0.5f, 0);
      G_gaC->gameMs += 200;
      go_multiBallFx_radial_base* blast = good ? static_cast<go_multiBallFx_radial_base*>(
                                                     new go_multiBallFx_goodExp(x->dy.getPos(), 50, 0, 0, 1000))
                                               : new go_multiBallFx_badExp(x->dy.getPos(), 50, 0, 0, 1000);
      blast->explodeBallsInside();
      EXPECT_EQ(x->deleted, good ? r.goodTakes : r.badTakes) << r.kind << (good ? " good" : " bad");
      // The blast would last 1000 ms, so it is ended here to keep it from touching the ball of the
      // next round.
      blast->finishMe();
      G_goC->doDeleteAtFrameEnd();
    }
  }
  // A multi-hit ball loses one hit per blast while it stays inside.
  go_ball* m = place(M, 0.3f, 0);
  G_gaC->gameMs += 200;
  new go_multiBallFx_goodExp(m->dy.getPos(), 50, 0, 0, 1000);
  // The ball sits at the blast's centre for 30 frames, 480 ms, and still goes only from 3 hits to
  // 2.
  run(30);
  EXPECT_EQ(static_cast<go_multiHitBall*>(m)->hitsLeft, 2);
}

TEST_F(SpecialBalls, MultiHitTakesOneHitPerPartnerWindow) {
  auto* m = static_cast<go_multiHitBall*>(place(M, 0.5f, 0));
  go_ball* one = place(N, 0.2f, 0);
  go_ball* other = place(N, 0.8f, 0);
  EXPECT_FLOAT_EQ(go_multiHitBall::SC_sizeFor(3), 1.3f);
  EXPECT_TRUE(m->try_setOneHitLess(one));
  G_gaC->gameMs += 300;
  EXPECT_FALSE(m->try_setOneHitLess(one));  // the same ball within 500 ms
  EXPECT_EQ(m->hitsLeft, 2);
  // Accepted at the very moment the first partner is refused, which shows that the window belongs
  // to each partner and not to the ball.
  EXPECT_TRUE(m->try_setOneHitLess(other));
  EXPECT_EQ(m->hitsLeft, 1);
  EXPECT_EQ(m->normalType, go_ball::NT_PLAIN);  // down to its last hit it collides as plain
  EXPECT_TRUE(m->multiHit);
  EXPECT_FALSE(m->deleted);
  G_gaC->gameMs += 600;
  // This is 900 ms after the hit accepted from the same partner, so it counts again and uses up
  // the last hit.
  EXPECT_TRUE(m->try_setOneHitLess(one));
  EXPECT_TRUE(m->deleted);
}

TEST_F(SpecialBalls, FireBallDimsThenBurstsAndMeetingFireRecharges) {
  balls->ballSpeed = 0.05f;
  go_ball* fire = balls->spawnBall_final_ii(line, 0, ball_specs::TYPE_FIRE);
  auto* f = dynamic_cast<go_fireBall*>(fire);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->endMs - f->createdAtMs, 30000);
  // The division rounds down to 1618 frames, 25888 ms. The 12 frames of the next run lead to 26080
  // ms, so dimming has to start between those two times.
  run(25900 / 16);
  EXPECT_FALSE(f->dimmingStarted);
  run(200 / 16);
  EXPECT_TRUE(f->dimmingStarted);
  // Met by another fire ball at 29000 ms it gets a fresh 30000 ms life.
  run(2900 / 16);
  f->rechargeTime();
  // The new life replaces what was left, about 1000 ms, and is not added to it.
  EXPECT_EQ(f->endMs, G_gaC->gameMs + 30000);
  // This makes 1877 frames, 30032 ms, two frames more than the new life.
  run(30016 / 16 + 1);
  EXPECT_FALSE(balls->ballExists(f));
}

TEST_F(SpecialBalls, BombTimesOutIntoItsBlastAndExplodesOnce) {
  for (bool small : {false, true}) {
    auto* bomb = static_cast<go_goodBombBall*>(place(B, 0.5f, 0));
    bomb->smallBlast = small;
    // Read anew in each round, because the blast of the first round is still counted when the
    // second begins.
    const int before = go_multiBallFx_radial_base::SC_objectsCount;
    bomb->endMs = G_gaC->gameMs + 16;
    run(1);
    EXPECT_EQ(go_multiBallFx_radial_base::SC_objectsCount, before + 1);
    EXPECT_FALSE(balls->ballExists(bomb));
    EXPECT_EQ(go_goodBombBall::SC_blastOf(go_goodBombBall::EXP_TIMEOUT, small).growth, small ? 150.0f : 270.0f);
  }
  // Matched in the frame in which its time runs out: one blast.
  auto* bomb = static_cast<go_goodBombBall*>(place(B, 0.5f, 0));
  const int before = go_multiBallFx_radial_base::SC_objectsCount;
  bomb->endMs = G_gaC->gameMs + 16;
  // Three causes fall in one frame: the match, a bad hit asked for after deletion is queued, and
  // the timer that runs out in the step below. Only the first may start a blast.
  bomb->explodeMe(go_goodBombBall::EXP_MATCHED);
  bomb->deleteAtFrameEnd();
  bomb->explodeMe(go_goodBombBall::EXP_BADHIT);
  run(1);
  EXPECT_EQ(go_multiBallFx_radial_base::SC_objectsCount, before + 1);
}

TEST_F(SpecialBalls, GasPointsTurnPlainBallsIntoGasedBallsThatEndAsRays) {
  auto* gas = static_cast<go_gasingBall*>(balls->spawnBall_final_ii(line, 0.05f, ball_specs::TYPE_GASING));
  gas->forceInstantRailChange(line, 0.1f, 0.05f);
  run(2);  // start, then active
  // It drops a point every 400 ms; at most 11 are live at once.
  run(6000 / 16);
  // In 6000 ms about 15 points are dropped at one per 400 ms, so a count of 10 or 11 also shows
  // that the oldest ones have ended.
  EXPECT_LE(gas->liveGasPoints(), 11);
  EXPECT_GE(gas->liveGasPoints(), 10);
  // A plain ball where the gasing ball passed 2 s ago is gased; one far ahead is not.
  const float behind = gas->t - 0.05f * 2000 / 800;
  go_ball* caught = place(N, behind, 0);
  go_ball* ahead = place(N, 0.98f, 0);
  go_ball* young = place(N, behind - 0.02f, 0);
  // The clock moves on by 150 + 16 ms before the check, so this ball still lies 34 ms short of its
  // creation time, while the caught ball is 166 ms old.
  young->createdAtMs = G_gaC->gameMs + 200;  // too young for the gas
  G_gaC->gameMs += 150;
  run(1);
  EXPECT_FALSE(balls->ballExists(caught));
  EXPECT_TRUE(balls->ballExists(ahead));
  EXPECT_TRUE(balls->ballExists(young));
  go_gasedBall* gased = nullptr;
  for (go_ball* b : balls->balls)
    if (auto* g = dynamic_cast<go_gasedBall*>(b)) gased = g;
  ASSERT_NE(gased, nullptr);
  EXPECT_EQ(gased->graceEndMs, 0);
  EXPECT_EQ(gased->specs->id, ball_specs::BALL_RED);
  // 25 s later the gased ball ends as a ray against the hero.
  gased->forceInstantSpeed(0);
  const int rays = go_rayBall::SC_objectsCount;
  // Copied because the loop condition and the last check need the time after the gased ball may
  // have been deleted.
  const int endMs = gased->endMs;
  bool rayMade = false;
  // The limit of 100 ms past the end makes a ray that never comes fail the test instead of looping
  // forever.
  while (!rayMade && G_gaC->gameMs <= endMs + 100) {
    // Steps without the frame-end deletion, so the gased ball can still be read in the frame that
    // queues it. The deletion follows at the end of each pass, and no pass comes after the one
    // with the ray.
    stepObjects();
    rayMade = gased->mode == go_gasedBall::MODE_RAY;
    if (rayMade) {
      EXPECT_EQ(go_rayBall::SC_objectsCount, rays + 1);
      EXPECT_TRUE(gased->deleted);
    }
    G_goC->doDeleteAtFrameEnd();
  }
  EXPECT_TRUE(rayMade);
  EXPECT_GT(G_gaC->gameMs, endMs);
}

TEST_F(SpecialBalls, GasedBallAfterPlayMakesNoRay) {
  go_ball* g = balls->addGasedBall(line, 0.5f, 0, kind_(ball_specs::BALL_RED), 0);
  const int rays = go_rayBall::SC_objectsCount;
  // The fixture's scene reports mode 3 for play; any other value used here stands for a level that
  // is over.
  scene.mode = 4;
  g->gameLevel_playFinished();
  // Runs 26000 ms, past the 25 s after which a gased ball in play turns into a ray.
  run(26000 / 16);
  EXPECT_TRUE(balls->ballExists(g));
  EXPECT_EQ(go_rayBall::SC_objectsCount, rays);
}

TEST_F(SpecialBalls, UnstableBallExplodesIntoRaysAndABadBlast) {
  auto* u = static_cast<go_unstableBall*>(place(U, 0.5f, 0));
  go_ball* neighbour = place(N, 0.5f + 200.0f / 800, 0, 1);
  go_ball* farAway = place(N, 0.5f + 290.0f / 800, 0, 1);
  run(20100 / 16);
  EXPECT_FALSE(u->onRail);
  // The exploding ball has left the controller's list, but the object lives on to run its
  // explosion, which is why its members can still be read below.
  EXPECT_FALSE(balls->ballExists(u));
  EXPECT_EQ(u->explodeMode, go_unstableBall::EXP_TIMEOUT);
  EXPECT_NE(u->rays[0], nullptr);
  run(900 / 16);
  // Within 56 frames, 896 ms, the blast has reached the ball 200 units away but not the one at
  // 290.
  EXPECT_FALSE(balls->ballExists(neighbour));
  EXPECT_TRUE(balls->ballExists(farAway));
  // Asked again while exploding: ignored.
  u->explodeMe(go_unstableBall::EXP_DEFUSED);
  EXPECT_EQ(u->explodeMode, go_unstableBall::EXP_TIMEOUT);
}

TEST_F(SpecialBalls, UnstableBallWhoseLevelEndsNeverExplodes) {
  auto* u = static_cast<go_unstableBall*>(place(U, 0.5f, 0));
  const int before = go_multiBallFx_radial_base::SC_objectsCount;
  u->gameLevel_playFinished();
  // These 20992 ms outlast the 20 s or so after which the unstable ball in the test above timed
  // out.
  run(21000 / 16);
  EXPECT_EQ(u->mode, go_unstableBall::MODE_IDLE);
  EXPECT_EQ(go_multiBallFx_radial_base::SC_objectsCount, before);
}

TEST_F(SpecialBalls, StoneCrushesOncePerWindowAndCrumblesAtItsEnd) {
  auto* s = static_cast<go_stoneBall*>(place(S, 0.5f, 0));
  go_ball* rubbing = place(N, 0.2f, 0);
  s->try_crushedABall(rubbing);
  const int first = s->lastCrushedMs;
  G_gaC->gameMs += 300;
  s->try_crushedABall(rubbing);
  // The refused call leaves the time stamp alone. If it moved the stamp, a ball rubbing on the
  // stone without pause would keep the window closed.
  EXPECT_EQ(s->lastCrushedMs, first);
  G_gaC->gameMs += 300;
  s->try_crushedABall(rubbing);
  // The call comes 600 ms after the first crush but only 300 ms after the refused one, so the
  // window must run from the last accepted crush.
  EXPECT_EQ(s->lastCrushedMs, G_gaC->gameMs);
  s->endMs = G_gaC->gameMs;
  run(2);
  EXPECT_EQ(s->mode, go_stoneBall::MODE_CRUMBLING);
  EXPECT_TRUE(balls->ballExists(s));  // it still collides while crumbling
  run(3100 / 16);
  EXPECT_FALSE(balls->ballExists(s));
}

TEST_F(SpecialBalls, GhostRevertsToAPlainBallInPlay) {
  go_ball* g = balls->addGhostBall(line, 0.5f, 0, kind_(ball_specs::BALL_BLUE), 0);
  run(10);
  balls->currentBalls_revertFromGhost();
  run(2100 / 16);
  EXPECT_FALSE(balls->ballExists(g));
  // The ghost object is not turned back in place: it leaves, and a new plain ball of the same
  // colour is the only one in the list.
  ASSERT_EQ(balls->balls.size(), 1u);
  EXPECT_EQ(balls->balls[0]->specs->id, ball_specs::BALL_BLUE);
  EXPECT_EQ(balls->balls[0]->normalType, go_ball::NT_PLAIN);
}

TEST_F(SpecialBalls, SpecialRequestsPastTheLimitAreRefused) {
  // The balls overlap, but no frame or collision check runs in this test, so the list stays full.
  for (int i = 0; i < ball_controller::MAX_BALLS; ++i) ASSERT_NE(place(N, 0.001f * float(i), 0), nullptr);
  LogCapture log;
  for (int k : {R, F, S, B, U, M}) EXPECT_EQ(place(k, 0.5f, 0), nullptr) << k;
  EXPECT_EQ(balls->addGhostBall(line, 0.5f, 0, kind_(ball_specs::BALL_RED), 0), nullptr);
  EXPECT_EQ(balls->addGasedBall(line, 0.5f, 0, kind_(ball_specs::BALL_RED), 0), nullptr);
  EXPECT_EQ(balls->spawnBall_final_ii(line, 0, ball_specs::TYPE_GASING), nullptr);
  int refused = 0;
  for (const std::string& l : log.lines()) refused += l.find("Ball refused") != std::string::npos;
  // Six kinds from the loop plus the ghost, gased and gasing requests make 9, one log line for
  // each refusal.
  EXPECT_EQ(refused, 9);
}

}  // namespace
}  // namespace qvt::test
