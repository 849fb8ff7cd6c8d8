// The mask's eyes on the balls of a level: they follow a new ball for a while, then a ball that
// starts to overlap another, and let go of a ball that goes.
#include <gtest/gtest.h>

#include "attacks_fixture.h"
#include "play/ball_controller.h"
#include "play/go_ball.h"
#include "play/go_mask.h"
#include "play/go_mat_base.h"
#include "play/ut_mask_eyes.h"
#include "rails/ut_railSpline.h"

namespace qvt::test {
namespace {

using Gaze = AttackFixture;

TEST_F(Gaze, TheEyesFollowANewBallThenAnOverlappingPairAndLetGoOfABallThatGoes) {
  sc_level* s = playWithAttack(go_mat_base::MAT_NONE, 1);
  ASSERT_NE(s, nullptr);
  ut_mask_eyes* eyes = go_mask::SC_getCurrEyes();
  ASSERT_NE(eyes, nullptr);
  G_ballC->disableSpawnBalls();
  G_ballC->collisionsEnabled = false;
  ASSERT_TRUE(runUntil([&] { return eyes->look == ut_mask_eyes::LOOK_IDLE; }, 400));
  ut_railSpline* rail = G_ballC->spawnRails.front();
  ball_specs* kind = G_ballC->normalSpecs.front();

  go_ball* a = G_ballC->addBall(rail, 0.3f, 0, kind, false);
  EXPECT_EQ(eyes->targetOwner, a);
  EXPECT_EQ(eyes->look, ut_mask_eyes::LOOK_FOLLOW_BASE_60);
  game->runFrames(1);
  EXPECT_NEAR((eyes->target - a->position() * 0.025f).length(), 0, 0.01f);

  // A second ball half a ball away: the eyes are taken, so only the overlap can claim them anew.
  const float step = 26 / rail->shape->getLength();
  go_ball* b = G_ballC->addBall(rail, 0.3f + step, 0, kind, false);
  EXPECT_EQ(eyes->targetOwner, a);
  eyes->stopLooking(a);
  EXPECT_EQ(eyes->look, ut_mask_eyes::LOOK_IDLE);
  game->runFrames(1);
  ASSERT_TRUE(a->overlapBall == b || b->overlapBall == a);
  EXPECT_TRUE(eyes->targetOwner == a || eyes->targetOwner == b);
  EXPECT_EQ(eyes->look, ut_mask_eyes::LOOK_FOLLOW_BASE_60);

  // The ball looked at goes: the eyes let go of it.
  go_ball* looked = static_cast<go_ball*>(eyes->targetOwner);
  looked->deleteAtFrameEnd();
  EXPECT_EQ(eyes->targetOwner, nullptr);
  EXPECT_EQ(eyes->look, ut_mask_eyes::LOOK_IDLE);
  game->runFrames(2);
  EXPECT_EQ(eyes->targetOwner, nullptr);
}

}  // namespace
}  // namespace qvt::test
