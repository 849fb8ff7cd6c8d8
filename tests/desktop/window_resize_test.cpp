// The desktop game in a real window (Xvfb): resized by the window system while it runs, it draws
// what the headless runner draws after its own resize to that size, the map and a paused level
// show themselves at the new size, and a click on a drawn button does what the button does, the
// click that brings the window the focus too. Skipped when Xvfb is not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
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

// Mean brightness (0 to 255) of a picture.
double brightness(const Picture& p) {
  if (p.rgb.empty()) return 0;
  double sum = 0;
  for (uint8_t v : p.rgb) sum += v;
  return sum / double(p.rgb.size());
}

// An X server of its own with the desktop game in it, both ended when the object goes.
class WindowSession {
 public:
  // Starts Xvfb and the game with these arguments (after the size, folders and bundle); ready()
  // tells whether both came up and the game's window was found.
  WindowSession(const std::string& tmp, const std::vector<std::string>& args) : tmp_(tmp), data_(tmp + "desktop") {
    int fds[2];
    if (pipe(fds) != 0) return;
    xvfb_ = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "2600x1200x24",
                                 "-nolisten", "tcp"},
        tmp + "xvfb.log");
    close(fds[1]);
    char buf[16] = {};
    const ssize_t n = read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    if (n <= 0) return;
    const std::string number(buf, size_t(n));
    setenv("DISPLAY", (":" + number.substr(0, number.find('\n'))).c_str(), 1);
    std::vector<std::string> argv{QVT_DESKTOP_EXE, "--size", "1020x680", "--data-dir", data_, "--bundle-dir",
                                  bundleDir()};
    argv.insert(argv.end(), args.begin(), args.end());
    game_ = std::make_unique<Child>(argv, tmp + "desktop.log");
    waitFor(
        [&] {
          window_ = run("xdotool search --name '^Qelvar$' 2>/dev/null | head -n 1");
          return !window_.empty();
        },
        60);
    if (!window_.empty()) run("xdotool windowmove " + window_ + " 0 0");  // the whole window on the screen
  }
  ~WindowSession() {
    game_.reset();
    xvfb_.reset();
    unsetenv("DISPLAY");
  }
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  bool ready() const { return !window_.empty(); }
  bool running() const { return game_ && game_->running(); }
  const std::string& window() const { return window_; }
  Picture grab() const { return qvt::test::grab(window_, tmp_ + "shot.xwd"); }
  void resize(int w, int h) const {
    run("xdotool windowsize " + window_ + " " + std::to_string(w) + " " + std::to_string(h));
  }
  // xdotool commands run against the window (one chain: they reach the server back to back).
  void send(const std::string& commands) const { run("xdotool " + commands); }
  void click(int x, int y) const {
    send("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) + " mousedown 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    send("mouseup 1");
  }
  // Whether the game's log holds the line so far.
  bool logged(const std::string& line) const {
    std::ifstream f(data_ + "/log/qelvar.log");
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str().find(line) != std::string::npos;
  }

 private:
  std::string tmp_, data_, window_;
  std::unique_ptr<Child> xvfb_, game_;
};

class DesktopWindowTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(onPath("xdotool") && onPath("xwd")) << "scripts/setup installs xdotool and x11-apps";
  }

  // Started at the window's first size and, unless it is that size, resized as the desktop window is.
  Reference headlessTitle(int w, int h) {
    Reference r;
    start();
    settle();
    game->runFrames(150);  // the buttons have sprung in
    if (w != options.width || h != options.height) {
      game->resize(w, h);
      game->runFrames(150);  // the background's fade after the new fitting has ended
    }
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

  // After each live resize the window shows a picture of the new size that is not black.
  void expectPicturesAfterResizes(const WindowSession& s) {
    const struct {
      int w, h;
    } shapes[] = {{1280, 720}, {800, 800}, {2560, 1080}};
    for (const auto& shape : shapes) {
      SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
      s.resize(shape.w, shape.h);
      Picture p;
      waitFor(
          [&] {
            p = s.grab();
            return p.w == shape.w && p.h == shape.h && brightness(p) > 20;
          },
          30);
      EXPECT_EQ(p.w, shape.w);
      EXPECT_EQ(p.h, shape.h);
      EXPECT_GT(brightness(p), 20) << "the window stays black after the resize";
    }
    EXPECT_TRUE(s.running());
  }
};

