// The charm a level runs with, on a real headless level: each charm's change to the rules
// measured on the scripted ring level, the icon, the shared resources of the indicator effects
// and bad charm ids.
#include <gtest/gtest.h>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "level_fixture.h"
#include "levels/sc_level.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_charmFx.h"
#include "play/go_charmInGame.h"
#include "play/go_fireBall.h"
#include "play/go_flask.h"
#include "play/go_mask.h"
#include "play/go_score.h"
#include "rails/gu_railSpline.h"
#include "rails/gu_railSplineController.h"
#include "rails/go_railSwitch.h"
#include "render/dr_controller.h"

namespace qvt::test {
namespace {

// Gives each test a ring level started with a chosen charm and cleared of balls, so that a test
// adds just the balls it measures. The charm goes in through two static fields of sc_level, which
// outlive the fixture object.
class CharmTest : public LevelFixture {
 protected:
  // Without this reset, a charm left in the static fields would carry over into the next test of
  // the same process. CHARM_NONE and -1 stand for no forced charm and no forced colour.
  void TearDown() override {
    sc_level::SC_debugCharm = go_charm::CHARM_NONE;
    sc_level::SC_debugCharmColour = -1;
    LevelFixture::TearDown();
  }
  // The ring level in play with a charm.
  sc_level* playWith(int charm, int colour = -1) {
    // Both fields are set before playing(), so that the level already finds them when it starts.
    // Returns null if the level does not get into play.
    sc_level::SC_debugCharm = charm;
    sc_level::SC_debugCharmColour = colour;
    sc_level* s = playing();
    if (!s) return nullptr;
    // Spawning stops first, since a ball spawned after the removal would disturb the scores and
    // hits measured later.
    G_ballC->disableSpawnBalls();
    G_ballC->removeAllBalls(false);
    runFrames(2);
    return s;
  }
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) game->runFrame();
  }
  ut_railSpline* someRail() { return G_railSplineC->rails.front()->rail; }
  // Two touching balls of two kinds on a rail; the collision comes once they are 100 ms old.
  void collide(int kindA, int kindB, float t = 0.5f) {
    go_ball* a = G_ballC->addBall(someRail(), t, 0, ball_specs::SC_getBall(kindA), false);
    go_ball* b = G_ballC->addBall(someRail(), t + 0.003f, 0, ball_specs::SC_getBall(kindB), false);
    ASSERT_TRUE(a && b);
    // Ends the grace of both balls at once. The wait below is in game time, and its 300 ms leave
    // room for the 100 ms age and the effects of the hit.
    a->graceEndMs = b->graceEndMs = 0;
    const int now = G_gaC->gameMs;
    runUntil([now] { return G_gaC->gameMs > now + 300; });
  }
  int score() const { return G_gaC->levelScore->targetScore; }
  int firstColour() const { return G_ballC->normalSpecs.front()->id; }
  // Differs from firstColour() only when the level has at least two normal kinds; tests that need
  // a mismatch rely on that.
  int otherColour() const { return G_ballC->normalSpecs.back()->id; }
};

TEST_F(CharmTest, TheLevelRunsWithItsCharmAndItsIconInTheBottomLeftCorner) {
  playWith(go_charm::CHARM_MORESCORE);
  go_charmInGame* c = go_charmInGame::SC_inGameCharm;
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->charm, go_charm::CHARM_MORESCORE);
  ASSERT_NE(c->icon, nullptr);
  // The icon's centre lies 45 units in from the left edge and 45 up from the bottom one, as y
  // grows downwards.
  EXPECT_NEAR(c->place.pos.x, G_drC->viewMinX + 45, 1);
  EXPECT_NEAR(c->place.pos.y, G_drC->viewMaxY - 45, 1);
  EXPECT_NE(c->fxMoreScore, nullptr);
}

