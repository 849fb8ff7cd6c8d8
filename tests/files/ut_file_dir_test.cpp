/*
 * Exercises the static folder and whole-file helpers of ut_file on a real temporary folder. The
 * fixture makes that folder the writable path, so a test builds its tree with at(), file() and
 * std::filesystem and then hands the helpers names relative to it. Results are checked on disk or
 * through a sorted listing. One test runs the helpers in a child process, so that a loop that
 * never ends can't hang the test program.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "framework/ut_file.h"
#include "platform/fileutils.h"
#include "support/temp_dir.h"

namespace qvt {
namespace {

namespace fs = std::filesystem;

class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::FileUtils::instance().setWritablePath(dir.path()); }
  // Adds no separator, so it relies on dir.path() ending in one.
  std::string at(const std::string& name) const { return dir.path() + name; }
  // A file with the given age in seconds (older files have larger ages).
  void file(const std::string& name, int age = 0, const std::string& body = "x") {
    // The temporary stream closes at the end of this statement, so no later flush can overwrite
    // the write time set below.
    std::ofstream(at(name), std::ios::binary) << body;
    const auto t = fs::file_time_type::clock::now() - std::chrono::seconds(age);
    // Files made in quick succession could share a time stamp, so the age is set explicitly.
    fs::last_write_time(at(name), t);
  }
  std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> v;
    ut_file::SC_getListOfFiles_stripPath(v, folder.c_str(), ut_file::e_PATH_writable, false);
    // A folder is listed in no particular order; sorting makes the comparisons stable.
    std::sort(v.begin(), v.end());
    return v;
  }
  using V = std::vector<std::string>;
  test::TempDir dir;
};

TEST_F(FolderTest, DeleteOldestKeepsTheNewestAndTouchesOnlyRegularFiles) {
  fs::create_directories(at("tmp_back/sub"));
  fs::create_directories(at("outside"));
  // Older than the f files below, so a helper that followed the link would choose this one first.
  file("outside/target", 1000);
  fs::create_symlink(at("outside/target"), at("tmp_back/link"));
  // Ages run 100, 90, 80, 70 and 60 seconds. Limit 3 removes f0, f1 and f2 and leaves two files,
  // one fewer than the limit.
  for (int i = 0; i < 5; ++i) file("tmp_back/f" + std::to_string(i), 100 - 10 * i);  // f4 newest
  ut_file::SC_deleteOldestInDir("tmp_back/", 3, ut_file::e_PATH_writable);
  EXPECT_EQ(names("tmp_back/"), (V{"f3", "f4", "link", "sub"}));
  EXPECT_TRUE(fs::exists(at("outside/target")));

  // Fewer files than the limit: nothing goes.
  ut_file::SC_deleteOldestInDir("tmp_back/", 3, ut_file::e_PATH_writable);
  EXPECT_EQ(names("tmp_back/"), (V{"f3", "f4", "link", "sub"}));
  // A missing folder is only logged.
  ut_file::SC_deleteOldestInDir("nothere/", 1, ut_file::e_PATH_writable);
}

TEST_F(FolderTest, CleanTmpDirNeedsATmpFolderOfItsOwnAndDeletesOnlyItsFiles) {
  fs::create_directories(at("tmp_back/sub"));
  fs::create_directories(at("tmp_x/user"));
  file("tmp_back/a");
  file("tmp_back/sub/kept");
  file("outside");
  fs::create_symlink(at("outside"), at("tmp_back/link"));
  file("tmp_x/user/save");
  ut_file::SC_cleanTmpDir("tmp_x/user/", ut_file::e_PATH_writable);  // "tmp_" only in a parent
  EXPECT_TRUE(fs::exists(at("tmp_x/user/save")));
  ut_file::SC_cleanTmpDir("tmp_back/", ut_file::e_PATH_writable);
  EXPECT_EQ(names("tmp_back/"), (V{"link", "sub"}));
  EXPECT_TRUE(fs::exists(at("tmp_back/sub/kept")));
  EXPECT_TRUE(fs::exists(at("outside")));
}

// A delete that fails must end the helper, not spin on the same oldest file for ever.
TEST_F(FolderTest, FailingDeletesStopTheHelpers) {
  fs::create_directories(at("tmp_lock"));
  file("tmp_lock/a", 20);
  file("tmp_lock/b", 10);
  // The child may switch to another user, who must be able to pass through the temporary folder.
  chmod(dir.path().c_str(), 0755);
  // Deleting a file needs write permission on its folder, not on the file, so 0555 makes both
  // deletes fail.
  chmod(at("tmp_lock").c_str(), 0555);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    alarm(20);  // an endless loop ends the child with SIGALRM
    // Root ignores permission bits and its deletes would succeed. Exit code 3 tells a failed user
    // switch from a normal return.
    if (getuid() == 0 && setuid(65534) != 0) _exit(3);
    ut_file::SC_deleteOldestInDir("tmp_lock/", 1, ut_file::e_PATH_writable);
    ut_file::SC_cleanTmpDir("tmp_lock/", ut_file::e_PATH_writable);
    // Leaves without running the exit handlers or flushing the stdio buffers inherited from the
    // parent.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Write permission comes back so that the folder can be emptied again.
  chmod(at("tmp_lock").c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status)) << "helper did not return";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(names("tmp_lock/"), (V{"a", "b"}));
}

TEST_F(FolderTest, ListingsSkipTheFolderEntriesAndJoinNamesWithoutSeparator) {
  fs::create_directories(at("scn"));
  file("scn/a.scn");
  file("scn/b.x.scn");
  std::vector<std::string> full;
  ut_file::SC_getListOfFiles(full, "scn/", ut_file::e_PATH_writable);
  std::sort(full.begin(), full.end());
  EXPECT_EQ(full, (V{at("scn/a.scn"), at("scn/b.x.scn")}));
  std::vector<std::string> bare;
  // With true, the last extension is cut as well and earlier dots stay: "b.x.scn" becomes "b.x".
  ut_file::SC_getListOfFiles_stripPath(bare, "scn/", ut_file::e_PATH_writable, true);
  std::sort(bare.begin(), bare.end());
  EXPECT_EQ(bare, (V{"a", "b.x"}));
}

TEST_F(FolderTest, FreeThreeDigitIndex) {
  fs::create_directories(at("c"));
  char out[128] = {};
  EXPECT_EQ(ut_file::SC_getFreeIndexForFileName_3digits(out, "c/i", ".i", ut_file::e_PATH_writable), 1);
  EXPECT_STREQ(out, "c/i001.i");
  file("c/i001.i");
  file("c/i002.i");
  EXPECT_EQ(ut_file::SC_getFreeIndexForFileName_3digits(out, "c/i", ".i", ut_file::e_PATH_writable), 3);
  EXPECT_STREQ(out, "c/i003.i");
  // Takes 003 to 999 on top of 001 and 002, so no three-digit index is left.
  for (int n = 3; n <= 999; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "c/i%03d.i", n);
    file(name);
  }
  EXPECT_EQ(ut_file::SC_getFreeIndexForFileName_3digits(nullptr, "c/i", ".i", ut_file::e_PATH_writable), -1);
  // 130 characters can't fit the 128-byte buffer. No file has this name, so the -1 comes from the
  // length alone.
  const std::string longPrefix(130, 'p');
  EXPECT_EQ(ut_file::SC_getFreeIndexForFileName_3digits(out, longPrefix.c_str(), "", ut_file::e_PATH_writable), -1);
}

TEST_F(FolderTest, CopiesAndDumps) {
  fs::create_directories(at("user"));
  // The explicit length keeps the leading zero byte; without it the string would end there and be
  // empty.
  file("user/pfa.dat", 0, std::string("\0\1\2", 3));
  ASSERT_TRUE(ut_file::SC_copyFile("user/pfa.dat", "user/pfa_tmp.dat", ut_file::e_PATH_writable));
  EXPECT_EQ(fs::file_size(at("user/pfa_tmp.dat")), 3u);
  // An unreadable source copies nothing: the old copy stays as it was.
  EXPECT_FALSE(ut_file::SC_copyFile("user/gone.dat", "user/pfa_tmp.dat", ut_file::e_PATH_writable));
  EXPECT_EQ(fs::file_size(at("user/pfa_tmp.dat")), 3u);
  EXPECT_FALSE(ut_file::SC_copyFile("user/gone.dat", "user/new.dat", ut_file::e_PATH_writable));
  EXPECT_FALSE(fs::exists(at("user/new.dat")));

  fs::create_directories(at("c"));
  const char rec[5] = {'a', 'b', 'c', 'd', 'e'}, digest[3] = {'1', '2', '3'};
  ASSERT_TRUE(ut_file::SC_dump2DataToFile("c/u.u", rec, 5, digest, 3, ut_file::e_PATH_writable));
  char r1[5] = {}, r2[3] = {};
  // The result is the total over both buffers, 5 + 3 = 8.
  EXPECT_EQ(ut_file::SC_dumpFileTo2Data("c/u.u", r1, 5, r2, 3, ut_file::e_PATH_writable), 8);
  EXPECT_EQ(std::string(r1, 5) + std::string(r2, 3), "abcde123");
  char big[16];
  EXPECT_EQ(ut_file::SC_dumpFileToData("c/u.u", big, sizeof big, ut_file::e_PATH_writable), 8);
  EXPECT_EQ(ut_file::SC_dumpFileToData("c/none", big, sizeof big, ut_file::e_PATH_writable), 0);
  EXPECT_EQ(ut_file::SC_dumpFileTo2Data("c/none", r1, 5, r2, 3, ut_file::e_PATH_writable), 0);
  EXPECT_FALSE(ut_file::SC_dumpDataToFile("nofolder/u.u", rec, 5, ut_file::e_PATH_writable));
}

}  // namespace
}  // namespace qvt
