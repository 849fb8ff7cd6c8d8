#pragma once
// The base of every scene: the hooks through which the frame loop and the draw controller talk to
// the one screen that is shown, and its three times.
#include <string>

namespace qvt {

using e_scEvent = int;

class sc_base {
 public:
  sc_base();
  virtual ~sc_base() = default;

  // 0 level, 1 menu, story or tutorial, 2 editor or debug scene.
  virtual int getSceneType() = 0;
  // Scene-defined modes; 3 means play in a level is running.
  virtual int getSceneMode() { return 0; }
  virtual void prePaint() {}
  virtual void postPaint() {}
  virtual void evenPausedPrePaint() {}
  virtual void pausedPrePaint() {}
  virtual void doEvent(e_scEvent event, int value, void* sender) {}
  virtual void keyPressed(int keyCode) {}
  virtual void keyReleased(int keyCode) {}
  virtual void makeBackground() {}
  virtual void preBackgroundRecreation() {}
  virtual void postBackgroundRecreation() {}
  virtual void sceneStart() {}
  virtual void preSceneEnd() {}
  virtual void sceneEnd() {}
  virtual void screenResized() {}

  int getElapsedMs() const;
  int getPlayElapsedMs() const;

  // Level files: SC_FILEDIR + name + SC_FILEEXT.
  static constexpr const char* SC_FILEDIR = "scn/";
  static constexpr const char* SC_FILEEXT = ".scn";
  static void SC_getFullFileName(char* dst, const char* name);
  static std::string SC_getFullFileName(const std::string& name);

  int playStartMs = -1;  // game ms at which play started; -1 until a scene sets it
  int playEndMs = -1;    // game ms at which play ended; -1 until a scene sets it
  int creationMs = 0;    // game ms at construction
};

}  // namespace qvt
