#include "drawing.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

namespace {
bool drawing = true;
}

namespace qvt::prover {
void setDrawing(bool on) { drawing = on; }
}  // namespace qvt::prover

// The game's draw calls, linked into this program, come here first; the driver's own functions
// are the next definitions in the lookup order.
extern "C" {

GL_APICALL void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  using fn = void(GL_APIENTRY*)(GLenum, GLsizei, GLenum, const void*);
  static const auto real = reinterpret_cast<fn>(dlsym(RTLD_NEXT, "glDrawElements"));
  if (drawing && real) real(mode, count, type, indices);
}

GL_APICALL void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  using fn = void(GL_APIENTRY*)(GLenum, GLint, GLsizei);
  static const auto real = reinterpret_cast<fn>(dlsym(RTLD_NEXT, "glDrawArrays"));
  if (drawing && real) real(mode, first, count);
}

}
