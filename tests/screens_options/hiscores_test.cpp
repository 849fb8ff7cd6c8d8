// The hi-scores scene on real frames: paging wraps round the fifteen masks, each block's columns
// hold the mask's levels, a level never won reads as such, the global list needs a sign-in, and
// the mask's eyes follow the player's touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "levels/ut_levelStats.h"
#include "levels/go_gameDialog.h"
#include "render/dr_bitmap.h"
#include "levels/ga_levels.h"
#include "options_fixture.h"
#include "platform/services/services.h"
#include "play/go_mask.h"
#include "play/ut_mask_eyes.h"
#include "screens/go_hiScorePanels.h"
#include "screens/sc_hiScores.h"
#include "screens/sc_options.h"
#include "support/log_capture.h"

namespace qvt::test {

// Starts the game on the hi-scores scene at the default 1020 by 680. The scene is looked up afresh
// through current(), which gives null when another scene is running.
class HiScoresScene : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    // This static outlives a scene and a test, and paging changes it. It is reset before the scene
    // starts, so that the opening block is 1 whichever test ran earlier.
    sc_hiScores::SC_NL_maskId = 0;
    startOn("hiScores");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use scene()
    // without checking it again.
    ASSERT_NE(scene(), nullptr);
  }
  sc_hiScores* scene() const { return current<sc_hiScores>(); }
  // The wait after the tap lets the buttons of the new block spring into place; a tap sent sooner
  // could miss them, as tap() aims at the button's position at that moment.
  void page(goGui_button* b) {
    tap(b);
    frames(SPRING_IN_FRAMES);
  }
};

// Goes back from block 1 to 15 and forward again to 1, which tries the wrap in both directions.
// The loop then pages through the blocks in order, and its last step wraps once more, hence the
// final check for block 1.
TEST_F(HiScoresScene, PagingWrapsRoundAndEachBlockShowsItsMasksLevels) {
  ASSERT_EQ(scene()->blockN, 1);
  page(scene()->prevBtn);
  EXPECT_EQ(scene()->blockN, 15);
  page(scene()->nextBtn);
  EXPECT_EQ(scene()->blockN, 1);
  for (int n = 1; n <= sc_hiScores::NUM_BLOCKS; ++n) {
    SCOPED_TRACE(n);
    const int mask = go_mask::SC_getMask_N(n);
    EXPECT_EQ(sc_hiScores::SC_NL_maskId, mask);
    ASSERT_NE(scene()->panels, nullptr);
    EXPECT_EQ(scene()->panels->mask, mask);
    const int levels = ga_levels::SC_getMaskNumLevels(mask);
    ASSERT_EQ(int(scene()->panels->lines.size()), levels);
    // Two columns: 5 and 5 for ten levels, 8 and 7 for fifteen.
    const int first = levels == 15 ? 8 : levels / 2;
    // Counts the lines that share the x of the first line, within one unit; the comparison adds 1
    // or 0. With fifteen levels the left column must hold 8, where plain halving would give 7.
    // This relies on lines[0] standing in the left column.
    int left = 0;
    for (go_hiScoreLine* l : scene()->panels->lines) left += l->position.x < scene()->panels->lines[0]->position.x + 1;
    EXPECT_EQ(left, first);
    EXPECT_EQ(scene()->mask->mask, mask);
    page(scene()->nextBtn);
  }
  EXPECT_EQ(scene()->blockN, 1);
}

// Relies on a game in which the first level has no win recorded. The star bitmaps must exist even
// then, so a line has its stars whether or not any were earned.
TEST_F(HiScoresScene, ALevelNeverWonShowsNoTimeAndNothingScored) {
  std::string t[go_hiScoreLine::NUM_TEXTS];
  go_hiScoreLine::SC_texts(ga_levels::FIRST_GAME_LEVEL, t);
  EXPECT_EQ(t[0], "1");
  EXPECT_EQ(t[1], "---");
  EXPECT_EQ(t[2], "0");
  EXPECT_EQ(t[3], "0");
  ASSERT_FALSE(scene()->panels->lines.empty());
  for (dr_bitmap* s : scene()->panels->lines[0]->stars) EXPECT_NE(s, nullptr);
}

