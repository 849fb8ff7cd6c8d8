/*
 * Records a frame's GL calls as one packed byte stream: a code byte, then the arguments, with
 * vertices and indices copied in. begin() empties the stream, the drawing functions append to it,
 * and end() compares it with the stream drawn last, then skips it, replays it whole or replays it
 * inside a scissor rectangle. While no frame is being kept the same functions call GL at once, and
 * replay() relies on that. The writers, takeDraw(), skipOp() and replay() share the byte layout by
 * agreement only, so a changed operation must change in step in each of them that handles it.
 */
#include "platform/gl/gl_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gl/gl_state.h"

namespace qvt::eng::gl {

namespace {

// One byte wide, so put(DRAW) writes a single code byte and take<uint8_t> reads it back.
enum Op : uint8_t { VIEWPORT, CLEAR, BLEND, TEXTURE0, PROGRAM, ATTRIB, UNIFORM1, UNIFORM4, UNIFORM16, DRAW };

struct Kept {
  // ops is the frame being built, lastDrawn the one replayed last. end() swaps them, so both
  // buffers keep their memory from frame to frame.
  std::vector<uint8_t> ops, lastDrawn;
  bool keeping = false;
  bool lastValid = false;  // lastDrawn is what the surface shows
  bool surfaceKeepsPicture = false;
  // 1 after a whole frame, less after a partial one; a skipped frame leaves it as it was.
  float lastShare = 0;
};

Kept& kept() {
  static Kept k;
  return k;
}

// Appends the raw bytes of v with no padding. The width of T is part of the layout: take() must
// later name a type of the same size, as nothing in the stream records it.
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

// Copies rather than casts, since a packed value can start at any address.
template <class T>
T take(const uint8_t*& p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  p += sizeof(T);
  return v;
}

void callDraw(const VertexArrays& a, const uint16_t* indices, int indexCount) {
  // With no buffer bound, GL reads the pointers below as client memory and not as offsets into a
  // buffer.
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

// A kept draw call, read from its operation's bytes.
struct KeptDraw {
  VertexArrays a;
  int n = 0;  // vertices
  int count = 0;
  const uint16_t* indices = nullptr;
};

// Reads the draw whose bytes follow its operation code at p, and moves p past it.
KeptDraw takeDraw(const uint8_t*& p) {
  // The order of reads mirrors drawTriangles(). With 4 vertices of stride 8, colours, uv0 and 6
  // indices, p moves 13 bytes for the header, then 32 + 16 + 32 for the arrays and 12 for the
  // indices: 105 in all.
  KeptDraw d;
  const uint8_t mask = take<uint8_t>(p);
  d.a.positionStride = take<int>(p);
  d.n = take<int>(p);
  d.count = take<int>(p);
  // The arrays are not copied out: the result points into the stream and is valid only while that
  // vector is left unchanged.
  d.a.positions = p;
  p += size_t(d.n) * d.a.positionStride;
  if (mask & 1) d.a.colours = p, p += size_t(d.n) * 4;
  if (mask & 2) d.a.uv0 = p, p += size_t(d.n) * 8;
  if (mask & 4) d.a.uv1 = p, p += size_t(d.n) * 8;
  d.indices = reinterpret_cast<const uint16_t*>(p);
  p += size_t(d.count) * sizeof(uint16_t);
  return d;
}

// The bytes of the operation at p (its code included); p moves past it.
size_t skipOp(const uint8_t*& p) {
  // The sizes are those the setters write. For BLEND, one flag byte and two factors make 9 bytes,
  // and the code byte brings the result to 10.
  const uint8_t* from = p;
  switch (take<uint8_t>(p)) {
    case VIEWPORT: p += 2 * sizeof(GLsizei); break;
    case CLEAR: p += 4 * sizeof(float); break;
    case BLEND: p += 1 + 2 * sizeof(GLenum); break;
    case TEXTURE0:
    case PROGRAM: p += sizeof(GLuint); break;
    case ATTRIB: p += sizeof(GLuint) + 1; break;
    case UNIFORM1: p += sizeof(GLint) + sizeof(float); break;
    case UNIFORM4: p += sizeof(GLint) + 4 * sizeof(float); break;
    case UNIFORM16: p += sizeof(GLint) + 16 * sizeof(float); break;
    case DRAW: takeDraw(p); break;
    default: break;
  }
  return size_t(p - from);
}

// A rectangle of surface pixels (origin at the bottom-left, as GL's scissor takes it).
struct Rect {
  // Starts inside out, so the first point added becomes both corners and a rectangle without
  // points counts as empty.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  bool empty() const { return x1 < x0; }
  void add(float x, float y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
};

// Where a vertex lands on the surface: the transform, then the viewport.
struct ToSurface {
  float m[16];
  float w, h;
  bool add(Rect& r, const KeptDraw& d, int vertex) const {
    float xy[2];
    std::memcpy(xy, static_cast<const uint8_t*>(d.a.positions) + size_t(vertex) * d.a.positionStride, sizeof xy);
    // Column-major product with z taken as 0 and w as 1, which is why m[8] to m[11] are not used.
    const float cx = m[0] * xy[0] + m[4] * xy[1] + m[12], cy = m[1] * xy[0] + m[5] * xy[1] + m[13];
    const float cw = m[3] * xy[0] + m[7] * xy[1] + m[15];
    // A point with w of zero or less has no usable place on the surface. Written as a negated
    // test, it refuses NaN too.
    if (!(cw > 0)) return false;
    // Clip space -1 to 1 becomes 0 to w: with w = 800, a cx / cw of 0 lands on 400 and 1 lands on
    // 800.
    r.add((cx / cw + 1) * 0.5f * w, (cy / cw + 1) * 0.5f * h);
    return true;
  }
};

// The kept bytes are packed: an index may lie at an odd address.
int indexAt(const KeptDraw& d, int i) {
  uint16_t v;
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(d.indices) + size_t(i) * sizeof v, sizeof v);
  return v;
}

// Needs two draws with the same stride and the same set of arrays, as only a's pointers are tested
// for null; addChangedDraw() makes sure of that first.
bool sameVertex(const KeptDraw& a, const KeptDraw& b, int v) {
  const auto same = [v](const void* x, const void* y, size_t size) {
    return std::memcmp(static_cast<const uint8_t*>(x) + size_t(v) * size,
                       static_cast<const uint8_t*>(y) + size_t(v) * size, size) == 0;
  };
  return same(a.a.positions, b.a.positions, size_t(a.a.positionStride)) &&
         (!a.a.colours || same(a.a.colours, b.a.colours, 4)) && (!a.a.uv0 || same(a.a.uv0, b.a.uv0, 8)) &&
         (!a.a.uv1 || same(a.a.uv1, b.a.uv1, 8));
}

// Adds to r what a draw that changed covers, old and new; false when that cannot be told.
bool addChangedDraw(Rect& r, const ToSurface& t, const KeptDraw& was, const KeptDraw& now) {
  // The counts are compared before the indices, so memcmp never reads past the shorter list. When
  // the shapes differ, vertices cannot be paired up and every triangle of both draws counts as
  // changed.
  const bool sameShape = was.n == now.n && was.count == now.count && was.a.positionStride == now.a.positionStride &&
                         !was.a.colours == !now.a.colours && !was.a.uv0 == !now.a.uv0 && !was.a.uv1 == !now.a.uv1 &&
                         std::memcmp(was.indices, now.indices, size_t(now.count) * sizeof(uint16_t)) == 0;
  // Goes on to the end of the longer draw. One or two indices left over form no triangle and are
  // passed by, as GL_TRIANGLES does.
  for (int i = 0; i + 2 < now.count || i + 2 < was.count; i += 3) {
    bool changed = !sameShape;
    if (sameShape)
      for (int k = 0; k < 3 && !changed; ++k) changed = !sameVertex(was, now, indexAt(now, i + k));
    if (!changed) continue;
    // The old place has to be redrawn as well, or a triangle that moved would stay visible where
    // it was.
    for (const KeptDraw* d : {&was, &now})
      if (i + 2 < d->count)
        for (int k = 0; k < 3; ++k)
          if (!t.add(r, *d, indexAt(*d, i + k))) return false;
  }
  return true;
}

// The part of the surface where the new frame differs from the one drawn before, when only draws'
// vertices changed; false when the frames differ in anything else (the whole frame is drawn).
bool changedRect(const std::vector<uint8_t>& was, const std::vector<uint8_t>& now, Rect& r, float& w, float& h) {
  // Walks both streams in step. Operations other than draws must match byte for byte, so one
  // transform and one viewport, read from the new stream, hold for both frames.
  const uint8_t *p = was.data(), *q = now.data();
  const uint8_t *const pEnd = p + was.size(), *const qEnd = q + now.size();
  ToSurface t{};
  bool haveTransform = false, haveViewport = false;
  while (p < pEnd && q < qEnd) {
    if (*p != *q) return false;
    if (*q == DRAW) {
      const uint8_t *p0 = p, *q0 = q;
      ++p, ++q;
      const KeptDraw a = takeDraw(p), b = takeDraw(q);
      // An identical draw adds nothing to the rectangle and needs no transform to be known.
      if (size_t(p - p0) == size_t(q - q0) && std::memcmp(p0, q0, size_t(p - p0)) == 0) continue;
      // The viewport and matrix must have been recorded earlier in this same frame; without them
      // the vertices cannot be placed.
      if (!haveTransform || !haveViewport || !addChangedDraw(r, t, a, b)) return false;
      continue;
    }
    const uint8_t* at = q;
    const size_t n = skipOp(q);
    // skipOp() has already moved p past the old operation, so p - n is its start.
    if (skipOp(p) != n || std::memcmp(p - n, at, n) != 0) return false;
    const uint8_t* args = at + 1;
    if (*at == VIEWPORT) {
      GLsizei vw, vh;
      std::memcpy(&vw, args, sizeof vw);
      std::memcpy(&vh, args + sizeof vw, sizeof vh);
      t.w = float(vw), t.h = float(vh);
      haveViewport = true;
    } else if (*at == UNIFORM16) {
      // The latest matrix is taken as the transform of the draws that follow, until another matrix
      // or a program change.
      std::memcpy(t.m, args + sizeof(GLint), sizeof t.m);
      haveTransform = true;
    } else if (*at == PROGRAM) {
      haveTransform = false;  // a program without a transform draws where this cannot tell
    }
  }
  w = t.w, h = t.h;
  // A stream that ends early means the other frame has further operations, so the frames differ in
  // more than vertices.
  return p == pEnd && q == qEnd;
}

// Runs the kept operations on GL, in order.
void replay(const std::vector<uint8_t>& ops) {
  // Keeping must be off before this runs: the setters used below would otherwise append to a
  // stream instead of calling GL.
  const uint8_t* p = ops.data();
  const uint8_t* const end = p + ops.size();
  while (p < end) {
    switch (take<uint8_t>(p)) {
      case VIEWPORT: {
        // Declarators are initialised from left to right, so the width is read before the height.
        // As arguments of one call the two reads would have no fixed order.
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
        // p already stands after the code byte, so the code is read back from p[-1], before take()
        // moves p on.
        const bool matrix = p[-1] == UNIFORM16;
        const GLint loc = take<GLint>(p);
        if (matrix) glUniformMatrix4fv(loc, 1, GL_FALSE, reinterpret_cast<const float*>(p));
        else glUniform4fv(loc, 1, reinterpret_cast<const float*>(p));
        p += (matrix ? 16 : 4) * sizeof(float);
        break;
      }
      case DRAW: {
        const KeptDraw d = takeDraw(p);
        callDraw(d.a, d.indices, d.count);
        break;
      }
      default: return;  // cannot happen: only this file writes the operations
    }
  }
}

bool keeping() { return kept().keeping; }

}  // namespace

namespace frame {

void begin(bool surfaceKeepsPicture) {
  Kept& k = kept();
  // lastDrawn is left alone, as end() still needs it for the comparison.
  k.ops.clear();
  k.keeping = true;
  k.surfaceKeepsPicture = surfaceKeepsPicture;
}

bool end() {
  Kept& k = kept();
  if (!k.keeping) {  // flushed: drawn directly
    k.lastShare = 1;
    return true;
  }
  // Cleared before replay() so that the setters it calls reach GL.
  k.keeping = false;
  // Skipping also leaves the GL state right: the same operations ran last time and ended in the
  // same state.
  if (k.lastValid && k.ops == k.lastDrawn) return false;
  Rect r;
  float w = 0, h = 0;
  // An empty rectangle falls through to the whole frame: the streams differ, yet no changed
  // triangle was found to bound the difference.
  if (k.lastValid && k.surfaceKeepsPicture && changedRect(k.lastDrawn, k.ops, r, w, h) && !r.empty() && w > 0 &&
      h > 0) {
    // Whole pixels around the changed triangles, one more on each side for the filtering.
    const auto px = [](float v, float size) { return int(std::clamp(v, 0.f, size)); };
    // On a 100 by 100 surface, a change from 10.2 to 20.5 on both axes gives 9 to 22, so 13 by 13
    // pixels and a share of 0.0169. A change wholly off the surface is clamped to zero size and a
    // share of 0.
    const int x0 = px(std::floor(r.x0) - 1, w), y0 = px(std::floor(r.y0) - 1, h);
    const int x1 = px(std::ceil(r.x1) + 1, w), y1 = px(std::ceil(r.y1) + 1, h);
    k.lastShare = x1 > x0 && y1 > y0 ? float(x1 - x0) * float(y1 - y0) / (w * h) : 0.f;
    // The scissor bounds glClear as well as the draws, so the picture outside the rectangle stays.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    // The whole stream runs, not just the changed draws: the clear wipes the rectangle, and
    // whatever lies under or over the change must be painted again in order.
    replay(k.ops);
    // Left on, it would clip the next whole frame and direct drawing.
    glDisable(GL_SCISSOR_TEST);
  } else {
    k.lastShare = 1;
    replay(k.ops);
  }
  // ops now holds the older frame, which begin() throws away.
  k.lastDrawn.swap(k.ops);
  k.lastValid = true;
  return true;
}

float lastDrawnShare() { return kept().lastShare; }

void flush() {
  Kept& k = kept();
  // GL changes beside the kept drawing (a texture, a program): the next frame is drawn whatever
  // it holds.
  k.lastValid = false;
  // A second flush in the same frame, or one between frames, draws nothing.
  if (!k.keeping) return;
  k.keeping = false;
  replay(k.ops);
}

// Unlike flush(), a frame being built goes on being kept; end() then draws it whole.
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
  // The factors are written even when blending is off, which keeps the operation at one fixed size
  // for skipOp().
  put(BLEND);
  put(uint8_t(on));
  put(src);
  put(dst);
}

void setTexture0(GLuint texture) {
  if (!keeping()) {
    // The unit is selected every time, so the bind goes to unit 0 even if other code made another
    // unit active.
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
  // The values are copied, so the caller may reuse its array before the frame is drawn.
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
  // The caller gives no vertex count, so it is taken as the highest index plus one: indices 0 1 2
  // 2 1 3 give 4. Each array passed must hold at least that many vertices.
  int n = 0;
  for (int i = 0; i < indexCount; ++i) n = indices[i] + 1 > n ? indices[i] + 1 : n;
  put(DRAW);
  // The bits takeDraw() tests: 1 for colours, 2 for uv0, 4 for uv1.
  put(uint8_t((a.colours ? 1 : 0) | (a.uv0 ? 2 : 0) | (a.uv1 ? 4 : 0)));
  put(a.positionStride);
  put(n);
  put(indexCount);
  // Full strides are kept, so bytes after the two floats also count when vertices are compared.
  putBytes(a.positions, size_t(n) * a.positionStride);
  if (a.colours) putBytes(a.colours, size_t(n) * 4);
  if (a.uv0) putBytes(a.uv0, size_t(n) * 8);
  if (a.uv1) putBytes(a.uv1, size_t(n) * 8);
  putBytes(indices, size_t(indexCount) * sizeof(uint16_t));
}

}  // namespace qvt::eng::gl
