#include <gtest/gtest.h>

#include <fstream>

#include "platform/fileutils.h"
#include "support/temp_dir.h"

using qvt::eng::FileUtils;

TEST(FileUtils, AssetPrefixMapsToBundleRoot) {
  qvt::test::TempDir dir;
  FileUtils f;
  f.setBundleDir(dir.path() + "bundle");
  EXPECT_EQ(f.fullPathForFilename("file:///android_asset/sfx/gui/genbtn.ogg"), dir.path() + "bundle/sfx/gui/genbtn.ogg");
  EXPECT_EQ(f.fullPathForFilename("img/a.png"), dir.path() + "bundle/img/a.png");
  EXPECT_EQ(f.fullPathForFilename("/abs/x"), "/abs/x");
}

TEST(FileUtils, WholeFileReadsAndMissingFiles) {
  qvt::test::TempDir dir;
  FileUtils f;
  f.setBundleDir(dir.path());
  { std::ofstream(dir.path() + "a.bin", std::ios::binary) << "hello"; }
  std::vector<uint8_t> d;
  ASSERT_TRUE(f.getDataFromFile("a.bin", d));
  EXPECT_EQ(std::string(d.begin(), d.end()), "hello");
  EXPECT_EQ(f.getFileSize("a.bin"), 5);
  EXPECT_TRUE(f.isFileExist("a.bin"));
  EXPECT_FALSE(f.getDataFromFile("missing.bin", d));
  EXPECT_TRUE(d.empty());
  EXPECT_EQ(f.getFileSize("missing.bin"), -1);
  EXPECT_FALSE(f.isFileExist(""));  // the bundle folder itself is no file
  EXPECT_FALSE(f.getDataFromFile("", d));
  EXPECT_TRUE(d.empty());
}

TEST(FileUtils, UnwritableFolderIsReported) {
  FileUtils f;
  f.setWritablePath("/proc/qelvar-cannot-exist");
  EXPECT_FALSE(f.ensureWritablePath());
  qvt::test::TempDir dir;
  f.setWritablePath(dir.path() + "deep/er");
  EXPECT_TRUE(f.ensureWritablePath());
  EXPECT_EQ(f.getWritablePath(), dir.path() + "deep/er/");
}
