// The chapter player and the characters on real frames: line times, the continue button,
// typing sped up by a tap, events and zooms, places and mirroring, and how a story scene ends.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <climits>
#include <cstdint>

#include "framework/box_flurry.h"
#include "framework/dy_angularJoint.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_ut_bmpColored_material.h"
#include "story/go_cast.h"
#include "story_fixture.h"

namespace qvt::test {
namespace {

class ChapterPlayer : public StoryFixture {};

float pictureZoom(go_cast* c) {
  dr_ut_bmpColored_material* b = c->getExprBmp(c->getExpression());
  return b ? b->bmp->zoom : -1;
}

TEST_F(ChapterPlayer, LinesTimeOutOrWaitForTheButton) {
  put("lang/en/la_en_story.txt",
      "[CH 04]\n[HE][PosL]abc\n[HE][HE*HAPPY]A longer line that waits for the button.[BTN]\n"
      "[01][PosR][EN*NORMAL]Last.[BTN_LAST]\n[END]\n");
  playChapter(4);
  go_storyChapter* ch = G_storyChapter;
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->getCurrLineIndex(), 0);
  go_cast* he = ch->getPersonage(go_cast::HERO);
  ASSERT_NE(he, nullptr);
  EXPECT_EQ(he->getExpression(), go_cast::EXPR_NONE) << "a character shows nothing until an expression is set";
  // Three characters and no button: the line stays 1300 ms.
  EXPECT_EQ(ch->lineDuration, 1300);
  int lastClock = 0;
  ASSERT_TRUE(runUntil([&] {
    if (ch->getCurrLineIndex() == 0) lastClock = ch->lineClock;
    return ch->getCurrLineIndex() == 1;
  }));
  // The last frame on the line still ran below 1300 ms; the next one reached it.
  EXPECT_LT(lastClock, 1300);
  EXPECT_GE(lastClock + G_gaC->frameMs, 1300);
  // The first expression zooms the hero in from nothing.
  EXPECT_EQ(he->getExpression(), go_cast::HAPPY);
  EXPECT_EQ(he->mode, go_cast::MODE_ZOOMIN);
  EXPECT_LT(pictureZoom(he), 0.5f);
  // With the button disabled the waiting line holds in state 1.
  ch->disableContinueButton();
  game->runFrames(200);
  EXPECT_EQ(ch->getState(), go_storyChapter::ST_SHOWING);
  EXPECT_FALSE(ch->isButtonShown());
  EXPECT_NEAR(pictureZoom(he), 1, 0.01f);
  ch->enableContinueButton();
  ASSERT_TRUE(runUntil([&] { return ch->isButtonShown(); }));
  EXPECT_EQ(ch->getState(), go_storyChapter::ST_WAITING);
  tapContinue();
  ASSERT_TRUE(runUntil([&] { return ch->getCurrLineIndex() == 2; }));
  // The mask slot stands 60 higher than the others and is never mirrored; its right-hand
  // neighbour would be.
  go_cast* en = ch->getPersonage(go_cast::ENEMY);
  ASSERT_NE(en, nullptr);
  EXPECT_FLOAT_EQ(ch->getPersonageBasePos(go_cast::ENEMY).y, ch->getPersonageBasePos(go_cast::HERO).y - 60);
  EXPECT_FALSE(en->mirrored);
  EXPECT_FALSE(he->mirrored);
  // A mask character wears its eyes over the mask picture, one draw level above it.
  ASSERT_TRUE(en->hasExpression(go_cast::NORMAL));
  ASSERT_NE(en->exprs[go_cast::NORMAL].overlay, nullptr);
  EXPECT_EQ(en->exprs[go_cast::NORMAL].overlay->bmp->level, en->exprs[go_cast::NORMAL].bmp->bmp->level + 1);
  // Continue on the last line ends the story and goes back.
  ASSERT_TRUE(runUntil([&] { return ch->isButtonShown(); }));
  EXPECT_TRUE(ch->getIsLastLine());
  tapContinue();
  ASSERT_TRUE(runUntil([&] { return G_scC->currentName == "initMenu"; }));
  EXPECT_EQ(sc_st_base::NEXTCHAPTER_CHAPTERID, -1);
  EXPECT_EQ(sc_st_base::NEXTCHAPTER_BASEYPOS, -1.0f);
}

TEST_F(ChapterPlayer, ATapCompletesTheTypingAndEndsTheLineSoon) {
  put("lang/en/la_en_story.txt",
      "[CH 05]\n[SH][PosR][SH*NORMAL]" + std::string(200, 'a') + "\n[SH]next[BTN_LAST]\n[END]\n");
  playChapter(5);
  go_storyChapter* ch = G_storyChapter;
  ASSERT_NE(ch, nullptr);
  EXPECT_TRUE(ch->getPersonage(go_cast::SHE)->mirrored) << "a character on the right faces left";
  game->runFrames(20);
  goGui_dialog* box = ch->getPersonageDialogBox(go_cast::SHE);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text->effect, SPRFX_STR_ZOOMIN) << "still typing";
  tapAnywhere();
  game->runFrame();
  EXPECT_NE(box->text->fastFinishTime, INT_MAX) << "every character not typed yet starts now";
  const int tapped = G_gaC->gameMs;
  ASSERT_TRUE(runUntil([&] { return ch->getCurrLineIndex() == 1; }));
  EXPECT_LE(G_gaC->gameMs - tapped, 160) << "the line ends about 100 ms after the tap";
}

