// Every tutorial chapter of both languages followed to its end at three screen shapes by a player
// who taps continue the moment it is offered: the boxes stay in the view, apart and clear of the
// buttons, and each line stays up for its reading time. With QVT_SHOTS_DIR set, a picture of
// every line is saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "support/dialog_layout.h"
#include "tools/prover/drawing.h"
#include "tutorial_player.h"

namespace qvt::test {
namespace {

constexpr const char* TUTORIALS[] = {"st_tutorial",     "st_tutorial_ii",   "st_tutorial_iii",
                                     "st_tutorial_sw3", "st_tut_ballBonus", "st_tut_goodBomb"};
struct Shape {
  int w, h;
};
constexpr Shape SHAPES[] = {{600, 400}, {1020, 680}, {2400, 1080}};
// Long frames keep the many runs cheap; the game steps its logic in fixed steps within a frame.
constexpr int STEP_MS = 66;
constexpr int MAX_FRAMES = 6000;

class TutorialLayout : public TutorialPlayer, public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(TutorialLayout, EveryLineReadableAtEveryScreenShape) {
  const auto [tutorialIndex, language, shape] = GetParam();
  // The boxes are measured from the dialog objects; pictures are drawn only when they are kept.
  prover::setDrawing(std::getenv("QVT_SHOTS_DIR") != nullptr);
  options.width = SHAPES[shape].w;
  options.height = SHAPES[shape].h;
  startScene(TUTORIALS[tutorialIndex], language, STEP_MS);
  DialogLayoutWatch watch;
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  name = name.substr(name.find('/') + 1);
  const char* shots = std::getenv("QVT_SHOTS_DIR");
  int shotLine = -1;
  onFrame = [&] {
    if (!tutorial()) return;
    watch.frame(tutorial()->skipButton);
    // With QVT_SHOTS_DIR set, a picture of each line as the player reads it.
    if (shots && continueShown() && G_storyChapter->getCurrLineIndex() != shotLine) {
      shotLine = G_storyChapter->getCurrLineIndex();
      game->saveShot(std::string(shots) + "/" + name + "_ch" + std::to_string(tutorial()->chapterId) + "_line" +
                     std::to_string(shotLine) + ".png");
    }
  };
  ASSERT_TRUE(followToEnd(MAX_FRAMES));
  for (const std::string& f : watch.faults) ADD_FAILURE() << f;
}

std::string name(const ::testing::TestParamInfo<std::tuple<int, int, int>>& i) {
  const Shape s = SHAPES[std::get<2>(i.param)];
  return std::string(TUTORIALS[std::get<0>(i.param)]) + (std::get<1>(i.param) == 0 ? "_en_" : "_es_") +
         std::to_string(s.w) + "x" + std::to_string(s.h);
}

INSTANTIATE_TEST_SUITE_P(All, TutorialLayout,
                         ::testing::Combine(::testing::Range(0, 6),
                                            ::testing::Values(int(la_controller::e_language_en),
                                                              int(la_controller::e_language_es)),
                                            ::testing::Values(0, 1, 2)),
                         name);

}  // namespace
}  // namespace qvt::test
