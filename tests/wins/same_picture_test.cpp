// The same play draws the same picture, whatever the heap hands out: a frame in the middle of a
// carried ball's flight, drawn by processes whose heaps are laid out differently, is the same
// bytes every time, and no ball in it is drawn black.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "levels/sc_level.h"
#include "play/ball_controller.h"
#include "play/go_ball.h"
#include "play/go_mat_moveBalls.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"

namespace qvt::test {

namespace {

constexpr int LEVEL = 40;
constexpr int W = 510, H = 340;

go_mat_moveBalls* moveBalls() {
  for (go_base* o : G_goC->objects)
    if (auto* m = dynamic_cast<go_mat_moveBalls*>(o); m && !o->deleted) return m;
  return nullptr;
}

class SamePicture : public HeadlessFixture {
 protected:
  // In a forked child: takes `pad` heap blocks of sizes that shift everything the game allocates
  // after them, plays to the middle of the first flight and writes that frame to `out`.
  // Exit code: 0 done, 1 no flight, 2 a ball drawn black.
  [[noreturn]] void drawMidFlight(int pad, const std::string& out) {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < pad; ++i) blocks.emplace_back(new char[size_t(24 + 40 * i + 8 * pad)]);
    options.level = LEVEL;
    options.width = W;
    options.height = H;
    options.attackKind = go_mat_base::MAT_MOVEBALLS;
    options.dataDir += std::to_string(pad);
    start();
    go_mat_moveBalls* m = nullptr;
    for (int f = 0; f < 3000; ++f) {
      game->runFrame();
      m = G_goC ? moveBalls() : nullptr;
      if (m && m->mode == go_mat_moveBalls::MODE_FLY && G_gaC->gameMs - m->modeMs >= m->flightMs / 2) break;
      m = nullptr;
    }
    if (!m || !m->carried) _exit(1);
    int w = 0, h = 0;
    const std::vector<uint8_t> px = game->readPixels(w, h);
    std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(px.data()), std::streamsize(px.size()));
    // The middle of every drawn ball, the carried one too, is lit: a ball drawn without its
    // colours is black there.
    std::vector<vecf2> centres{m->carriedPlace.getPos()};
    for (go_ball* b : G_ballC->balls)
      if (b != m->ball) centres.push_back(b->position());
    for (const vecf2& c : centres) {
      const vecf2 s = G_drC->getGameAreaCoordinatesToScreen(c);
      const int x = int(s.x), y = int(s.y);
      if (x < 0 || y < 0 || x >= w || y >= h) continue;
      const uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
      if (std::max({p[0], p[1], p[2]}) < 24) _exit(2);
    }
    _exit(0);
  }
};

std::vector<uint8_t> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(SamePicture, ACarriedBallMidFlightDrawsTheSameWhateverTheHeap) {
  const int pads[] = {0, 3, 17, 40};
  std::vector<pid_t> children;
  for (int pad : pads) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) drawMidFlight(pad, dir.path() + "frame" + std::to_string(pad));
    children.push_back(pid);
  }
  for (size_t i = 0; i < children.size(); ++i) {
    int status = 0;
    ASSERT_EQ(waitpid(children[i], &status, 0), children[i]);
    ASSERT_TRUE(WIFEXITED(status)) << "heap pad " << pads[i];
    EXPECT_NE(WEXITSTATUS(status), 1) << "heap pad " << pads[i] << ": no ball was carried";
    EXPECT_NE(WEXITSTATUS(status), 2) << "heap pad " << pads[i] << ": a ball is drawn black";
  }
  const std::vector<uint8_t> first = readAll(dir.path() + "frame0");
  ASSERT_EQ(first.size(), size_t(W) * H * 4);
  for (int pad : pads)
    EXPECT_TRUE(readAll(dir.path() + "frame" + std::to_string(pad)) == first) << "heap pad " << pad;
}

}  // namespace

}  // namespace qvt::test
