// Every tutorial played headless to its end: by a player who taps what it asks for (in both
// languages), by one who taps elsewhere for a while first, and ended by the skip button in the
// middle of a lesson. With QVT_SHOTS_DIR set, pictures of the key steps are saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "levels/ut_levelStats.h"
#include "play/ball_controller.h"
#include "play/go_bonusGui.h"
#include "story/sc_tut_ballBonus.h"
#include "story/sc_tut_goodBomb.h"
#include "support/log_capture.h"
#include "tutorial_player.h"

namespace qvt::test {
namespace {

constexpr const char* TUTORIALS[] = {"st_tutorial",     "st_tutorial_ii",   "st_tutorial_iii",
                                     "st_tutorial_sw3", "st_tut_ballBonus", "st_tut_goodBomb"};
// The lesson states each chapter's acts start, in the order they come; the second tutorial has
// none, but plays its three chapters.
int lessonCount(const std::string& scene) {
  if (scene == "st_tutorial" || scene == "st_tut_ballBonus") return 10;
  if (scene == "st_tutorial_iii") return 5;
  if (scene == "st_tutorial_sw3") return 1;
  if (scene == "st_tut_goodBomb") return 4;
  return 0;
}
constexpr int MAX_FRAMES = 12000;  // 400 s of game time at 33 ms a frame

// Log lines that mean a chapter or a board cannot play as written.
constexpr const char* FAULTS[] = {
    "cannot read picture", "no act for scene event", "needs personage", "has no picture for", "unknown mood",
    "unknown act", "no character to speak", "has no lines", "never created", "token not closed", "tutorial: level",
};

void expectNoFaults(const LogCapture& log) {
  for (const std::string& line : log.lines())
    for (const char* f : FAULTS) EXPECT_EQ(line.find(f), std::string::npos) << line;
}

void shot(host::HeadlessGame& g, const std::string& name) {
  if (const char* dir = std::getenv("QVT_SHOTS_DIR")) g.saveShot(std::string(dir) + "/" + name + ".png");
}

class TutorialPlay : public TutorialPlayer, public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(TutorialPlay, ThePlayerWhoFollowsItEndsOnTheMap) {
  const auto [name, language] = GetParam();
  LogCapture log;
  startScene(name, language);
  // Pictures of the steps a player must see: the finger on the switch to tap, the bomb on its
  // way, the bonus panel with its runs.
  bool fingerShot = false, bombShot = false, panelShot = false;
  const std::string prefix = std::string(name) + (language ? "_es" : "_en");
  std::vector<int> states, chapters;
  onFrame = [&] {
    sc_tutorial_base* t = tutorial();
    if (t->getState() != 0 && (states.empty() || states.back() != t->getState())) states.push_back(t->getState());
    if (chapters.empty() || chapters.back() != t->chapterId) chapters.push_back(t->chapterId);
    if (!fingerShot && fingerFullyShown()) {
      shot(*game, prefix + "_finger");
      fingerShot = true;
    }
    if (!bombShot && dynamic_cast<sc_tut_goodBomb*>(t) && t->getSubState() == 5 && t->getStateMs() > 600) {
      shot(*game, prefix + "_goodbomb");
      bombShot = true;
    }
    if (!panelShot && dynamic_cast<sc_tut_ballBonus*>(t) && t->getState() == sc_tut_ballBonus::TUTBALLB_04_INAROW &&
        t->getSubState() == 8) {
      shot(*game, prefix + "_ballbonus");
      panelShot = true;
    }
  };
  ASSERT_TRUE(followToEnd(MAX_FRAMES)) << name << " stopped on line "
                                       << (G_storyChapter ? G_storyChapter->getCurrLineIndex() : -1) << ", state "
                                       << (tutorial() ? tutorial()->getState() : -1);
  EXPECT_TRUE(runUntil([] { return G_scC->currentName == sc_tutorial_base::MAP_SCENE; }));
  EXPECT_GT(presses, 2);
  std::vector<int> expected(size_t(lessonCount(name)));
  for (size_t i = 0; i < expected.size(); ++i) expected[i] = int(i) + 1;
  EXPECT_EQ(states, expected);
  if (std::string(name) == sc_tutorial_ii::NAME) EXPECT_EQ(chapters, (std::vector<int>{2, 3, 30}));
  expectNoFaults(log);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TutorialPlay,
                         ::testing::Combine(::testing::ValuesIn(TUTORIALS),
                                            ::testing::Values(int(la_controller::e_language_en),
                                                              int(la_controller::e_language_es))));

class TutorialIgnored : public TutorialPlayer, public ::testing::WithParamInterface<std::tuple<const char*, bool>> {};

// The player taps where nothing is when the tutorial first asks for something (the switch its
// finger points at, else the continue button): it waits there (the finger tapping again and again
// where it points) and goes on once the player follows.
TEST_P(TutorialIgnored, WaitsAndRepeatsItsHintThenGoesOn) {
  const auto [name, finger] = GetParam();
  startScene(name);
  auto asks = [&, finger = finger] { return finger ? fingerShown() : continueShown(); };
  for (int f = 0; f < MAX_FRAMES && inTutorial() && !asks(); ++f) followFrame(f);
  ASSERT_TRUE(inTutorial());
  ASSERT_TRUE(asks());
  const int line = G_storyChapter->getCurrLineIndex();
  const int state = tutorial()->getState(), subState = tutorial()->getSubState();
  int hints = 0, lastMs = tutorial()->getStateMs();
  constexpr int IGNORE_FRAMES = 900;  // 30 s
  for (int i = 0; i < IGNORE_FRAMES; ++i) {
    if (i % 10 == 0) tapGame(emptyPlace());
    game->runFrame();
    ASSERT_TRUE(inTutorial());
    sc_tutorial_base* t = tutorial();
    if (t->getState() == state && t->getSubState() == subState && t->getStateMs() < lastMs) hints += 1;
    lastMs = t->getStateMs();
  }
  EXPECT_EQ(G_storyChapter->getCurrLineIndex(), line);
  EXPECT_TRUE(asks());
  if (finger) {
    EXPECT_EQ(tutorial()->getState(), state);
    EXPECT_EQ(tutorial()->getSubState(), subState);
    EXPECT_GE(hints, 9);  // a tap every 2.9 s
  }
  EXPECT_TRUE(followToEnd(MAX_FRAMES));
}

INSTANTIATE_TEST_SUITE_P(All, TutorialIgnored,
                         ::testing::Values(std::tuple{"st_tutorial", true}, std::tuple{"st_tutorial_ii", false},
                                           std::tuple{"st_tutorial_iii", true}, std::tuple{"st_tutorial_sw3", true},
                                           std::tuple{"st_tut_ballBonus", true}, std::tuple{"st_tut_goodBomb", false}));

class TutorialSkip : public TutorialPlayer, public ::testing::WithParamInterface<const char*> {};

// The skip button ends a tutorial at once, also while a lesson runs.
TEST_P(TutorialSkip, EndsItInTheMiddleOfALesson) {
  const char* name = GetParam();
  startScene(name);
  // In a lesson (for the second tutorial: in its first game), once the button has come in.
  auto inLesson = [&] {
    const auto* second = dynamic_cast<const sc_tutorial_ii*>(tutorial());
    return second ? second->isGamePlaying() : tutorial()->getState() != 0;
  };
  constexpr int BUTTON_IN_FRAMES = 60;
  // The player only reads on, so a lesson that waits for a switch keeps waiting.
  for (int f = 0; f < MAX_FRAMES && inTutorial() && (f < BUTTON_IN_FRAMES || !inLesson()); ++f) {
    if (continueShown() && !inLesson()) tapGame(G_storyChapter->getContinueButton()->holder.getPos());
    game->runFrame();
  }
  ASSERT_TRUE(inTutorial());
  ASSERT_TRUE(inLesson());
  ASSERT_NE(tutorial()->skipButton, nullptr);
  tapGame(tutorial()->skipButton->holder.getPos());
  EXPECT_TRUE(runUntil([] { return G_scC->currentName == sc_tutorial_base::MAP_SCENE; }, 200));
}

INSTANTIATE_TEST_SUITE_P(All, TutorialSkip, ::testing::ValuesIn(TUTORIALS));

// The second tutorial has a progress record of its own, the map's tutorial node: it is entered as
// the map enters it (which marks the node done) and ends back on the map.
TEST_F(TutorialPlayer, TheMapsTutorialNodeIsDoneInTheProgressFileAfterIt) {
  options.stepMs = 33;
  start();
  settle();
  constexpr e_levelId NODE = 24;
  ut_levelStats::SC_openNextLevelInMap(0);  // the first story node, before the tutorial node
  sc_st_base::NEXTCHAPTER_WASCLOSED = ut_levelStats::SC_openNextLevelInMap(NODE);
  loadScene(sc_tutorial_ii::NAME);
  ASSERT_TRUE(followToEnd(MAX_FRAMES));
  ASSERT_TRUE(runUntil([] { return G_scC->currentName == sc_tutorial_base::MAP_SCENE; }));
  ut_levelStats stats;
  stats.readAllLevelsDataFromFile();
  EXPECT_EQ(stats.getLevelState(NODE), ut_levelStats::STATE_COMPLETED);
  EXPECT_EQ(stats.getLevelState(ga_levels::SC_getLevelInMapPos(ga_levels::SC_getMapPosOfLevel(NODE) + 1)),
            ut_levelStats::STATE_OPEN);
}

}  // namespace
}  // namespace qvt::test
