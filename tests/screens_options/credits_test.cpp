// The credits roll to their end, where the closing sentence follows the state of the last level,
// and a release shows the buttons unless it ends a touch of the buttons themselves.
#include <gtest/gtest.h>

#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "levels/ut_levelStats.h"
#include "options_fixture.h"
#include "screens/sc_credits.h"

namespace qvt::test {

class CreditsScene : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    options.stepMs = 50;  // the roll takes a while
    startOn("credits");
  }
  sc_credits* scene() const { return current<sc_credits>(); }
  // Runs until the closing sentence exists (the logo stopped in the middle).
  void rollToTheEnd() {
    for (int i = 0; i < 2000 && scene() && !scene()->finalMsg; ++i) game->runFrame();
    ASSERT_NE(scene(), nullptr);
    ASSERT_NE(scene()->finalMsg, nullptr);
  }
  static void setLastLevelState(int state) {
    ut_levelStats stats;
    stats.readAllLevelsDataFromFile();
    stats.getLevelDataFromCache(e_levelId(sc_credits::LAST_LEVEL))->state = state;
    ASSERT_TRUE(stats.witeAllLevelsDataFromCache());
  }
};

TEST_F(CreditsScene, TheClosingSentenceFollowsTheLastLevel) {
  struct Case {
    int state;
    e_gt text;
  };
  for (const Case& c : {Case{ut_levelStats::STATE_LOCKED, gt_CREDITS_FINALMSG_GAMENOTFINISHED},
                        Case{ut_levelStats::STATE_OPEN, gt_CREDITS_FINALMSG_GAMEFINISHED},
                        Case{ut_levelStats::STATE_COMPLETED, gt_CREDITS_FINALMSG_GAMEFINISHED}}) {
    SCOPED_TRACE(c.state);
    setLastLevelState(c.state);
    G_gaC->loadScene("credits");
    waitForScene("credits");
    rollToTheEnd();
    EXPECT_EQ(scene()->finalMsg->text, G_langC->getGT(c.text));
    // The logo stands still in the middle while the last lines leave the screen.
    const float logoY = scene()->logoHolder.getY();
    frames(20);
    EXPECT_FLOAT_EQ(scene()->logoHolder.getY(), logoY);
    EXPECT_LT(scene()->lastLineY, logoY);
  }
}

TEST_F(CreditsScene, AReleaseShowsTheButtonsForAWhile) {
  ASSERT_EQ(scene()->backBtn, nullptr);
  tap({500, 300});
  ASSERT_NE(scene()->backBtn, nullptr);
  ASSERT_NE(scene()->shareBtn, nullptr);
  frames(sc_credits::BUTTONS_SHOWN_MS / 50 + 5);
  EXPECT_EQ(scene()->backBtn, nullptr);
  EXPECT_EQ(scene()->shareBtn, nullptr);
}

}  // namespace qvt::test
