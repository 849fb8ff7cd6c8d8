// One game per writable folder: a second copy started on a folder that a running copy holds says
// so and leaves, touching nothing there (not even the running copy's log); once the first copy is
// gone, killed included, the folder is free again.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "runner_process.h"
#include "support/temp_dir.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;

TEST(SecondCopy, AFolderARunningCopyHoldsIsRefusedUntilThatCopyIsKilled) {
  TempDir dir;
  const std::string data = dir.path() + "data";
  const std::string bundle = bundleDir();
  auto runner = [&](const char* frames) {
    return std::vector<std::string>{QVT_HEADLESS_EXE, "--data-dir", data, "--bundle-dir", bundle, "--frames", frames};
  };
  RunnerProcess first(runner("1000000"), dir.path() + "first.txt");
  // Its log file is opened once it holds the folder.
  while (first.running() && !fs::exists(data + "/log/qelvar.log"))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(first.running()) << first.console();

  // The same refusal from both executables (the desktop game leaves before it opens a window; were
  // it to start, it finds no display and ends).
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const std::vector<std::string> seconds[] = {
      runner("5"),
      {QVT_DESKTOP_EXE, "--data-dir", data, "--bundle-dir", bundle},
  };
  for (const std::vector<std::string>& argv : seconds) {
    SCOPED_TRACE(argv[0]);
    RunnerProcess second(argv, dir.path() + "second.txt");
    EXPECT_EQ(second.wait(), 2);
    EXPECT_NE(second.console().find("another copy of the game is running on the folder " + data), std::string::npos)
        << second.console();
    EXPECT_FALSE(fs::exists(data + "/log/qelvar.1.log")) << "the running copy's log was moved";
  }
  EXPECT_TRUE(first.running());

  first.kill();
  RunnerProcess after(runner("5"), dir.path() + "after.txt");
  EXPECT_EQ(after.wait(), 0) << after.console();
}

}  // namespace
}  // namespace qvt::test