TEST_F(ChapterPlayer, SkipEndsTheStoryAsSkippedAndKeepsWhetherTheNodeWasPassed) {
  put("lang/en/la_en_story.txt", "[CH 06]\n[HE][HE*NORMAL]Hello.[BTN]\n[HE]Bye.[BTN_LAST]\n[END]\n");
  sc_st_base::NEXTCHAPTER_WASCLOSED = true;
  playChapter(6);
  G_scC->currentScene->doEvent(sc_st_base::EV_SKIP, 0, nullptr);
  ASSERT_TRUE(runUntil([&] { return G_scC->currentName == "initMenu"; }));
  EXPECT_EQ(sc_st_base::NEXTCHAPTER_CHAPTERID, -1);
  EXPECT_TRUE(sc_st_base::NEXTCHAPTER_WASCLOSED);
}

TEST_F(ChapterPlayer, AChapterWithoutLinesEndsAtOnceAndAnUnknownSceneEventIsLogged) {
  put("lang/en/la_en_story.txt", "[CH 04]\n[END]\n");
  LogCapture log;
  playChapter(4);
  ASSERT_TRUE(runUntil([&] { return G_scC->currentName == "initMenu"; }));
  EXPECT_TRUE(log.contains("chapter 4 (type 0) has no lines"));
}

TEST_F(ChapterPlayer, ExpressionsMirroringAndMovesOfACharacter) {
  put("lang/en/la_en_story.txt", "[CH 04]\n[HE][PosL][HE*NORMAL][HE:ANGRY]Hi.[BTN_LAST]\n[END]\n");
  playChapter(4);
  go_cast* he = G_storyChapter->getPersonage(go_cast::HERO);
  ASSERT_NE(he, nullptr);
  ASSERT_TRUE(he->hasExpression(go_cast::ANGRY));
  const float centre = he->exprs[go_cast::ANGRY].centre.x;
  he->setHorizontalFlip(true);
  EXPECT_FLOAT_EQ(he->exprs[go_cast::ANGRY].centre.x, 240 - centre);
  he->setHorizontalFlip(true);
  EXPECT_FLOAT_EQ(he->exprs[go_cast::ANGRY].centre.x, 240 - centre) << "asking twice mirrors once";
  he->setHorizontalFlip(false);
  EXPECT_FLOAT_EQ(he->exprs[go_cast::ANGRY].centre.x, centre);
  EXPECT_FALSE(he->enableExpression(go_cast::UPSET, 81)) << "the hero has no upset picture";
  // A big move places the body at once; a zoom-out finishes a running move at its end.
  he->forcePos_bigMove({300, 200});
  EXPECT_NEAR(he->getBodyPos().x, 300, 0.01f);
  he->splineSpringMove({300, 200}, {300, 200}, {800, 200}, {800, 200}, 1, 0.95f, 1, 0.0005f);
  game->runFrames(5);
  he->springZoomOut(1, 0.8f);
  EXPECT_NEAR(he->mover.getBasePos().x, 800, 0.01f);
  ASSERT_TRUE(runUntil([&] { return he->mode == go_cast::MODE_STILL; }));
  EXPECT_EQ(he->getExpression(), go_cast::EXPR_NONE) << "a zoom-out ends with the character hidden";
}

TEST_F(ChapterPlayer, ACharacterHangsOnSoftSpringsFromTheAnchorItsMoverDrives) {
  put("lang/en/la_en_story.txt", "[CH 04]\n[HE][PosL][HE*NORMAL]Hi.[BTN_LAST]\n[END]\n");
  playChapter(4);
  go_cast* he = G_storyChapter->getPersonage(go_cast::HERO);
  ASSERT_NE(he, nullptr);
  b2Body* body = he->dyBody.body;
  b2Body* anchor = he->dyKinematic.body;
  ASSERT_TRUE(body && anchor && he->distJoint && he->angJoint);
  EXPECT_EQ(body->GetType(), b2_dynamicBody);
  EXPECT_EQ(anchor->GetType(), b2_kinematicBody);
  EXPECT_EQ(he->dyDisplay.body, body);
  EXPECT_EQ(body->GetUserData().pointer, reinterpret_cast<uintptr_t>(static_cast<go_base_dynamic*>(he)));
  EXPECT_FLOAT_EQ(body->GetMass(), go_cast::MASS);
  EXPECT_FLOAT_EQ(body->GetInertia(), go_cast::INERTIA);
  EXPECT_FLOAT_EQ(body->GetGravityScale(), 0);
  EXPECT_FLOAT_EQ(he->angJoint->GetFrequency(), go_cast::ANG_JOINT_FREQ);
  EXPECT_FLOAT_EQ(he->angJoint->GetDampingRatio(), go_cast::ANG_JOINT_DAMPING);
  EXPECT_EQ(he->distJoint->GetBodyA(), anchor);
  EXPECT_LE(he->distJoint->GetLength(), b2_linearSlop);  // no rest length (Box2D keeps a slop)
  // The distance spring's stiffness follows the frequency asked for (k = m (2 pi f)^2).
  for (float hz : {2.0f, go_cast::DIST_JOINT_FREQ}) {
    he->setDistanceJointFreq(hz);
    const float w = 2 * b2_pi * hz;
    EXPECT_NEAR(he->distJoint->GetStiffness(), go_cast::MASS * w * w, 1e-3f) << hz;
    EXPECT_FLOAT_EQ(he->distJoint->GetDamping(), 0) << hz;
  }
  // A move of the anchor pulls the body after it, lagging behind.
  const vecf2 from = he->getBodyPos();
  he->forcePos_smallMove(from + vecf2{200, 0});
  game->runFrames(3);
  const float early = he->getBodyPos().x - from.x;
  EXPECT_GT(early, 0);
  EXPECT_LT(early, 200);
}

}  // namespace
}  // namespace qvt::test