TEST_F(CharmTest, MoreScoreMultipliesHitScoresOnTheCounter) {
  playWith(go_charm::CHARM_MORESCORE);
  const int before = score();
  collide(firstColour(), firstColour());
  // The same hit gives 1000 without a charm, so the factor is 1.1. Taking the difference keeps the
  // check independent of the score the level starts with.
  EXPECT_EQ(score() - before, 1100);
  EXPECT_EQ(sc_level::SC_finalBallBonus(go_charmInGame::SC_active(go_charm::CHARM_MORESCORE) != nullptr),
            sc_level::SC_finalBallBonus(true));
}

TEST_F(CharmTest, WithoutACharmTheSameHitScoresItsBase) {
  playWith(go_charm::CHARM_NONE);
  EXPECT_EQ(go_charmInGame::SC_inGameCharm, nullptr);
  const int before = score();
  collide(firstColour(), firstColour());
  EXPECT_EQ(score() - before, 1000);
}

TEST_F(CharmTest, SlowBallsStartNewBallsSlower) {
  // The run without a charm is the control: it shows that the factor comes from the charm and not
  // from spawning itself.
  for (int charm : {int(go_charm::CHARM_NONE), int(go_charm::CHARM_SLOWBALLS)}) {
    playWith(charm);
    go_ball* b = G_ballC->spawnBall_final_ii(someRail(), G_ballC->ballSpeed, ball_specs::TYPE_NORMAL);
    ASSERT_NE(b, nullptr);
    const float f = charm == go_charm::CHARM_SLOWBALLS ? 0.95f : 1.0f;
    EXPECT_NEAR(b->desiredSpeed, G_ballC->ballSpeed * f, 1e-6f) << charm;
    G_gaC->loadScene("initMenu");
    // Waits for the name and the running state together, so that the next playWith() starts from a
    // menu that is fully up.
    runUntil([this] { return currentSceneName() == "initMenu" && G_gaC->state == ga_controller::ST_RUNNING; });
  }
}

TEST_F(CharmTest, SlowGeneratorWaitsLongerAndSpecialBallsLiveLonger) {
  playWith(go_charm::CHARM_SLOWGENERATOR);
  // 1999 * 1.05 is 2098.95, and the fraction is cut off, not rounded. Back in the menu, with no
  // charm in play, the delay comes back unchanged.
  EXPECT_EQ(ball_controller::SC_slowGeneratorDelay(1999), 2098);
  G_gaC->loadScene("initMenu");
  runUntil([this] { return currentSceneName() == "initMenu" && G_gaC->state == ga_controller::ST_RUNNING; });
  EXPECT_EQ(ball_controller::SC_slowGeneratorDelay(1999), 1999);

  playWith(go_charm::CHARM_SPMORETIME);
  // The cast gives null for any other kind of ball, so the assertion also proves that a fire ball
  // was spawned.
  auto* fire = dynamic_cast<go_fireBall*>(G_ballC->spawnBall_final_ii(someRail(), 0, ball_specs::TYPE_FIRE));
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->endMs - fire->createdAtMs, G_ballC->fireLifetimeMs(2.0f));
  // Twice the factor means twice the lifetime; the tolerance of 1 ms allows for rounding to whole
  // milliseconds.
  EXPECT_NEAR(G_ballC->fireLifetimeMs(2.0f), 2 * G_ballC->fireLifetimeMs(1.0f), 1);
  // Its glows show while a fire ball is on the board.
  runFrames(3);
  EXPECT_EQ(go_charmInGame::SC_inGameCharm->fxSpMoreTime->state, 1);
}

TEST_F(CharmTest, MoreOfOneColourWeighsTheChosenColour) {
  playWith(go_charm::CHARM_MOREOFONECOLOR);  // the level's first colour
  const int chosen = go_charmInGame::SC_inGameCharm->chosenColour;
  ASSERT_GT(G_ballC->normalSpecs.size(), 1u);
  // The chosen kind is found by its color, not its id. With three kinds the weights add up to 3.8,
  // of which the chosen one holds 1.8.
  for (ball_specs* s : G_ballC->normalSpecs) EXPECT_FLOAT_EQ(s->weight, s->color == chosen ? 1.8f : 1.0f) << s->id;
}

