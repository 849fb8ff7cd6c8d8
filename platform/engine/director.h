#pragma once
// The director runs the frame: clears, draws the running scene through its layers, swaps, and
// delivers input from the GL view to the layers' listeners.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/glview.h"
#include "platform/engine/node.h"

namespace qvt::eng {

class Renderer {};

class Director : public InputSink {
 public:
  enum class Projection { _2D, _3D };
  static Director* getInstance();

  GLView* getOpenGLView() const { return view_; }
  void setOpenGLView(GLView* view);  // retains the view
  void setDisplayStats(bool on) { stats_ = on; }
  bool isDisplayStats() const { return stats_; }
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }
  void setProjection(Projection p) { projection_ = p; }
  void setClearColor(const Color4F& c) { clear_ = c; }
  const Color4F& getClearColor() const { return clear_; }
  void setKeepScreenOn(bool on);

  void runWithScene(Scene* scene);
  Scene* getRunningScene() const { return scene_; }
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // One frame: input from the view, clear, draw, screen captures, swap, autorelease.
  void mainLoop();
  // Releases the running scene and the view.
  void end();

  // Saves the next drawn frame as PNG at fullPath; done(ok, path) is called at the following frame.
  void captureScreen(std::function<void(bool, const std::string&)> done, const std::string& fullPath);

  // The projection of the running view: frame pixels with the origin at the bottom-left.
  Mat4 projectionMatrix() const;

  // InputSink: forwarded to every layer of the running scene that listens.
  void onTouches(TouchPhase phase, const std::vector<Touch>& touches) override;
  void onKey(int keyCode, bool pressed) override;
  void onTextInput(const std::string& utf8) override;
  void onAppBackground() override;
  void onAppForeground() override;
  // Text typed since the last call (for the focused text field).
  std::string takeTextInput();

 private:
  void runCaptures();

  GLView* view_ = nullptr;
  Scene* scene_ = nullptr;
  bool stats_ = false, animating_ = true;
  double interval_ = 1.0 / 60.0;
  Projection projection_ = Projection::_3D;
  Color4F clear_{0, 0, 0, 1};
  Renderer renderer_;
  struct Capture {
    std::string path;
    std::function<void(bool, const std::string&)> done;
    bool taken = false, ok = false;
  };
  std::vector<Capture> captures_;
  std::string text_;
  // What onTouches hands to the layers, kept between calls so a touch allocates nothing.
  std::vector<Touch> touches_;
  std::vector<Touch*> touchPtrs_;
  std::vector<Node*> touchLayers_;
};

}  // namespace qvt::eng
