// Picture-to-particle blows: which pixels become dots, where they start, how long each kind
// runs, one blow at a time, and pictures that give too few dots.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/dy_base.h"
#include "framework/go_controller.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "story/go_blowBmp.h"
#include "story_fixture.h"

namespace qvt::test {
namespace {

// Runs picture blows in the headless story game on two generated pictures, one with an opaque
// frame and one fully clear. startBlow samples dots from the picture into a particle container,
// which sits in the shared G_psC->bottomBlendExtra slot until the blow ends. Times are read from
// the game clock while frames run, so they are exact only to a frame. The blow objects are created
// with new and go away during those frames, not by a delete here.
class Blow : public StoryFixture {
 protected:
  void SetUp() override {
    StoryFixture::SetUp();
    // A 200 x 100 picture whose only opaque pixels form a one-pixel frame; inside, alpha 179.
    putPicture("img/story/items/test_frame.png", 200, 100, [](int x, int y) {
      // The band takes columns 0, 1, 198 and 199 and rows 0, 1, 98 and 99; the 179 inside is one
      // below the least alpha the dots test accepts.
      const bool edge = x <= 1 || y <= 1 || x >= 198 || y >= 98;
      return uint8_t(edge ? 255 : 179);
    });
    putPicture("img/story/items/test_clear.png", 64, 64, [](int, int) { return uint8_t(0); });
    start();
    settle();
  }
  // The lookup comes first because the object may already be gone; deleted is read only if it
  // still exists.
  bool alive(go_base* o) const { return G_goC->doesObjectStillExists(o) && !o->deleted; }
  // Game ms until the object goes (at most limit).
  int lifetime(go_base* o, int limit) {
    const int start = G_gaC->gameMs;
    while (alive(o) && G_gaC->gameMs - start < limit) game->runFrame();
    return G_gaC->gameMs - start;
  }
};

TEST_F(Blow, DotsComeFromTheOpaquePixelsOnlyAtTheGivenScale) {
  // At scale 0.5 the picture is 100 x 50, hence offsets up to 50 and 25. The frame has 1184 opaque
  // pixels, so 2000 dots have to reuse some.
  const auto samples = go_blowBase::SC_samplePicture("test_frame.png", 0.5f, 2000);
  ASSERT_EQ(samples.size(), 2000u);
  for (const auto& s : samples) {
    // Pixel (u, v) = offset / scale + (100, 50); only the frame's band may be chosen.
    const float u = s.offset.x / 0.5f + 100, v = s.offset.y / 0.5f + 50;
    EXPECT_TRUE(u < 3 || v < 3 || u > 197 || v > 97) << u << "," << v;
    EXPECT_LE(std::fabs(s.offset.x), 50.0f);
    EXPECT_LE(std::fabs(s.offset.y), 25.0f);
    EXPECT_GE(s.color.a, 180);
  }
}

TEST_F(Blow, APictureWithoutOpaquePixelsGivesNoDotsAndTheBlowEndsAtOnce) {
  LogCapture log;
  EXPECT_TRUE(go_blowBase::SC_samplePicture("test_clear.png", 1, 10).empty());
  EXPECT_TRUE(go_blowBase::SC_samplePicture("no_such_picture.png", 1, 10).empty());
  EXPECT_TRUE(log.contains("gives 0 of 10 dots"));
  dy_base target;
  auto* b = new go_blowBmp;
  b->startBlow("test_clear.png", 1, 4000, {500, 300}, nullptr, &target);
  EXPECT_LT(lifetime(b, 5000), 100);
  EXPECT_EQ(G_psC->bottomBlendExtra, nullptr);
}

TEST_F(Blow, EachKindRunsItsTimeInItsOwnSlotAndANewOneEndsTheOld) {
  dy_base target;
  target.setPos({800, 200});
  auto* first = new go_blowBmp;
  first->startBlow("test_frame.png", 0.5f, 400, {300, 300}, nullptr, &target);
  EXPECT_EQ(G_psC->bottomBlendExtra, first->getContainer());
  EXPECT_EQ(first->getContainer()->count, 400);
  auto* second = new go_blowBmp_forestFinish;
  second->startBlow("test_frame.png", 0.5f, 400, {300, 300}, nullptr, &target);
  game->runFrame();
  EXPECT_FALSE(alive(first));
  EXPECT_EQ(G_psC->bottomBlendExtra, second->getContainer());
  EXPECT_NEAR(lifetime(second, 20000), 7300, 60);
  EXPECT_EQ(G_psC->bottomBlendExtra, nullptr);

  auto* fast = new go_blowBmp;
  fast->startBlow("test_frame.png", 0.5f, 400, {300, 300}, nullptr, &target);
  EXPECT_NEAR(lifetime(fast, 20000), 3500, 60) << "the plain blow runs at double speed";
  auto* twoPictures = new go_blowBlowBmp;
  twoPictures->startBlow("test_frame.png", 0.5f, nullptr, "test_frame.png", 1, nullptr, 400, {300, 300}, &target);
  EXPECT_NEAR(lifetime(twoPictures, 20000), 9000, 60);
  // Lets the finished blow leave while its target, a local, still exists.
  game->runFrame();
}

TEST_F(Blow, TheDotsFlyToTheirTarget) {
  dy_base target;
  target.setPos({360, 320});
  auto* b = new go_blowBmp;
  b->startBlow("test_frame.png", 0.5f, 400, {300, 300}, nullptr, &target);
  while (alive(b) && b->getPhaseMs() < 6900) game->runFrame();
  // The plain blow runs its phase at double speed, so 6900 is reached at about 3450 ms, shortly
  // before it ends at 3500.
  int near = 0;
  ps_container* c = b->getContainer();
  for (int i = 0; i < c->count; ++i) {
    const vecf2 d = c->particles[size_t(i)].position - target.getPos();
    near += d.length() < 5;
  }
  // More than 360 of the 400 dots have to be within 5 units of the target.
  EXPECT_GT(near, c->count * 9 / 10);
  b->deleteAtFrameEnd();
  game->runFrame();
}

}  // namespace
}  // namespace qvt::test
