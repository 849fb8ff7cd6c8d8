// The mask's attacks on a late catalogue level, through the real ball controller and switches:
// what each does to the balls or switches it reaches, and that when it ends, or when play ends
// in the middle of it, its objects, marked particles, sound loops and hold on the mask go.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "attacks_fixture.h"
#include "framework/dy_controller.h"
#include "framework/ga_controller.h"
#include "framework/sfx_loop.h"
#include "framework/sfx_sharedLoop.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_ballTrail.h"
#include "play/go_mask.h"
#include "play/go_mat_ballsSpeed.h"
#include "play/go_mat_changeDir.h"
#include "play/go_mat_colorChange.h"
#include "play/go_mat_fastFill.h"
#include "play/go_mat_linkSwitches.h"
#include "play/go_mat_lockSwitch.h"
#include "play/go_mat_maskShield.h"
#include "play/go_mat_moveBalls.h"
#include "play/go_mat_multiHitBall.h"
#include "play/go_mat_smoke.h"
#include "play/go_switchLocker.h"
#include "play/go_switchesLinker.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSplineController.h"
#include "rails/ut_railSpline.h"
#include "render/dr_spriteInterp.h"

namespace qvt::test {
namespace {

using M = go_mat_base;

// The assertion in runTo returns from runTo alone, not from the test that called it. After a
// timeout the test body therefore goes on, and a pointer that a predicate was meant to fill may
// still be null, which is why such pointers get their own ASSERT where they are used next.
class Attacks : public AttackFixture {
 protected:
  // Runs until the predicate holds, failing the test when it never does.
  void runTo(const std::function<bool()>& done, int maxFrames = 3000) { ASSERT_TRUE(runUntil(done, maxFrames)); }
  static bool maskHeld() { return go_mask::SC_currMask && go_mask::SC_currMask->beingMovedAround; }
  // The controller is asked by address first. Short-circuiting keeps b->deleted from being read
  // for a ball that the controller no longer has, so tests may hold ball pointers across frames
  // and pass them here.
  static bool ballLive(go_ball* b) { return G_ballC && G_ballC->ballExists(b) && !b->deleted; }
};

// Calls SC_attack directly for each kind and compares its return value with the growth of the live
// list. The kinds scale differently: colorChange at level 3 makes three objects, while smoke at
// level 3 makes one. An unknown kind or a level of 0 or 5 makes none and returns 0.
TEST_F(Attacks, AnAttackMakesItsKindsObjectsByLevelAndRefusesBadInput) {
  sc_level* s = playWithAttack(M::MAT_NONE, 1);
  ASSERT_NE(s, nullptr);
  go_mask* mask = go_mask::SC_currMask;
  ASSERT_NE(mask, nullptr);
  struct Case {
    int kind, level, made;
    const char* logged;
  } cases[] = {
      {M::MAT_COLORCHANGE, 3, 3, "colorChange at level 3 starts"},
      {M::MAT_SMOKE, 3, 1, "smoke at level 3 starts"},
      {M::MAT_MOVEBALLS, 3, 1, nullptr},
      {M::MAT_FASTFILL, 2, 1, nullptr},
      {M::MAT_BALLSSPEED, 4, 1, nullptr},
      {M::MAT_CHANGEDIR, 4, 1, nullptr},
      {M::MAT_LOCKSWITCH, 2, 2, nullptr},
      {M::MAT_LINKSWITCHES, 2, 2, nullptr},
      {M::MAT_MASKSHIELD, 3, 3, nullptr},
      {M::MAT_STONEBALL, 2, 2, nullptr},
      {M::MAT_UNSTABLEBALL, 3, 3, "unstableBall at level 3 starts"},
      {M::MAT_MULTIHITBALL, 4, 1, nullptr},
      {M::MAT_GASBALL, 3, 3, nullptr},
      {M::MAT_GHOSTBALLS, 2, 1, nullptr},
      {99, 1, 0, "unknown material 99"},
      {M::MAT_NONE, 1, 0, "unknown material 0"},
      {M::MAT_SMOKE, 5, 0, "attack level 5"},
      {M::MAT_SMOKE, 0, 0, "attack level 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.level));
    // Counted per case, so the check is on growth and does not depend on the list being empty.
    const size_t before = live<M>().size();
    LogCapture log;
    EXPECT_EQ(M::SC_attack(mask, c.kind, c.level), c.made);
    EXPECT_EQ(live<M>().size(), before + size_t(c.made));
    if (c.logged) EXPECT_TRUE(log.contains(c.logged));
    // One log line per call is required of accepted and refused attacks alike. A null text in the
    // table skips the wording check but not this count.
    EXPECT_EQ(log.lines().size(), 1u);
    // Each case clears its objects before the next one. The deletion takes effect at the end of a
    // frame, so frames have to run before the following case attacks.
    for (M* m : live<M>()) m->deleteAtFrameEnd();
    game->runFrames(2);
  }
  // The level's levels reach the objects.
  M::SC_attack(mask, M::MAT_MOVEBALLS, 3);
  M::SC_attack(mask, M::MAT_BALLSSPEED, 4);
  M::SC_attack(mask, M::MAT_FASTFILL, 2);
  M::SC_attack(mask, M::MAT_SMOKE, 4);
  M::SC_attack(mask, M::MAT_MULTIHITBALL, 2);
  // The objects of all five attacks stand together, and first<T>() picks each by its dynamic type.
  // Level does not map straight to a number: multi-hit at level 2 gives 3 hits, and fast fill at
  // level 2 gives 8 balls.
  EXPECT_EQ(first<go_mat_multiHitBall>()->hits, 3);
  EXPECT_EQ(first<go_mat_moveBalls>()->ballsLeft, 7);
  EXPECT_EQ(first<go_mat_ballsSpeed>()->ballsLeft, 8);
  EXPECT_EQ(first<go_mat_fastFill>()->total, 8);
  EXPECT_EQ(first<go_mat_smoke>()->blowMs, 20000);
  for (M* m : live<M>()) m->deleteAtFrameEnd();
  game->runFrames(2);

  // A level that names a material no mask has: no attack, one line.
  go_mask::SC_attackMaterial = 42;
  // playWithAttack left this limit at 0 to keep the mask's own attacks out of the way. It is
  // raised here because the attack now goes through the mask itself, not through SC_attack.
  go_mask::SC_attackNormal_maxLevel = 4;
  go_mask::SC_attackAttackGraceTimeMs = 0;
  {
    LogCapture log;
    mask->attack(1);
    EXPECT_TRUE(live<M>().empty());
    EXPECT_EQ(log.lines().size(), 1u);
  }
  // Made outside play (the level lost), a material goes by itself after 300 ms.
  loseNow(s);
  runTo([s] { return s->mode == sc_level::MODE_LOST; }, 50);
  M::SC_attack(mask, M::MAT_LOCKSWITCH, 1);
  EXPECT_EQ(live<M>().size(), 1u);
  // At the 16 ms a frame that the lock test reckons with, 30 frames are about 480 ms, comfortably
  // past the 300 ms.
  game->runFrames(30);
  EXPECT_TRUE(live<M>().empty());
}

TEST_F(Attacks, RecolourTurnsItsBallIntoAnotherColourOnTheSamePlace) {
  sc_level* s = playWithAttack(M::MAT_COLORCHANGE, 1);
  ASSERT_NE(s, nullptr);
  G_ballC->collisionsEnabled = false;  // so the target cannot go in a hit just before it turns
  // Taken while the attack object already exists, so its flying body is part of the count. That is
  // why the end state is one less than this number and not equal to it.
  const int bodies = G_dyC->GetBodyCount();
  go_mat_colorChange* cc = first<go_mat_colorChange>();
  ASSERT_NE(cc, nullptr);
  ball_specs* oldKind = nullptr;
  ut_railSpline* oldRail = nullptr;
  // The old kind and rail are stored again on every frame of the shrink, so what remains is the
  // last sight of the ball before it was replaced. The existence check comes first because cc may
  // not be read once the object is gone. The wait ends when it is.
  runTo([&] {
    if (!G_goC->doesObjectStillExists(cc)) return true;
    if (cc->target && ballLive(cc->target) && cc->mode == go_mat_colorChange::MODE_SHRINK) {
      oldKind = cc->target->specs;
      oldRail = cc->target->rail;
    }
    return false;
  });
  ASSERT_NE(oldKind, nullptr);
  // The new ball: no grace time, another kind, where the old one was.
  std::vector<go_ball*> fresh;
  for (go_ball* b : G_ballC->balls)
    if (b->graceEndMs == 0) fresh.push_back(b);
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_NE(fresh[0]->specs, oldKind);
  EXPECT_EQ(fresh[0]->specs->type, ball_specs::TYPE_NORMAL);
  // The ball keeps rolling between the last sample and the swap, so it may have crossed onto a
  // neighbouring rail. One rail either way still counts as the same place.
  EXPECT_TRUE(fresh[0]->rail == oldRail || fresh[0]->rail == oldRail->next || fresh[0]->rail == oldRail->prev);
  EXPECT_EQ(G_dyC->GetBodyCount(), bodies - 1);  // its flying body went (the anchor with it)
}

TEST_F(Attacks, RecolourCutShortByTheEndOfPlayLeavesNothing) {
  sc_level* s = playWithAttack(M::MAT_COLORCHANGE, 2);
  ASSERT_NE(s, nullptr);
  std::vector<go_mat_colorChange*> glows = live<go_mat_colorChange>();
  ASSERT_EQ(glows.size(), 2u);
  const int bodies = G_dyC->GetBodyCount();
  // The two glows need not reach the reel together, so either one is enough to have an anchor body
  // in the world before play is ended.
  runTo([&] { return glows[0]->mode == go_mat_colorChange::MODE_REEL || glows[1]->mode == go_mat_colorChange::MODE_REEL; });
  EXPECT_GT(G_dyC->GetBodyCount(), bodies);  // an anchor on the target
  loseNow(s);
  runTo([] { return live<go_mat_colorChange>().empty(); }, 400);
  // A grace time of 0 is how the previous test recognises a recoloured ball. Finding none shows
  // that no swap was completed on the way out.
  for (go_ball* b : G_ballC->balls) EXPECT_NE(b->graceEndMs, 0);
  EXPECT_EQ(G_dyC->GetBodyCount(), bodies - 2);
}

TEST_F(Attacks, MoveBallsCarriesBallsOntoSpawnRailsOneAfterTheOther) {
  sc_level* s = playWithAttack(M::MAT_MOVEBALLS, 1);
  ASSERT_NE(s, nullptr);
  go_mat_moveBalls* mb = first<go_mat_moveBalls>();
  ASSERT_NE(mb, nullptr);
  std::vector<go_ball*> carried;
  int lastMode = -1;
  runTo([&] {
    if (!G_goC->doesObjectStillExists(mb)) return true;
    EXPECT_TRUE(mb->mode == go_mat_moveBalls::MODE_WAIT || maskHeld());
    // A flight lasts many frames, so the ball is recorded on the frame where the mode turns to
    // FLY. Without the comparison with lastMode the same ball would be pushed once per frame and
    // the count of three would fail.
    if (mb->mode == go_mat_moveBalls::MODE_FLY && lastMode != go_mat_moveBalls::MODE_FLY) {
      go_ball* b = mb->ball;
      carried.push_back(b);
      // Moved onto a spawn rail's middle at once, hidden under the carried picture.
      const auto& spawn = G_ballC->spawnRails;
      EXPECT_NE(std::find(spawn.begin(), spawn.end(), b->rail), spawn.end());
      EXPECT_NE(mb->carried, nullptr);
      if (b->sprite) EXPECT_NE(b->sprite->state, DR_STATE_SHOWN);
    }
    if (mb->mode == go_mat_moveBalls::MODE_LET_GO && lastMode == go_mat_moveBalls::MODE_LAND && ballLive(mb->ball) &&
        mb->ball->sprite)
      EXPECT_EQ(mb->ball->sprite->state, DR_STATE_SHOWN);
    lastMode = mb->mode;
    return false;
  }, 4000);
  EXPECT_EQ(carried.size(), 3u);
  // Neighbours in the list are compared, so this asks that no ball is carried twice in a row. It
  // does not ask that all three differ.
  for (size_t i = 1; i < carried.size(); ++i) EXPECT_NE(carried[i], carried[i - 1]);
  EXPECT_FALSE(maskHeld());
  EXPECT_EQ(markedParticles(go_mat_moveBalls::GLOW_MARKER), 0);
  // The shared loop may still be fading after the object has gone, so a last generator in fade-out
  // is accepted as well as an empty list.
  EXPECT_TRUE(go_mat_moveBalls::SC_sfx_rotorLoop->generators.empty() ||
              go_mat_moveBalls::SC_sfx_rotorLoop->generators.back().state == sfx_sharedLoop::GEN_FADEOUT);
}

TEST_F(Attacks, MoveBallsCutShortInFlightLandsTheBallAndLetsTheMaskGo) {
  sc_level* s = playWithAttack(M::MAT_MOVEBALLS, 2);
  ASSERT_NE(s, nullptr);
  go_mat_moveBalls* mb = first<go_mat_moveBalls>();
  runTo([&] { return mb->mode == go_mat_moveBalls::MODE_FLY; });
  go_ball* b = mb->ball;
  EXPECT_GT(markedParticles(go_mat_moveBalls::GLOW_MARKER), 0);
  EXPECT_TRUE(mb->laserLoop.isPlaying());
  // The channel is copied because mb is gone once play has ended, and reading mb->laserLoop then
  // would touch a deleted object. The other tests that end play early copy their loop for the same
  // reason.
  eng::AudioChannel loop = mb->laserLoop;
  loseNow(s);
  game->runFrames(3);
  EXPECT_TRUE(live<go_mat_moveBalls>().empty());
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_TRUE(go_mat_moveBalls::SC_sfx_rotorLoop->generators.empty());
  EXPECT_EQ(markedParticles(go_mat_moveBalls::GLOW_MARKER), 0);
  EXPECT_FALSE(maskHeld());
  if (ballLive(b) && b->sprite) EXPECT_EQ(b->sprite->state, DR_STATE_SHOWN);
}

TEST_F(Attacks, BallsSpeedChangesEachBallOnceAndLeavesATrail) {
  sc_level* s = playWithAttack(M::MAT_BALLSSPEED, 1);
  ASSERT_NE(s, nullptr);
  go_mat_ballsSpeed* bs = first<go_mat_ballsSpeed>();
  std::set<go_ball*> treated;
  float before = 0;
  int lastMode = -1;
  runTo([&] {
    if (!G_goC->doesObjectStillExists(bs)) return true;
    // Overwritten on each frame of CHANGE, so at the turn to HOLD it holds the speed from just
    // before the change. A ball at 100 must then be at 60, 150 or 200, which are the factors 0.6,
    // 1.5 and 2 checked below.
    if (bs->mode == go_mat_ballsSpeed::MODE_CHANGE && ballLive(bs->ball)) before = bs->ball->desiredSpeed;
    if (bs->mode == go_mat_ballsSpeed::MODE_HOLD && lastMode == go_mat_ballsSpeed::MODE_CHANGE) {
      go_ball* b = bs->ball;
      // insert reports false for a pointer already in the set, which is what catches a second
      // treatment of the same ball.
      EXPECT_TRUE(treated.insert(b).second) << "a ball treated twice";
      EXPECT_TRUE(b->speedTreated);
      const float k = b->desiredSpeed / before;
      EXPECT_TRUE(std::abs(k - 0.6f) < 1e-4f || std::abs(k - 1.5f) < 1e-4f || std::abs(k - 2.0f) < 1e-4f) << k;
      EXPECT_TRUE(bs->laserLoop.isPlaying());
      EXPECT_FALSE(live<go_ballTrail>().empty());
    }
    lastMode = bs->mode;
    return false;
  }, 4000);
  EXPECT_EQ(treated.size(), 3u);
  EXPECT_FALSE(maskHeld());
  EXPECT_EQ(markedParticles(go_mat_ballsSpeed::GLOW_MARKER), 0);
}

TEST_F(Attacks, BallsSpeedCutShortStopsItsLoopsAndLetsTheMaskGo) {
  sc_level* s = playWithAttack(M::MAT_BALLSSPEED, 3);
  ASSERT_NE(s, nullptr);
  go_mat_ballsSpeed* bs = first<go_mat_ballsSpeed>();
  runTo([&] { return bs->mode == go_mat_ballsSpeed::MODE_HOLD; });
  eng::AudioChannel loop = bs->laserLoop;
  EXPECT_TRUE(loop.isPlaying());
  loseNow(s);
  game->runFrames(3);
  EXPECT_TRUE(live<go_mat_ballsSpeed>().empty());
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_TRUE(go_mat_ballsSpeed::SC_sfx_backLoop->generators.empty());
  EXPECT_EQ(markedParticles(go_mat_ballsSpeed::GLOW_MARKER), 0);
  EXPECT_FALSE(maskHeld());
}

TEST_F(Attacks, SmokeBlowsSheetsForItsLevelAndDriftsThemOut) {
  sc_level* s = playWithAttack(M::MAT_SMOKE, 1);
  ASSERT_NE(s, nullptr);
  go_mat_smoke* sm = first<go_mat_smoke>();
  runTo([&] { return sm->mode == go_mat_smoke::MODE_BLOW; });
  const int32_t blowFrom = G_gaC->gameMs;
  EXPECT_GT(sm->numSheets(), 0);
  runTo([&] { return sm->mode == go_mat_smoke::MODE_SETTLE; });
  // The mode is looked at between frames, so both ends of the span can be seen slightly late. The
  // tolerance of 40 ms is a little over two frames of 16 ms.
  EXPECT_NEAR(G_gaC->gameMs - blowFrom, 5000, 40);
  EXPECT_FALSE(go_mat_smoke::sfx_wind->generators.empty());
  // Play ends: no new sheet, the others drift out, then it goes.
  loseNow(s);
  runTo([&] { return sm->mode == go_mat_smoke::MODE_DRIFT_OUT; }, 10);
  const int sheets = sm->numSheets();
  game->runFrames(200);
  // Sheets may already have left by now, so the count may fall but not rise. A rise would mean
  // that smoke was still being blown after play ended.
  EXPECT_LE(sm->numSheets(), sheets);
  runTo([] { return live<go_mat_smoke>().empty(); }, 3000);
  game->runFrames(2);
  EXPECT_TRUE(go_mat_smoke::sfx_wind->generators.empty());
}

TEST_F(Attacks, FastFillMakesItsBallsWhileSpawningWaits) {
  sc_level* s = playWithAttack(M::MAT_FASTFILL, 1);
  ASSERT_NE(s, nullptr);
  go_mat_fastFill* ff = first<go_mat_fastFill>();
  std::set<go_ball*> made;
  runTo([&] {
    if (!G_goC->doesObjectStillExists(ff)) return true;
    if (ff->mode == go_mat_fastFill::MODE_WARM) EXPECT_FALSE(G_ballC->getSpawnBallsEnabled());
    // MARK can last several frames with the same ball, and the set counts it once. Level 1 makes
    // five balls, against a total of eight at level 2 in the first test.
    if (ff->mode == go_mat_fastFill::MODE_MARK && ff->ball) made.insert(ff->ball);
    return false;
  }, 4000);
  EXPECT_EQ(made.size(), 5u);
  EXPECT_TRUE(G_ballC->getSpawnBallsEnabled());
  EXPECT_FALSE(maskHeld());
}

TEST_F(Attacks, FastFillCutShortGivesSpawningBack) {
  sc_level* s = playWithAttack(M::MAT_FASTFILL, 4);
  ASSERT_NE(s, nullptr);
  go_mat_fastFill* ff = first<go_mat_fastFill>();
  // Stops in the middle of the job, with the laser on, so the object itself has to give spawning
  // back when it is removed.
  runTo([&] { return ff->mode == go_mat_fastFill::MODE_MARK; });
  EXPECT_TRUE(ff->laser.isOn());
  loseNow(s);
  game->runFrames(3);
  EXPECT_TRUE(live<go_mat_fastFill>().empty());
  EXPECT_TRUE(G_ballC->getSpawnBallsEnabled());
  EXPECT_FALSE(maskHeld());
}

TEST_F(Attacks, ChangeDirReversesEveryBallWhenTheMaskIsUpsideDown) {
  sc_level* s = playWithAttack(M::MAT_CHANGEDIR, 1);
  ASSERT_NE(s, nullptr);
  go_mat_changeDir* cd = first<go_mat_changeDir>();
  std::vector<std::pair<go_ball*, float>> speeds;
  // The speeds are collected afresh each frame until a switcher appears. The test for the switcher
  // comes before the clear, so the list kept is from the last frame without one, when no ball had
  // been reversed yet.
  runTo([&] {
    if (!live<go_dirSwitcher>().empty()) return true;
    speeds.clear();
    for (go_ball* b : G_ballC->balls) speeds.push_back({b, b->desiredSpeed});
    return false;
  });
  EXPECT_GE(cd->spin, go_mat_changeDir::UPSIDE_DOWN);
  // The spin advances in steps and can pass the upside-down angle slightly. The upper bound limits
  // that overshoot, so a reversal that comes late fails too.
  EXPECT_LT(cd->spin, go_mat_changeDir::UPSIDE_DOWN + 0.05f);
  game->runFrames(1);  // the switcher's first step
  ASSERT_FALSE(speeds.empty());
  for (auto [b, v] : speeds)
    if (ballLive(b)) EXPECT_FLOAT_EQ(b->desiredSpeed, -v);
  runTo([] { return live<go_mat_changeDir>().empty(); });
  EXPECT_FALSE(maskHeld());
  EXPECT_EQ(markedParticles(go_mat_changeDir::GLOW_MARKER), 0);
  EXPECT_TRUE(live<go_dirSwitcher>().empty());
}

TEST_F(Attacks, ChangeDirCutShortInItsSpinLetsTheMaskGo) {
  sc_level* s = playWithAttack(M::MAT_CHANGEDIR, 1);
  ASSERT_NE(s, nullptr);
  go_mat_changeDir* cd = first<go_mat_changeDir>();
  runTo([&] { return cd->mode == go_mat_changeDir::MODE_SPIN_DOWN; });
  EXPECT_EQ(markedParticles(go_mat_changeDir::GLOW_MARKER), 2);
  loseNow(s);
  game->runFrames(3);
  EXPECT_TRUE(live<go_mat_changeDir>().empty());
  EXPECT_EQ(markedParticles(go_mat_changeDir::GLOW_MARKER), 0);
  EXPECT_FALSE(maskHeld());
}

TEST_F(Attacks, LockSwitchFliesToASwitchLocksItThenFreesIt) {
  sc_level* s = playWithAttack(M::MAT_LOCKSWITCH, 2);
  ASSERT_NE(s, nullptr);
  // The lockSwitch objects hand over to one locker each and go within these frames, so from here
  // on the test follows the lockers.
  game->runFrames(2);
  std::vector<go_switchLocker*> lockers = live<go_switchLocker>();
  ASSERT_EQ(lockers.size(), 2u);
  EXPECT_NE(lockers[0]->sw, lockers[1]->sw);  // never the same switch twice
  EXPECT_TRUE(live<go_mat_lockSwitch>().empty());
  go_switchLocker* l = lockers[0];
  go_railSwitch* sw = l->sw;
  EXPECT_EQ(sw->attackState, go_railSwitch::ATTACK_LOCK_COMING);
  // The marker is a constant of the class, so this count covers the charges of both lockers
  // together.
  EXPECT_EQ(markedParticles(go_switchLocker::CHARGE_MARKER), 6);
  const int32_t from = l->createdMs;
  runTo([&] { return sw->attackState == go_railSwitch::ATTACK_LOCKED; });
  // Never before it is due; at most two frames after (the frame that sees it due, and the clock
  // moving on at that frame's end).
  EXPECT_GE(G_gaC->gameMs - from, l->delayMs + l->flightMs);
  EXPECT_LE(G_gaC->gameMs - from, l->delayMs + l->flightMs + 2 * 16);
  // The player's tap is refused and reported.
  sw->simulateMouseClick();
  EXPECT_FALSE(sw->isSwitching);
  EXPECT_EQ(l->clicksWhileLocked, 1);
  // Shortened on the standing locker so that the release falls within the 100 frames allowed
  // below. The second locker keeps its own time, which is why one is still live afterwards.
  l->lockMs = 500;
  runTo([&] { return sw->attackState == go_railSwitch::ATTACK_NONE; }, 100);
  game->runFrames(2);
  EXPECT_EQ(live<go_switchLocker>().size(), 1u);
  sw->simulateMouseClick();
  EXPECT_TRUE(sw->isSwitching);
}

TEST_F(Attacks, LockSwitchCutShortByTheEndOfPlayFreesItsSwitch) {
  sc_level* s = playWithAttack(M::MAT_LOCKSWITCH, 1);
  ASSERT_NE(s, nullptr);
  game->runFrames(2);
  go_switchLocker* l = first<go_switchLocker>();
  ASSERT_NE(l, nullptr);
  go_railSwitch* sw = l->sw;
  runTo([&] { return l->loop.isPlaying(); });  // the charge in flight
  eng::AudioChannel loop = l->loop;
  loseNow(s);
  runTo([] { return live<go_switchLocker>().empty(); }, 50);
  EXPECT_EQ(sw->attackState, go_railSwitch::ATTACK_NONE);
  // The switch outlives its locker, so its pointer back has to be cleared or it would lead to a
  // deleted object.
  EXPECT_EQ(sw->locker, nullptr);
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_EQ(markedParticles(go_switchLocker::CHARGE_MARKER), 0);
}

TEST_F(Attacks, LinkSwitchesFliesTheMaskAndLinksTwoSwitches) {
  sc_level* s = playWithAttack(M::MAT_LINKSWITCHES, 1);
  ASSERT_NE(s, nullptr);
  go_mat_linkSwitches* ln = first<go_mat_linkSwitches>();
  runTo([&] { return ln->linker != nullptr; });
  go_switchesLinker* k = ln->linker;
  go_railSwitch *a = k->a, *b = k->b;
  EXPECT_NE(a, b);
  EXPECT_EQ(a->attackState, go_railSwitch::ATTACK_LINK_COMING);
  EXPECT_TRUE(maskHeld());
  runTo([&] { return a->attackState == go_railSwitch::ATTACK_LINKED; });
  EXPECT_EQ(b->attackState, go_railSwitch::ATTACK_LINKED);
  runTo([] { return live<go_mat_linkSwitches>().empty(); });
  EXPECT_FALSE(maskHeld());
  // A tap on one turns the other once; the partner's own report does not click back.
  runTo([&] { return !a->isSwitching && !b->isSwitching; }, 100);
  const int clicks = go_railSwitch::SC_switchesClickedThisLevel;
  a->simulateMouseClick();
  EXPECT_TRUE(a->isSwitching);
  EXPECT_TRUE(b->isSwitching);
  // One tap counts twice, once for each switch. Were the partner's turn to click back on the
  // first, the count would go higher than two.
  EXPECT_EQ(go_railSwitch::SC_switchesClickedThisLevel, clicks + 2);
  // Taking the link's time away makes it end soon, so the test need not wait out its full length.
  k->linkMs = 0;
  runTo([&] { return a->attackState == go_railSwitch::ATTACK_NONE; }, 300);
  EXPECT_EQ(b->attackState, go_railSwitch::ATTACK_NONE);
  game->runFrames(2);
  EXPECT_TRUE(live<go_switchesLinker>().empty());
}

// Link particles (picture 16, half size 1, zoom from 6) are counted per frame: the standing ones
// are ended before each frame, so what stands after it was born in it.
TEST_F(Attacks, LinkSwitchesTrailsParticlesWhileChargingAndFlyingAndBurstsOnArrival) {
  sc_level* s = playWithAttack(M::MAT_LINKSWITCHES, 1);
  ASSERT_NE(s, nullptr);
  go_mat_linkSwitches* ln = first<go_mat_linkSwitches>();
  ASSERT_NE(ln, nullptr);
  using L = go_mat_linkSwitches;
  // Per mode, the particles each frame in it emits: a trail while charging and flying, a burst at
  // each arrival, nothing while picking or setting off.
  const int perFrame[L::MODE_DONE] = {0, 18, 0, 18, 480, 18, 900};
  // These particles carry no marker that could be counted, so they are told apart by their looks.
  // All three values have to match, since other effects may share the container.
  auto isLink = [](const ps_particle_base& p) {
    return p.uvType == 16 && p.halfSize == 1 && p.startZoomValue == vecf2{6, 6};
  };
  std::set<int> seen;
  for (int frame = 0; frame < 3000 && !live<L>().empty(); ++frame) {
    // The mode is read before the frame runs, because that is the mode whose emission the frame
    // shows. ln is read only after the loop condition has found the object still live.
    const int mode = ln->mode;
    ps_container* c = G_psC->topAdd;
    // A deadline of 0 has already passed, so the container drops these particles in the coming
    // frame and the count after it holds new ones alone.
    for (int i = 0; i < c->count; ++i)
      if (isLink(c->particles[i])) c->particles[i].delete_or_callBack_atMs = 0;
    game->runFrames(1);
    int born = 0;
    for (int i = 0; i < c->count; ++i) born += isLink(c->particles[i]);
    SCOPED_TRACE("mode " + std::to_string(mode) + " at frame " + std::to_string(frame));
    // Has to stop the test before the lookup below: perFrame has MODE_DONE entries, so an index of
    // MODE_DONE would read past its end.
    ASSERT_LT(mode, L::MODE_DONE);
    EXPECT_EQ(born, perFrame[mode]);
    seen.insert(mode);
  }
  // Every mode after the pick ran (the pick may be done before play hands over).
  EXPECT_EQ(seen.size() - seen.count(L::MODE_PICK), size_t(L::MODE_DONE - L::MODE_CHARGE));
}

TEST_F(Attacks, LinkSwitchesCutShortUnlinksAndSendsTheMaskHome) {
  sc_level* s = playWithAttack(M::MAT_LINKSWITCHES, 1);
  ASSERT_NE(s, nullptr);
  go_mat_linkSwitches* ln = first<go_mat_linkSwitches>();
  runTo([&] { return ln->mode == go_mat_linkSwitches::MODE_TO_A; });
  // Both switches are copied out while the attack object exists. It goes within three frames of
  // the loss, but the switches are still checked after that.
  go_railSwitch *a = ln->a, *b = ln->b;
  eng::AudioChannel loop = ln->loop;
  EXPECT_TRUE(loop.isPlaying());
  loseNow(s);
  game->runFrames(3);
  EXPECT_TRUE(live<go_mat_linkSwitches>().empty());
  EXPECT_FALSE(loop.isPlaying());
  EXPECT_FALSE(maskHeld());
  // The link still comes and goes, within a few seconds.
  runTo([] { return live<go_switchesLinker>().empty(); }, 300);
  EXPECT_EQ(a->attackState, go_railSwitch::ATTACK_NONE);
  EXPECT_EQ(b->attackState, go_railSwitch::ATTACK_NONE);
}

}  // namespace
}  // namespace qvt::test
