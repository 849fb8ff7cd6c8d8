// The credits seed play's random sequence from the game's own wall clock: two processes started on
// the same virtual wall clock a real second or more apart draw the same credits, and a level
// entered after them deals the same game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "levels/go_preGame.h"
#include "levels/sc_level.h"
#include "support/game_fixture.h"

namespace qvt::test {

namespace {

constexpr int W = 340, H = 226;
constexpr int CREDITS_FRAMES = 300;
constexpr int LEVEL = 40;  // its pre-level dialog draws the free charm from the same sequence
constexpr int PLAY_FRAMES = 240;
constexpr long long UTC = 1767225600000 + 12345678;

class CreditsSeed : public HeadlessFixture {
 protected:
  void dump(const std::string& path) {
    int w = 0, h = 0;
    const std::vector<uint8_t> px = game->readPixels(w, h);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(px.data()), std::streamsize(px.size()));
  }

  // In a forked child: the credits, their picture; then a level as the map starts it, passed with
  // play as a player would, and its picture a while into play. Exit code 0 done, 1 no play.
  [[noreturn]] void creditsThenLevel(int run) {
    options.scene = "credits";
    options.width = W;
    options.height = H;
    options.utcMs = UTC;
    options.dataDir += std::to_string(run);
    start();
    game->runFrames(CREDITS_FRAMES);
    dump(out(run, "credits"));
    if (!sc_level::SC_setNextLevel(e_levelId(LEVEL))) _exit(1);
    G_gaC->loadScene("level");
    for (int f = 0; f < 2000; ++f) {
      game->runFrame();
      auto* s = G_scC->currentName == "level" ? dynamic_cast<sc_level*>(G_scC->currentScene) : nullptr;
      if (!s) continue;
      if (s->getSceneMode() > sc_level::MODE_PRELEVEL) {
        game->runFrames(PLAY_FRAMES);
        dump(out(run, "level"));
        _exit(0);
      }
      // Play draws the free charm first, then starts the level with it.
      go_preGame* d = s->preGameDlg;
      if (s->getSceneMode() == sc_level::MODE_PRELEVEL && d && s->queuedEvent == 0 && !d->isDrawing() &&
          !d->hasOpenDialog())
        s->doEvent(sc_level::EV_PLAY, 0, nullptr);
    }
    _exit(1);
  }

  std::string out(int run, const char* what) const { return dir.path() + what + std::to_string(run); }
};

std::vector<uint8_t> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(CreditsSeed, TwoRunsOnOneVirtualClockASecondApartDrawAndPlayTheSame) {
  for (int run = 0; run < 2; ++run) {
    // The second run starts its credits in a later second of the real clock than the first.
    if (run == 1) usleep(1100 * 1000);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) creditsThenLevel(run);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the level did not start playing";
  }
  for (const char* what : {"credits", "level"}) {
    SCOPED_TRACE(what);
    const std::vector<uint8_t> first = readAll(out(0, what));
    ASSERT_EQ(first.size(), size_t(W) * H * 4);
    EXPECT_TRUE(readAll(out(1, what)) == first) << "the two runs differ";
  }
}

}  // namespace

}  // namespace qvt::test