TEST_F(CharmTest, MoreEnergyTakesTheFirstRayOnTheIconAndKeepsItsGlowResources) {
  sc_level* s = playWith(go_charm::CHARM_MOREENERGY);
  const int hits = s->heroFlask->remainingHits;
  // Two different colours make a mismatch, which sends a ray at the hero's flask. The charm has
  // one shot, and this ray uses it up.
  collide(firstColour(), otherColour(), 0.3f);
  EXPECT_EQ(go_charmInGame::SC_inGameCharm->shotsLeft, 0);
  // Gives the ray time to land; checked too early, the flask would look untouched wherever the ray
  // was going.
  runFrames(200);
  EXPECT_EQ(s->heroFlask->remainingHits, hits);  // the first ray went to the icon
  // The glow lives on its own shared picture, even once the charm has ended.
  ASSERT_TRUE(go_charmFx_moreEnergy::SC_res.alive());
  go_charmInGame::SC_inGameCharm->springFinish();
  EXPECT_TRUE(go_charmFx_moreEnergy::SC_res.alive());
  EXPECT_NE(go_charmFx_moreEnergy::SC_res.material, nullptr);
  // The effect objects still hold the resources after the charm ends, so they go only when the
  // last of these is done. If the limit runs out first, the next check fails.
  runUntil([] { return !go_charmFx_moreEnergy::SC_res.alive(); }, 2000);
  EXPECT_FALSE(go_charmFx_moreEnergy::SC_res.alive());
  EXPECT_EQ(go_charmFx_moreEnergy::SC_res.material, nullptr);
  // The next ray drains the flask.
  collide(firstColour(), otherColour(), 0.6f);
  runFrames(200);
  // The same kind of mismatch now costs one hit, which proves that the earlier ray was caught and
  // did not merely miss.
  EXPECT_EQ(s->heroFlask->remainingHits, hits - 1);
}

TEST_F(CharmTest, AntiAttackHoldsTheMaskBack) {
  for (int charm : {int(go_charm::CHARM_NONE), int(go_charm::CHARM_ANTIATTACK)}) {
    playWith(charm);
    ASSERT_NE(go_mask::SC_currMask, nullptr);
    // A changed lastAttackMs is the sign that the mask has attacked at least once during the three
    // mismatches.
    const int before = go_mask::SC_currMask->lastAttackMs;
    for (float t : {0.2f, 0.5f, 0.8f}) {
      collide(firstColour(), otherColour(), t);
      // Moves the clock past the pause between attacks, so that this pause cannot be what holds
      // the mask back.
      G_gaC->gameMs += go_mask::SC_attackAttackGraceTimeMs;
    }
    const bool attacked = go_mask::SC_currMask->lastAttackMs != before;
    EXPECT_EQ(attacked, charm == go_charm::CHARM_NONE) << charm;
    if (charm == go_charm::CHARM_ANTIATTACK) {
      EXPECT_EQ(go_charmInGame::SC_inGameCharm->fxNoMaskAttack->colours[0], ball_specs::SC_getBall(firstColour())->color);
    }
    G_gaC->loadScene("initMenu");
    runUntil([this] { return currentSceneName() == "initMenu" && G_gaC->state == ga_controller::ST_RUNNING; });
  }
}

