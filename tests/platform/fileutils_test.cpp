/*
 * Checks how eng::FileUtils turns names into paths, reads whole files and prepares the writable
 * folder. The tests share no state: each makes its own FileUtils and points it at a temporary
 * folder. Reads are judged twice, by the returned flag and by what is left in the caller's vector.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fileutils.h"
#include "support/log_capture.h"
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
  // d still holds the five bytes of "hello" here, so the empty check after this call shows that a
  // failed read clears the vector.
  EXPECT_FALSE(f.getDataFromFile("missing.bin", d));
  EXPECT_TRUE(d.empty());
  // A missing file gives -1, which keeps it apart from an empty file of size 0.
  EXPECT_EQ(f.getFileSize("missing.bin"), -1);
  EXPECT_FALSE(f.isFileExist(""));  // the bundle folder itself is no file
  EXPECT_FALSE(f.getDataFromFile("", d));
  EXPECT_TRUE(d.empty());
}

// Files that would never end or fill the memory: a link to an endless device, and a one-line text
// file past the size limit (sparse, so it costs no disk).
TEST(FileUtils, EndlessAndHugeFilesAreNotRead) {
  qvt::test::TempDir dir;
  FileUtils f;
  f.setBundleDir(dir.path());
  std::filesystem::create_symlink("/dev/zero", dir.path() + "zero.dat");
  {
    std::ofstream(dir.path() + "line.txt") << "a";
    // One byte past the limit, so the size alone decides.
    std::filesystem::resize_file(dir.path() + "line.txt", FileUtils::MAX_FILE_BYTES + 1);
  }
  struct {
    const char* name;
    const char* logged;
  } cases[] = {{"zero.dat", "not a regular file"}, {"line.txt", "more than the"}};
  for (const auto& c : cases) {
    qvt::test::LogCapture log;
    // Starts with one byte in it, so being empty afterwards proves the refusal cleared it.
    std::vector<uint8_t> d{1};
    EXPECT_FALSE(f.getDataFromFile(c.name, d)) << c.name;
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(f.getStringFromFile(c.name), "");
    EXPECT_TRUE(log.contains(c.logged)) << c.name;
  }
}

TEST(FileUtils, UnwritableFolderIsReported) {
  FileUtils f;
  // The kernel lets nobody create folders under /proc, not even root, so this fails for every
  // user.
  f.setWritablePath("/proc/qelvar-cannot-exist");
  EXPECT_FALSE(f.ensureWritablePath());
  qvt::test::TempDir dir;
  // Neither "deep" nor "er" exists yet, and the path lacks its final slash; the getter returns it
  // with one.
  f.setWritablePath(dir.path() + "deep/er");
  EXPECT_TRUE(f.ensureWritablePath());
  EXPECT_EQ(f.getWritablePath(), dir.path() + "deep/er/");
}
