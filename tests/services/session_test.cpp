// The analytics session across background and foreground in the headless game.
#include <gtest/gtest.h>

#include "framework/box_flurry.h"
#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "platform/engine/director.h"
#include "support/game_fixture.h"

using qvt::G_boxFlurry;
using qvt::G_gaC;

namespace {

class Session : public qvt::test::HeadlessFixture {};

TEST_F(Session, BackgroundEndsTheSessionOnlyAfterTheGracePeriod) {
  start();
  // Within 5 s of game time after start-up the analytics object stays.
  game->runFrames(10);
  qvt::box_flurry* first = G_boxFlurry;
  game->enterBackground();
  EXPECT_FALSE(qvt::eng::Director::getInstance()->isAnimating());
  EXPECT_EQ(G_boxFlurry, first);
  const int game0 = G_gaC->gameMs;
  game->runFrames(5);
  EXPECT_EQ(G_gaC->gameMs, game0);  // no draw calls, so no game time
  game->enterForeground();
  game->runFrames(400);  // well past the grace period
  game->enterBackground();
  EXPECT_EQ(G_boxFlurry, nullptr);
  EXPECT_EQ(qvt::co_control::SC_plenix_disableFlyrryEndSessionTillMs, 0);
  game->enterForeground();
  ASSERT_NE(G_boxFlurry, nullptr);
  EXPECT_EQ(G_boxFlurry->word(qvt::box_flurry::W_SESSIONS), 1);  // the ended session was saved
  game->runFrame();
  EXPECT_GT(G_gaC->gameMs, game0);
}

}  // namespace
