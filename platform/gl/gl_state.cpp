/*
 * Remembers the GL state last asked for and passes on only the changes. The setters go through
 * gl_frame, so the cache follows the order of recording and can run ahead of GL until the frame is
 * replayed. Without a context they change neither GL nor the cache.
 */
#include "platform/gl/gl_state.h"

#include "platform/engine/director.h"
#include "platform/gl/gl_frame.h"

namespace qvt::eng::gl {

namespace {

constexpr int ATTRIB_COUNT = 4;
constexpr GLuint UNKNOWN = ~GLuint(0);

// UNKNOWN in a field means GL may hold anything there: the next setter always calls GL.
struct Cache {
  GLenum src = UNKNOWN, dst = UNKNOWN;
  GLuint texture = UNKNOWN, program = UNKNOWN;
  bool attribsKnown = false;
  uint32_t attribs = 0;
};

Cache& cache() {
  static Cache c;
  return c;
}

}  // namespace

bool hasContext() { return Director::getInstance()->getOpenGLView() != nullptr; }

void invalidateStateCache() {
  cache() = Cache{};
  // The frame drawn last can no longer be relied on either, so the next one is drawn whole.
  frame::forget();
}

void blendFunc(GLenum src, GLenum dst) {
  Cache& c = cache();
  if ((c.src == src && c.dst == dst) || !hasContext()) return;
  setBlend(!(src == GL_ONE && dst == GL_ZERO), src, dst);
  c.src = src;
  c.dst = dst;
}

void bindTexture2D(GLuint texture) {
  Cache& c = cache();
  if (c.texture == texture || !hasContext()) return;
  setTexture0(texture);
  c.texture = texture;
}

void useProgram(GLuint program) {
  Cache& c = cache();
  if (c.program == program || !hasContext()) return;
  setProgram(program);
  c.program = program;
}

void enableVertexAttribs(uint32_t mask) {
  Cache& c = cache();
  if (!hasContext()) return;
  for (int i = 0; i < ATTRIB_COUNT; ++i) {
    const uint32_t bit = 1u << i;
    const bool want = mask & bit, have = c.attribs & bit;
    // With attributes 0 and 1 on and a mask of 5, attribute 0 is skipped, 1 is switched off and 2
    // on.
    if (c.attribsKnown && want == have) continue;
    setAttribEnabled(GLuint(i), want);
  }
  c.attribs = mask;
  c.attribsKnown = true;
}

void deleteTexture(GLuint texture) {
  if (!texture) return;
  // Kept draws may still use this texture, so they must run before it goes.
  frame::flush();
  // GL may hand the same name out again; a stale entry would then skip binding the new texture.
  if (cache().texture == texture) cache().texture = UNKNOWN;
  if (hasContext()) glDeleteTextures(1, &texture);
}

void deleteProgram(GLuint program) {
  if (!program) return;
  frame::flush();
  if (cache().program == program) cache().program = UNKNOWN;
  if (hasContext()) glDeleteProgram(program);
}

}  // namespace qvt::eng::gl
