#pragma once
// The GL view: a GLES2 surface of a frame size in pixels, with a design resolution. Two back-ends:
// a desktop SDL2 window and a headless EGL pbuffer (surfaceless Mesa, no window system needed).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/node.h"

namespace qvt::eng {

// Where a back-end delivers input; the director implements it.
class InputSink {
 public:
  virtual ~InputSink() = default;
  enum class TouchPhase { Began, Moved, Ended, Cancelled };
  virtual void onTouches(TouchPhase phase, const std::vector<Touch>& touches) = 0;
  virtual void onKey(int keyCode, bool pressed) = 0;
  virtual void onTextInput(const std::string& utf8) {}
  // The window was minimised (background) or shown again (foreground).
  virtual void onAppBackground() {}
  virtual void onAppForeground() {}
};

struct GLContextAttrs {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0;
};

class GLView : public Ref {
 public:
  ~GLView() override = default;
  const std::string& getViewName() const { return name_; }
  Size getFrameSize() const { return frame_; }
  void setDesignResolutionSize(float w, float h, int policy);
  Size getDesignResolutionSize() const { return design_; }

  virtual bool makeCurrent() = 0;
  virtual void swapBuffers() = 0;
  // True when the surface still shows the last presented frame when the next one starts, so a
  // frame may be drawn again only where it changed.
  virtual bool keepsPicture() const { return false; }
  // Reads input and window events; the headless view has none of its own.
  virtual void pollEvents(InputSink& sink) {}
  // True once the user asked to close the window.
  virtual bool windowShouldClose() const { return false; }
  // Asks the surface for another frame size (the desktop window resizes, the pbuffer is remade).
  virtual void setFrameSize(float w, float h) = 0;
  // Text input for text fields (desktop: SDL text input).
  virtual void setIMEKeyboardState(bool open) {}

  static GLContextAttrs& contextAttrs();

 protected:
  std::string name_;
  Size frame_;
  Size design_;
};

// The executable decides which back-end a new view gets; the game only asks for "a view".
using GLViewFactory = std::function<GLView*(const std::string& name)>;
void setGLViewFactory(GLViewFactory f);
// Creates a view with the installed factory (null when none is installed or creation fails).
GLView* createGLView(const std::string& name);

// Back-ends.
GLView* createHeadlessGLView(const std::string& name, int width, int height);
GLView* createDesktopGLView(const std::string& name, int width, int height);

}  // namespace qvt::eng
