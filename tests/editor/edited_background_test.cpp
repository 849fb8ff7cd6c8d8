// A level's cached background belongs to the bytes of its level file: a level edited and saved
// under a game level's name, and played, gets a background of its own rails each time it changes,
// and the game level keeps showing its own picture.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/ed_spline.h"
#include "editor/sc_edit.h"
#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "levels/ga_levels.h"
#include "levels/sc_level.h"
#include "render/dr_controller.h"
#include "screens/sc_map.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

class EditedLevelBackground : public HeadlessFixture {
 protected:
  static constexpr const char* LEVEL = "01_4_simple_a_03";

  void SetUp() override {
    HeadlessFixture::SetUp();
    options.scene = "edit";
    options.width = 480;
    options.height = 320;
    start();
    settle();
  }
  void waitFor(const char* scene) {
    for (int i = 0; i < 600 && G_scC->currentName != scene; ++i) game->runFrames(1);
    settle();
    ASSERT_EQ(G_scC->currentName, scene);
  }
  sc_edit* edit() const { return dynamic_cast<sc_edit*>(G_scC->currentScene); }
  // The level as the game has it, from the level picker's way in.
  void playGameLevel() {
    ASSERT_TRUE(sc_map::SC_loadLevel_game(ga_levels::SC_getGameLevelFromFileName_DBG(LEVEL)));
    waitFor("level");
  }
  // The editor opens the level (its saved copy once there is one), bends its first rail, saves
  // it under the game level's name and plays it.
  void editAndPlay(float bend) {
    G_gaC->loadScene("edit");
    waitFor("edit");
    G_ma_uiC->setCaption(edit()->fileNameField, LEVEL);
    edit()->onclick_bu_edit_load();
    ASSERT_EQ(sc_edit::SC_lastMessage, "File opened");
    for (ed_base* o : edit()->objects) {
      if (o->fileType != ed_fileId_spline) continue;
      ed_ut_controlPoint* handle = o->cp(1);
      handle->setPosOnly(handle->getPos() + vecf2(0, bend));
      break;
    }
    game->runFrames(2);
    edit()->onclick_bu_edit_save();
    ASSERT_EQ(sc_edit::SC_lastMessage, "File saved");
    edit()->onclick_bu_edit_go();
    waitFor("level");
    ASSERT_EQ(sc_level::SC_NL_editedLevel, LEVEL);
  }
  const dr_backBmp& back() const { return *G_drC->getBackBmp(); }
};

TEST_F(EditedLevelBackground, EachEditGetsItsOwnPictureAndTheGameLevelKeepsItsOwn) {
  playGameLevel();
  ASSERT_NE(G_drC->getBackBmp(), nullptr);
  const std::string own = back().getFileName();
  std::set<std::string> seen{own};
  for (float bend : {80.0f, -60.0f}) {
    SCOPED_TRACE("bend " + std::to_string(bend));
    editAndPlay(bend);
    ASSERT_NE(G_drC->getBackBmp(), nullptr);
    EXPECT_TRUE(back().wasGenerated());
    EXPECT_TRUE(seen.insert(back().getFileName()).second) << back().getFileName();
  }
  // The game's own level reads its own cached picture, not the edited copy's.
  playGameLevel();
  EXPECT_FALSE(back().wasGenerated());
  EXPECT_EQ(back().getFileName(), own);
}

}  // namespace
}  // namespace qvt::test
