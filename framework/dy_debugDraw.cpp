/*
 * Turns Box2D's debug shapes into GL draw calls. Every shape callback ends in draw(), circles
 * after becoming a 20-point polygon and transforms as two segments. draw() makes the shader
 * program on first use, copies the points into a reused buffer and leaves the conversion from
 * metres to the matrix. Without G_coC, or before a GL context exists, it draws nothing.
 */
#include "framework/dy_debugDraw.h"

#include <cmath>

#include "framework/co_control.h"
#include "framework/dy_dynamic.h"
#include "platform/gl/gl.h"
#include "platform/gl/gl_frame.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gl_state.h"

namespace qvt {

namespace {

const char* const VERTEX_SHADER =
    "attribute vec2 a_position;\n"
    "uniform mat4 u_mvpMatrix;\n"
    "void main() { gl_Position = u_mvpMatrix * vec4(a_position, 0.0, 1.0); }\n";
const char* const FRAGMENT_SHADER =
    "precision mediump float;\n"
    "uniform vec4 u_color;\n"
    "void main() { gl_FragColor = u_color; }\n";

}  // namespace

dr_box2d_debug::~dr_box2d_debug() {
  if (program_) program_->release();
}

bool dr_box2d_debug::ensureProgram() {
  if (program_) return true;
  // Not a lasting failure: program_ stays null, so the next drawing tries again.
  if (!eng::gl::hasContext()) return false;
  program_ = eng::GLProgram::createWithSources(VERTEX_SHADER, FRAGMENT_SHADER, "physics debug");
  colorUniform_ = program_->getUniformLocation("u_color");
  return true;
}

void dr_box2d_debug::draw(unsigned mode, const b2Vec2* points, int count, const b2Color& color) {
  if (!G_coC || count <= 0 || !ensureProgram()) return;
  eng::gl::frame::flush();  // drawn straight to GL, in order with the frame's kept drawing
  scratch_.clear();
  for (int i = 0; i < count; ++i) {
    scratch_.push_back(points[i].x);
    scratch_.push_back(points[i].y);
  }
  // Game units to the screen as every game program draws (game y = 0 at the top); the world is
  // in metres.
  eng::Mat4 flipY;
  flipY.m[5] = -1;
  eng::Mat4 m = flipY * G_coC->gameTransform;
  // At 40 game units to the metre, a segment of 2 m becomes 80 units long.
  m.scale(dy_dynamic::SC_physics2gameFactor, dy_dynamic::SC_physics2gameFactor, 1.0f);

  eng::gl::useProgram(program_->getProgram());
  // The source replaces what is there, so filled shapes hide the game picture under them; the
  // alpha Box2D passes is ignored too.
  eng::gl::blendFunc(GL_ONE, GL_ZERO);
  eng::gl::enableVertexAttribs(eng::gl::VERTEX_ATTRIB_FLAG_POSITION);
  glUniformMatrix4fv(program_->mvpLocation(), 1, GL_FALSE, m.m);
  glUniform4f(colorUniform_, color.r, color.g, color.b, 1.0f);
  // With no buffer bound, GL takes the pointer below as a client memory address rather than a
  // buffer offset; scratch_ must therefore stay unchanged until glDrawArrays has read it.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glVertexAttribPointer(eng::gl::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, 0, scratch_.data());
  glLineWidth(2.0f);
  glDrawArrays(mode, 0, count);
}

void dr_box2d_debug::drawCircle(unsigned mode, const b2Vec2& center, float radius, const b2Color& color) {
  b2Vec2 pts[CIRCLE_SEGMENTS];
  for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
    // Points lie 18 degrees apart, the last at 342; the line loop closes the gap itself.
    const float a = 2.0f * b2_pi * float(i) / float(CIRCLE_SEGMENTS);
    pts[i] = center + radius * b2Vec2(cosf(a), sinf(a));
  }
  draw(mode, pts, CIRCLE_SEGMENTS, color);
}

void dr_box2d_debug::DrawPolygon(const b2Vec2* v, int32 n, const b2Color& c) { draw(GL_LINE_LOOP, v, n, c); }
// A fan from the first vertex fills the shape correctly because Box2D's polygons are convex.
void dr_box2d_debug::DrawSolidPolygon(const b2Vec2* v, int32 n, const b2Color& c) { draw(GL_TRIANGLE_FAN, v, n, c); }
void dr_box2d_debug::DrawCircle(const b2Vec2& p, float r, const b2Color& c) { drawCircle(GL_LINE_LOOP, p, r, c); }

// The axis is dropped, so a solid circle does not show its body's rotation.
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
