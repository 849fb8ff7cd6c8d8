// What the tutorial scenes share and the film scene, driven in the real game: balls that leave the
// board go one a frame, no lesson steps while scenes change, the colour cycle of the bomb lessons
// and the film's script of six balls.
#include <gtest/gtest.h>

#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "story/sc_film.h"
#include "story/sc_tut_goodBomb.h"
#include "tutorial_player.h"

namespace qvt::test {
namespace {

TEST(GoodBombColours, CycleRedToLilacAndRestartFromAnyOtherKind) {
  using S = ball_specs;
  const std::pair<int, int> cases[] = {
      {S::BALL_RED, S::BALL_ORANGE},  {S::BALL_ORANGE, S::BALL_YELLOW}, {S::BALL_YELLOW, S::BALL_GREEN},
      {S::BALL_GREEN, S::BALL_BLUE},  {S::BALL_BLUE, S::BALL_LILAC},    {S::BALL_LILAC, S::BALL_RED},
      {S::BALL_PINK, S::BALL_RED},    {S::BALL_FIRE, S::BALL_RED},      {-3, S::BALL_RED},
  };
  for (auto [from, to] : cases) EXPECT_EQ(sc_tut_goodBomb::getNextColor(from), to) << from;
}

using TutorialFrame = TutorialPlayer;

// Two balls leaving through the exits in the same frame go in two frames.
TEST_F(TutorialFrame, BallsThatLeaveTheBoardGoOneAFrame) {
  startScene(sc_tutorial::NAME);
  ASSERT_NE(G_ballC, nullptr);
  G_ballC->removeAllBalls(false);
  game->runFrame();
  ut_railSpline* exitA = nullptr;
  ut_railSpline* exitB = nullptr;
  // The first tutorial's one switch: its exits r1 and r2 leave its sides 3 and 2.
  if (!G_railSplineC->switches.empty()) {
    exitA = G_railSplineC->switches.front()->adjacent[3];
    exitB = G_railSplineC->switches.front()->adjacent[2];
  }
  ASSERT_TRUE(exitA && exitB);
  auto* specs = ball_specs::SC_getBall(ball_specs::BALL_ORANGE);
  go_ball* a = G_ballC->addBall(exitA, 0.95f, 0.01f, specs, false);
  go_ball* b = G_ballC->addBall(exitB, 0.95f, 0.01f, specs, false);
  ASSERT_TRUE(a && b);
  ASSERT_TRUE(runUntil([&] { return a->currentSpeed > 0 && b->currentSpeed > 0; }, 100));
  const size_t before = G_ballC->balls.size();
  game->runFrame();
  EXPECT_EQ(G_ballC->balls.size(), before - 1);
  game->runFrame();
  EXPECT_EQ(G_ballC->balls.size(), before - 2);
}

TEST_F(TutorialFrame, NoLessonStepsWhileTheSceneChanges) {
  startScene(sc_tutorial::NAME);
  for (int f = 0; f < 3000 && tutorial()->getState() == 0; ++f) followFrame(f);
  ASSERT_NE(tutorial()->getState(), 0) << "the first act never came";
  sc_tutorial_base* t = tutorial();
  G_gaC->loadScene(sc_tutorial_base::MAP_SCENE);
  game->runFrame();
  ASSERT_NE(G_gaC->state, ga_controller::ST_RUNNING);
  const int ms = t->getStateMs(), sub = t->getSubState();
  for (int i = 0; i < 3 && G_scC->currentScene == t && G_gaC->state != ga_controller::ST_RUNNING; ++i) {
    game->runFrame();
    EXPECT_EQ(t->getStateMs(), ms);
    EXPECT_EQ(t->getSubState(), sub);
  }
}

using FilmScene = TutorialPlayer;

TEST_F(FilmScene, PlacesItsSixBallsInScriptOrderAndPlaysOn) {
  options.stepMs = 33;
  start();
  settle();
  scene = sc_film::NAME;
  G_gaC->loadScene(sc_film::NAME);
  ASSERT_TRUE(runUntil([] { return G_scC->currentName == sc_film::NAME && G_gaC->state == ga_controller::ST_RUNNING; }));
  auto* film = dynamic_cast<sc_film*>(G_scC->currentScene);
  ASSERT_NE(film, nullptr);
  EXPECT_EQ(film->getSceneMode(), 8);
  // (clock ms, balls placed by then)
  const std::pair<int, int> script[] = {{2900, 0}, {3100, 1}, {4100, 2}, {5100, 3}, {5600, 4}, {6100, 5}, {6600, 6}};
  for (auto [ms, placed] : script) {
    ASSERT_TRUE(runUntil([&] { return G_ballC->clockMs >= ms; }, 400)) << ms;
    EXPECT_EQ(film->getNextBall(), placed) << ms;
  }
  if (const char* dir = std::getenv("QVT_SHOTS_DIR")) {
    game->runFrames(60);
    game->saveShot(std::string(dir) + "/film.png");
  }
  // Play goes on by itself for a while, the generator off.
  for (int i = 0; i < 900; ++i) game->runFrame();
  EXPECT_EQ(G_scC->currentName, sc_film::NAME);
  EXPECT_EQ(film->getNextBall(), 6);
}

// A long frame that passes two script times places both balls in it.
TEST_F(FilmScene, ALongFramePlacesEveryBallItPasses) {
  options.stepMs = 33;
  start();
  settle();
  G_gaC->loadScene(sc_film::NAME);
  ASSERT_TRUE(runUntil([] { return G_scC->currentName == sc_film::NAME && G_gaC->state == ga_controller::ST_RUNNING; }));
  auto* film = dynamic_cast<sc_film*>(G_scC->currentScene);
  ASSERT_TRUE(runUntil([&] { return G_ballC->clockMs >= 4900; }, 400));
  ASSERT_EQ(film->getNextBall(), 2);
  G_ballC->clockMs = 5600;  // as if one frame had lasted 700 ms
  film->processState();
  EXPECT_EQ(film->getNextBall(), 4);
}

}  // namespace
}  // namespace qvt::test