TEST_F(DesktopWindowTest, AResizedWindowDrawsAndClicksAsTheHeadlessGameAtThatSize) {
  WindowSession s(dir.path(), {});
  ASSERT_TRUE(s.ready()) << "no window";
  const struct {
    int w, h;
  } shapes[] = {{1280, 720}, {1020, 500}, {800, 800}};
  Reference last;
  for (const auto& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
    const Reference want = headlessTitle(shape.w, shape.h);
    s.resize(shape.w, shape.h);
    // The background is made again after a resize and fades in: wait until the window matches.
    double diff = 1.0;
    waitFor(
        [&] {
          diff = differing(s.grab(), want.picture);
          return diff < 0.02;
        },
        60);
    EXPECT_LT(diff, 0.02);
    last = want;
  }
  ASSERT_TRUE(s.running());
  s.click(last.playX, last.playY);
  EXPECT_TRUE(waitFor([&] { return s.logged("Start scene: map"); }, 30))
      << "a click on the drawn Play does not open the map";
}

TEST_F(DesktopWindowTest, TheClickThatFocusesTheWindowCounts) {
  const Reference want = headlessTitle(options.width, options.height);
  WindowSession s(dir.path(), {});
  ASSERT_TRUE(s.ready()) << "no window";
  // The title menu is up and still, as the headless game draws it.
  ASSERT_TRUE(waitFor([&] { return differing(s.grab(), want.picture) < 0.02; }, 60));
  // The focus is elsewhere; it comes to the window with the press, as a window manager gives it.
  s.send("windowfocus --sync $(xdotool search --maxdepth 0 '' 2>/dev/null | head -n 1)");
  s.send("mousemove --window " + s.window() + " " + std::to_string(want.playX) + " " + std::to_string(want.playY) +
         " windowfocus " + s.window() + " mousedown 1");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  s.send("mouseup 1");
  EXPECT_TRUE(waitFor([&] { return s.logged("Start scene: map"); }, 30))
      << "the first click on the window is lost";
}

TEST_F(DesktopWindowTest, TheMapFollowsALiveResize) {
  WindowSession s(dir.path(), {"--scene", "map"});
  ASSERT_TRUE(s.ready()) << "no window";
  ASSERT_TRUE(waitFor([&] { return s.logged("Start scene: map") && brightness(s.grab()) > 20; }, 60));
  expectPicturesAfterResizes(s);
}

TEST_F(DesktopWindowTest, APausedLevelFollowsALiveResize) {
  // The level picker's return starts level 1; its pre-level dialog's play sits at the middle top.
  WindowSession s(dir.path(), {"--scene", "dev_levels"});
  ASSERT_TRUE(s.ready()) << "no window";
  ASSERT_TRUE(waitFor([&] { return s.logged("Start scene: dev_levels"); }, 60));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  s.send("key --window " + s.window() + " Return");
  ASSERT_TRUE(waitFor([&] { return s.logged("ut_timeLogger::stopLogging"); }, 120)) << "level 1 did not load";
  std::this_thread::sleep_for(std::chrono::seconds(3));  // the dialog has sprung in
  s.click(510, 275);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  s.send("key --window " + s.window() + " Escape");
  // Paused, the level stands still: two pictures a moment apart are the same.
  Picture a, b;
  ASSERT_TRUE(waitFor(
      [&] {
        a = s.grab();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        b = s.grab();
        return brightness(a) > 20 && differing(a, b) == 0.0;
      },
      30))
      << "the level is not paused";
  expectPicturesAfterResizes(s);
}

}  // namespace
}  // namespace qvt::test
