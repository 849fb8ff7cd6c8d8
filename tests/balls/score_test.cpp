// The score counter counting up to its target, its digits, the pop-ups' timeline, and the
// rounding and bonus sums the levels use.
#include <string>
#include <vector>

#include "balls_fixture.h"
#include "framework/go_controller.h"
#include "play/go_score.h"
#include "render/dr_controller.h"
#include "play/go_scoreShow.h"
#include "render/dr_bitmap.h"

namespace qvt::test {
namespace {

// SC_round25 moves to the next multiple at 13 above the last one, with no effect from the
// fraction: 1412.9 is past the midpoint 1412.5 and still gives 1400, while 1413 gives 1425.
TEST(ScoreRules, RoundingToMultiplesOf25AndTheFlaskBonus) {
  struct {
    float x;
    int rounded;
  } cases[] = {{1000, 1000}, {1100, 1100}, {1402.5f, 1400}, {1412.9f, 1400}, {1413, 1425}, {1287, 1275}, {1288, 1300}, {12, 0},
               {13, 25}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(go_score::SC_round25(c.x), c.rounded) << c.x;
  // Indexed by the number of hits. Each further hit is worth 2500 more than the one before: 5000,
  // then 7500, 10000 and 12500, which sum to 35000 for four.
  const int bonus[] = {0, 5000, 12500, 22500, 35000};
  for (int n = 0; n < 5; ++n) EXPECT_EQ(go_score::computePostScoreHeroFlaskHits(n), bonus[n]) << n;
}

class Score : public BallsFixture {
 protected:
  // The digits shown, leftmost first, read back from their glyph corners.
  static std::string shownText(const go_score& s) {
    std::string t;
    // Index 0 is the rightmost digit, so the loop runs downwards to build the text in reading
    // order.
    for (int i = s.MAX_DIGITS - 1; i >= 0; --i) {
      // Unused leading places and a hidden counter add nothing, so a hidden counter reads as an
      // empty string.
      if (s.digits[i]->state != DR_STATE_SHOWN) continue;
      for (int d = 0; d < 10; ++d)
        if (s.digits[i]->uv[0] == go_score::chars_uv0[d] && s.digits[i]->uv[2] == go_score::chars_uv1[d])
          t += char('0' + d);
    }
    return t;
  }
};

TEST_F(Score, GameScenesGetACounterThatGoesWithTheScene) {
  startProbe(0);
  ASSERT_NE(G_gaC->levelScore, nullptr);
  // Kept because the scene change clears levelScore, and the old address is still needed to ask
  // whether the object is gone.
  go_score* s = G_gaC->levelScore;
  EXPECT_TRUE(G_goC->doesObjectStillExists(s));
  // Top-right corner, digits 22.2 apart leftwards.
  EXPECT_FLOAT_EQ(s->pos.x, G_drC->viewMaxX - 20);
  EXPECT_FLOAT_EQ(s->pos.y, G_drC->viewMinY + 28.5f);
  EXPECT_FLOAT_EQ(s->digitDy[3].getX(), s->pos.x - 3 * 22.2f);
  G_gaC->loadScene("initMenu");
  settle();
  EXPECT_EQ(G_gaC->levelScore, nullptr);
  EXPECT_FALSE(G_goC->doesObjectStillExists(s));
}

TEST_F(Score, OtherScenesGetNone) {
  startProbe(2);
  EXPECT_EQ(G_gaC->levelScore, nullptr);
}

TEST_F(Score, CountsUpAtMost107AFrameAndEndsExactlyOnTheTarget) {
  startProbe(0);
  go_score* s = G_gaC->levelScore;
  s->show();
  game->runFrame();
  EXPECT_EQ(s->shownScore, 0);
  EXPECT_EQ(shownText(*s), "0");
  s->setScoreRel(1000);
  int last = s->shownScore, frames = 0;
  // The limit of 200 stops a stuck counter from looping forever. At 107 a frame at most, 1000
  // takes ten frames or more, since nine reach only 963.
  while (s->shownScore != 1000 && frames < 200) {
    game->runFrame();
    EXPECT_GT(s->shownScore, last);
    EXPECT_LE(s->shownScore - last, 107);
    EXPECT_LE(s->shownScore, 1000);
    last = s->shownScore;
    ++frames;
  }
  EXPECT_EQ(s->shownScore, 1000);
  EXPECT_EQ(shownText(*s), "1000");

  // A lower target is reached at once; an instant score shows with no counting.
  s->setScore(40);
  game->runFrame();
  EXPECT_EQ(shownText(*s), "40");
  s->setInstantScore(5000);
  s->show();
  game->runFrame();
  EXPECT_EQ(shownText(*s), "5000");
  s->setInstantScore(123456789);
  s->show();
  game->runFrame();
  EXPECT_EQ(shownText(*s), "123456789");

  s->hide();
  // Points added while hidden must not bring the digits back; the reset below then drops them
  // together with the old score.
  s->setScoreRel(500);
  game->runFrames(3);
  EXPECT_EQ(shownText(*s), "");
  s->reset();
  s->show();
  game->runFrame();
  EXPECT_EQ(shownText(*s), "0");
}

TEST_F(Score, PopUpWaitsFadesInRisesFadesOutAndGoes) {
  startProbe(1);
  // Game time moves only in frames, so the pop-up's 800 ms wait starts at t0. Each loop may
  // overshoot its mark by part of a frame, hence the checks a little to either side of a change.
  const int t0 = G_gaC->gameMs;
  auto* p = new go_scoreShow(1275, {500, 300}, {255, 255, 255, 255}, 800);
  float startY = 0;
  while (G_gaC->gameMs - t0 < 790) game->runFrame();
  EXPECT_EQ(p->state, go_scoreShow::ST_WAITING);
  EXPECT_EQ(p->digits[0], nullptr);
  while (G_gaC->gameMs - t0 < 820) game->runFrame();
  EXPECT_EQ(p->state, go_scoreShow::ST_FADINGIN);
  ASSERT_EQ(p->digitCount, 4);
  EXPECT_LT(p->digits[0]->color.a, 221);
  // Read during the fade-in, not at creation, as no digits exist while it waits. The 500 ms to the
  // next check give a rise of about 40, so 30 leaves room for frame lengths.
  startY = p->digitDy[0].getY();
  EXPECT_FLOAT_EQ(p->digitDy[3].getX(), 500 - 3 * 18.5f);
  while (G_gaC->gameMs - t0 < 1320) game->runFrame();
  EXPECT_EQ(p->state, go_scoreShow::ST_SHOWN);
  EXPECT_EQ(p->digits[0]->color.a, 221);
  EXPECT_LT(p->digitDy[0].getY(), startY - 30);  // rising about 0.08 units a ms
  while (G_gaC->gameMs - t0 < 2350) game->runFrame();
  EXPECT_EQ(p->state, go_scoreShow::ST_FADINGOUT);
  EXPECT_LT(p->digits[0]->color.a, 221);
  while (G_gaC->gameMs - t0 < 2830) game->runFrame();
  game->runFrame();
  EXPECT_FALSE(G_goC->doesObjectStillExists(p));
}

TEST_F(Score, PopUpsGoWithTheirScene) {
  startProbe(1);
  // With a wait of 5000 ms the pop-up cannot run out by itself first, so only the scene's end can
  // remove it.
  auto* p = new go_scoreShow(25, {100, 100}, {255, 255, 255, 255}, 5000);
  G_gaC->loadScene("initMenu");
  settle();
  EXPECT_FALSE(G_goC->doesObjectStillExists(p));
}

}  // namespace
}  // namespace qvt::test
