// Generated backgrounds and their cache files in the writable folder, driven through the real
// game on the background debug scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "background_support.h"
#include "levels/ga_levels.h"
#include "platform/image.h"
#include "render/dr_splineGlow_itx.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;

// Average brightness of a frame: a background that failed comes out black.
double meanLevel(const std::vector<uint8_t>& px) {
  double sum = 0;
  // Pixels are four bytes, of which the fourth, alpha, is left out. A 480 x 300 frame has 576000
  // bytes, so the sum is divided by 432000 colour values and the result lies between 0 and 255.
  for (size_t i = 0; i < px.size(); i += 4) sum += px[i] + px[i + 1] + px[i + 2];
  return px.empty() ? 0 : sum / (px.size() / 4 * 3);
}

using BackgroundCache = BackgroundGame;

TEST_F(BackgroundCache, SecondVisitReadsTheCacheAndShowsTheSamePicture) {
  startAndShow();
  ASSERT_NE(G_drC->getBackBmp(), nullptr);
  EXPECT_TRUE(G_drC->getBackBmp()->wasGenerated());
  // Level name, chapter, width and height are joined without separators:
  // tmp_back/dev_back_1480300.png.
  EXPECT_EQ(G_drC->getBackBmp()->getFileName(), "tmp_back/dev_back_1" + std::to_string(W) + std::to_string(H) + ".png");
  ASSERT_TRUE(fs::exists(cacheFile()));
  // check.txt marks a cache write in progress, so none may be left once the picture is saved.
  EXPECT_FALSE(fs::exists(dataDir() + "tmp_back/check.txt"));
  const std::vector<uint8_t> first = frame();
  EXPECT_GT(meanLevel(first), 5.0);

  // Asking for the chapter already shown makes the scene build its background anew, this time with
  // a cache file in place.
  showChapter(1);
  EXPECT_FALSE(G_drC->getBackBmp()->wasGenerated());
  // Compares every byte of the frame, so saving and reading back must not change a single pixel.
  EXPECT_EQ(frame(), first);
}

TEST_F(BackgroundCache, CorruptOrWrongSizedCacheFilesAreMadeAgain) {
  startAndShow();
  const std::vector<uint8_t> first = frame();
  const std::string file = cacheFile();

  // The temporary stream closes at the end of this statement, so the broken file is complete on
  // disk before the scene looks for it.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a picture";
  LogCapture log;
  showChapter(1);
  EXPECT_TRUE(G_drC->getBackBmp()->wasGenerated());
  EXPECT_TRUE(log.contains("unreadable"));
  eng::Image again;
  // The bad file must also have been replaced by a readable one, or each later visit would
  // generate again.
  EXPECT_TRUE(again.initWithImageFile(file));
  EXPECT_GT(meanLevel(frame()), 5.0);

  // A readable picture of another size is no cache of this screen either.
  const std::vector<uint8_t> small(16 * 16 * 4, 200);
  // This file decodes without error, so only a check of its size can turn it down.
  ASSERT_TRUE(eng::writePng(file, small.data(), 16, 16));
  showChapter(1);
  EXPECT_TRUE(G_drC->getBackBmp()->wasGenerated());
  again = eng::Image();
  ASSERT_TRUE(again.initWithImageFile(file));
  EXPECT_EQ(again.getWidth(), W);
}

TEST_F(BackgroundCache, InterruptedWriteEmptiesTheCache) {
  startAndShow();
  const std::string other = dataDir() + "tmp_back/dev_back_9" + std::to_string(W) + std::to_string(H) + ".png";
  // A sound picture under another chapter's name. Its disappearance shows that the whole folder is
  // emptied, not just the file for this screen.
  fs::copy_file(cacheFile(), other);
  // A marker left behind stands for a write that never finished. The chapter's own cache file is
  // intact, yet it is not used either.
  std::ofstream(dataDir() + "tmp_back/check.txt") << "x";
  showChapter(1);
  EXPECT_TRUE(G_drC->getBackBmp()->wasGenerated());
  EXPECT_FALSE(fs::exists(other));
  EXPECT_FALSE(fs::exists(dataDir() + "tmp_back/check.txt"));
  EXPECT_TRUE(fs::exists(cacheFile()));
}

TEST_F(BackgroundCache, UnwritableCacheFolderStillShowsABackground) {
  // A plain file where the cache folder should be: nothing can be cached.
  fs::create_directories(options.dataDir);
  // This has to be in place before the game starts, because the first background is made during
  // startup.
  std::ofstream(options.dataDir + "/tmp_back") << "in the way";
  startAndShow();
  ASSERT_NE(G_drC->getBackBmp(), nullptr);
  EXPECT_TRUE(G_drC->getBackBmp()->wasGenerated());
  EXPECT_GT(meanLevel(frame()), 5.0);
  showChapter(2);
  EXPECT_TRUE(G_drC->getBackBmp()->wasGenerated());
  EXPECT_GT(meanLevel(frame()), 5.0);
}

TEST_F(BackgroundCache, ThumbnailIsSavedAndTheScreenKeepsItsView) {
  startAndShow();
  // The thumbnail is drawn at 150 x 100 through the same draw controller, so its view values are
  // noted here and must be back afterwards.
  const float viewW = G_drC->viewW, ppu = G_drC->pixelsPerUnit;
  const int mapPos = ga_levels::SC_getMapPosOfLevel(ga_levels::SC_getGameLevelFromFileName_DBG("dev_back_thumb"));
  G_drC->createBackThubNail(150, 100, "dev_back_thumb", mapPos);
  ASSERT_TRUE(fs::is_directory(dataDir() + "lvl_thubs"));
  EXPECT_EQ(G_drC->screenW, W);
  EXPECT_FLOAT_EQ(G_drC->viewW, viewW);
  EXPECT_FLOAT_EQ(G_drC->pixelsPerUnit, ppu);
  // Without this flag an empty folder would pass, since the loop would check nothing.
  bool found = false;
  for (const auto& e : fs::directory_iterator(dataDir() + "lvl_thubs")) {
    eng::Image thumb;
    ASSERT_TRUE(thumb.initWithImageFile(e.path().string()));
    EXPECT_EQ(thumb.getWidth(), 150);
    EXPECT_EQ(thumb.getHeight(), 100);
    EXPECT_NE(e.path().filename().string().find("_dev_back_thumb.png"), std::string::npos);
    found = true;
    if (const char* shots = std::getenv("QVT_BACK_SHOTS")) fs::copy_file(e.path(), std::string(shots) + "/thumbnail.png", fs::copy_options::overwrite_existing);
  }
  EXPECT_TRUE(found);
  // The scene's own background is still rebuilt from its own recipe.
  EXPECT_EQ(dr_splineGlow_itx::SC_cad2, sc_dev_back::SC_recipe(1));
}

}  // namespace
}  // namespace qvt::test
