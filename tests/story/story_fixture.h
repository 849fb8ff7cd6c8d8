#pragma once
// The whole game headless with a bundle of its own: links to the built bundle, but the story
// language files, the walk paths and some item pictures are the test's. Helpers start a story
// scene on a chapter and run frames until something holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/sc_controller.h"
#include "platform/image.h"
#include "render/dr_controller.h"
#include "story/go_storyChapter.h"
#include "story/sc_st_base.h"
#include "support/game_fixture.h"

namespace qvt::test {

// The chapters the map's story slots and the chapter book hand over to the story scenes.
inline std::vector<int> storyChapters() {
  std::vector<int> c = {1};
  for (int i = 4; i <= 26; ++i) c.push_back(i);
  c.push_back(40);
  return c;
}

class StoryFixture : public HeadlessFixture {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    HeadlessFixture::SetUp();
    bundle = dir.path() + "bundle/";
    fs::create_directories(bundle);
    for (const fs::directory_entry& e : fs::directory_iterator(bundleDir())) {
      const std::string n = e.path().filename().string();
      if (n == "lang" || n == "img") continue;
      fs::create_symlink(e.path(), bundle + n);
    }
    mirror(bundleDir() + "/lang", bundle + "lang");
    mirror(bundleDir() + "/img", bundle + "img");
    options.bundleDir = bundle;
  }
  // A copy of a folder tree made of links, so single files can be replaced.
  static void mirror(const std::string& from, const std::string& to) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& e : fs::directory_iterator(from)) {
      const std::string target = to + "/" + e.path().filename().string();
      if (e.is_directory()) mirror(e.path().string(), target);
      else fs::create_symlink(e.path(), target);
    }
  }
  void put(const std::string& name, const std::string& body) {
    std::filesystem::remove(bundle + name);
    std::ofstream(bundle + name, std::ios::binary) << body;
  }
  void putPicture(const std::string& name, int w, int h, const std::function<uint8_t(int, int)>& alpha) {
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t* p = &px[(size_t(y) * w + x) * 4];
        p[0] = 200, p[1] = 100, p[2] = 50, p[3] = alpha(x, y);
      }
    std::filesystem::remove(bundle + name);
    ASSERT_TRUE(eng::writePng(bundle + name, px.data(), w, h));
  }
  // Starts a chapter as the chapter book does, back to the first menu afterwards.
  void playChapter(int id) {
    if (!game) {
      start();
      settle();
    }
    G_scC->getBackToSceneName() = "initMenu";
    scene = sc_st_base::SC_handOverChapter(id);
    G_gaC->loadScene(scene.c_str());
    ASSERT_TRUE(runUntil([&] { return G_scC->currentName == scene && G_gaC->state == ga_controller::ST_RUNNING; }));
  }
  bool runUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      game->runFrame();
    }
    return done();
  }
  void tapContinue() {
    const vecf2 p = G_drC->getGameAreaCoordinatesToScreen(G_storyChapter->getContinueButton()->holder.getPos());
    game->touchDown(p.x, p.y);
    game->runFrame();
    game->touchUp(p.x, p.y);
    game->runFrame();
  }
  void tapAnywhere() {
    game->touchDown(20, 20);
    game->runFrame();
    game->touchUp(20, 20);
  }

  std::string bundle;
  std::string scene;
};

}  // namespace qvt::test
