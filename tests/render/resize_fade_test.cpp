// A new screen size makes the background again behind a short fade from black. That fade must end
// whatever else stands still: a paused level resized shows itself at the new size, and a resize
// in the middle of a scene change does not keep the next scene from coming.
#include <string>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "levels/sc_level.h"
#include "platform/engine/node.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"

namespace qvt::test {

namespace {

class ResizeFade : public HeadlessFixture {
 protected:
  // Mean brightness (0 to 255) of the last frame, with its size.
  double meanBrightness(int& w, int& h) {
    const std::vector<uint8_t> px = game->readPixels(w, h);
    double sum = 0;
    for (size_t i = 0; i < px.size(); i += 4) sum += px[i] + px[i + 1] + px[i + 2];
    return px.empty() ? 0 : sum / double(px.size() / 4 * 3);
  }
  void pressBack() {
    game->key(eng::KEY_BACK, true);
    game->runFrame();
    game->key(eng::KEY_BACK, false);
  }
};

bool inPlay() {
  auto* s = G_scC ? dynamic_cast<sc_level*>(G_scC->currentScene) : nullptr;
  return s && G_gaC->state == ga_controller::ST_RUNNING && s->getSceneMode() == sc_level::MODE_INGAME;
}

TEST_F(ResizeFade, APausedLevelResizedShowsItselfAtTheNewSize) {
  options.level = 26;
  start();
  for (int i = 0; i < 2000 && !inPlay(); ++i) game->runFrame();
  ASSERT_TRUE(inPlay());
  game->runFrames(60);
  pressBack();
  game->runFrames(60);
  ASSERT_EQ(G_gaC->pauseState, 1) << "the back key pauses the level";
  int w = 0, h = 0;
  const double before = meanBrightness(w, h);
  ASSERT_GT(before, 20.0);

  const struct {
    int w, h;
  } sizes[] = {{1280, 720}, {800, 800}, {2560, 1080}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    game->resize(s.w, s.h);
    game->runFrames(60);  // about a second: the background's fade has ended
    const double mean = meanBrightness(w, h);
    EXPECT_EQ(w, s.w);
    EXPECT_EQ(h, s.h);
    EXPECT_GT(mean, before * 0.6) << "the paused level stays dark after the resize";
    EXPECT_EQ(G_drC->getFadeState(), dr_controller::FADE_NONE);
    EXPECT_EQ(G_gaC->pauseState, 1) << "the resize resumed the game";
  }
}

TEST_F(ResizeFade, AResizeDuringASceneChangeStillBringsTheNextScene) {
  options.scene = "options";
  start();
  settle();
  ASSERT_EQ(G_scC->currentName, "options");
  pressBack();  // back to the title menu: the screen fades out first
  for (int i = 0; i < 5 && G_drC->getFadeState() != dr_controller::FADE_OUT; ++i) game->runFrame();
  ASSERT_EQ(G_drC->getFadeState(), dr_controller::FADE_OUT);
  game->resize(1280, 720);
  for (int i = 0; i < 300 && !(G_scC->currentName == "initMenu" && G_gaC->state == ga_controller::ST_RUNNING); ++i)
    game->runFrame();
  EXPECT_EQ(G_scC->currentName, "initMenu");
  EXPECT_EQ(G_gaC->state, ga_controller::ST_RUNNING);
  int w = 0, h = 0;
  EXPECT_GT(meanBrightness(w, h), 20.0);
}

}  // namespace

}  // namespace qvt::test
