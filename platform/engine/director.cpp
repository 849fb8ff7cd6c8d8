/*
 * Drives each frame from mainLoop() and passes input from the view to the layers directly under
 * the running scene. A frame first reports the captures taken earlier, then polls events, draws,
 * takes new captures and presents, and last clears the autorelease pool. The view and the scene
 * are retained here until replaced or until end(). A capture request therefore spans two frames:
 * the first saves the picture, the next calls back.
 */
#include "platform/engine/director.h"

#include "platform/engine/application.h"
#include "platform/gl/gl.h"
#include "platform/gl/gl_frame.h"
#include "platform/image.h"
#include "platform/log.h"

namespace qvt::eng {

Director* Director::getInstance() {
  static Director d;
  return &d;
}

void Director::setOpenGLView(GLView* view) {
  gl::frame::forget();
  // Retaining before releasing keeps the view alive when the same one is set again; runWithScene()
  // does likewise.
  if (view) view->retain();
  if (view_) view_->release();
  view_ = view;
}

void Director::setKeepScreenOn(bool on) { log("keep screen on: %s", on ? "yes" : "no"); }

void Director::runWithScene(Scene* scene) {
  if (scene) scene->retain();
  if (scene_) scene_->release();
  scene_ = scene;
}

Mat4 Director::projectionMatrix() const {
  const Size s = view_ ? view_->getDesignResolutionSize() : Size{1, 1};
  return Mat4::ortho(0, s.width, 0, s.height, -1024, 1024);
}

void Director::mainLoop() {
  if (!view_) return;
  // Completion callbacks of captures taken in the previous frame.
  std::vector<Capture> finished;
  for (auto it = captures_.begin(); it != captures_.end();) {
    if (it->taken) {
      finished.push_back(std::move(*it));
      it = captures_.erase(it);
    } else {
      ++it;
    }
  }
  // Called only after the walk over captures_, because a callback may ask for another capture and
  // so change that list.
  for (auto& c : finished)
    if (c.done) c.done(c.ok, c.path);

  view_->pollEvents(*this);
  // While animation is stopped, input and finished callbacks still run, but new captures wait.
  if (animating_ && scene_) {
    view_->makeCurrent();
    const Size f = view_->getFrameSize();
    // A frame that draws what the one before drew is not drawn or presented again.
    gl::frame::begin(view_->keepsPicture());
    gl::viewport(GLsizei(f.width), GLsizei(f.height));
    gl::clear(clear_.r, clear_.g, clear_.b, clear_.a);
    scene_->visit(&renderer_, projectionMatrix(), 0);
    if (!captures_.empty()) gl::frame::forget();  // a capture reads this frame's pixels
    const bool drawn = gl::frame::end();
    // Pixels are read before the swap, since the back buffer's contents are not defined after it.
    runCaptures();
    if (drawn) view_->swapBuffers();
  }
  AutoreleasePool::instance().clear();
}

void Director::runCaptures() {
  // Rows are copied in reverse: with a height of 3, picture row 0 comes from GL row 2.
  for (auto& c : captures_) {
    if (c.taken) continue;
    const Size f = view_->getFrameSize();
    const int w = int(f.width), h = int(f.height);
    std::vector<uint8_t> px(size_t(w) * h * 4), flipped(px.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL rows start at the bottom; pictures start at the top. The saved frame is opaque.
    for (int y = 0; y < h; ++y)
      std::copy_n(&px[size_t(h - 1 - y) * w * 4], size_t(w) * 4, &flipped[size_t(y) * w * 4]);
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    c.ok = writePng(c.path, flipped.data(), w, h);
    // Set even when writing failed, so the request is not retried and its callback gets ok as
    // false.
    c.taken = true;
  }
}

void Director::end() {
  runWithScene(nullptr);
  // Objects waiting in the pool go while the view is still set.
  AutoreleasePool::instance().clear();
  setOpenGLView(nullptr);
}

void Director::captureScreen(std::function<void(bool, const std::string&)> done, const std::string& fullPath) {
  captures_.push_back({fullPath, std::move(done)});
}

void Director::onTouches(TouchPhase phase, const std::vector<Touch>& touches) {
  if (!scene_) return;
  touches_.assign(touches.begin(), touches.end());
  touchPtrs_.clear();
  // The pointers are taken once touches_ is filled, as filling may move its storage. They hold
  // only until the next touch call, so a listener that needs a touch later must copy it.
  for (auto& t : touches_) touchPtrs_.push_back(&t);
  // Listeners may add or remove layers: walk the layers as they were.
  touchLayers_.assign(scene_->getChildren().begin(), scene_->getChildren().end());
  Event ev;
  for (Node* n : touchLayers_) {
    auto* layer = dynamic_cast<Layer*>(n);
    const EventListenerTouchAllAtOnce* l = layer ? layer->touchListener() : nullptr;
    if (!l) continue;
    const EventListenerTouchAllAtOnce::Fn* fn = nullptr;
    switch (phase) {
      case TouchPhase::Began: fn = &l->onTouchesBegan; break;
      case TouchPhase::Moved: fn = &l->onTouchesMoved; break;
      case TouchPhase::Ended: fn = &l->onTouchesEnded; break;
      case TouchPhase::Cancelled: fn = &l->onTouchesCancelled; break;
    }
    if (*fn) (*fn)(touchPtrs_, &ev);
  }
}

void Director::onKey(int keyCode, bool pressed) {
  if (!scene_) return;
  Event ev;
  // Walks a copy, because a key listener may change the scene's children.
  for (Node* n : std::vector<Node*>(scene_->getChildren())) {
    auto* layer = dynamic_cast<Layer*>(n);
    const EventListenerKeyboard* l = layer ? layer->keyboardListener() : nullptr;
    if (!l) continue;
    const auto& fn = pressed ? l->onKeyPressed : l->onKeyReleased;
    if (fn) fn(keyCode, &ev);
  }
}

void Director::onAppBackground() {
  if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void Director::onAppForeground() {
  if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

void Director::onTextInput(const std::string& utf8) { text_ += utf8; }

std::string Director::takeTextInput() {
  std::string t;
  // The swap empties text_, so typed text is handed out once.
  t.swap(text_);
  return t;
}

}  // namespace qvt::eng
