#include "platform/gl/gl_state.h"

#include "platform/engine/director.h"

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

void invalidateStateCache() { cache() = Cache{}; }

void blendFunc(GLenum src, GLenum dst) {
  Cache& c = cache();
  if ((c.src == src && c.dst == dst) || !hasContext()) return;
  if (src == GL_ONE && dst == GL_ZERO) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(src, dst);
  }
  c.src = src;
  c.dst = dst;
}

void bindTexture2D(GLuint texture) {
  Cache& c = cache();
  if (c.texture == texture || !hasContext()) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  c.texture = texture;
}

void useProgram(GLuint program) {
  Cache& c = cache();
  if (c.program == program || !hasContext()) return;
  glUseProgram(program);
  c.program = program;
}

void enableVertexAttribs(uint32_t mask) {
  Cache& c = cache();
  if (!hasContext()) return;
  for (int i = 0; i < ATTRIB_COUNT; ++i) {
    const uint32_t bit = 1u << i;
    const bool want = mask & bit, have = c.attribs & bit;
    if (c.attribsKnown && want == have) continue;
    if (want) glEnableVertexAttribArray(GLuint(i));
    else glDisableVertexAttribArray(GLuint(i));
  }
  c.attribs = mask;
  c.attribsKnown = true;
}

void deleteTexture(GLuint texture) {
  if (!texture) return;
  if (cache().texture == texture) cache().texture = UNKNOWN;
  if (hasContext()) glDeleteTextures(1, &texture);
}

void deleteProgram(GLuint program) {
  if (!program) return;
  if (cache().program == program) cache().program = UNKNOWN;
  if (hasContext()) glDeleteProgram(program);
}

}  // namespace qvt::eng::gl
