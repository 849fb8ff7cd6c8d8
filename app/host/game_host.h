#pragma once
// Starts and runs the whole game on one of the GL view back-ends: the desktop window, or a headless
// EGL surface driven frame by frame on a virtual clock (the runner and the tests use that).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/host/run_options.h"
#include "app/host/script.h"
#include "platform/clock.h"
#include "platform/engine/glview.h"
#include "platform/engine/node.h"

namespace qvt {
class co_app;
}

namespace qvt::host {

// Points the file utilities at the bundle and the writable folder of the options (or the
// defaults); false with a message when the bundle is missing, the writable folder is unusable or
// another running copy of the game holds it.
bool setupFolders(const RunOptions& o, const char* argv0, std::string& error);

class HeadlessGame {
 public:
  HeadlessGame();
  ~HeadlessGame();  // ends the game cleanly
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Launches the game in a headless view of the options' size; folders must be set up already.
  bool start(const RunOptions& o, std::string& error);
  // Runs one engine frame: script events of this frame, the frame itself, then the clock moves.
  void runFrame();
  void runFrames(int n);
  int frame() const { return frame_; }
  bool saveShot(const std::string& path);  // the last drawn frame as PNG
  // The layout probe's list of the last frame (gui_layoutSnapshot::toText) as a text file.
  bool saveLayout(const std::string& path);

  // Input as the engine would deliver it; (x, y) are screen pixels with the origin at the top-left.
  void touchDown(float x, float y, int id = 0);
  void touchMove(float x, float y, int id = 0);
  void touchUp(float x, float y, int id = 0);
  void key(int code, bool pressed);
  void enterBackground();
  void enterForeground();
  void resize(int w, int h);

  // RGBA pixels of the last drawn frame, top row first.
  std::vector<uint8_t> readPixels(int& w, int& h);

  eng::VirtualClock& clock() { return clock_; }
  void setScript(std::vector<ScriptEvent> events) { script_ = std::move(events); next_ = 0; }

 private:
  void apply(const ScriptEvent& e);
  void touch(eng::InputSink::TouchPhase phase, float x, float y, int id);
  // With --level: presses play in the level's pre-level dialog the first time it is shown.
  void pressPlayOnce();
  eng::VirtualClock clock_;
  std::unique_ptr<co_app> app_;
  std::vector<ScriptEvent> script_;
  std::vector<eng::Touch> touch_;  // the one touch handed to the engine, kept between calls
  size_t next_ = 0;
  int frame_ = 0;
  int stepMs_ = 16;
  bool started_ = false;
  bool autoPlay_ = false;
  int autoCharm_ = -1;  // the charm the runner picks in the pre-level dialog; -1 none
};

// The desktop game: a window until it is closed. Returns the process exit code.
int runDesktop(const RunOptions& o);

}  // namespace qvt::host
