// The generator: delay table, colour weights, spawn counts with a fixed seed, and bad set-ups.
#include <cstdlib>
#include <map>

#include "play_fixture.h"

namespace qvt::test {
namespace {

using Generator = PlayFixture;

TEST_F(Generator, DelayTableGivesDelaysAroundItsEntries) {
  const int pairs[] = {3, 2000, 6, 3000};
  balls->initNextBallTimers(2, 6, pairs);
  ASSERT_EQ(balls->nextBallTimers, (std::vector<int>{2000, 2000, 2000, 3000, 3000, 3000}));
  std::vector<ut_railSpline*> r = ring();
  srand48(7);
  // Balls counted: 0 to 2 around 2000, 3 and more around 3000 (past the table: the last entry).
  for (int count = 0; count <= 7; ++count) {
    const int a = count < 3 ? 2000 : 3000;
    for (int i = 0; i < 200; ++i) {
      const int d = balls->getNextBallDelayMs();
      EXPECT_GE(d, a - a / 2);
      EXPECT_LT(d, a + a / 2);
    }
    add(r[0], 0.1f * float(count % 8), 0);
  }
}

TEST_F(Generator, ColourWeightsShareTheDraws) {
  for (int id : {ball_specs::BALL_RED, ball_specs::BALL_BLUE, ball_specs::BALL_GREEN}) balls->addAvailableBall(id);
  balls->initBallGenProb();
  kind(ball_specs::BALL_RED)->weight = 2;
  kind(ball_specs::BALL_GREEN)->weight = 0;
  balls->weightSum = 3;
  srand48(11);
  std::map<int, int> counts;
  for (int i = 0; i < 6000; ++i) ++counts[balls->getRandColorForNormalBall()->id];
  EXPECT_NEAR(counts[ball_specs::BALL_RED], 4000, 150);
  EXPECT_NEAR(counts[ball_specs::BALL_BLUE], 2000, 150);
  EXPECT_EQ(counts[ball_specs::BALL_GREEN], 0);
  balls->initBallGenProb();
}

TEST_F(Generator, FillsTheBoardUpToTheTableOnSchedule) {
  // Four separate loops of two rails: a ball heads for every rail of its own loop, so each loop
  // takes one ball.
  for (int i = 0; i < 4; ++i) {
    const float y = 100 + 120 * float(i);
    ut_railSpline* a = rail({100, y}, {300, y});
    ut_railSpline* b = rail({300, y}, {100, y});
    join(a, b);
    join(b, a);
    balls->addSpawnRail(a);
  }
  for (int id : {ball_specs::BALL_RED, ball_specs::BALL_BLUE, ball_specs::BALL_YELLOW}) balls->addAvailableBall(id);
  balls->initBallGenProb();
  const int pairs[] = {2, 1000, 4, 2000};
  balls->initNextBallTimers(2, 4, pairs);
  balls->collisionsEnabled = false;
  balls->enableSpawnBalls(1000);
  srand48(3);
  // The first spawn after 1000 ms; then one each 500 to 1499 ms while fewer than 2 balls, 1000 to
  // 2999 ms after; never more than the table's 4.
  frames(60);
  EXPECT_EQ(balls->balls.size(), 0u);
  std::vector<int> spawnedAt;
  size_t seen = 0;
  for (int f = 0; f < 1200; ++f) {
    frames(1);
    if (balls->balls.size() > seen) spawnedAt.push_back(balls->clockMs);
    seen = balls->balls.size();
    ASSERT_LE(seen, 4u);
  }
  ASSERT_EQ(spawnedAt.size(), 4u);
  EXPECT_LE(spawnedAt[0], 1000 + 16 + 16 * 60);
  EXPECT_GE(spawnedAt[1] - spawnedAt[0], 500 - 16);
  EXPECT_LT(spawnedAt[1] - spawnedAt[0], 1500 + 16);
  for (go_ball* b : balls->balls) {
    EXPECT_FLOAT_EQ(std::abs(b->desiredSpeed), ball_controller::DEFAULT_BALL_SPEED);
    EXPECT_EQ(b->specs->type, ball_specs::TYPE_NORMAL);
  }
}

TEST_F(Generator, AStoneRequestSpawnsOnAFullBoard) {
  std::vector<ut_railSpline*> r = ring();
  ut_railSpline* a = rail({100, 600}, {300, 600});
  ut_railSpline* b = rail({300, 600}, {100, 600});
  join(a, b);
  join(b, a);
  balls->addSpawnRail(a);
  balls->addAvailableBall(ball_specs::BALL_RED);
  balls->initBallGenProb();
  const int pairs[] = {1, 1000};
  balls->initNextBallTimers(1, 1, pairs);
  add(r[2], 0.5f, 0);
  balls->try_makeStoneBall(0, 1, 100);
  frames(20);
  ASSERT_EQ(balls->balls.size(), 2u);
  EXPECT_EQ(balls->balls[1]->specs->type, ball_specs::TYPE_STONE);
  EXPECT_EQ(balls->nextBallType, 0);
}

TEST_F(Generator, BadSetUpsLogAndChooseSafely) {
  LogCapture log;
  // A spawn rail that leads nowhere is left out: nothing spawns on it.
  ut_railSpline* lone = rail({100, 100}, {200, 100});
  balls->addSpawnRail(lone);
  EXPECT_TRUE(log.contains("leads nowhere"));
  EXPECT_TRUE(balls->spawnRails.empty());
  ut_railSpline* r = nullptr;
  float speed = 0;
  EXPECT_FALSE(balls->try_spawnBall_getPos(r, speed));

  // Every colour weight zero: the first colour, with a log line.
  balls->addAvailableBall(ball_specs::BALL_BLUE);
  balls->addAvailableBall(ball_specs::BALL_RED);
  balls->weightSum = 0;
  EXPECT_EQ(balls->getRandColorForNormalBall(), kind(ball_specs::BALL_BLUE));
  EXPECT_TRUE(log.contains("every weight is zero"));

  // A delay of zero in the table would have no draw: it is replaced.
  const int pairs[] = {2, 0};
  balls->initNextBallTimers(1, 2, pairs);
  EXPECT_GT(balls->getNextBallDelayMs(), 0);
  EXPECT_TRUE(log.contains("not positive"));

  // More balls than the controller holds: refused.
  std::vector<ut_railSpline*> ringRails = ring();
  for (int i = 0; i < ball_controller::MAX_BALLS; ++i) ASSERT_NE(add(ringRails[i % 4], 0.5f, 0), nullptr);
  EXPECT_EQ(add(ringRails[0], 0.2f, 0), nullptr);
  EXPECT_EQ(balls->spawnBall_final_ii(ringRails[0], 0.05f, 0), nullptr);
  EXPECT_TRUE(log.contains("already holds"));
  EXPECT_EQ(balls->balls.size(), size_t(ball_controller::MAX_BALLS));
}

TEST_F(Generator, BrakedBallsStopBeforeTheSwitchAndGoOnWhenReleased) {
  ut_railSpline* a = rail({0, 100}, {200, 100});
  go_ball* ball = add(a, 0.5f, 0.06f);
  auto* s = reinterpret_cast<go_railSwitch*>(this);  // only its identity is used
  balls->delayBallBySwitch(ball, s);
  frames(300);
  EXPECT_EQ(ball->rail, a);
  EXPECT_GT(ball->t, 0.97f);
  EXPECT_LT(std::abs(ball->currentSpeed), 0.005f);
  const float tBefore = ball->t;
  balls->undelaySwitchBalls(s);
  EXPECT_GT(ball->t, tBefore);  // one small step at once
  EXPECT_FALSE(balls->isBallDelayed(ball));
  EXPECT_FLOAT_EQ(ball->targetSpeed, 0.06f);
  // A ball queued for deletion is never braked.
  go_ball* gone = add(a, 0.1f, 0.06f);
  gone->deleteAtFrameEnd();
  balls->delayBallBySwitch(gone, s);
  EXPECT_FALSE(balls->isBallDelayed(gone));
}

}  // namespace
}  // namespace qvt::test
