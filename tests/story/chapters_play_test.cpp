// Every story chapter of both languages played headless from start to end as a player would:
// the continue button is tapped whenever it is offered, until the chapter's last line sends the
// scene back. A chapter fails when it stops advancing, posts an act its scene does not play,
// needs a picture or a character it lacks, or never ends.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "render/dr_controller.h"
#include "story/go_storyChapter.h"
#include "story/sc_st01_bookshop.h"
#include "story/sc_st_base.h"
#include "story/sc_st_generic.h"
#include "story_fixture.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

// Log lines that mean the chapter cannot play as written.
constexpr const char* FAULTS[] = {
    "cannot read picture", "no act for scene event", "needs personage", "has no picture for", "unknown mood",
    "unknown act", "no character to speak", "has no lines", "never created", "token not closed",
    "pause markup not closed",
};

class ChapterPlay : public HeadlessFixture, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ChapterPlay, PlaysToItsEndPressingContinue) {
  const auto [language, chapterId] = GetParam();
  options.stepMs = 40;
  start();
  settle();
  G_langC->setLanguage(la_controller::e_language(language));
  LogCapture log;
  G_scC->getBackToSceneName() = "initMenu";
  const std::string scene = sc_st_base::SC_handOverChapter(chapterId);
  G_gaC->loadScene(scene.c_str());
  for (int i = 0; i < 400 && G_scC->currentName != scene; ++i) game->runFrame();
  ASSERT_EQ(G_scC->currentName, scene);
  ASSERT_NE(G_storyChapter, nullptr);

  // Progress: the line shown, the chapter's state and the scene's act step.
  auto progress = [&] {
    const auto* s = dynamic_cast<sc_st_generic*>(G_scC->currentScene);
    auto* b = dynamic_cast<sc_st01_bookshop*>(G_scC->currentScene);
    const vecf2 walkers = b ? b->actors[0].pos.getPos() + b->actors[1].pos.getPos() : vecf2{};
    return std::tuple{G_storyChapter ? G_storyChapter->getCurrLineIndex() : -2,
                      G_storyChapter ? G_storyChapter->getState() : -2, s ? s->getStep() : -1,
                      b ? b->getHeroStep() * 1000 + b->getSheStep() : -1, walkers.x, walkers.y};
  };
  auto last = progress();
  int stillMs = 0, presses = 0;
  bool pressedLast = false;
  constexpr int MAX_STILL_MS = 60000;  // the longest act waits 50 s for its blow
  for (int frame = 0; frame < 20000 && G_scC->currentName == scene; ++frame) {
    go_storyChapter* ch = G_storyChapter;
    if (ch && ch->isButtonShown() && G_gaC->state == ga_controller::ST_RUNNING) {
      goGui_button* b = ch->getContinueButton();
      const vecf2 p = G_drC->getGameAreaCoordinatesToScreen(b->holder.getPos());
      pressedLast = ch->getIsLastLine();
      game->touchDown(p.x, p.y);
      game->runFrame();
      game->touchUp(p.x, p.y);
      presses += 1;
    }
    game->runFrame();
    const auto now = progress();
    stillMs = now == last ? stillMs + G_gaC->frameMs : 0;
    last = now;
    ASSERT_LT(stillMs, MAX_STILL_MS) << "stuck at line " << std::get<0>(now) << ", state " << std::get<1>(now)
                                     << ", step " << std::get<2>(now);
  }
  EXPECT_NE(G_scC->currentName, scene) << "the chapter never ended";
  EXPECT_TRUE(pressedLast) << "it ended without the last line's press";
  EXPECT_GT(presses, 0);
  for (const char* f : FAULTS) EXPECT_FALSE(log.contains(f)) << f;
  for (const auto& l : log.lines())
    for (const char* f : FAULTS)
      if (l.find(f) != std::string::npos) ADD_FAILURE() << l;
}

std::string name(const ::testing::TestParamInfo<std::tuple<int, int>>& i) {
  return std::string(std::get<0>(i.param) == 0 ? "en" : "es") + "_" + std::to_string(std::get<1>(i.param));
}

INSTANTIATE_TEST_SUITE_P(All, ChapterPlay, ::testing::Combine(::testing::Values(0, 1), ::testing::ValuesIn(storyChapters())),
                         name);

}  // namespace
}  // namespace qvt::test
