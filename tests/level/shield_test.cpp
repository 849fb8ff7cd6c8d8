// The shield attack on a late catalogue level: shields come one after another, take the good-hit
// projectile launched at them instead of the mask, and break by themselves when play ends.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "attacks_fixture.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_flyBall.h"
#include "play/go_mask.h"
#include "play/go_maskShield.h"
#include "play/go_mat_maskShield.h"

namespace qvt::test {
namespace {

using Shield = AttackFixture;

TEST_F(Shield, TakesTheProjectileAimedAtItAndTheMaskKeepsItsEnergy) {
  sc_level* s = playWithAttack(go_mat_base::MAT_MASKSHIELD, 1);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(runUntil([] { return go_maskShield::SC_currShield != nullptr; }, 20));
  go_maskShield* shield = go_maskShield::SC_currShield;
  EXPECT_TRUE(shield->getIsActive());  // rising counts as up
  EXPECT_NE(shield->fixture, nullptr);
  const int hits = s->maskFlask->remainingHits;
  const vecf2 from = go_mask::SC_currMask->getPos() - vecf2{400, 0};
  G_ballC->launchFlyBall(ball_specs::BALL_RED, from, 0);
  EXPECT_TRUE(shield->claimed);
  // A second projectile is the flask's: it counts at its launch.
  G_ballC->launchFlyBall(ball_specs::BALL_RED, from, 0);
  EXPECT_EQ(s->maskFlask->remainingHits, hits - 1);
  ASSERT_TRUE(runUntil([&] { return shield->mode >= go_maskShield::MODE_BREAKING; }, 1500));
  EXPECT_EQ(shield->fixture, nullptr);
  EXPECT_FLOAT_EQ(go_mask::SC_currMask->getBody()->GetMass(), 5.0f);
  EXPECT_FLOAT_EQ(go_mask::SC_currMask->getBody()->GetInertia(), 2.3f);
  ASSERT_TRUE(runUntil([] { return go_maskShield::SC_currShield == nullptr; }, 100));
  ASSERT_TRUE(runUntil([] { return go_flyBall::SC_objectsCount == 0; }, 1500));
  EXPECT_EQ(s->maskFlask->remainingHits, hits - 1);
}

TEST_F(Shield, ALevelThreeAttackRaisesThreeShieldsOneAfterAnother) {
  sc_level* s = playWithAttack(go_mat_base::MAT_MASKSHIELD, 3);
  ASSERT_NE(s, nullptr);
  // Counted, not told apart by address: a new shield may take a gone one's memory.
  int raised = 0;
  for (int shot = 0; shot < 3; ++shot) {
    ASSERT_TRUE(runUntil([] { return go_maskShield::SC_currShield != nullptr; }, 20)) << shot;
    EXPECT_EQ(live<go_maskShield>().size(), 1u);
    ++raised;
    G_ballC->launchFlyBall(ball_specs::BALL_RED, go_mask::SC_currMask->getPos() - vecf2{300, 100}, 0);
    // While it flies, no next shield rises.
    ASSERT_TRUE(runUntil([] { return go_maskShield::SC_currShield == nullptr; }, 1500)) << shot;
    EXPECT_TRUE(go_flyBall::SC_objectsCount > 0 || live<go_mat_maskShield>().size() == size_t(2 - shot));
    ASSERT_TRUE(runUntil([] { return go_flyBall::SC_objectsCount == 0; }, 1500));
  }
  EXPECT_EQ(raised, 3);
  // No fourth one.
  game->runFrames(60);
  EXPECT_EQ(go_maskShield::SC_currShield, nullptr);
  EXPECT_TRUE(live<go_mat_maskShield>().empty());
  EXPECT_EQ(go_maskShield::SC_currShield, nullptr);
}

TEST_F(Shield, AtTheEndOfPlayAnUnclaimedShieldBreaksByItself) {
  sc_level* s = playWithAttack(go_mat_base::MAT_MASKSHIELD, 2);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(runUntil([] { return go_maskShield::SC_currShield != nullptr; }, 20));
  loseNow(s);
  ASSERT_TRUE(runUntil([] { return go_maskShield::SC_currShield == nullptr; }, 200));
  game->runFrames(5);
  // The second shield of the attack never rises.
  EXPECT_TRUE(live<go_mat_maskShield>().empty());
  EXPECT_TRUE(live<go_maskShield>().empty());
  EXPECT_FLOAT_EQ(go_mask::SC_currMask->getBody()->GetMass(), 5.0f);
}

}  // namespace
}  // namespace qvt::test
