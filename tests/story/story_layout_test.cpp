// Every story chapter of both languages read to its end at three screen shapes by a player who
// taps continue the moment it is offered: the chapter stands in front of its backdrop, the boxes
// stay in the view, apart and clear of the buttons and of the figures, and each line stays up for
// its reading time (see DialogLayoutWatch). With QVT_SHOTS_DIR set, a picture of every line is
// saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "render/dr_controller.h"
#include "story/go_storyChapter.h"
#include "story/sc_st_base.h"
#include "story/sc_st_generic.h"
#include "support/dialog_layout.h"
#include "story_fixture.h"
#include "support/game_fixture.h"
#include "tools/prover/drawing.h"

namespace qvt::test {
namespace {

struct Shape {
  int w, h;
};
constexpr Shape SHAPES[] = {{600, 400}, {1020, 680}, {2400, 1080}};
// Long frames keep the many runs cheap; the game steps its logic in fixed steps within a frame.
constexpr int STEP_MS = 80;

class StoryLayout : public HeadlessFixture, public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(StoryLayout, EveryLineReadableAtEveryScreenShape) {
  const auto [language, chapterId, shape] = GetParam();
  // The boxes are measured from the dialog objects; pictures are drawn only when they are kept.
  prover::setDrawing(std::getenv("QVT_SHOTS_DIR") != nullptr);
  options.stepMs = STEP_MS;
  options.width = SHAPES[shape].w;
  options.height = SHAPES[shape].h;
  start();
  settle();
  G_langC->setLanguage(la_controller::e_language(language));
  G_scC->getBackToSceneName() = "initMenu";
  const std::string scene = sc_st_base::SC_handOverChapter(chapterId);
  G_gaC->loadScene(scene.c_str());
  for (int i = 0; i < 400 && G_scC->currentName != scene; ++i) game->runFrame();
  ASSERT_EQ(G_scC->currentName, scene);
  if (auto* generic = dynamic_cast<sc_st_generic*>(G_scC->currentScene)) {
    EXPECT_TRUE(generic->hasBackdrop) << "chapter " << chapterId << " plays without its backdrop";
  }
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  name = name.substr(name.find('/') + 1);
  DialogLayoutWatch watch;
  int lines = 0, lastLine = -1;
  for (int frame = 0; frame < 20000 && G_scC->currentName == scene; ++frame) {
    go_storyChapter* ch = G_storyChapter;
    if (ch && ch->isButtonShown() && G_gaC->state == ga_controller::ST_RUNNING) {
      // With QVT_SHOTS_DIR set, a picture of each line as the player reads it.
      if (const char* dir = std::getenv("QVT_SHOTS_DIR"))
        game->saveShot(std::string(dir) + "/" + name + "_line" + std::to_string(ch->getCurrLineIndex()) + ".png");
      const vecf2 p = G_drC->getGameAreaCoordinatesToScreen(ch->getContinueButton()->holder.getPos());
      game->touchDown(p.x, p.y);
      game->runFrame();
      watch.frame(nullptr);
      game->touchUp(p.x, p.y);
    }
    game->runFrame();
    auto* s = dynamic_cast<sc_st_base*>(G_scC->currentScene);
    if (G_scC->currentName == scene && s) watch.frame(s->skipButton);
    if (G_storyChapter && G_storyChapter->getCurrLineIndex() != lastLine) {
      lastLine = G_storyChapter->getCurrLineIndex();
      lines += 1;
    }
  }
  EXPECT_NE(G_scC->currentName, scene) << "the chapter never ended";
  EXPECT_GT(lines, 1);
  for (const std::string& f : watch.faults) ADD_FAILURE() << f;
}

std::string name(const ::testing::TestParamInfo<std::tuple<int, int, int>>& i) {
  const Shape s = SHAPES[std::get<2>(i.param)];
  return std::string(std::get<0>(i.param) == 0 ? "en" : "es") + "_" + std::to_string(std::get<1>(i.param)) + "_" +
         std::to_string(s.w) + "x" + std::to_string(s.h);
}

INSTANTIATE_TEST_SUITE_P(All, StoryLayout,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::ValuesIn(storyChapters()),
                                            ::testing::Values(0, 1, 2)),
                         name);

}  // namespace
}  // namespace qvt::test
