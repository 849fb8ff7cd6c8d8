#pragma once
// The GL state every game draw path goes through: blending, the texture on unit 0, the current
// program and which vertex attributes are enabled. Each setter skips the GL call when the state is
// already what is asked for; the cache is forgotten when a new GL context takes over.
#include <cstdint>

#include "platform/gl/gl.h"

namespace qvt::eng::gl {

// Vertex attribute locations every game program is linked with.
enum VertexAttrib : GLuint {
  VERTEX_ATTRIB_POSITION = 0,   // vec2, game units
  VERTEX_ATTRIB_COLOR = 1,      // four normalised unsigned bytes
  VERTEX_ATTRIB_TEX_COORD = 2,  // first texture coordinate set
  VERTEX_ATTRIB_TEX_COORD1 = 3, // second texture coordinate set
};

// Bits of the enabling mask: bit n enables attribute n.
enum VertexAttribFlag : uint32_t {
  VERTEX_ATTRIB_FLAG_POSITION = 1,
  VERTEX_ATTRIB_FLAG_COLOR = 2,
  VERTEX_ATTRIB_FLAG_TEX_COORD = 4,
  VERTEX_ATTRIB_FLAG_TEX_COORD1 = 8,
};

// True when the engine has a GL view, so GL calls reach a context. Without one (unit tests of the
// game logic) textures and programs are made empty and nothing is drawn.
bool hasContext();

// Forgets every cached value; the next setter calls GL again.
void invalidateStateCache();

// (GL_ONE, GL_ZERO) switches blending off; anything else switches it on with these factors.
void blendFunc(GLenum src, GLenum dst);
void bindTexture2D(GLuint texture);
void useProgram(GLuint program);
// Enables exactly the attributes whose bits are set in mask (bits 0 to 3).
void enableVertexAttribs(uint32_t mask);

// Deleting a texture or program that is cached as bound makes the cache forget it.
void deleteTexture(GLuint texture);
void deleteProgram(GLuint program);

}  // namespace qvt::eng::gl