TEST_F(HiScoresScene, GlobalScoresNeedASignInFirst) {
  eng::GameServices& gs = eng::Services::instance().gameServices;
  ASSERT_TRUE(gs.isSignedIn());
  page(scene()->nextBtn);
  {
    // The inner block limits the capture to this one tap, made while signed in: the leaderboard is
    // asked for and no connect dialog appears.
    LogCapture log;
    tap(scene()->globalBtn);
    EXPECT_TRUE(log.contains("Game services: leaderboard page"));
    EXPECT_EQ(sc_options::SC_plenix_connectToPlenixDlg, nullptr);
  }
  gs.signOut();
  // Signing out is given a few frames to take effect; the next part needs the signed-out state, so
  // it is asserted before the tap.
  frames(3);
  ASSERT_FALSE(gs.isSignedIn());
  tap(scene()->globalBtn);
  // The dialog pointer is a static of the options scene, though the hi-scores scene is running. It
  // must be set before its buttons are used, and the wait that follows brings them into place for
  // the tap.
  ASSERT_NE(sc_options::SC_plenix_connectToPlenixDlg, nullptr);
  frames(SPRING_IN_FRAMES);
  // Its connect button signs in; the answer comes on a later frame.
  tap(sc_options::SC_plenix_connectToPlenixDlg->buttons[0]);
  // The dialog is gone within the few frames of the tap itself, before the sign-in has been
  // confirmed.
  EXPECT_EQ(sc_options::SC_plenix_connectToPlenixDlg, nullptr);
  frames(5);
  EXPECT_TRUE(gs.isSignedIn());
}

TEST_F(HiScoresScene, TheMasksEyesFollowTheTouch) {
  ut_mask_eyes* eyes = scene()->mask->getEyes();
  ASSERT_NE(eyes, nullptr);
  const vecf2 m = scene()->mask->getPos();
  // Held touches on either side below the mask, away from the buttons and the lines.
  struct Case {
    vecf2 at;
    float side;
  };
  // The right-hand case must stay last: the checks after the loop start from its gaze and need a
  // positive x. Multiplying by side lets one comparison serve both, since a negative gaze times -1
  // is positive.
  for (const Case& c : {Case{m + vecf2{-100, 180}, -1}, Case{m + vecf2{300, 180}, 1}}) {
    SCOPED_TRACE(c.side);
    down(c.at);
    frames(30);
    EXPECT_GT(eyes->gaze.x * c.side, 0);
    EXPECT_GT(eyes->gaze.y, 0);
    up(c.at);
    frames(2);
  }
  // Once released, the gaze stays on the release point a moment, then the eyes rest.
  const vecf2 lookedAt = eyes->gaze;
  frames(20);
  EXPECT_GT(eyes->gaze.x, 0);
  // The tolerance is one percent plus 0.01, so a gaze of 4 may drift by 0.05 at this point. After
  // 200 more frames it must have lost over half its sideways reach, in either direction.
  EXPECT_NEAR(eyes->gaze.x, lookedAt.x, 0.01f * std::fabs(lookedAt.x) + 0.01f);
  frames(200);
  EXPECT_LT(std::fabs(eyes->gaze.x), 0.5f * lookedAt.x);
}

}  // namespace qvt::test

namespace qvt::test {

struct Shape {
  int w, h;
};

// Every block laid out at the screen shapes a player meets, with the longest numbers a record holds.
class HiScoresLayout : public MenuSceneFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  // Starts the scene once to have a running game, writes the records, then loads the scene again
  // so that its lines are built from them.
  void SetUp() override {
    MenuSceneFixture::SetUp();
    sc_hiScores::SC_NL_maskId = 0;
    startOn("hiScores", GetParam().w, GetParam().h);
    // Won levels with six-digit totals, long times and runs.
    ut_levelStats s;
    // The cache is filled from the file first; the loop changes the cached records in place and
    // they are written back together.
    s.readAllLevelsDataFromFile();
    for (e_levelId id = 0; id < ga_levels::NUM_LEVELS; ++id) {
      ut_levelStats::da_levelData* r = s.getLevelDataFromCache(id);
      r->state = ut_levelStats::STATE_COMPLETED;
      r->stars = 3;
      // Score and bonus add up to 988888 + 11111 = 999999, the widest six-digit total, which a
      // later test expects as text.
      r->bestScore = 988888;
      r->bestBonus = 11111;
      // 35,999,999 ms is one millisecond short of ten hours, so the time has its longest form
      // below that limit.
      r->playMs = 10 * 3600 * 1000 - 1;
      r->longestRun = 188;
    }
    ASSERT_TRUE(s.witeAllLevelsDataFromCache());
    G_gaC->loadScene("hiScores");
    waitForScene("hiScores");
    ASSERT_NE(scene(), nullptr);
  }
  sc_hiScores* scene() const { return current<sc_hiScores>(); }
  static float bottom(const ut_guiString* s) { return s->pos.y + s->list->lineHeight() * s->scale.y / 2; }
  static float top(const ut_guiString* s) { return s->pos.y - s->list->lineHeight() * s->scale.y / 2; }
  static float top(const goGui_button* b) { return b->holder.pos.y - b->quad->halfSize.y; }
};

