// Energy flasks: the bar's picture rows for an energy, hits counted at launch with one event
// each, the empty event once after the bar has run down, the hits-left number near the end.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "balls_fixture.h"
#include "play/go_flask.h"
#include "framework/gui_stringList.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "render/dr_controller.h"

namespace qvt::test {
namespace {

using events = std::vector<std::pair<int, int>>;

TEST(FlaskBar, EnergyToBarRowsHeightAndOffset) {
  struct {
    float e, firstRow, height, offsetY;
  } cases[] = {
      {1.0f, 30, 191.52f, 8.4f},      // full: rows 30 to 372
      {0.0f, 316, 31.36f, 88.48f},    // empty: rows 316 to 372
      {0.5f, 173, 111.44f, 48.44f},
      {0.25f, 244.5f, 71.4f, 68.46f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.e);
    const go_flask::barRect r = go_flask::SC_getBarRect(c.e);
    EXPECT_NEAR(r.firstRow, c.firstRow, 1e-3f);
    EXPECT_NEAR(r.height, c.height, 1e-3f);
    EXPECT_NEAR(r.offsetY, c.offsetY, 1e-3f);
    // The bar's bottom edge always meets the picture's bottom.
    EXPECT_NEAR(r.offsetY + r.height / 2, 372 * 0.56f / 2, 1e-3f);
  }
}

class Flask : public BallsFixture {
 protected:
  void SetUp() override {
    BallsFixture::SetUp();
    startProbe();
  }
  void TearDown() override {
    for (go_flask* f : flasks) f->deleteAtFrameEnd();
    game->runFrame();
    BallsFixture::TearDown();
  }
  go_flask* make(int kind, int hits) {
    flasks.push_back(new go_flask(kind, hits));
    return flasks.back();
  }
  std::vector<go_flask*> flasks;
};

TEST_F(Flask, EveryLaunchedHitPostsOneEventAndTheEmptyEventFollowsTheBarOnce) {
  go_flask* hero = make(go_flask::FLASK_HERO, 3);
  EXPECT_EQ(go_flask::SC_currHeroFlask, hero);
  // The initial fill starts at 0 but never counts as empty.
  runMs(300);
  EXPECT_TRUE(probe()->events.empty());
  runMs(4000);
  EXPECT_FLOAT_EQ(hero->shownEnergy, 1.0f);
  EXPECT_EQ(hero->barState, go_flask::BAR_SETTLED);

  for (int i = 0; i < 4; ++i) hero->preHit();  // the fourth has nothing left to count
  EXPECT_EQ(probe()->events, (events{{4, 2}, {4, 1}, {4, 0}}));
  EXPECT_EQ(hero->remainingHits, 0);
  for (int i = 0; i < 3; ++i) hero->hit();
  EXPECT_FLOAT_EQ(hero->targetEnergy, 0.0f);
  // Three hits of energy at 0.00065 x 1/3 per ms each: the bar runs down in about 4.6 s.
  runMs(3000);
  EXPECT_EQ(probe()->events.size(), 3u);
  runMs(2500);
  EXPECT_EQ(probe()->events, (events{{4, 2}, {4, 1}, {4, 0}, {2, 0}}));
  runMs(500);
  EXPECT_EQ(probe()->events.size(), 4u);

  // Setting the hits re-arms it.
  probe()->events.clear();
  hero->setRemainingHits(1);
  EXPECT_NEAR(hero->shownEnergy, 1 / 3.0f, 1e-6f);
  hero->preHit();
  hero->hit();
  runMs(2500);
  EXPECT_EQ(probe()->events, (events{{4, 0}, {2, 0}}));
}

TEST_F(Flask, TheMaskFlaskPostsItsOwnEvents) {
  go_flask* mask = make(go_flask::FLASK_MASK, 1);
  EXPECT_EQ(go_flask::SC_currMaskFlask, mask);
  mask->preHit();
  mask->hit();
  runMs(3000);
  EXPECT_EQ(probe()->events, (events{{5, 0}, {3, 0}}));
}

TEST_F(Flask, RefillRunsTheBarUpWithoutAnEmptyEvent) {
  go_flask* hero = make(go_flask::FLASK_HERO, 4);
  hero->setRemainingHits(0);
  hero->setRemainingHits_showRefill(4);
  EXPECT_EQ(hero->barState, go_flask::BAR_INITIAL_FILL);
  runMs(1500);
  EXPECT_GT(hero->shownEnergy, 0.0f);
  runMs(4000);
  EXPECT_FLOAT_EQ(hero->shownEnergy, 1.0f);
  EXPECT_TRUE(probe()->events.empty());
}

TEST_F(Flask, HitsLeftNumberShowsFromItsThresholdAndGoesAtZero) {
  struct {
    int hits, firstShownAt;  // -1: never
  } cases[] = {{10, 5}, {20, 5}, {9, -1}, {21, 9}, {25, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hits);
    go_flask* f = make(go_flask::FLASK_MASK, c.hits);
    int firstShown = -1;
    for (int left = c.hits - 1; left >= 1; --left) {
      f->preHit();
      if (f->hitsText && firstShown < 0) firstShown = left;
      if (f->hitsText) {
        EXPECT_EQ(f->hitsText->text, std::to_string(left));
      }
    }
    EXPECT_EQ(firstShown, c.firstShownAt);
    f->preHit();
    EXPECT_EQ(f->hitsText, nullptr);
    EXPECT_TRUE(f->noText);
  }
}

TEST_F(Flask, FromThreeHitsLeftTheHeroBlinksRedAndTheMaskBlue) {
  go_flask* hero = make(go_flask::FLASK_HERO, 4);
  go_flask* mask = make(go_flask::FLASK_MASK, 4);
  for (go_flask* f : {hero, mask}) f->preHit();  // 3 left: the blink starts dark
  ut_color brightest[2] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
  for (int frame = 0; frame < 80; ++frame) {
    game->runFrame();
    for (int i = 0; i < 2; ++i) {
      ps_particle_base* p = G_psC->bottomAdd->it_dy_getFirstParticle(&(i == 0 ? hero : mask)->dyFlask);
      ASSERT_NE(p, nullptr);
      if (p->color.a > brightest[i].a) brightest[i] = p->color;
    }
  }
  EXPECT_GT(brightest[0].a, 200);
  EXPECT_GT(brightest[0].r, 200);
  EXPECT_LT(brightest[0].b, 60);
  EXPECT_GT(brightest[1].b, 200);
  EXPECT_LT(brightest[1].r, 60);
  hero->forceBlinkStop();
  game->runFrame();
  EXPECT_EQ(G_psC->bottomAdd->it_dy_getFirstParticle(&hero->dyFlask), nullptr);
}

TEST_F(Flask, RaysAimLowInTheFlaskAndTheFlasksStandByTheCorner) {
  go_flask* hero = make(go_flask::FLASK_HERO, 5);
  go_flask* mask = make(go_flask::FLASK_MASK, 5);
  const vecf2 h = hero->dyFlask.getPos(), m = mask->dyFlask.getPos();
  EXPECT_FLOAT_EQ(m.x - h.x, 55);
  EXPECT_FLOAT_EQ(h.y, m.y);
  EXPECT_NEAR(hero->getRayTargetPos().y - h.y, 76.16f, 1e-4f);
  EXPECT_TRUE(hero->isHero());
  EXPECT_FALSE(mask->isHero());
}

// A new screen size moves the flasks to the new corner, and the bubbles rising in them go along:
// none is left where the flask stood before.
TEST_F(Flask, AfterAScreenChangeTheFlasksAndTheirBubblesStandByTheNewCorner) {
  go_flask* hero = make(go_flask::FLASK_HERO, 5);
  go_flask* mask = make(go_flask::FLASK_MASK, 5);
  runMs(2000);
  constexpr int BUBBLE_PICTURE = 14;
  for (const veci2 size : {veci2{1280, 720}, veci2{800, 800}, veci2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    game->resize(size.x, size.y);
    game->runFrame();
    for (go_flask* f : {hero, mask}) {
      const vecf2 corner{G_drC->viewMaxX, G_drC->viewMaxY};
      EXPECT_FLOAT_EQ(f->dyFlask.getX(), corner.x - (f == hero ? 95 : 40));
      EXPECT_FLOAT_EQ(f->dyFlask.getY(), corner.y - 170);
    }
    int bubbles = 0;
    const ps_container& c = *G_psC->bottomAdd;
    for (int i = 0; i < c.count; ++i) {
      const ps_particle_base& p = c.particles[i];
      if (p.uvType != BUBBLE_PICTURE) continue;
      ++bubbles;
      const vecf2 at = p.position + (p.dy ? p.dy->getPos() : vecf2{});
      const bool inAFlask = std::fabs(at.x - hero->dyFlask.getX()) < 20 || std::fabs(at.x - mask->dyFlask.getX()) < 20;
      EXPECT_TRUE(inAFlask) << "a bubble at " << at.x << ", " << at.y;
    }
    EXPECT_GT(bubbles, 0);
  }
}

}  // namespace
}  // namespace qvt::test
