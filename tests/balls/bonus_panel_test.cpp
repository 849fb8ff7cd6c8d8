// The ball-bonus panel on a headless game: the run counter, the bonus icons' springs, the ball
// of a same-colour run and the no-moved-switch icon.
#include <memory>
#include <string>

#include "balls_fixture.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_stringList.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_bonusGui.h"
#include "rails/go_railSwitch.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_spriteInterp.h"

namespace qvt::test {
namespace {

class BonusPanel : public BallsFixture {
 protected:
  void SetUp() override {
    BallsFixture::SetUp();
    startProbe();
    balls = std::make_unique<ball_controller>(false);
    for (int id : {ball_specs::BALL_RED, ball_specs::BALL_BLUE, ball_specs::BALL_GREEN}) balls->addAvailableBall(id);
    balls->makeBallMaterials();
    panel = new go_bonusGui(go_bonusGui::MODE_FIXED);
    runMs(3000);  // the icons have sprung in
  }
  void TearDown() override {
    panel->deleteAtFrameEnd();
    game->runFrame();
    balls.reset();
    BallsFixture::TearDown();
  }
  void hit(int inARow, int sameColour, int noMoved, int fast, int colour = ball_specs::BALL_RED) {
    balls->goodHitsInARow = inARow;
    balls->sameColorInARow = sameColour;
    balls->noMovedSwitchInARow = noMoved;
    balls->fastInARow = fast;
    balls->lastHitColor = colour;
    panel->updateBallBonus();
  }
  bool springing(int icon) const { return panel->iconSpring[icon] != nullptr; }
  std::unique_ptr<ball_controller> balls;
  go_bonusGui* panel = nullptr;
};

TEST_F(BonusPanel, TheCounterFollowsTheRunAndEveryTenthHitSpringsTheFirstIcon) {
  EXPECT_EQ(G_inGameGui, panel);
  ASSERT_NE(panel->counter, nullptr);
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(panel->icons[i], nullptr);
    EXPECT_FLOAT_EQ(panel->icons[i]->zoom.x, 1.0f);
  }
  for (int k = 1; k <= 20; ++k) {
    runMs(100);
    hit(k, 0, 0, 0);
    EXPECT_EQ(panel->counter->text, std::to_string(k));
    // A spring starts over from zoom 0; 100 ms into one the icon has grown again.
    EXPECT_EQ(panel->icons[0]->zoom.x == 0, k == 10 || k == 20) << k;
  }
  // A bad hit after a run ends it: back to 0.
  hit(0, 0, 0, 0);
  EXPECT_EQ(panel->counter->text, "0");
  EXPECT_EQ(panel->shownCount, 0);
}

TEST_F(BonusPanel, ASameColourRunShowsItsBallAndTheThirdHitSpringsTheSecondIcon) {
  hit(1, 0, 0, 0);
  EXPECT_EQ(panel->ballShown, go_bonusGui::NO_BALL);
  hit(2, 1, 0, 0, ball_specs::BALL_BLUE);
  EXPECT_EQ(panel->ballShown, ball_specs::BALL_BLUE);
  ASSERT_NE(panel->ballSprite, nullptr);
  EXPECT_FLOAT_EQ(panel->ballSprite->zoomedHalfSize.x, 0.0f);  // it springs in
  runMs(3000);
  EXPECT_NEAR(panel->ballSprite->zoomedHalfSize.x, 15.0f, 0.2f);
  EXPECT_FALSE(springing(1));
  hit(3, 2, 0, 0, ball_specs::BALL_BLUE);
  EXPECT_TRUE(springing(1));
  hit(4, 0, 0, 0, ball_specs::BALL_RED);
  EXPECT_EQ(panel->ballShown, go_bonusGui::NO_BALL);
  EXPECT_EQ(panel->ballSprite, nullptr);
}

TEST_F(BonusPanel, TheNoMovedSwitchIconDimsWhenASwitchMoves) {
  // The size it is drawn at, not only its zoom: unlit it is not drawn at all.
  const auto drawnHalf = [&] { return panel->noMovedIcon->zoomedHalfSize.x; };
  EXPECT_FLOAT_EQ(drawnHalf(), 0.0f);
  hit(1, 0, 1, 0);
  EXPECT_TRUE(panel->noMovedLit);
  runMs(3000);
  EXPECT_NEAR(panel->noMovedIcon->zoom, 1.0f, 0.01f);
  EXPECT_NEAR(drawnHalf(), 15.5f, 0.2f);
  panel->clearNoMovedSwBallBonus();
  EXPECT_FALSE(panel->noMovedLit);
  runMs(3000);
  EXPECT_NEAR(panel->noMovedIcon->zoom, 0.0f, 0.01f);
  EXPECT_NEAR(drawnHalf(), 0.0f, 0.2f);
  // Fast runs spring all three icons.
  runMs(3000);
  hit(2, 0, 0, 2);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(springing(i)) << i;
}

// The counter stands on the first icon's ring: a count of any length keeps inside it, and a
// short one keeps its full size.
TEST_F(BonusPanel, ACountOfEveryLengthKeepsInsideItsRing) {
  const float ring = 2 * panel->icons[0]->halfSize.x;
  float oneDigitHeight = 0;
  for (int count : {1, 7, 10, 19, 99, 100, 1234}) {
    SCOPED_TRACE(count);
    hit(count, 0, 0, 0);
    runMs(1000);
    ASSERT_EQ(panel->counter->text, std::to_string(count));
    EXPECT_LT(panel->counter->paintWidth, ring - 4);
    if (count < 10) oneDigitHeight = panel->counter->scale.y;
    else EXPECT_LT(panel->counter->scale.y, oneDigitHeight);
  }
  EXPECT_FLOAT_EQ(oneDigitHeight, 0.85f);
}

// The panel by the corner takes its place again at every new screen size, as it would at a
// start there, with the counter, the run's ball and the no-moved-switch icon on their icons.
TEST_F(BonusPanel, TheCornerPanelFollowsTheViewsCorner) {
  auto* corner = new go_bonusGui(go_bonusGui::MODE_CORNER);
  hit(3, 2, 1, 0, ball_specs::BALL_BLUE);
  runMs(500);
  for (const veci2 size : {veci2{1280, 720}, veci2{800, 800}, veci2{2560, 1080}, veci2{640, 400}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    game->resize(size.x, size.y);
    game->runFrame();
    const vecf2 at = G_drC->getPosFromCorner({140, 35}, dr_controller::CORNER_MAXX_MAXY);
    EXPECT_FLOAT_EQ(corner->pos.x, at.x);
    EXPECT_FLOAT_EQ(corner->pos.y, at.y);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(corner->icons[i]->centre.x, at.x + 106 - 53 * float(i)) << i;
      EXPECT_FLOAT_EQ(corner->icons[i]->centre.y, at.y) << i;
    }
    EXPECT_FLOAT_EQ(corner->counter->pos.x, corner->icons[0]->centre.x);
    EXPECT_FLOAT_EQ(corner->ballPlace.getX(), corner->icons[1]->centre.x);
    EXPECT_FLOAT_EQ(corner->noMovedPlace.getX(), corner->icons[2]->centre.x);
    EXPECT_FLOAT_EQ(corner->noMovedPlace.getY(), at.y);
  }
  corner->deleteAtFrameEnd();
  game->runFrame();
}

}  // namespace
}  // namespace qvt::test
