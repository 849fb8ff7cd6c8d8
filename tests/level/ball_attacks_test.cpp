// The mask's attacks that make special balls (stone, gas, unstable, multi-hit) and the ghost
// attack, on a late catalogue level through the real ball controller: the balls they make or
// change, the laser that only one of them holds at a time, and that when they end, or when play
// ends in the middle of them, their bodies, lasers, particles, sounds and hold on the mask go.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <set>

#include "attacks_fixture.h"
#include "framework/dy_controller.h"
#include "framework/ga_controller.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_gasingBall.h"
#include "play/go_ghostBall.h"
#include "play/go_mask.h"
#include "play/go_mat_gasBall.h"
#include "play/go_mat_ghostBalls.h"
#include "play/go_mat_multiHitBall.h"
#include "play/go_mat_stoneBall.h"
#include "play/go_mat_unstableBall.h"
#include "play/go_multiHitBall.h"
#include "play/go_stoneBall.h"
#include "play/go_unstableBall.h"
#include "play/ut_mask_eyes.h"
#include "render/dr_bitmap.h"
#include "render/dr_line.h"
#include "render/dr_spriteInterp.h"
#include "support/log_capture.h"

namespace qvt::test {
namespace {

using M = go_mat_base;
using L = go_mat_launchedBall;

class BallAttacks : public AttackFixture {
 protected:
  void runTo(const std::function<bool()>& done, int maxFrames = 3000) { ASSERT_TRUE(runUntil(done, maxFrames)); }
  static bool maskHeld() { return go_mask::SC_currMask && go_mask::SC_currMask->beingMovedAround; }
  static bool ballLive(const go_ball* b) { return G_ballC && G_ballC->ballExists(b) && !b->deleted; }
  template <typename T>
  static bool gone(const T* m) {
    return !G_goC->doesObjectStillExists(const_cast<T*>(m));
  }
  // Particles of every standing container anchored to a placement (the address is only compared).
  static int anchoredTo(const dy_base* d) {
    int n = 0;
    for (ps_container* c : {G_psC->topAdd, G_psC->bottomAdd, G_psC->topBlend, G_psC->bottomBlend})
      for (int i = 0; i < c->count; ++i) n += c->particles[i].dy == d;
    return n;
  }
  // How large the ball's picture is drawn, 1 at its full size.
  static float spriteZoom(const go_ball* b) { return b->sprite ? b->sprite->zoomedHalfSize.x / b->sprite->halfSize.x : 1; }
  void flyOntoOwnBalls(int kind, int level, int type);
};

// Each object of the attack flies onto the ball made with its own id, which rolls hidden until
// the picture lands on it and shows once it is let loose; nothing of the objects stays.
void BallAttacks::flyOntoOwnBalls(int kind, int level, int type) {
  sc_level* s = playWithAttack(kind, level);
  ASSERT_NE(s, nullptr);
  G_ballC->collisionsEnabled = false;  // no projectile or ray bodies come and go meanwhile
  const int bodies = G_dyC->GetBodyCount();
  std::vector<L*> mats = live<L>();
  ASSERT_EQ(mats.size(), size_t(level));
  std::set<go_ball*> targets;
  std::vector<const dy_base*> places;
  for (L* m : mats) places.push_back(&m->flyer.dy);
  runTo([&] {
    for (L* m : mats) {
      if (gone(m) || m->mode != L::MODE_REEL || targets.count(m->target)) continue;
      go_ball* b = m->target;
      targets.insert(b);
      EXPECT_EQ(b->specs->type, type);
      const int id = type == ball_specs::TYPE_STONE ? static_cast<go_stoneBall*>(b)->materialId
                                                    : static_cast<go_gasingBall*>(b)->materialId;
      EXPECT_EQ(id, m->id);
      EXPECT_FLOAT_EQ(spriteZoom(b), 0);
      EXPECT_GT(G_dyC->GetBodyCount(), bodies);  // the anchor on it
    }
    return std::all_of(mats.begin(), mats.end(), [](L* m) { return gone(m); });
  }, 4000);
  EXPECT_EQ(targets.size(), size_t(level));
  for (go_ball* b : targets)
    if (ballLive(b)) {
      EXPECT_FLOAT_EQ(spriteZoom(b), 1);
    }
  EXPECT_EQ(G_dyC->GetBodyCount(), bodies - level);  // the flying bodies went, the anchors with them
  for (const dy_base* d : places) EXPECT_EQ(anchoredTo(d), 0);  // blink and shadow of the pictures
}

TEST_F(BallAttacks, StoneFliesOntoItsOwnHiddenBallAndLetsItLoose) {
  flyOntoOwnBalls(M::MAT_STONEBALL, 1, ball_specs::TYPE_STONE);
}

TEST_F(BallAttacks, EachGasObjectFliesOntoItsOwnHiddenBallAndLetsItLoose) {
  flyOntoOwnBalls(M::MAT_GASBALL, 2, ball_specs::TYPE_GASING);
}

TEST_F(BallAttacks, StoneCutShortByTheEndOfPlayShowsItsBallAndLeavesNothing) {
  sc_level* s = playWithAttack(M::MAT_STONEBALL, 1);
  ASSERT_NE(s, nullptr);
  G_ballC->collisionsEnabled = false;
  const int bodies = G_dyC->GetBodyCount();
  L* m = first<L>();
  runTo([&] { return m->mode == L::MODE_SIT; }, 4000);
  go_ball* b = m->target;
  const dy_base* place = &m->flyer.dy;
  EXPECT_GT(anchoredTo(place), 0);
  loseNow(s);
  runTo([&] { return gone(m); }, 10);
  if (ballLive(b)) {
    EXPECT_FLOAT_EQ(spriteZoom(b), 1);
  }
  EXPECT_EQ(G_dyC->GetBodyCount(), bodies - 1);
  EXPECT_EQ(anchoredTo(place), 0);
}

TEST_F(BallAttacks, AGasAttackWhoseBallNeverComesCancelsItAndGoes) {
  sc_level* s = playWithAttack(M::MAT_GASBALL, 1);
  ASSERT_NE(s, nullptr);
  G_ballC->collisionsEnabled = false;
  const int bodies = G_dyC->GetBodyCount();
  L* m = first<L>();
  // No free spawn rail: the ball controller never makes the ball.
  std::vector<ut_railSpline*> rails;
  std::swap(rails, G_ballC->spawnRails);
  runTo([&] { return m->mode == L::MODE_LAUNCH && m->tries == 2; });
  EXPECT_EQ(G_ballC->nextBallType, ball_specs::TYPE_GASING);
  // 20 s into its launch, after its 21st request.
  m->modeMs -= 19000;
  m->tries = L::MAX_TRIES;
  LogCapture log;
  runTo([&] { return gone(m); }, 5);
  EXPECT_TRUE(log.contains("never came"));
  EXPECT_EQ(G_ballC->nextBallType, 0);
  EXPECT_EQ(G_dyC->GetBodyCount(), bodies - 1);
  std::swap(rails, G_ballC->spawnRails);
}

TEST_F(BallAttacks, UnstableLasersRunOneAfterTheOtherFromTheEyesAndLeaveUnstableBalls) {
  sc_level* s = playWithAttack(M::MAT_UNSTABLEBALL, 2);
  ASSERT_NE(s, nullptr);
  G_ballC->collisionsEnabled = false;  // so no hit takes the target before the swap
  std::vector<go_mat_unstableBall*> mats = live<go_mat_unstableBall>();
  ASSERT_EQ(mats.size(), 2u);
  std::vector<go_ball*> made;
  int32_t firstGoneMs = -1, secondSearchMs = -1;
  runTo([&] {
    int holding = 0;
    for (go_mat_unstableBall* m : mats) {
      if (gone(m)) continue;
      holding += m->hasLaserFlag;
      if (m->mode == go_mat_unstableBall::MODE_AIM && m->lasers[0].isOn() && ballLive(m->target) && !m->target->portal) {
        // Both lasers start at the eyes and end on the ball; the eyes look at it.
        ut_mask_eyes* eyes = go_mask::SC_getCurrEyes();
        EXPECT_NEAR(m->lasers[0].line->p0.x, eyes->getEyePos(false).x, 30);
        EXPECT_NEAR(m->lasers[1].line->p0.x, eyes->getEyePos(true).x, 30);
        EXPECT_NE(m->lasers[0].line->p0.x, m->lasers[1].line->p0.x);
        EXPECT_NEAR((m->lasers[0].line->p1 - m->target->position()).length(), 0, 5) << m->target->position().x;
        EXPECT_NEAR((eyes->target - m->target->position() * 0.025f).length(), 0, 0.2f) << eyes->look;
      }
      if (m->mode == go_mat_unstableBall::MODE_FADE && m->unstable &&
          std::find(made.begin(), made.end(), m->unstable) == made.end())
        made.push_back(m->unstable);
      if (m == mats[1] && m->mode == go_mat_unstableBall::MODE_SEARCH && secondSearchMs < 0)
        secondSearchMs = G_gaC->gameMs;
    }
    EXPECT_LE(holding, 1);
    if (firstGoneMs < 0 && gone(mats[0])) firstGoneMs = G_gaC->gameMs;
    return gone(mats[0]) && gone(mats[1]);
  }, 5000);
  ASSERT_EQ(made.size(), 2u);
  for (go_ball* b : made) {
    ASSERT_TRUE(ballLive(b));
    EXPECT_NE(dynamic_cast<go_unstableBall*>(b), nullptr);
    EXPECT_EQ(b->graceEndMs, 0);
  }
  EXPECT_GE(secondSearchMs, firstGoneMs);
  EXPECT_FALSE(M::SC_anyLaserActive);
}

TEST_F(BallAttacks, UnstableCutShortByTheEndOfPlayStopsItsLoopAndFreesTheLaser) {
  sc_level* s = playWithAttack(M::MAT_UNSTABLEBALL, 2);
  ASSERT_NE(s, nullptr);
  go_mat_unstableBall* m = first<go_mat_unstableBall>();
  runTo([&] { return m->mode == go_mat_unstableBall::MODE_AIM; });
  eng::AudioChannel loop = m->laserLoop;
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_TRUE(M::SC_anyLaserActive);
  loseNow(s);
  runTo([] { return live<go_mat_unstableBall>().empty(); }, 10);
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_FALSE(M::SC_anyLaserActive);
}

TEST_F(BallAttacks, MultiHitSwellsTheMaskAndMakesABallOfLevelPlusOneHitsWhileUnstableWaits) {
  sc_level* s = playWithAttack(M::MAT_MULTIHITBALL, 2);
  ASSERT_NE(s, nullptr);
  G_ballC->collisionsEnabled = false;
  go_mat_multiHitBall* m = first<go_mat_multiHitBall>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->hits, 3);
  game->runFrames(2);
  ASSERT_TRUE(m->hasLaserFlag);
  // Whichever takes the laser first runs; the other waits.
  M::SC_attack(go_mask::SC_currMask, M::MAT_UNSTABLEBALL, 1);
  go_mat_unstableBall* u = first<go_mat_unstableBall>();
  dr_bitmap* picture = go_mask::SC_currMask->picture;
  float biggest = 1;
  go_ball* made = nullptr;
  runTo([&] {
    if (gone(m)) return true;
    EXPECT_EQ(u->mode, go_mat_unstableBall::MODE_WAIT);
    biggest = std::max(biggest, picture->zoom);
    if (m->multiHit) made = m->multiHit;
    return false;
  });
  EXPECT_GT(biggest, 1.3f);
  EXPECT_FLOAT_EQ(picture->zoom, 1);
  ASSERT_TRUE(ballLive(made));
  auto* mh = dynamic_cast<go_multiHitBall*>(made);
  ASSERT_NE(mh, nullptr);
  EXPECT_EQ(mh->hitsLeft, 3);
  EXPECT_EQ(made->graceEndMs, 0);
  game->runFrames(2);
  EXPECT_TRUE(u->hasLaserFlag);  // its turn now
}

TEST_F(BallAttacks, MultiHitCutShortByTheEndOfPlayShrinksTheMaskBack) {
  sc_level* s = playWithAttack(M::MAT_MULTIHITBALL, 1);
  ASSERT_NE(s, nullptr);
  go_mat_multiHitBall* m = first<go_mat_multiHitBall>();
  runTo([&] { return m->mode == go_mat_multiHitBall::MODE_SWELL && go_mask::SC_currMask->picture->zoom > 1.1f; });
  loseNow(s);
  runTo([&] { return gone(m); }, 10);
  EXPECT_FLOAT_EQ(go_mask::SC_currMask->picture->zoom, 1);
  EXPECT_FALSE(M::SC_anyLaserActive);
}

TEST_F(BallAttacks, GhostsFillTheBoardCollideWithNothingForTenSecondsAndTurnBack) {
  sc_level* s = playWithAttack(M::MAT_GHOSTBALLS, 1);
  ASSERT_NE(s, nullptr);
  go_mat_ghostBalls* g = first<go_mat_ghostBalls>();
  runTo([&] { return g->mode == go_mat_ghostBalls::MODE_GHOSTS; });
  EXPECT_TRUE(maskHeld());
  EXPECT_FALSE(G_ballC->getSpawnBallsEnabled());
  EXPECT_GE(G_ballC->countBallsForGenerator(), int(G_ballC->nextBallTimers.size()) - 1);
  game->runFrames(2);
  int ghosts = 0;
  for (go_ball* b : G_ballC->balls) {
    if (b->specs->type != ball_specs::TYPE_NORMAL || b->deleted) continue;
    EXPECT_EQ(b->normalType, go_ball::NT_GHOST);
    ++ghosts;
  }
  EXPECT_GT(ghosts, 3);
  const int32_t from = G_gaC->gameMs;
  runTo([&] { return g->mode == go_mat_ghostBalls::MODE_SETTLE; }, 1000);
  EXPECT_NEAR(G_gaC->gameMs - from, go_mat_ghostBalls::GHOST_MS, 40);
  EXPECT_TRUE(G_ballC->getSpawnBallsEnabled());
  runTo([&] { return gone(g); }, 400);
  EXPECT_FALSE(maskHeld());
  // The ghosts fade back into plain balls.
  runTo([] { return live<go_ghostBall>().empty(); }, 300);
  EXPECT_EQ(G_psC->topAdd->finishParticles(&go_mat_ghostBalls::pfx_step_cbk), 0);
}

TEST_F(BallAttacks, GhostsCutShortByTheEndOfPlayGiveSpawningAndTheMaskBack) {
  sc_level* s = playWithAttack(M::MAT_GHOSTBALLS, 1);
  ASSERT_NE(s, nullptr);
  go_mat_ghostBalls* g = first<go_mat_ghostBalls>();
  int wisps = 0;
  runTo([&] {
    for (int i = 0; i < G_psC->topAdd->count; ++i)
      wisps += G_psC->topAdd->particles[i].callBack == &go_mat_ghostBalls::pfx_step_cbk;
    return g->mode == go_mat_ghostBalls::MODE_FILL;
  });
  EXPECT_GT(wisps, 0);
  EXPECT_TRUE(g->spooky[0].isPlaying());
  eng::AudioChannel first = g->spooky[0], second = g->spooky[1];
  loseNow(s);
  runTo([&] { return gone(g); }, 10);
  EXPECT_FALSE(first.isPlaying());
  EXPECT_FALSE(second.isPlaying());
  EXPECT_FALSE(maskHeld());
  EXPECT_EQ(G_psC->topAdd->finishParticles(&go_mat_ghostBalls::pfx_step_cbk), 0);
  game->runFrames(30);
  EXPECT_TRUE(G_ballC->getSpawnBallsEnabled());
}

}  // namespace
}  // namespace qvt::test
