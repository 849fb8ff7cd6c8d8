// Level thumbnails of the map's strip: made from the level's rails by the background compositor
// once, read from the writable folder's cache after, made again when the cached file is damaged;
// a level whose thumbnail cannot be made keeps its stand-in with one log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/gui_buttonList.h"
#include "framework/sc_base.h"
#include "framework/ut_file.h"
#include "levels/ut_levelFile.h"
#include "levels/ga_levels.h"
#include "map_fixture.h"
#include "platform/image.h"
#include "render/dr_backBmp.h"
#include "screens/go_levelThubs.h"
#include "screens/sc_map.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;
constexpr e_levelId FIRST = ga_levels::FIRST_GAME_LEVEL;

class ThumbnailsTest : public MapFixture {
 protected:
  std::string file(e_levelId level) const {
    return ut_file::SC_getFullFileName(go_levelThubs::SC_thubFileName(level).c_str(), ut_file::e_PATH_writable);
  }
  // Opens the map and runs until no thumbnail waits to be made.
  void openAndMake() {
    open("map");
    ASSERT_TRUE(runUntil([this] {
      for (const ut_levelThub& t : map()->thubs->thubs)
        if (t.wantsPicture) return false;
      return true;
    }));
  }
};

TEST_F(ThumbnailsTest, MadeOnceThenReadFromTheCache) {
  writeProgress(FIRST + 1);  // two game levels open or completed
  const int before = go_levelThubs::SC_thubsMade;
  openAndMake();
  EXPECT_EQ(go_levelThubs::SC_thubsMade - before, 2);
  for (e_levelId level : {FIRST, FIRST + 1}) {
    eng::Image image;
    ASSERT_TRUE(image.initWithImageFile(file(level))) << file(level);
    EXPECT_EQ(image.getWidth(), go_levelThubs::PICTURE_PIXELS.x);
    EXPECT_EQ(image.getHeight(), go_levelThubs::PICTURE_PIXELS.y);
    EXPECT_NE(map()->thubs->thubs[size_t(ga_levels::SC_getMapPosOfLevel(level))].pictureMaterial, nullptr);
  }
  EXPECT_FALSE(fs::exists(file(FIRST + 2)));  // locked: its stand-in frame only

  open("initMenu");
  openAndMake();
  EXPECT_EQ(go_levelThubs::SC_thubsMade - before, 2);
  EXPECT_NE(map()->thubs->thubs[size_t(ga_levels::SC_getMapPosOfLevel(FIRST))].pictureMaterial, nullptr);
}

// The frames are the map atlas's own pictures (looks 45 to 47 for game levels, story nodes and
// tutorials), each inside a transparent margin: rows of thumbnails stand 110 units apart while a
// frame is 122 tall, so without it the row below covers the rounded corners of the row above.
TEST_F(ThumbnailsTest, FramesAreAtlasPicturesWithAClearMargin) {
  writeProgress(FIRST + 1);
  open("map");
  ASSERT_EQ(map()->thubs->frames->material, map()->atlasMaterial);
  eng::Image atlas;
  ASSERT_TRUE(atlas.initWithImageFile("img/map/bigthubs.png"));
  ASSERT_TRUE(atlas.hasAlpha());
  const float overlap = go_levelThubs::THUB_HALF.y * 2 - go_levelThubs::SC_THUBTHUB_YDIST;
  for (int look = 45; look <= 47; ++look) {
    const int x0 = int(gui_buttonList::v_uv_z[look].x * float(atlas.getWidth()) + 0.5f);
    const int y0 = int(gui_buttonList::v_uv_z[look].y * float(atlas.getHeight()) + 0.5f);
    const int x1 = int(gui_buttonList::v_uv_o[look].x * float(atlas.getWidth()) + 0.5f);
    const int y1 = int(gui_buttonList::v_uv_o[look].y * float(atlas.getHeight()) + 0.5f);
    // The corner caps show half the cell at the frame's border size: half the overlap, in pixels.
    const int margin = int(overlap / 2 * float(x1 - x0) / 2 / 50 + 0.99f);
    int opaque = 0, inMargin = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const uint8_t a = atlas.getData()[(size_t(y) * atlas.getWidth() + x) * 4 + 3];
        const bool edge = x < x0 + margin || x >= x1 - margin || y < y0 + margin || y >= y1 - margin;
        if (a > 128) ++opaque;
        if (edge && a > 8) ++inMargin;
      }
    EXPECT_GT(opaque, 500) << "look " << look << " has no frame in the atlas";
    EXPECT_EQ(inMargin, 0) << "look " << look << " reaches into its " << margin << "-pixel margin";
  }
}

TEST_F(ThumbnailsTest, ADamagedCachedThumbnailIsMadeAgain) {
  writeProgress(FIRST);
  openAndMake();
  open("initMenu");
  const struct {
    const char* what;
    std::function<void(const std::string&)> damage;
  } cases[] = {
      {"not a picture", [](const std::string& f) { std::ofstream(f, std::ios::trunc) << "no png"; }},
      {"empty", [](const std::string& f) { std::ofstream(f, std::ios::trunc); }},
      {"another size", [](const std::string& f) {
         const std::vector<uint8_t> px(16 * 16 * 4, 90);
         eng::writePng(f, px.data(), 16, 16);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage(file(FIRST));
    const int before = go_levelThubs::SC_thubsMade;
    LogCapture log;
    openAndMake();
    EXPECT_EQ(go_levelThubs::SC_thubsMade - before, 1);
    EXPECT_TRUE(log.contains("damaged"));
    eng::Image image;
    ASSERT_TRUE(image.initWithImageFile(file(FIRST)));
    EXPECT_EQ(image.getWidth(), go_levelThubs::PICTURE_PIXELS.x);
    open("initMenu");
  }
}

TEST_F(ThumbnailsTest, APictureOfAnotherLevelFileIsNeverShown) {
  // Thumbnails kept for the slot from level files of other bytes: under the name alone and under
  // another digest. Neither is shown; the slot's own is made and they go.
  writeProgress(FIRST);
  const int mapPos = ga_levels::SC_getMapPosOfLevel(FIRST);
  const char* name = ga_levels::SC_getGameLevelFileName(FIRST);
  const std::string others[] = {dr_backBmp::SC_thumbnailFileName(mapPos, name, ""),
                                dr_backBmp::SC_thumbnailFileName(mapPos, name, "0123456789abcdef")};
  fs::create_directories(options.dataDir + "/" + dr_backBmp::THUMB_DIR);
  const std::vector<uint8_t> px(size_t(go_levelThubs::PICTURE_PIXELS.x * go_levelThubs::PICTURE_PIXELS.y) * 4, 90);
  for (const std::string& o : others)
    ASSERT_TRUE(eng::writePng(options.dataDir + "/" + o, px.data(), go_levelThubs::PICTURE_PIXELS.x,
                              go_levelThubs::PICTURE_PIXELS.y));
  const int before = go_levelThubs::SC_thubsMade;
  openAndMake();
  EXPECT_EQ(go_levelThubs::SC_thubsMade - before, 1);
  const std::string digest = ut_levelFile::SC_digestOf(sc_base::SC_getFullFileName(name).c_str(), ut_file::e_PATH_asset);
  ASSERT_FALSE(digest.empty());
  EXPECT_NE(file(FIRST).find(digest), std::string::npos) << file(FIRST);
  EXPECT_TRUE(fs::exists(file(FIRST)));
  for (const std::string& o : others) EXPECT_FALSE(fs::exists(options.dataDir + "/" + o)) << o;
}

}  // namespace
}  // namespace qvt::test
