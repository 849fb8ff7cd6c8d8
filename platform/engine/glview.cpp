/*
 * Keeps one view factory and one set of context attributes for the whole process; createGLView()
 * yields null until setGLViewFactory() has installed a factory.
 */
#include "platform/engine/glview.h"

namespace qvt::eng {

namespace {
GLViewFactory& factory() {
  static GLViewFactory f;
  return f;
}
}  // namespace

void GLView::setDesignResolutionSize(float w, float h, int) { design_ = {w, h}; }

GLContextAttrs& GLView::contextAttrs() {
  static GLContextAttrs a;
  return a;
}

void setGLViewFactory(GLViewFactory f) { factory() = std::move(f); }

GLView* createGLView(const std::string& name) { return factory() ? factory()(name) : nullptr; }

}  // namespace qvt::eng