TEST_F(CharmTest, MoreSpecialBallsEarnsOneBonusBallAtTheFifthHitInARow) {
  playWith(go_charm::CHARM_MORESPBALLS);
  ball_controller& bc = *G_ballC;
  bc.setEnabledBonusBalls(true, true, true);
  // The balls lie far apart and no frame runs in the loop: each hit comes from a direct call to
  // goodHit(), and time moves only by hand.
  go_ball* a = bc.addBall(someRail(), 0.2f, 0, ball_specs::SC_getBall(firstColour()), false);
  go_ball* b = bc.addBall(someRail(), 0.8f, 0, ball_specs::SC_getBall(otherColour()), false);
  for (int hit = 1; hit <= 10; ++hit) {
    // No other bonus rule pays before the tenth: no same colour, a moved switch, slow hits.
    go_railSwitch::SC_lastSwitchesMovementAtMs = G_gaC->gameMs;
    // Clearing the results before each hit lets the checks below read what that hit alone brought.
    bc.lastGoodHitAtMs = 0;
    bc.nextBallType = 0;
    bc.moreSpBallsPreFx = false;
    // Swapping the two balls changes the colour of the first one on each hit, so no run of one
    // colour builds up.
    if (hit % 2) bc.goodHit(a, b);
    else bc.goodHit(b, a);
    G_gaC->gameMs += 10;
    EXPECT_EQ(bc.nextBallType != 0, hit == 5 || hit == 10) << hit;
    // Tells the two bonuses apart: the fifth hit is paid by the charm, which spends its only shot,
    // while the tenth comes from the ordinary rule and leaves this flag off.
    EXPECT_EQ(bc.moreSpBallsPreFx, hit == 5) << hit;
    EXPECT_EQ(go_charmInGame::SC_inGameCharm->shotsLeft, hit < 5 ? 1 : 0) << hit;
  }
}

TEST_F(CharmTest, OneColourMoreDamageSendsEveryOtherMatchOfTheChosenColour) {
  playWith(go_charm::CHARM_ONECOLORMOREDAMAGE, ball_color::COLOR_RED);
  go_charmInGame* c = go_charmInGame::SC_inGameCharm;
  ball_controller& bc = *G_ballC;
  go_ball* r1 = bc.addBall(someRail(), 0.2f, 0, ball_specs::SC_getBall(ball_specs::BALL_RED), false);
  go_ball* r2 = bc.addBall(someRail(), 0.4f, 0, ball_specs::SC_getBall(ball_specs::BALL_RED), false);
  go_ball* rainbow = bc.addBall(someRail(), 0.6f, 0, ball_specs::SC_getBall(ball_specs::BALL_RAINBOW), false);
  // Running totals of extra projectiles: the first match sends one, the second none, the third
  // another.
  const int expected[] = {1, 1, 2};
  for (int i = 0; i < 3; ++i) {
    c->onecolorMoreDamage_ballsMatched(r1, r2);
    EXPECT_EQ(c->extraProjectiles, expected[i]) << i;
  }
  c->onecolorMoreDamage_ballsMatched(r1, rainbow);
  EXPECT_FALSE(c->fx1colorMorePower->super);
  // Four calls but three matches: a red ball with a rainbow one does not count towards the chosen
  // colour.
  EXPECT_EQ(c->fx1colorMorePower->matches, 3);
}

TEST_F(CharmTest, AnIdOutsideTheCatalogueMeansNoCharmWithOneLogLine) {
  // Must exist before the level starts, or the line logged at the start would be missed.
  LogCapture log;
  playWith(42);
  EXPECT_EQ(go_charmInGame::SC_inGameCharm, nullptr);
  int lines = 0;
  // Adds one for each line that names the charm, so a message repeated on a second line would fail
  // the test.
  for (const std::string& l : log.lines()) lines += l.find("Charm 42") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(CharmFxShared, ResourcesStayUntilTheClassAndItsLastObjectAreDone) {
  // A local object, so neither the game nor the shared resources of the real effect classes are
  // involved.
  charmFxShared res{nullptr, true, 0, 0, 0, 0, 0, -1};
  res.initClass();
  EXPECT_TRUE(res.alive());
  res.acquire();  // an effect object
  res.finishClass();
  EXPECT_TRUE(res.alive());
  // The class gives up its hold just once; if the second call counted again, it would take away
  // the hold of the object still in use.
  res.finishClass();  // twice is once
  EXPECT_TRUE(res.alive());
  res.release();
  EXPECT_FALSE(res.alive());
  // A count of -1 would swallow the next acquire(), leaving that user without a hold on the
  // resources.
  res.release();  // never below zero
  EXPECT_EQ(res.users, 0);
}

}  // namespace
}  // namespace qvt::test
