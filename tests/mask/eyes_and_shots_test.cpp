// The eyes' gaze priorities and pupils; the good-hit projectile reaching the mask and draining
// its flask; the bad-hit ray reaching the hero's flask.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "framework/dy_controller.h"
#include "play/ball_controller.h"
#include "mask_fixture.h"
#include "play/ut_dr_ray.h"
#include "play/ut_mask_eyes.h"
#include "render/dr_controller.h"

namespace qvt::test {
namespace {

// The eyes are borrowed from the mask through getEyes() and are not deleted here. The tests call
// eyes->step() themselves, so a look can be examined between two steps without running a frame.
class Eyes : public MaskFixture {
 protected:
  void SetUp() override {
    MaskFixture::SetUp();
    mask = new go_mask(go_mask::MASK_02, go_mask::MODE_HISCORES);
    eyes = mask->getEyes();
    ASSERT_NE(eyes, nullptr);
    owner = new go_base;  // the fixture deletes every object at the end
  }
  // A request travels through static fields shared by the class: they must be filled before
  // lookAt(), which is handed just the look's number. The owner is recorded so that stopLooking()
  // can later tell whose look it is.
  void ask(int look, vecf2 pos = {500, 300}) {
    ut_mask_eyes::SC_nL_pos = pos;
    ut_mask_eyes::SC_nL_ms = 1000;
    ut_mask_eyes::SC_nL_dyOwner = owner;
    ut_mask_eyes::SC_nL_dyBase = &place;
    ut_mask_eyes::SC_nL_dyPhysics = &physics;
    eyes->lookAt(look);
  }
  go_mask* mask = nullptr;
  ut_mask_eyes* eyes = nullptr;
  go_base* owner = nullptr;
  dy_base place;
  dy_dynamic physics;
};

TEST_F(Eyes, TheLowestLookWinsAndMostLastOneFrame) {
  b2BodyDef bd;
  bd.position = {10, 5};
  // Look 10 follows a body, so one has to exist before the first ask. It is destroyed at the end
  // of the test, once stopLooking(owner) has ended the look that followed it.
  physics.body = G_dyC->CreateBody(&bd);
  struct Case {
    const char* name;
    std::vector<int> asks;  // in this order, within one frame
    int look;               // then current
    int afterStep;          // after one eye step
  } cases[] = {
      {"a gaze point for one frame", {20}, 20, 300},
      {"a lower value replaces", {30, 20}, 20, 300},
      {"a higher one is refused", {20, 30}, 20, 300},
      {"equal is refused", {40, 40}, 40, 40},
      {"following a body is refused by 35", {10, 35}, 10, 10},
      {"look 5 replaces a followed body", {10, 5}, 5, 300},
      {"look 200 wins over anything", {5, 200}, 200, 300},
      {"unknown values do nothing", {17, 250}, 300, 300},
      {"a timed look lasts", {50}, 50, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Looks 10, 40 and 50 outlast a step, so without this reset a case would start from whatever
    // the case before it left behind. Idle is 300, which the lower numbers beat; 200 also beats 5,
    // against the usual order.
    eyes->look = ut_mask_eyes::LOOK_IDLE;
    for (int l : c.asks) ask(l);
    EXPECT_EQ(eyes->look, c.look);
    // One step separates the two kinds of look: 20 falls back to 300 here, while 10, 40 and 50
    // stay.
    eyes->step();
    EXPECT_EQ(eyes->look, c.afterStep);
  }
  // A followed body's owner going away ends the look; another object's does not.
  ask(10);
  // ask() named owner as the look's owner, so the mask counts as another object here.
  eyes->stopLooking(mask);
  EXPECT_EQ(eyes->look, 10);
  eyes->stopLooking(owner);
  EXPECT_EQ(eyes->look, 300);
  G_dyC->DestroyBody(physics.body);
}

TEST_F(Eyes, PupilsTurnTowardsTheTargetAndDriftBackSlowlyWhenIdle) {
  // Set by hand because the test steps the eyes without running a frame; the easing expected at
  // the end is worked out from these 16 ms.
  G_gaC->frameMs = 16;
  const vecf2 far = mask->getPos() + vecf2{2000, 0};
  // The look is asked for again before every step because 20 lasts for a single one. Without that
  // the pupils would drift back from the second step on.
  for (int i = 0; i < 200; ++i) {
    ask(20, far);
    eyes->step();
  }
  const float m = go_mask::E_MASKS_EYESMOVEFACTOR[size_t(mask->mask)];
  EXPECT_NEAR(eyes->gaze.x, eyes->s * 9 * m, 1e-3f);  // the full offset beyond 500 x m
  EXPECT_NEAR(eyes->gaze.y, 0, 1e-3f);
  const float full = eyes->gaze.x;
  eyes->step();  // idle: 12 % of the normal easing
  // 0.04 x 16 ms x 0.12 gives 0.0768 times s for this one idle step. The amount does not depend on
  // how far out the pupils are.
  EXPECT_NEAR(full - eyes->gaze.x, eyes->s * 0.04f * 16 * 0.12f, 1e-4f);
  EXPECT_EQ(eyes->look, 300);
}

using Shots = MaskFixture;

TEST_F(Shots, AProjectileHomesOnTheMaskAndDrainsItsFlaskOnArrival) {
  auto* mask = new go_mask(go_mask::MASK_01, go_mask::MODE_HISCORES);
  // One hit of a ten-hit flask takes 0.1, so 0.35 becomes 0.25. That is below 0.7, where the joint
  // frequency starts to depend on the energy, so the softening can be checked as well.
  maskFlask->targetEnergy = 0.35f;
  auto* ball = new go_flyBall(ball_specs::SC_getBall(ball_specs::BALL_BLUE), {600, 400}, mask, 0);
  EXPECT_EQ(go_flyBall::SC_objectsCount, 1);
  EXPECT_EQ(maskFlask->remainingHits, 9);  // counted at the launch
  int frame = 0;
  // The limit 0.3 lies between 0.35 and 0.25, so the loop ends in the frame of the hit; 600 frames
  // (9.6 s) keep a miss from running on. The local counter hides the fixture's frame(), hence
  // this->.
  for (; frame < 600 && maskFlask->targetEnergy > 0.3f; ++frame) this->frame(16);
  ASSERT_NEAR(maskFlask->targetEnergy, 0.35f - 0.1f, 1e-5f) << "no hit within " << frame << " frames";
  EXPECT_GE(ball->hitMs, 0);
  EXPECT_EQ(ball->seekStartMs, -1);
  this->frame(16);
  EXPECT_FALSE(ball->getCallbackState(GO_CB_PREDYNAMICS));  // no more steering
  // The mask softened to the flask's energy (0.25 of 0.7).
  EXPECT_NEAR(mask->distJointHz, 1.0f + 3.8f * 0.25f / 0.7f, 1e-3f);
  // It bounces away and goes when it has left the view or faded.
  for (int i = 0; i < 600 && go_flyBall::SC_objectsCount > 0; ++i) this->frame(16);
  // The projectile may be deleted during the loop above, so from here on the test reads the static
  // count and no longer the pointer.
  EXPECT_EQ(go_flyBall::SC_objectsCount, 0);
  EXPECT_NEAR(maskFlask->targetEnergy, 0.25f, 1e-5f);  // one hit only
}

TEST_F(Shots, AProjectileWhoseMaskGoesHeadsForTheNextOneOrGoesToo) {
  auto* first = new go_mask(go_mask::MASK_01, go_mask::MODE_HISCORES);
  auto* ball = new go_flyBall(ball_specs::SC_getBall(ball_specs::BALL_RED), {600, 400}, first, 0);
  frames(5);
  // This just marks the mask, which goes at the end of a frame. The second mask is made before
  // another frame runs, so the projectile finds it when the first has gone.
  first->deleteAtFrameEnd();
  auto* second = new go_mask(go_mask::MASK_04, go_mask::MODE_HISCORES);
  for (int i = 0; i < 600 && maskFlask->targetEnergy > 0.95f; ++i) frame(16);
  EXPECT_NEAR(maskFlask->targetEnergy, 0.9f, 1e-5f);
  EXPECT_EQ(ball->mask, second);
  // With no mask at all, a new fly ball does not outlive the frame.
  second->deleteAtFrameEnd();
  new go_flyBall(ball_specs::SC_getBall(ball_specs::BALL_RED), {600, 400}, nullptr, 0);
  // The count covers the projectile that has just hit as well as the new one without a mask, so
  // both must be gone after two frames.
  frames(2);
  EXPECT_EQ(go_flyBall::SC_objectsCount, 0);
}

TEST_F(Shots, ADelayedProjectileCountsAtOnceAndShowsLater) {
  auto* mask = new go_mask(go_mask::MASK_01, go_mask::MODE_HISCORES);
  auto* ball = new go_flyBall(ball_specs::SC_getBall(ball_specs::BALL_RED), {600, 400}, mask, 500);
  EXPECT_EQ(maskFlask->remainingHits, 9);
  EXPECT_FALSE(ball->isMade());
  // 20 frames are 320 ms, short of the 500 ms delay; the next 20 bring it to 640 ms, past it.
  frames(20);
  EXPECT_FALSE(ball->isMade());
  frames(20);
  EXPECT_TRUE(ball->isMade());
}

TEST_F(Shots, TheRayReachesTheHeroFlaskThenFadesAndGoes) {
  auto* ray = new go_rayBall(ball_specs::SC_getBall(ball_specs::BALL_RED), ball_specs::SC_getBall(ball_specs::BALL_BLUE),
                             {700, 300}, {720, 300});
  EXPECT_EQ(go_rayBall::SC_objectsCount, 1);
  EXPECT_EQ(heroFlask->remainingHits, 9);
  frames(20);  // 320 ms: still charging
  EXPECT_EQ(ray->state, go_rayBall::ST_CHARGING);
  frames(10);
  ASSERT_EQ(ray->state, go_rayBall::ST_RAYS_GROWING);
  // About 460 units to the flask: depth 5, 33 points at 12 ms each (384 ms to grow).
  EXPECT_EQ(ray->rays[0]->getNumPoints(), 33);
  // Growth began between 320 and 480 ms and takes 384 ms, so it ends between 704 and 864 ms. At 45
  // frames (720 ms) the flask is still full; at 55 (880 ms) the ray must have arrived.
  frames(15);
  EXPECT_FLOAT_EQ(heroFlask->targetEnergy, 1.0f);
  frames(10);
  EXPECT_NEAR(heroFlask->targetEnergy, 0.9f, 1e-5f);
  const vecf2 target = heroFlask->getRayTargetPos();
  EXPECT_NEAR(ray->rays[0]->tip.x, target.x, 1e-3f);
  EXPECT_NEAR(ray->rays[0]->tip.y, target.y, 1e-3f);
  for (int i = 0; i < 600 && go_rayBall::SC_objectsCount > 0; ++i) frame(16);
  EXPECT_EQ(go_rayBall::SC_objectsCount, 0);
  EXPECT_NEAR(heroFlask->targetEnergy, 0.9f, 1e-5f);
}

TEST_F(Shots, WithTheBallAtlasTheProjectilesShowTheirBallsButNoStone) {
  ball_controller balls(false);
  // The stone is registered like the others, so its null sprite below comes from the projectile
  // and not from a ball left out of the atlas.
  for (int k : {ball_specs::BALL_RED, ball_specs::BALL_BLUE, ball_specs::BALL_STONE}) balls.addAvailableBall(k);
  balls.makeBallMaterials();
  auto* mask = new go_mask(go_mask::MASK_01, go_mask::MODE_HISCORES);
  ball_specs* red = ball_specs::SC_getBall(ball_specs::BALL_RED);
  ball_specs* stone = ball_specs::SC_getBall(ball_specs::BALL_STONE);
  auto* fly = new go_flyBall(red, {600, 400}, mask, 0);
  EXPECT_NE(fly->sprite, nullptr);
  auto* pair = new go_rayBall(red, stone, {500, 300}, {520, 300});
  EXPECT_NE(pair->sprites[0], nullptr);
  EXPECT_EQ(pair->sprites[1], nullptr);
  // The same ball twice at the same place gets one sprite, and the second slot stays null.
  auto* single = new go_rayBall(red, red, {500, 300}, {500, 300});
  EXPECT_NE(single->sprites[0], nullptr);
  EXPECT_EQ(single->sprites[1], nullptr);
  frames(3);
  // The pictures go before the atlas does.
  for (go_base* o : {static_cast<go_base*>(fly), static_cast<go_base*>(pair), static_cast<go_base*>(single)})
    o->deleteAtFrameEnd();
  // Run by hand, since balls is a local that no longer exists when TearDown deletes the remaining
  // objects.
  G_goC->doDeleteAtFrameEnd();
  balls.finish();
  G_goC->doDeleteAtFrameEnd();
}

TEST_F(Shots, RayDepthFollowsItsLengthAndGrowsAPointPerStep) {
  // Points are a power of two plus one: 4 segments at length 90, 128 at 1700. The lengths fall in
  // different depth bands, and the jitter rises with the depth.
  struct Case {
    float length;
    int points, jitter;
  } cases[] = {{90, 5, 4}, {150, 9, 8}, {399, 17, 12}, {790, 33, 25}, {1500, 65, 30}, {1700, 129, 60}};
  for (const Case& c : cases) {
    ut_dr_ray r({255, 255, 255, 255}, {0, 0}, {c.length, 0}, 12);
    EXPECT_EQ(r.getNumPoints(), c.points) << c.length;
    EXPECT_EQ(r.jitter, c.jitter) << c.length;
  }
  ut_dr_ray r({255, 255, 255, 255}, {0, 0}, {1700, 0}, 12);
  // 129 points make 128 steps of 12 ms, 1536 ms in all. The clock stops 1 ms short of that first,
  // to show that the ray is not complete early.
  G_gaC->gameMs += 1535;
  r.animateRay(false);
  EXPECT_EQ(r.state, ut_dr_ray::ST_GROWING);
  G_gaC->gameMs += 1;
  r.animateRay(false);
  EXPECT_EQ(r.state, ut_dr_ray::ST_COMPLETE);
  EXPECT_NEAR(r.tip.x, 1700, 1e-3f);
  r.state = ut_dr_ray::ST_FADING;
  for (int i = 0; i < 100 && r.state != ut_dr_ray::ST_FADED; ++i) r.animateRay(false);
  EXPECT_EQ(r.state, ut_dr_ray::ST_FADED);
}

}  // namespace
}  // namespace qvt::test
