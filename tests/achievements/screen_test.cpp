// The achievements screen at the screen shapes a player meets: the list takes swipes anywhere on
// the screen, the signs keep clear of the character's box and of the global button, the share
// button of the character, and the global button asks for a sign-in before it signs in.
#include <algorithm>
#include <cmath>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/sc_controller.h"
#include "level/level_fixture.h"
#include "levels/go_gameDialog.h"
#include "levels/ut_flowButtons.h"
#include "platform/services/services.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_ut_bmpColored_material.h"
#include "screens/go_archivs.h"
#include "screens/sc_archiv.h"
#include "screens/sc_options.h"
#include "screens/ut_archiv_base.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"

namespace qvt::test {
namespace {

struct Size {
  int w, h;
};

class AchievementsScreen : public LevelFixture, public ::testing::WithParamInterface<Size> {
 protected:
  AchievementsScreen() {
    frameWidth = GetParam().w;
    frameHeight = GetParam().h;
  }
  sc_archiv* openScene() {
    G_gaC->loadScene("archiv");
    runUntil([this] { return currentSceneName() == "archiv" && G_gaC->state == ga_controller::ST_RUNNING; });
    game->runFrames(120);  // the signs, the buttons and the character's first line are in
    return dynamic_cast<sc_archiv*>(G_scC->currentScene);
  }
  vecf2 screen(const vecf2& g) const { return G_drC->getGameAreaCoordinatesToScreen(g); }
  void tapAt(const vecf2& g) {
    game->touchDown(screen(g).x, screen(g).y);
    game->runFrames(2);
    game->touchUp(screen(g).x, screen(g).y);
    game->runFrames(3);
  }
  static float signsRight() {
    return sc_archiv::LIST_POS.x + ut_archiv_base::SC_BMP_WOOD_NORMAL_SZ.x * ut_archiv_base::SC_WOOD_PAINTZOOM / 2;
  }
};

// A drag in the margin beside the game area (on wide screens) scrolls the list as one inside it.
TEST_P(AchievementsScreen, TheListTakesSwipesAnywhereOnTheScreen) {
  sc_archiv* sc = openScene();
  ASSERT_NE(sc, nullptr);
  const float x = G_drC->viewMinX + 10;  // left of the game area where the view is wider
  const float before = sc->list->currentOffset();
  game->touchDown(screen({x, 500}).x, screen({x, 500}).y);
  game->runFrames(2);
  for (int i = 1; i <= 10; ++i) {
    game->touchMove(screen({x, 500.f - 20 * i}).x, screen({x, 500.f - 20 * i}).y);
    game->runFrames(1);
  }
  game->touchUp(screen({x, 300}).x, screen({x, 300}).y);
  game->runFrames(2);
  EXPECT_LT(sc->list->currentOffset(), before - 100);
}

// The box the character speaks in, the global button and the share button stand clear of the signs
// and of the character, whatever the text.
TEST_P(AchievementsScreen, TheSignsTheCharactersBoxAndTheButtonsDoNotCoverEachOther) {
  sc_archiv* sc = openScene();
  ASSERT_NE(sc, nullptr);
  sc->archivClicked(5);  // a long description: the box at its largest
  game->runFrames(200);  // and the character in its place
  goGui_dialog* box = G_storyChapter ? G_storyChapter->getSpeakerDialogBox() : nullptr;
  ASSERT_NE(box, nullptr);
  EXPECT_GT(box->getLeftPos(), signsRight());
  EXPECT_LE(box->getLeftPos() + box->getWidth(), G_drC->viewMaxX);
  ASSERT_NE(sc->globalButton, nullptr);
  EXPECT_GT(sc->globalButton->holder.getPos().x - sc->globalButton->getWidth() / 2, signsRight());
  EXPECT_LT(sc->globalButton->holder.getPos().y - sc->globalButton->quad->halfSize.y, G_drC->viewMaxY);
  EXPECT_LT(box->getTopPos() + 2 * box->getHalfYSz(), sc->globalButton->holder.getPos().y - 20);

  // The character's picture stands in its place, and the share button beside it.
  go_cast* c = nullptr;
  for (int p = 0; p < go_cast::NUM_PERSONAGES && !c; ++p) c = G_storyChapter->getPersonage(p);
  ASSERT_NE(c, nullptr);
  dr_ut_bmpColored_material* pic = c->getExprBmp(c->currExpr);
  ASSERT_TRUE(pic && pic->bmp);
  dr_vertexPos corners[4];
  pic->bmp->fillScreenCoordsArray(corners);
  vecf2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const dr_vertexPos& v : corners) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
  }
  EXPECT_TRUE(lo.x >= sc_archiv::CHARACTER_MIN.x && hi.x <= sc_archiv::CHARACTER_MAX.x &&
              lo.y >= sc_archiv::CHARACTER_MIN.y && hi.y <= sc_archiv::CHARACTER_MAX.y)
      << lo.x << "," << lo.y << " " << hi.x << "," << hi.y;
  goGui_button* share = sc->flowButtons->share;
  ASSERT_NE(share, nullptr);
  const vecf2 s = share->holder.getPos(), sh = share->quad->halfSize;
  const bool apart = s.x + sh.x < sc_archiv::CHARACTER_MIN.x || s.x - sh.x > sc_archiv::CHARACTER_MAX.x ||
                     s.y + sh.y < sc_archiv::CHARACTER_MIN.y || s.y - sh.y > sc_archiv::CHARACTER_MAX.y;
  EXPECT_TRUE(apart) << "share at " << s.x << "," << s.y;
  EXPECT_GT(s.x - sh.x, signsRight());
}

// Signed out, the global button opens the prompt; its connect button signs in.
TEST_P(AchievementsScreen, TheGlobalButtonAsksForASignInFirst) {
  eng::GameServices& gs = eng::Services::instance().gameServices;
  sc_archiv* sc = openScene();
  ASSERT_NE(sc, nullptr);
  gs.signOut();
  game->runFrames(3);
  ASSERT_FALSE(gs.isSignedIn());
  tapAt(sc->globalButton->holder.getPos());
  game->runFrames(5);
  EXPECT_FALSE(gs.isSignedIn()) << "not without the player's word";
  ASSERT_NE(sc_options::SC_plenix_connectToPlenixDlg, nullptr);
  game->runFrames(120);
  tapAt(sc_options::SC_plenix_connectToPlenixDlg->buttons[0]->holder.getPos());
  EXPECT_EQ(sc_options::SC_plenix_connectToPlenixDlg, nullptr);
  game->runFrames(5);
  EXPECT_TRUE(gs.isSignedIn());
}

INSTANTIATE_TEST_SUITE_P(Shapes, AchievementsScreen, ::testing::Values(Size{1020, 680}, Size{1920, 1080}, Size{2400, 1080}),
                         [](const ::testing::TestParamInfo<Size>& i) {
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
}  // namespace qvt::test
