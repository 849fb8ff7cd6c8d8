// Good and bad hits: scores of runs, bonus-ball requests, grace time and the collisions that
// resolve in a frame.
#include "framework/go_controller.h"
#include "play/go_mask.h"
#include "play_fixture.h"
#include "rails/go_railSwitch.h"

namespace qvt::test {
namespace {

class Hits : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    for (int id : {ball_specs::BALL_RED, ball_specs::BALL_BLUE, ball_specs::BALL_GREEN}) balls->addAvailableBall(id);
    go_railSwitch::SC_lastSwitchesMovementAtMs = 0;
    G_gaC->gameMs = 10000;
  }
  void good(int id) {
    balls->update_lastHitBonus(kind(id), kind(id));
    balls->computeAndShowLastHitScore({500, 300}, true);
  }
};

TEST_F(Hits, RunsOfHitsScoreTheirBonuses) {
  good(ball_specs::BALL_RED);
  EXPECT_EQ(balls->lastHitScore, 1000);
  EXPECT_EQ(balls->scoreShowCount, 1);
  // 2 s later, same colour, no switch moved: 1275 + 2000 + 3000 + 4000 in four pop-ups.
  G_gaC->gameMs += 2000;
  good(ball_specs::BALL_RED);
  EXPECT_EQ(balls->goodHitsInARow, 2);
  EXPECT_EQ(balls->lastHitScore, 10275);
  EXPECT_EQ(balls->scoreShowCount, 4);
  // A moved switch and a slow hit end those runs; another colour ends the colour run.
  go_railSwitch::SC_lastSwitchesMovementAtMs = G_gaC->gameMs + 100;
  G_gaC->gameMs += 4000;
  good(ball_specs::BALL_BLUE);
  EXPECT_EQ(balls->sameColorInARow, 0);
  EXPECT_EQ(balls->noMovedSwitchInARow, 0);
  EXPECT_EQ(balls->fastInARow, 0);
  EXPECT_EQ(balls->lastHitScore, 1550);
  EXPECT_EQ(balls->maxGoodHitsInARow, 3);
  balls->reset_lastHitBonus();
  EXPECT_EQ(balls->goodHitsInARow, 0);
  EXPECT_EQ(balls->lastHitColor, 999);
}

TEST_F(Hits, BonusBallsForRunsAndEveryTenthHit) {
  struct caseT {
    int same, noMoved, fast, inARow, bonus;
  } cases[] = {
      {0, 0, 0, 1, 0}, {1, 1, 1, 2, 0}, {2, 0, 0, 3, 1}, {4, 0, 0, 5, 3}, {0, 3, 0, 4, 2},
      {0, 0, 2, 3, 1}, {0, 0, 0, 10, 1}, {0, 0, 0, 20, 2}, {2, 2, 2, 10, 4},
  };
  for (const caseT& c : cases) {
    balls->sameColorInARow = c.same;
    balls->noMovedSwitchInARow = c.noMoved;
    balls->fastInARow = c.fast;
    balls->goodHitsInARow = c.inARow;
    EXPECT_EQ(balls->checkIfBonusBall_lastHitBonus(), c.bonus) << c.same << c.noMoved << c.fast << c.inARow;
  }
  // One bonus ball is asked for whatever the count, of an enabled bonus kind.
  balls->setEnabledBonusBalls(false, true, false);
  balls->makeBonusBall(4);
  EXPECT_EQ(balls->nextBallType, ball_specs::TYPE_FIRE);
  balls->setEnabledBonusBalls(false, false, false);
  balls->makeBonusBall(1);
  EXPECT_EQ(balls->nextBallType, 0);
}

TEST_F(Hits, CollisionsOfTouchingBallsHitAndRemove) {
  ut_railSpline* a = rail({0, 300}, {1000, 300});
  // Same colour, head on: a good hit removes both.
  go_ball* p = add(a, 0.4f, 0.05f);
  go_ball* q = add(a, 0.41f, -0.05f);
  G_gaC->gameMs += 6000;
  frames(10);
  EXPECT_FALSE(balls->ballExists(p));
  EXPECT_EQ(balls->goodHitsCount, 1);
  EXPECT_FALSE(balls->ballExists(q));
  // Other colours within the grace time: nothing but the grace sound; they may meet again.
  go_ball* r = add(a, 0.6f, 0.05f, ball_specs::BALL_RED);
  go_ball* s = add(a, 0.61f, -0.05f, ball_specs::BALL_BLUE);
  frames(20);
  EXPECT_TRUE(balls->ballExists(r) && balls->ballExists(s));
  EXPECT_EQ(balls->badHitsInARow, 0);
  // Past the grace: a bad hit, and the mask is asked for an attack on the second in a row.
  auto* mask = new go_mask(go_mask::MASK_02, go_mask::MODE_HISCORES);
  balls->badHitsInARow = 1;
  G_gaC->gameMs += 6000;
  LogCapture log;
  balls->collideBalls(r, s);
  EXPECT_EQ(balls->badHitsInARow, 2);
  EXPECT_TRUE(log.contains("attack colorChange at level 2"));  // attack(1): level 1 + 1
  EXPECT_FALSE(balls->ballExists(r) || balls->ballExists(s));
  mask->deleteAtFrameEnd();
  G_goC->doDeleteAtFrameEnd();
}

TEST_F(Hits, AtMostThreePairsResolveInAFrame) {
  ut_railSpline* a = rail({0, 300}, {1000, 300});
  G_gaC->gameMs += 6000;
  // Four red balls on one point: six touching pairs, three kept.
  for (int i = 0; i < 4; ++i) add(a, 0.5f, 0);
  G_gaC->gameMs += 6000;
  balls->checkCollisions_intersections();
  EXPECT_EQ(balls->goodHitsCount, 3);
}

TEST_F(Hits, BallsTouchingAcrossAOneSidedJoinCollideInEitherListOrder) {
  // Inside a switch several rails lead out onto one outer rail that names only one of them, so a
  // join may be known from one side only.
  struct caseT {
    bool joinNamedByFirstRail, ballOnFirstRailListedFirst;
  } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (const caseT& c : cases) {
    ut_railSpline* a = rail({0, 300}, {500, 300});
    ut_railSpline* b = rail({500, 300}, {1000, 300});
    if (c.joinNamedByFirstRail) a->next = b;
    else b->prev = a;
    go_ball* first = nullptr;
    go_ball* second = nullptr;
    if (c.ballOnFirstRailListedFirst) {
      first = add(a, 0.996f, 0);
      second = add(b, 0.004f, 0);
    } else {
      second = add(b, 0.004f, 0);
      first = add(a, 0.996f, 0);
    }
    ASSERT_LT((first->dy.getPos() - second->dy.getPos()).lengthSquared(), go_ball::SC_COLLISION_DIAMETER_SQUARED);
    const int before = balls->goodHitsCount;
    G_gaC->gameMs += 6000;
    balls->checkCollisions_intersections();
    EXPECT_EQ(balls->goodHitsCount, before + 1) << c.joinNamedByFirstRail << c.ballOnFirstRailListedFirst;
    balls->removeAllBalls(false);
    G_goC->doDeleteAtFrameEnd();
  }
}

}  // namespace
}  // namespace qvt::test
