#pragma once
// Shared by the background tests: the headless game on the background debug scene, and a way
// to run the compositor alone on a recipe and rails of the test's own.
#include <string>
#include <vector>

#include "editor/sc_dev_back.h"
#include "framework/ga_controller.h"
#include "platform/engine/node.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"

namespace qvt::test {

// The whole game showing the background debug scene at a small screen size.
class BackgroundGame : public HeadlessFixture {
 protected:
  static constexpr int W = 480, H = 300;

  void SetUp() override {
    HeadlessFixture::SetUp();
    sc_dev_back::SC_firstChapter = 1;
    options.scene = "dev_back";
    options.width = W;
    options.height = H;
  }
  void startAndShow() {
    start();
    settle();
    game->runFrames(60);  // past the fade-in
  }
  std::string dataDir() const { return options.dataDir + "/"; }
  std::string cacheFile() const { return dataDir() + G_drC->getBackBmp()->getFileName(); }
  // The scene makes its background again for the chapter.
  void showChapter(int c) {
    game->key(eng::keyForDigit(c), true);
    game->key(eng::keyForDigit(c), false);
    game->runFrames(40);  // the new background fades in as after any rebuild
  }
  std::vector<uint8_t> frame() {
    int w = 0, h = 0;
    return game->readPixels(w, h);
  }
};

}  // namespace qvt::test
