// A frame that differs from the one before only in a few triangles is drawn again only where
// they are: the title menu's "Play" popping on the still menu costs a small part of the frame,
// and the picture is the one a whole redraw gives.
#include <string>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/sc_controller.h"
#include "platform/gl/gl_frame.h"
#include "screens/sc_initMenu.h"
#include "support/game_fixture.h"

namespace qvt::test {

namespace {

class PartialRedraw : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    options.width = 1920;
    options.height = 1080;
  }
  // The real time at which the title menu's "Play" pops next.
  int nextPop() {
    auto* title = dynamic_cast<sc_initMenu*>(G_scC->currentScene);
    return title && title->buttons[0] ? title->buttons[0]->nextHighlightTime : -1;
  }
};

TEST_F(PartialRedraw, APopOnTheStillTitleMenuRedrawsOnlyTheLabelAndLooksAsAWholeRedraw) {
  // Moments of the pop after it starts, in real ms: letters coming in, bouncing, settling.
  const int moments[] = {400, 700, 1200};
  std::vector<int> frames;
  std::vector<std::vector<uint8_t>> partial;
  start();
  settle();
  game->runFrames(120);  // the buttons have sprung in
  const int pop = nextPop();
  ASSERT_GT(pop, G_gaC->realMs);
  for (int m : moments) {
    while (G_gaC->realMs < pop + m) game->runFrame();
    SCOPED_TRACE(m);
    const float share = eng::gl::frame::lastDrawnShare();
    EXPECT_GT(share, 0.f) << "the popping label is not drawn";
    EXPECT_LT(share, 0.1f) << "the whole frame is drawn for a popping label";
    int w = 0, h = 0;
    partial.push_back(game->readPixels(w, h));
    frames.push_back(game->frame());
  }
  game.reset();

  // The same run, each of those frames drawn whole.
  start();
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(moments[i]);
    while (game->frame() < frames[i] - 1) game->runFrame();
    eng::gl::frame::forget();
    game->runFrame();
    ASSERT_EQ(eng::gl::frame::lastDrawnShare(), 1.f);
    int w = 0, h = 0;
    const std::vector<uint8_t> whole = game->readPixels(w, h);
    ASSERT_EQ(whole.size(), partial[i].size());
    size_t differing = 0;
    for (size_t p = 0; p < whole.size(); ++p) differing += whole[p] != partial[i][p];
    EXPECT_EQ(differing, 0u) << "the frame drawn in part differs from the whole frame";
  }
}

}  // namespace

}  // namespace qvt::test
