// The runner's pictures and layout lists are new files: a path where something that is no regular
// file stands (a device, a FIFO, a folder) is refused when the flags are read, before the game
// runs, and the thing there is left as it was; the writer refuses it too at the moment it writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "runner_process.h"
#include "support/temp_dir.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;

TEST(RunnerTargets, WhatIsNoFileIsNeverReplacedByAPictureOrAList) {
  struct Target {
    const char* what;
    std::function<bool(const std::string&)> make;
    mode_t type;
  };
  const Target targets[] = {
      {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0644) == 0; }, S_IFIFO},
      // As root a char device like /dev/null; elsewhere mknod is refused and the case is left out.
      {"a device", [](const std::string& p) { return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }, S_IFCHR},
      {"a folder", [](const std::string& p) { return fs::create_directory(p); }, S_IFDIR},
  };
  TempDir dir;
  int n = 0;
  for (const char* flag : {"--shot", "--layout"})
    for (const Target& t : targets) {
      SCOPED_TRACE(std::string(flag) + " onto " + t.what);
      const std::string path = dir.path() + "target" + std::to_string(n++);
      if (!t.make(path)) continue;
      // A reader keeps a runner that would write into the FIFO from waiting for ever.
      const int reader = t.type == S_IFIFO ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
      RunnerProcess run({QVT_HEADLESS_EXE, "--data-dir", dir.path() + "data", "--bundle-dir", bundleDir(),
                         "--frames", "2", flag, "1:" + path},
                        dir.path() + "console.txt");
      EXPECT_EQ(run.wait(), 2);
      EXPECT_NE(run.console().find(path + ": it is no regular file"), std::string::npos) << run.console();
      EXPECT_FALSE(fs::exists(dir.path() + "data")) << "the game ran";
      struct stat st;
      ASSERT_EQ(lstat(path.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & S_IFMT, t.type);
      if (reader >= 0) ::close(reader);
    }
}

}  // namespace
}  // namespace qvt::test
