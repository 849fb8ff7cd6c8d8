#include "framework/dy_debugDraw.h"

#include <cmath>

#include "framework/co_control.h"
#include "framework/dy_dynamic.h"
#include "platform/gl/gl.h"
#include "platform/log.h"

namespace qvt {

namespace {

const char* const VERTEX_SHADER =
    "attribute vec2 a_position;\n"
    "uniform mat4 u_matrix;\n"
    "void main() { gl_Position = u_matrix * vec4(a_position, 0.0, 1.0); }\n";
const char* const FRAGMENT_SHADER =
    "precision mediump float;\n"
    "uniform vec4 u_color;\n"
    "void main() { gl_FragColor = u_color; }\n";

GLuint compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

dr_box2d_debug::~dr_box2d_debug() {
  if (program_) glDeleteProgram(program_);
}

bool dr_box2d_debug::ensureProgram() {
  if (program_) return true;
  if (failed_) return false;
  failed_ = true;  // one attempt, one log line
  GLuint vs = compile(GL_VERTEX_SHADER, VERTEX_SHADER);
  GLuint fs = compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
  GLuint p = vs && fs ? glCreateProgram() : 0;
  if (p) {
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
      glDeleteProgram(p);
      p = 0;
    }
  }
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  if (!p) {
    eng::log("physics debug drawing unavailable: its shader program did not build");
    return false;
  }
  program_ = p;
  posAttrib_ = glGetAttribLocation(p, "a_position");
  matrixUniform_ = glGetUniformLocation(p, "u_matrix");
  colorUniform_ = glGetUniformLocation(p, "u_color");
  failed_ = false;
  return true;
}

void dr_box2d_debug::draw(unsigned mode, const b2Vec2* points, int count, const b2Color& color) {
  if (!G_coC || count <= 0 || !ensureProgram()) return;
  scratch_.clear();
  for (int i = 0; i < count; ++i) {
    scratch_.push_back(points[i].x);
    scratch_.push_back(points[i].y);
  }
  // The host layer's transform maps game units to the screen; the world is in metres.
  eng::Mat4 m = G_coC->gameTransform;
  m.scale(dy_dynamic::SC_physics2gameFactor, dy_dynamic::SC_physics2gameFactor, 1.0f);
  glUseProgram(program_);
  glUniformMatrix4fv(matrixUniform_, 1, GL_FALSE, m.m);
  glUniform4f(colorUniform_, color.r, color.g, color.b, 1.0f);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glEnableVertexAttribArray(GLuint(posAttrib_));
  glVertexAttribPointer(GLuint(posAttrib_), 2, GL_FLOAT, GL_FALSE, 0, scratch_.data());
  glLineWidth(2.0f);
  glDrawArrays(mode, 0, count);
  glDisableVertexAttribArray(GLuint(posAttrib_));
}

void dr_box2d_debug::drawCircle(unsigned mode, const b2Vec2& center, float radius, const b2Color& color) {
  b2Vec2 pts[CIRCLE_SEGMENTS];
  for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
    const float a = 2.0f * b2_pi * float(i) / float(CIRCLE_SEGMENTS);
    pts[i] = center + radius * b2Vec2(cosf(a), sinf(a));
  }
  draw(mode, pts, CIRCLE_SEGMENTS, color);
}

void dr_box2d_debug::DrawPolygon(const b2Vec2* v, int32 n, const b2Color& c) { draw(GL_LINE_LOOP, v, n, c); }
void dr_box2d_debug::DrawSolidPolygon(const b2Vec2* v, int32 n, const b2Color& c) { draw(GL_TRIANGLE_FAN, v, n, c); }
void dr_box2d_debug::DrawCircle(const b2Vec2& p, float r, const b2Color& c) { drawCircle(GL_LINE_LOOP, p, r, c); }

void dr_box2d_debug::DrawSolidCircle(const b2Vec2& p, float r, const b2Vec2&, const b2Color& c) {
  drawCircle(GL_TRIANGLE_FAN, p, r, c);
}

void dr_box2d_debug::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& c) {
  const b2Vec2 pts[2] = {p1, p2};
  draw(GL_LINES, pts, 2, c);
}

void dr_box2d_debug::DrawTransform(const b2Transform& xf) {
  DrawSegment(xf.p, xf.p + AXIS_LENGTH * xf.q.GetXAxis(), b2Color(1.0f, 0.0f, 0.0f));
  DrawSegment(xf.p, xf.p + AXIS_LENGTH * xf.q.GetYAxis(), b2Color(0.0f, 1.0f, 0.0f));
}

void dr_box2d_debug::DrawPoint(const b2Vec2& p, float, const b2Color& c) { draw(GL_POINTS, &p, 1, c); }

}  // namespace qvt
