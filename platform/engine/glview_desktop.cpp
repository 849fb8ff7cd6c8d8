// Desktop GL view: an SDL2 window with a GLES2 context. The mouse is touch 0 and the keyboard is
// mapped to the engine's key codes.
#include <EGL/egl.h>
#include <SDL2/SDL.h>

#include "platform/engine/glview.h"
#include "platform/gl/gl_frame.h"
#include "platform/log.h"

namespace qvt::eng {

namespace {

int mapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return KEY_A + int(k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return KEY_0 + int(k - SDLK_0);
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KEY_BACK;
    case SDLK_BACKSPACE: return KEY_BACKSPACE;
    case SDLK_TAB: return KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KEY_RETURN;
    case SDLK_LSHIFT: return KEY_LEFT_SHIFT;
    case SDLK_RSHIFT: return KEY_RIGHT_SHIFT;
    case SDLK_LCTRL: return KEY_LEFT_CTRL;
    case SDLK_RCTRL: return KEY_RIGHT_CTRL;
    case SDLK_LALT: return KEY_LEFT_ALT;
    case SDLK_RALT: return KEY_RIGHT_ALT;
    case SDLK_LEFT: return KEY_LEFT_ARROW;
    case SDLK_RIGHT: return KEY_RIGHT_ARROW;
    case SDLK_UP: return KEY_UP_ARROW;
    case SDLK_DOWN: return KEY_DOWN_ARROW;
    case SDLK_SPACE: return KEY_SPACE;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return KEY_MINUS;
    case SDLK_PERIOD:
    case SDLK_KP_PERIOD: return KEY_PERIOD;
    default: return KEY_NONE;
  }
}

class DesktopGLView : public GLView {
 public:
  ~DesktopGLView() override {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool init(const std::string& name, int w, int h) {
    name_ = name;
    // SDL's GLX path refuses GLES contexts; EGL on X gives one.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // A click that brings the window to the front is a click on the game too: without this SDL
    // drops a press that comes with the focus, and the player has to click a second time.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      warn("no window can be opened (is there a display?): %s", SDL_GetError());
      return false;
    }
    const GLContextAttrs& a = contextAttrs();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow("Qelvar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window_) {
      warn("the game window cannot be opened: %s", SDL_GetError());
      return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      warn("the graphics driver gives no OpenGL ES 2 drawing: %s", SDL_GetError());
      return false;
    }
    SDL_GL_SetSwapInterval(1);
    // A surface that keeps its picture after a swap lets a frame be drawn again only where it
    // changed; one that cannot is drawn whole each time.
    keepsPicture_ = eglSurfaceAttrib(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_SWAP_BEHAVIOR,
                                     EGL_BUFFER_PRESERVED) == EGL_TRUE;
    log("window: the picture is %skept between frames", keepsPicture_ ? "" : "not ");
    refreshSize();
    return makeCurrent();
  }

  bool makeCurrent() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
  void swapBuffers() override { SDL_GL_SwapWindow(window_); }
  bool keepsPicture() const override { return keepsPicture_; }
  bool windowShouldClose() const override { return closing_; }
  void setFrameSize(float w, float h) override {
    SDL_SetWindowSize(window_, int(w), int(h));
    refreshSize();
  }
  void setIMEKeyboardState(bool open) override {
    if (open) SDL_StartTextInput(); else SDL_StopTextInput();
  }

  void pollEvents(InputSink& sink) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: closing_ = true; break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSize();
          // The window system may have lost what the window showed: draw the next frame anew.
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED) gl::frame::forget();
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) sink.onAppBackground();
          if (e.window.event == SDL_WINDOWEVENT_RESTORED) sink.onAppForeground();
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) {
            mouseDown_ = true;
            sink.onTouches(InputSink::TouchPhase::Began, {touchAt(e.button.x, e.button.y)});
          }
          break;
        case SDL_MOUSEMOTION:
          if (mouseDown_) sink.onTouches(InputSink::TouchPhase::Moved, {touchAt(e.motion.x, e.motion.y)});
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
            mouseDown_ = false;
            sink.onTouches(InputSink::TouchPhase::Ended, {touchAt(e.button.x, e.button.y)});
          }
          break;
        case SDL_KEYDOWN:
          if (!e.key.repeat)
            if (int k = mapKey(e.key.keysym.sym)) sink.onKey(k, true);
          break;
        case SDL_KEYUP:
          if (int k = mapKey(e.key.keysym.sym)) sink.onKey(k, false);
          break;
        case SDL_TEXTINPUT: sink.onTextInput(e.text.text); break;
        default: break;
      }
    }
  }

 private:
  // The game lays out in frame pixels (design resolution = frame size, as at launch): a new
  // window size changes both, so the projection and the touch mapping follow the window.
  void refreshSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    SDL_GetWindowSize(window_, &winW_, &winH_);
    frame_ = {float(w), float(h)};
    setDesignResolutionSize(frame_.width, frame_.height, 0);
  }
  // Engine touches have their origin at the bottom-left, in frame pixels.
  Touch touchAt(int x, int y) const {
    const float sx = winW_ > 0 ? frame_.width / float(winW_) : 1.f;
    const float sy = winH_ > 0 ? frame_.height / float(winH_) : 1.f;
    Touch t;
    t.id = 0;
    t.location = {float(x) * sx, frame_.height - float(y) * sy};
    return t;
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int winW_ = 0, winH_ = 0;
  bool closing_ = false;
  bool keepsPicture_ = false;
  bool mouseDown_ = false;
};

}  // namespace

GLView* createDesktopGLView(const std::string& name, int width, int height) {
  auto* v = new DesktopGLView();
  if (!v->init(name, width, height)) {
    v->release();
    return nullptr;
  }
  return v;
}

}  // namespace qvt::eng
