// The desktop game in a real window (Xvfb): resized by the window system while it runs, it draws
// what the headless runner draws after its own resize to that size, and a click on a drawn button
// does what the button does. Skipped when Xvfb is not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/sc_controller.h"
#include "render/dr_controller.h"
#include "screens/sc_initMenu.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

bool onPath(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process, ended when the object goes.
class Child {
 public:
  // Runs argv with stdout and stderr to logPath; the child keeps the open descriptors.
  Child(std::vector<std::string> argv, const std::string& logPath) {
    pid_ = fork();
    if (pid_ != 0) return;
    setpgid(0, 0);
    if (FILE* f = std::fopen(logPath.c_str(), "w")) {
      dup2(fileno(f), 1);
      dup2(fileno(f), 2);
    }
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  ~Child() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(pid_, &status, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  bool running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
};

std::string run(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

template <class F>
bool waitFor(F done, int seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return done();
}

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;  // top row first
};

uint32_t be32(const std::string& s, size_t at) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data() + at);
  return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

// The window's contents as the X server holds them (xwd's 24/32-bit true-colour dump).
Picture grab(const std::string& window, const std::string& path) {
  Picture p;
  run("xwd -silent -id " + window + " -out " + path);
  std::ifstream f(path, std::ios::binary);
  std::string d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (d.size() < 100) return p;
  const uint32_t headerSize = be32(d, 0), w = be32(d, 16), h = be32(d, 20), lsb = be32(d, 28) == 0;
  const uint32_t bpp = be32(d, 44), stride = be32(d, 48), ncolors = be32(d, 76);
  const size_t start = headerSize + size_t(ncolors) * 12;
  if (bpp != 32 || d.size() < start + size_t(stride) * h) return p;
  p.w = int(w);
  p.h = int(h);
  p.rgb.resize(size_t(w) * h * 3);
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      const auto* b = reinterpret_cast<const unsigned char*>(d.data() + start + size_t(y) * stride + x * 4);
      const uint32_t v = lsb ? uint32_t(b[0]) | b[1] << 8 | b[2] << 16 : uint32_t(b[3]) | b[2] << 8 | b[1] << 16;
      uint8_t* o = &p.rgb[(size_t(y) * w + x) * 3];
      o[0] = uint8_t(v >> 16);
      o[1] = uint8_t(v >> 8);
      o[2] = uint8_t(v);
    }
  return p;
}

// Share of pixels whose colour differs by more than a rounding or dithering step.
double differing(const Picture& a, const Picture& b) {
  if (a.w != b.w || a.h != b.h || a.rgb.empty()) return 1.0;
  size_t bad = 0;
  for (size_t i = 0; i < a.rgb.size(); i += 3) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a.rgb[i + c]) - int(b.rgb[i + c])));
    if (d > 40) ++bad;
  }
  return double(bad) / double(a.rgb.size() / 3);
}

// The title menu as the headless runner draws it after a resize to a size, and where it draws "Play".
struct Reference {
  Picture picture;
  int playX = 0, playY = 0;
};

class DesktopWindowTest : public HeadlessFixture {
 protected:
  // Started at the window's first size and resized as the desktop window is.
  Reference headlessTitle(int w, int h) {
    Reference r;
    start();
    settle();
    game->runFrames(150);  // the buttons have sprung in
    game->resize(w, h);
    game->runFrames(150);  // the background's fade after the new fitting has ended
    auto* title = dynamic_cast<sc_initMenu*>(G_scC->currentScene);
    if (title) {
      const vecf2 at = G_drC->getGameAreaCoordinatesToScreen(title->buttons[0]->holder.getPos());
      r.playX = int(at.x);
      r.playY = int(at.y);
    }
    std::vector<uint8_t> px = game->readPixels(r.picture.w, r.picture.h);
    for (size_t i = 0; i < px.size(); i += 4) r.picture.rgb.insert(r.picture.rgb.end(), &px[i], &px[i] + 3);
    game.reset();
    return r;
  }
};

TEST_F(DesktopWindowTest, AResizedWindowDrawsAndClicksAsTheHeadlessGameAtThatSize) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  ASSERT_TRUE(onPath("xdotool") && onPath("xwd")) << "scripts/setup installs xdotool and x11-apps";
  const std::string tmp = dir.path();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string display;
  {
    Child x({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1200x24", "-nolisten", "tcp"},
            tmp + "xvfb.log");
    close(fds[1]);
    char buf[16] = {};
    const ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    ASSERT_GT(n, 0) << "Xvfb did not start";
    display = ":" + std::string(buf, size_t(n)).substr(0, std::string(buf, size_t(n)).find('\n'));
    setenv("DISPLAY", display.c_str(), 1);
    const std::string data = tmp + "desktop";
    Child game({QVT_DESKTOP_EXE, "--size", "1020x680", "--data-dir", data, "--bundle-dir", bundleDir()},
               tmp + "desktop.log");
    std::string window;
    ASSERT_TRUE(waitFor(
        [&] {
          window = run("xdotool search --name '^Qelvar$' 2>/dev/null | head -n 1");
          return !window.empty();
        },
        60))
        << "no window";
    run("xdotool windowmove " + window + " 0 0");  // the whole window on the screen, however large

    const struct {
      int w, h;
    } shapes[] = {{1280, 720}, {1020, 500}, {800, 800}};
    Reference last;
    for (const auto& s : shapes) {
      SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
      const Reference want = headlessTitle(s.w, s.h);
      run("xdotool windowsize " + window + " " + std::to_string(s.w) + " " + std::to_string(s.h));
      // The background is made again after a resize and fades in: wait until the window matches.
      double diff = 1.0;
      waitFor(
          [&] {
            diff = differing(grab(window, tmp + "shot.xwd"), want.picture);
            return diff < 0.02;
          },
          60);
      EXPECT_LT(diff, 0.02);
      last = want;
    }
    ASSERT_TRUE(game.running());
    run("xdotool mousemove --window " + window + " " + std::to_string(last.playX) + " " + std::to_string(last.playY) +
        " mousedown 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    run("xdotool mouseup 1");
    const auto mapStarted = [&] {
      std::ifstream f(data + "/log/qelvar.log");
      std::stringstream ss;
      ss << f.rdbuf();
      return ss.str().find("Start scene: map") != std::string::npos;
    };
    EXPECT_TRUE(waitFor(mapStarted, 30)) << "a click on the drawn Play does not open the map";
  }
  unsetenv("DISPLAY");
}

}  // namespace
}  // namespace qvt::test
