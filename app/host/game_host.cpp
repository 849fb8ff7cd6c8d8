#include "app/host/game_host.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/host/game_rooms.h"
#include "framework/co_app.h"
#include "framework/co_control.h"
#include "framework/gui_layoutProbe.h"
#include "framework/sc_controller.h"
#include "levels/go_preGame.h"
#include "levels/sc_level.h"
#include "play/go_charm.h"
#include "story/sc_st_base.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/application.h"
#include "platform/engine/director.h"
#include "platform/fileutils.h"
#include "platform/folder_lock.h"
#include "platform/gl/gl.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/regular_file.h"
#include "platform/save_queue.h"

namespace qvt::host {

bool setupFolders(const RunOptions& o, const char* argv0, std::string& err) {
  eng::FileUtils& f = eng::FileUtils::instance();
  const std::string bundle = o.bundleDir.empty() ? eng::defaultBundleDir(argv0) : o.bundleDir;
  if (!std::filesystem::is_directory(bundle)) {
    err = "no bundle folder at " + bundle + " (build the game first, or pass --bundle-dir)";
    return false;
  }
  f.setBundleDir(bundle);
  f.setWritablePath(o.dataDir.empty() ? eng::defaultWritableDir() : o.dataDir);
  if (o.verbose) eng::setVerboseLog(true);
  if (!f.ensureWritablePath()) {
    if (!o.dataDir.empty()) {
      err = "the data folder " + o.dataDir + " cannot be created or written";
      return false;
    }
    // The default folder is unusable: the game still runs, it just keeps nothing.
    eng::warn("playing without saving: %s cannot be written", f.getWritablePath().c_str());
    return true;
  }
  // Checked before the log's runs move along: a second copy leaves the folder as it found it.
  if (!eng::FolderLock::acquire(f.getWritablePath())) {
    err = "another copy of the game is running on the folder " + f.getWritablePath() +
          ": only one copy at a time can keep the player's files there (close the other copy, or start with another "
          "--data-dir)";
    return false;
  }
  if (!eng::openLogFile(f.getWritablePath())) eng::log("no log file in %s", f.getWritablePath().c_str());
  return true;
}

namespace {
bool chooseFirstScene(const RunOptions& o, std::string& err) {
  sc_level::SC_debugAttackKind = o.attackKind;
  sc_level::SC_debugAttackLevel = o.attackLevel;
  if (o.level >= 0) {
    if (!sc_level::SC_setNextLevel(o.level)) {
      err = "level slot " + std::to_string(o.level) + " is not a game level";
      return false;
    }
    co_control::SC_firstSceneName = "level";
    // Levels without a charm row run with the asked charm as the debug tools give it.
    const bool row = go_preGame::SC_levelOffersCharms(o.level);
    sc_level::SC_debugCharm = o.charm >= 0 && !row ? o.charm : go_charm::CHARM_NONE;
    return true;
  }
  if (o.chapter >= 0) {
    // The story scene returns to the first menu when the chapter ends.
    co_control::SC_firstSceneName = sc_st_base::SC_handOverChapter(o.chapter);
    return true;
  }
  if (o.scene.empty()) {
    co_control::SC_firstSceneName = "initMenu";
    return true;
  }
  if (!sc_controller::SC_isKnownScene(o.scene)) {
    err = "unknown scene '" + o.scene + "'";
    return false;
  }
  co_control::SC_firstSceneName = o.scene;
  return true;
}
}  // namespace

HeadlessGame::HeadlessGame() = default;

HeadlessGame::~HeadlessGame() {
  if (started_) eng::Director::getInstance()->end();
  eng::setGLViewFactory(nullptr);
  eng::setClock(nullptr);
}

bool HeadlessGame::start(const RunOptions& o, std::string& err) {
  installGame();
  if (!chooseFirstScene(o, err)) return false;
  stepMs_ = o.stepMs;
  autoPlay_ = o.level >= 0;
  autoCharm_ = o.charm;
  if (o.utcMs >= 0) clock_.setUtc(o.utcMs);
  eng::setClock(&clock_);
  eng::SaveQueue::instance().newSession();
  // Headless runs mix into a silent sink that follows the virtual clock.
  eng::AudioSystem::setDefaultOutput(eng::AudioOutput::Null);
  const int w = o.width, h = o.height;
  eng::setGLViewFactory([w, h](const std::string& name) { return eng::createHeadlessGLView(name, w, h); });
  app_ = std::make_unique<co_app>();
  app_->initGLContextAttrs();
  if (!app_->applicationDidFinishLaunching()) {
    err = "the game could not start (no headless GL view?)";
    eng::Director::getInstance()->end();
    return false;
  }
  started_ = true;
  return true;
}

void HeadlessGame::apply(const ScriptEvent& e) {
  using K = ScriptEvent::Kind;
  switch (e.kind) {
    case K::Down: touchDown(e.x, e.y, e.id); break;
    case K::Move: touchMove(e.x, e.y, e.id); break;
    case K::Up: touchUp(e.x, e.y, e.id); break;
    case K::KeyDown: key(e.key, true); break;
    case K::KeyUp: key(e.key, false); break;
    case K::Background: enterBackground(); break;
    case K::Foreground: enterForeground(); break;
    case K::Resize: resize(e.w, e.h); break;
    case K::Jump: clock_.jumpUtc(e.ms); break;
  }
}

void HeadlessGame::runFrame() {
  while (next_ < script_.size() && script_[next_].frame <= frame_) apply(script_[next_++]);
  // The frame's saves go on off the game thread, as in the window; the frame ends once they are on
  // disk, so that what drives the headless game (a script, a test) reads the files the game wrote.
  eng::SaveQueue::instance().setBackground(true);
  eng::Director::getInstance()->mainLoop();
  eng::SaveQueue::instance().setBackground(false);
  clock_.advance(stepMs_);
  ++frame_;
  pressPlayOnce();
}

// The pre-level dialog as a player passes it: play (which first draws the free charm), the asked
// charm picked in the row (else "no charm" in place of a joker), then play.
void HeadlessGame::pressPlayOnce() {
  if (!autoPlay_ || !G_scC || !G_scC->currentScene || G_scC->currentName != "level") return;
  auto* s = dynamic_cast<sc_level*>(G_scC->currentScene);
  if (!s) return;
  if (s->getSceneMode() > sc_level::MODE_PRELEVEL) autoPlay_ = false;
  if (s->getSceneMode() != sc_level::MODE_PRELEVEL || !s->preGameDlg || s->queuedEvent != 0) return;
  go_preGame* d = s->preGameDlg;
  if (d->hasOpenDialog()) {
    eng::log("--level: the pre-level dialog does not let play start (energy or diamonds missing)");
    autoPlay_ = false;
    return;
  }
  if (d->isDrawing()) return;
  const int state = d->getState();
  const bool row = state != go_preGame::STATE_CHARMS_DISABLED && state != go_preGame::STATE_FREECHARM_OFFERED;
  int want = autoCharm_;
  const bool freeChoice = state == go_preGame::STATE_FREEJOKER || state == go_preGame::STATE_VIPCARD ||
                          state == go_preGame::STATE_AD_JOKER;
  const int selected = d->getSelectedCharmId();
  if (want < 0 && freeChoice && (selected == go_charm::CHARM_JOKER || selected == go_charm::CHARM_CHARMCATCHER))
    want = go_charm::CHARM_NOCHARM;
  if (row && want >= 0 && selected != want) {
    s->doEvent(sc_level::EV_SELECT_CHARM, want, nullptr);
    return;
  }
  s->doEvent(sc_level::EV_PLAY, 0, nullptr);
}

void HeadlessGame::runFrames(int n) {
  for (int i = 0; i < n; ++i) runFrame();
}

namespace {
eng::Touch engineTouch(float x, float y, int id) {
  eng::Touch t;
  t.id = id;
  const eng::GLView* v = eng::Director::getInstance()->getOpenGLView();
  const float h = v ? v->getFrameSize().height : 0.f;
  t.location = {x, h - y};
  return t;
}
}  // namespace

void HeadlessGame::touch(eng::InputSink::TouchPhase phase, float x, float y, int id) {
  touch_.assign(1, engineTouch(x, y, id));
  eng::Director::getInstance()->onTouches(phase, touch_);
}
void HeadlessGame::touchDown(float x, float y, int id) { touch(eng::InputSink::TouchPhase::Began, x, y, id); }
void HeadlessGame::touchMove(float x, float y, int id) { touch(eng::InputSink::TouchPhase::Moved, x, y, id); }
void HeadlessGame::touchUp(float x, float y, int id) { touch(eng::InputSink::TouchPhase::Ended, x, y, id); }
void HeadlessGame::key(int code, bool pressed) { eng::Director::getInstance()->onKey(code, pressed); }
void HeadlessGame::enterBackground() { eng::Director::getInstance()->onAppBackground(); }
void HeadlessGame::enterForeground() { eng::Director::getInstance()->onAppForeground(); }

void HeadlessGame::resize(int w, int h) {
  if (eng::GLView* v = eng::Director::getInstance()->getOpenGLView()) {
    v->setFrameSize(float(w), float(h));
    v->setDesignResolutionSize(float(w), float(h), 0);
  }
}

std::vector<uint8_t> HeadlessGame::readPixels(int& w, int& h) {
  eng::GLView* v = eng::Director::getInstance()->getOpenGLView();
  w = v ? int(v->getFrameSize().width) : 0;
  h = v ? int(v->getFrameSize().height) : 0;
  std::vector<uint8_t> px(size_t(w) * h * 4), out(px.size());
  if (!v) return out;
  v->makeCurrent();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  for (int y = 0; y < h; ++y) std::copy_n(&px[size_t(h - 1 - y) * w * 4], size_t(w) * 4, &out[size_t(y) * w * 4]);
  return out;
}

namespace {
// A picture or a list is a new file: what stands at its path and is no file (a device, a FIFO,
// a folder) is never replaced by it.
bool refuseTarget(const std::string& path) {
  if (!eng::holdsNoRegularFile(path)) return false;
  eng::log("%s is not a regular file: not replaced", path.c_str());
  return true;
}
}  // namespace

bool HeadlessGame::saveShot(const std::string& path) {
  if (refuseTarget(path)) return false;
  int w = 0, h = 0;
  std::vector<uint8_t> px = readPixels(w, h);
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
  return w > 0 && eng::writePng(path, px.data(), w, h);
}

bool HeadlessGame::saveLayout(const std::string& path) {
  if (!started_ || refuseTarget(path)) return false;
  const std::string text = gui_takeLayoutSnapshot().toText();
  eng::ReplacingFile out(path, true);
  out.write(text.data(), text.size());
  return out.commit();
}

int runDesktop(const RunOptions& o) {
  std::string err;
  installGame();
  if (!chooseFirstScene(o, err)) {
    eng::warn("%s", err.c_str());
    return 2;
  }
  const int w = o.width, h = o.height;
  eng::setGLViewFactory([w, h](const std::string& name) { return eng::createDesktopGLView(name, w, h); });
  eng::Application::setSystemBrowser(true);
  // The game never waits on the disk: its saves are written by a thread of their own.
  eng::SaveQueue::instance().setBackground(true);
  eng::SaveQueue::instance().newSession();
  co_app app;
  app.initGLContextAttrs();
  if (!app.applicationDidFinishLaunching()) {
    eng::warn("the game could not open its window");
    eng::Director::getInstance()->end();
    return 1;
  }
  eng::Director* d = eng::Director::getInstance();
  using clk = std::chrono::steady_clock;
  const auto interval = std::chrono::duration<double>(d->getAnimationInterval());
  auto next = clk::now();
  while (!d->getOpenGLView()->windowShouldClose()) {
    d->mainLoop();
    // Vsync paces most displays; this keeps the loop near the animation interval where there is none.
    next += std::chrono::duration_cast<clk::duration>(interval);
    const auto now = clk::now();
    if (next > now) std::this_thread::sleep_until(next);
    else next = now;
  }
  d->end();
  eng::SaveQueue::instance().setBackground(false);  // finishes the saves still queued
  return 0;
}

}  // namespace qvt::host
