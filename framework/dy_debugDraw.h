#pragma once
// Box2D's debug picture of the physics world, drawn straight with GL lines over the game frame.
// Only the physics world's debug switch turns it on; the game leaves it off.
#include <box2d/box2d.h>

#include <vector>

namespace qvt::eng {
class GLProgram;
}

namespace qvt {

class dr_box2d_debug : public b2Draw {
 public:
  ~dr_box2d_debug() override;

  void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
  void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
  void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
  void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
  void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
  void DrawTransform(const b2Transform& xf) override;
  void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

  static constexpr int CIRCLE_SEGMENTS = 20;
  static constexpr float AXIS_LENGTH = 0.4f;  // metres

 private:
  // mode is a GL primitive; points are in metres.
  void draw(unsigned mode, const b2Vec2* points, int count, const b2Color& color);
  void drawCircle(unsigned mode, const b2Vec2& center, float radius, const b2Color& color);
  bool ensureProgram();

  eng::GLProgram* program_ = nullptr;  // made at the first drawing, when GL is there
  int colorUniform_ = -1;
  std::vector<float> scratch_;
};

}  // namespace qvt
