#pragma once
// The drawing of one frame, kept while the frame is built and compared with the frame drawn
// before it: a frame that would draw exactly what the last one drew (a paused level, any screen
// standing still) is neither drawn nor presented again, so a still screen costs the game's steps
// only. On a surface that keeps its picture between frames, a frame that differs from the last
// only in some triangles (a label popping on a still menu) is drawn again only inside the
// rectangle those triangles cover, old and new places together. The calls below record while a frame is kept and go straight to GL otherwise. Anything
// else that touches GL during a frame (uploads, deletions, reads, debug drawing) calls flush()
// first: what was kept is drawn, and the rest of that frame draws directly.
#include <cstdint>

#include "platform/gl/gl.h"

namespace qvt::eng::gl {

namespace frame {

// Starts keeping the frame's drawing; surfaceKeepsPicture: the surface still shows the frame
// drawn last, so a frame may be drawn again in part.
void begin(bool surfaceKeepsPicture);
// Ends the frame: draws it unless it repeats the last drawn frame. True when it was drawn (and
// so must be presented).
bool end();
// Draws what was kept so far; the rest of the frame draws directly.
void flush();
// The next frame is drawn whatever it holds (a new surface, a window shown again, a capture).
void forget();
// The share of the surface (0 to 1) the last drawn frame was drawn on.
float lastDrawnShare();

}  // namespace frame

// GL calls a frame is drawn with.
void viewport(GLsizei w, GLsizei h);
void clear(float r, float g, float b, float a);
void setBlend(bool on, GLenum src, GLenum dst);
void setTexture0(GLuint texture);
void setProgram(GLuint program);
void setAttribEnabled(GLuint index, bool on);
void uniform1f(GLint location, float v);
void uniform4fv(GLint location, const float v[4]);
void uniformMatrix4fv(GLint location, const float m[16]);
// Client-side vertex arrays (null when unused) and 16-bit indices drawn as triangles; positions
// are positionStride bytes apart, of which the first two floats are used.
struct VertexArrays {
  const void* positions = nullptr;
  int positionStride = 8;
  const void* colours = nullptr;  // four unsigned bytes each
  const void* uv0 = nullptr;      // two floats each
  const void* uv1 = nullptr;
};
void drawTriangles(const VertexArrays& a, const uint16_t* indices, int indexCount);

}  // namespace qvt::eng::gl
