#include "platform/gl/gl_frame.h"

#include <cstring>
#include <vector>

#include "platform/gl/gl_state.h"

namespace qvt::eng::gl {

namespace {

enum Op : uint8_t { VIEWPORT, CLEAR, BLEND, TEXTURE0, PROGRAM, ATTRIB, UNIFORM1, UNIFORM4, UNIFORM16, DRAW };

struct Kept {
  std::vector<uint8_t> ops, lastDrawn;
  bool keeping = false;
  bool lastValid = false;  // lastDrawn is what the surface shows
};

Kept& kept() {
  static Kept k;
  return k;
}

template <class T>
void put(const T& v) {
  auto& o = kept().ops;
  const size_t at = o.size();
  o.resize(at + sizeof(T));
  std::memcpy(o.data() + at, &v, sizeof(T));
}

void putBytes(const void* p, size_t n) {
  auto& o = kept().ops;
  const size_t at = o.size();
  o.resize(at + n);
  std::memcpy(o.data() + at, p, n);
}

template <class T>
T take(const uint8_t*& p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  p += sizeof(T);
  return v;
}

void callDraw(const VertexArrays& a, const uint16_t* indices, int indexCount) {
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glVertexAttribPointer(VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, a.positionStride, a.positions);
  // Without a colour array a program that modulates by colour draws the texture as it is.
  if (a.colours) glVertexAttribPointer(VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, 4, a.colours);
  else glVertexAttrib4f(VERTEX_ATTRIB_COLOR, 1, 1, 1, 1);
  if (a.uv0) glVertexAttribPointer(VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, 8, a.uv0);
  if (a.uv1) glVertexAttribPointer(VERTEX_ATTRIB_TEX_COORD1, 2, GL_FLOAT, GL_FALSE, 8, a.uv1);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, indices);
}

// Runs the kept operations on GL, in order.
void replay(const std::vector<uint8_t>& ops) {
  const uint8_t* p = ops.data();
  const uint8_t* const end = p + ops.size();
  while (p < end) {
    switch (take<uint8_t>(p)) {
      case VIEWPORT: {
        const GLsizei w = take<GLsizei>(p), h = take<GLsizei>(p);
        glViewport(0, 0, w, h);
        break;
      }
      case CLEAR: {
        float c[4];
        for (float& v : c) v = take<float>(p);
        glClearColor(c[0], c[1], c[2], c[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        break;
      }
      case BLEND: {
        const bool on = take<uint8_t>(p);
        const GLenum src = take<GLenum>(p), dst = take<GLenum>(p);
        setBlend(on, src, dst);
        break;
      }
      case TEXTURE0: setTexture0(take<GLuint>(p)); break;
      case PROGRAM: setProgram(take<GLuint>(p)); break;
      case ATTRIB: {
        const GLuint i = take<GLuint>(p);
        setAttribEnabled(i, take<uint8_t>(p));
        break;
      }
      case UNIFORM1: {
        const GLint loc = take<GLint>(p);
        glUniform1f(loc, take<float>(p));
        break;
      }
      case UNIFORM4:
      case UNIFORM16: {
        const bool matrix = p[-1] == UNIFORM16;
        const GLint loc = take<GLint>(p);
        if (matrix) glUniformMatrix4fv(loc, 1, GL_FALSE, reinterpret_cast<const float*>(p));
        else glUniform4fv(loc, 1, reinterpret_cast<const float*>(p));
        p += (matrix ? 16 : 4) * sizeof(float);
        break;
      }
      case DRAW: {
        const uint8_t mask = take<uint8_t>(p);
        const int stride = take<int>(p), n = take<int>(p), count = take<int>(p);
        VertexArrays a;
        a.positionStride = stride;
        a.positions = p;
        p += size_t(n) * stride;
        if (mask & 1) a.colours = p, p += size_t(n) * 4;
        if (mask & 2) a.uv0 = p, p += size_t(n) * 8;
        if (mask & 4) a.uv1 = p, p += size_t(n) * 8;
        const auto* idx = reinterpret_cast<const uint16_t*>(p);
        p += size_t(count) * sizeof(uint16_t);
        callDraw(a, idx, count);
        break;
      }
      default: return;  // cannot happen: only this file writes the operations
    }
  }
}

bool keeping() { return kept().keeping; }

}  // namespace

namespace frame {

void begin() {
  Kept& k = kept();
  k.ops.clear();
  k.keeping = true;
}

bool end() {
  Kept& k = kept();
  if (!k.keeping) return true;  // flushed: drawn directly
  k.keeping = false;
  if (k.lastValid && k.ops == k.lastDrawn) return false;
  replay(k.ops);
  k.lastDrawn.swap(k.ops);
  k.lastValid = true;
  return true;
}

void flush() {
  Kept& k = kept();
  // GL changes beside the kept drawing (a texture, a program): the next frame is drawn whatever
  // it holds.
  k.lastValid = false;
  if (!k.keeping) return;
  k.keeping = false;
  replay(k.ops);
}

void forget() { kept().lastValid = false; }

}  // namespace frame

void viewport(GLsizei w, GLsizei h) {
  if (!keeping()) return glViewport(0, 0, w, h);
  put(VIEWPORT);
  put(w);
  put(h);
}

void clear(float r, float g, float b, float a) {
  if (!keeping()) {
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  put(CLEAR);
  for (float v : {r, g, b, a}) put(v);
}

void setBlend(bool on, GLenum src, GLenum dst) {
  if (!keeping()) {
    if (!on) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(src, dst);
    return;
  }
  put(BLEND);
  put(uint8_t(on));
  put(src);
  put(dst);
}

void setTexture0(GLuint texture) {
  if (!keeping()) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    return;
  }
  put(TEXTURE0);
  put(texture);
}

void setProgram(GLuint program) {
  if (!keeping()) return glUseProgram(program);
  put(PROGRAM);
  put(program);
}

void setAttribEnabled(GLuint index, bool on) {
  if (!keeping()) return on ? glEnableVertexAttribArray(index) : glDisableVertexAttribArray(index);
  put(ATTRIB);
  put(index);
  put(uint8_t(on));
}

void uniform1f(GLint location, float v) {
  if (!keeping()) return glUniform1f(location, v);
  put(UNIFORM1);
  put(location);
  put(v);
}

void uniform4fv(GLint location, const float v[4]) {
  if (!keeping()) return glUniform4fv(location, 1, v);
  put(UNIFORM4);
  put(location);
  putBytes(v, 4 * sizeof(float));
}

void uniformMatrix4fv(GLint location, const float m[16]) {
  if (!keeping()) return glUniformMatrix4fv(location, 1, GL_FALSE, m);
  put(UNIFORM16);
  put(location);
  putBytes(m, 16 * sizeof(float));
}

void drawTriangles(const VertexArrays& a, const uint16_t* indices, int indexCount) {
  if (!keeping()) return callDraw(a, indices, indexCount);
  int n = 0;
  for (int i = 0; i < indexCount; ++i) n = indices[i] + 1 > n ? indices[i] + 1 : n;
  put(DRAW);
  put(uint8_t((a.colours ? 1 : 0) | (a.uv0 ? 2 : 0) | (a.uv1 ? 4 : 0)));
  put(a.positionStride);
  put(n);
  put(indexCount);
  putBytes(a.positions, size_t(n) * a.positionStride);
  if (a.colours) putBytes(a.colours, size_t(n) * 4);
  if (a.uv0) putBytes(a.uv0, size_t(n) * 8);
  if (a.uv1) putBytes(a.uv1, size_t(n) * 8);
  putBytes(indices, size_t(indexCount) * sizeof(uint16_t));
}

}  // namespace qvt::eng::gl