TEST_P(HiScoresLayout, EveryBlockFitsBetweenTheBlockTextAndTheCornerButtons) {
  for (int n = 1; n <= sc_hiScores::NUM_BLOCKS; ++n) {
    SCOPED_TRACE(n);
    sc_hiScores* sc = scene();
    // The smaller y is the higher button edge, so texts that end above it clear both corner
    // buttons.
    const float floor = std::min(top(sc->globalBtn), top(sc->shareBtn));
    for (go_hiScoreLine* l : sc->panels->lines) {
      SCOPED_TRACE(l->levelId);
      for (const ut_guiString* t : l->texts) {
        ASSERT_NE(t, nullptr);
        EXPECT_LT(bottom(t), floor);
      }
    }
    for (goGui_button* p : sc->panels->plates) EXPECT_GT(top(p), bottom(sc->blockText));
    tap(sc->nextBtn);
    frames(SPRING_IN_FRAMES);
  }
}

// The total, the longest text of a line, ends before the first star; the plates head each
// column with its picture.
TEST_P(HiScoresLayout, ASixDigitTotalStaysClearOfTheStarsAndThePlatesHeadEachColumn) {
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    sc_hiScores* sc = scene();
    for (go_hiScoreLine* l : sc->panels->lines) {
      const ut_guiString* total = l->texts[3];
      ASSERT_EQ(total->text, "999999");
      // Positions are centres, so half a width gives an edge: a total at 200 that is 80 wide ends
      // at 240, and a star 32 wide at 260 begins at 244.
      EXPECT_LT(total->pos.x + total->paintWidth / 2, l->starHolders[0].getPos().x - go_hiScoreLine::STAR_SIZE / 2);
      for (int i = 0; i + 1 < go_hiScoreLine::NUM_TEXTS; ++i) {
        const ut_guiString* a = l->texts[i];
        const ut_guiString* b = l->texts[i + 1];
        EXPECT_LT(a->pos.x + a->paintWidth / 2, b->pos.x - b->paintWidth / 2) << i;
      }
    }
    // Lines are stored column by column, so the left column's count is also the index of the right
    // column's first line: 8 when there are fifteen.
    go_hiScoreLine* firstOfColumn[2] = {sc->panels->lines.front(),
                                        sc->panels->lines[size_t(go_hiScorePanels::SC_firstColumnCount(
                                            int(sc->panels->lines.size())))]};
    for (int c = 0; c < 2; ++c) {
      const go_hiScoreHeadings* h = sc->panels->headings[c];
      ASSERT_NE(h, nullptr);
      const goGui_button* plate = sc->panels->plates[c];
      for (int i = 0; i < go_hiScoreHeadings::NUM_PICTURES; ++i) {
        ASSERT_NE(h->pictures[i], nullptr);
        // The first pictures head the texts in the same order; any picture after them is centred
        // over the line's second star.
        const float x = i < go_hiScoreLine::NUM_TEXTS ? firstOfColumn[c]->texts[i]->pos.x
                                                      : firstOfColumn[c]->starHolders[1].getPos().x;
        EXPECT_NEAR(h->holders[i].pos.x, x, 0.5f) << i;
        EXPECT_NEAR(h->holders[i].pos.y, plate->holder.pos.y, 0.5f) << i;
        EXPECT_FLOAT_EQ(h->pictures[i]->zoom, 1.0f) << i;
      }
    }
    tap(sc->nextBtn);
    frames(SPRING_IN_FRAMES);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HiScoresLayout,
                         ::testing::Values(Shape{600, 400}, Shape{1920, 1080}),
                         [](const ::testing::TestParamInfo<Shape>& i) {
                           // Names the runs "600x400" and "1920x1080"; gtest accepts only letters,
                           // digits and underscores here.
                           return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace qvt::test
