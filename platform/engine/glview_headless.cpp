// Headless GL view: EGL on Mesa's surfaceless platform with a pbuffer surface. Needs no window
// system, so tests and CI draw real GLES2 frames and read them back.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "platform/engine/glview.h"
#include "platform/gl/gl.h"
#include "platform/log.h"

namespace qvt::eng {

namespace {

class HeadlessGLView : public GLView {
 public:
  // Works after an init() that stopped halfway: each handle is checked before it is destroyed. The
  // fence goes first, since it needs the live display, and the context is unbound before the
  // surface and context are destroyed, because EGL puts off destroying what is still current.
  // eglTerminate comes last, as the calls above it need an initialized display.
  ~HeadlessGLView() override {
    if (display_ == EGL_NO_DISPLAY) return;
    if (fence_ != EGL_NO_SYNC_KHR) destroySync_(display_, fence_);
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    eglTerminate(display_);
  }

  bool init(const std::string& name, int w, int h) {
    name_ = name;
    // The entry point belongs to an extension, so it is looked up at run time. When it is absent,
    // display_ keeps EGL_NO_DISPLAY and the next check covers both failures.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY) {
      log("headless view: no surfaceless EGL display");
      return false;
    }
    if (!eglInitialize(display_, nullptr, nullptr)) {
      log("headless view: eglInitialize failed (0x%x)", eglGetError());
      // Tells the destructor that there is nothing to tear down on a display that was never
      // initialized.
      display_ = EGL_NO_DISPLAY;
      return false;
    }
    const GLContextAttrs& a = contextAttrs();
    const EGLint cfgAttrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                               EGL_RED_SIZE, a.red, EGL_GREEN_SIZE, a.green, EGL_BLUE_SIZE, a.blue,
                               EGL_ALPHA_SIZE, a.alpha, EGL_DEPTH_SIZE, a.depth, EGL_STENCIL_SIZE, a.stencil,
                               EGL_NONE};
    EGLint n = 0;
    // eglChooseConfig also succeeds when nothing matches, with n set to 0, so the count is tested
    // as well.
    if (!eglChooseConfig(display_, cfgAttrs, &config_, 1, &n) || n < 1) {
      log("headless view: no matching EGL config");
      return false;
    }
    // eglCreateContext makes a context for the API bound to the calling thread, so the binding
    // comes first.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint ctxAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, ctxAttrs);
    if (context_ == EGL_NO_CONTEXT) {
      log("headless view: cannot create a GLES2 context (0x%x)", eglGetError());
      return false;
    }
    // Needs the initialized display, whose extension string it reads.
    findFences();
    return makeSurface(w, h);
  }

  bool makeCurrent() override { return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE; }
  // A pbuffer has one picture, which nothing but the game draws on.
  bool keepsPicture() const override { return true; }

  // Nothing paces a pbuffer, so a driver whose threads lag would queue frame after frame (and
  // their memory). At most one frame stays in flight: the previous one is finished before this
  // one is queued, while the game steps on.
  void swapBuffers() override {
    if (fence_ != EGL_NO_SYNC_KHR) {
      // The flush bit pushes out commands still waiting in the current context; without it, a wait
      // with no time limit could be for a fence the driver has not been sent yet.
      clientWaitSync_(display_, fence_, EGL_SYNC_FLUSH_COMMANDS_BIT_KHR, EGL_FOREVER_KHR);
      destroySync_(display_, fence_);
      fence_ = EGL_NO_SYNC_KHR;
    }
    // The fence stands behind all commands of this frame, so its signal means the frame is
    // finished. For example, the first swap only creates fence 1; the second waits for fence 1,
    // destroys it and creates fence 2. Without fences glFinish() waits for the current frame
    // itself, and fence_ stays empty.
    if (createSync_) fence_ = createSync_(display_, EGL_SYNC_FENCE_KHR, nullptr);
    else glFinish();
    eglSwapBuffers(display_, surface_);
  }

  void setFrameSize(float w, float h) override {
    // A surface that is still current would only be marked for destruction, and the old pbuffer
    // would stay in memory beside the new one. The context itself is kept, so its GL objects
    // outlive the resize.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    surface_ = EGL_NO_SURFACE;
    makeSurface(int(w), int(h));
  }

 private:
  // createSync_ alone decides whether swapBuffers() uses fences, so it may be set only when the
  // wait and destroy functions were found too. A non-empty fence_ therefore implies that all three
  // pointers are usable.
  void findFences() {
    const char* ext = eglQueryString(display_, EGL_EXTENSIONS);
    if (!ext || !std::strstr(ext, "EGL_KHR_fence_sync")) {
      log("headless view: no EGL fences; every frame is finished before the next");
      return;
    }
    createSync_ = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
    clientWaitSync_ = reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR"));
    destroySync_ = reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
    if (!clientWaitSync_ || !destroySync_) createSync_ = nullptr;
  }

  // Expects surface_ to be empty, since the old handle is overwritten. The frame size is recorded
  // only once the pbuffer exists; the design resolution is left alone, so it stays 0 by 0 until
  // setDesignResolutionSize() is called.
  bool makeSurface(int w, int h) {
    const EGLint attrs[] = {EGL_WIDTH, w, EGL_HEIGHT, h, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, attrs);
    if (surface_ == EGL_NO_SURFACE) {
      log("headless view: cannot create a %dx%d pbuffer (0x%x)", w, h, eglGetError());
      return false;
    }
    frame_ = {float(w), float(h)};
    return makeCurrent();
  }

  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLConfig config_ = nullptr;
  EGLContext context_ = EGL_NO_CONTEXT;
  EGLSurface surface_ = EGL_NO_SURFACE;
  PFNEGLCREATESYNCKHRPROC createSync_ = nullptr;
  PFNEGLCLIENTWAITSYNCKHRPROC clientWaitSync_ = nullptr;
  PFNEGLDESTROYSYNCKHRPROC destroySync_ = nullptr;
  EGLSyncKHR fence_ = EGL_NO_SYNC_KHR;  // the last queued frame's
};

}  // namespace

// The caller receives the initial reference and must release it. On failure that reference is
// dropped here, which runs the destructor on the partly built view.
GLView* createHeadlessGLView(const std::string& name, int width, int height) {
  auto* v = new HeadlessGLView();
  if (!v->init(name, width, height)) {
    v->release();
    return nullptr;
  }
  return v;
}

}  // namespace qvt::eng
