// Real frames on the headless EGL view: what the drawables put on screen, where, and how the fade
// overlay darkens it over time; missing pictures and shaders show their fallbacks.
#include <algorithm>
#include <memory>

#include "framework/ga_controller.h"
#include "framework/sc_base.h"
#include "framework/sc_controller.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/texture2d.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_material_controller_md.h"
#include "render/dr_quad.h"
#include "render/ha_paint.h"
#include "support/game_fixture.h"

namespace qvt::test {

namespace {

// A red block at the game area's top-left corner and a picture that can't be found.
class sc_drawProbe : public sc_base {
 public:
  int getSceneType() override { return 2; }
  void sceneStart() override {
    G_drC->setColClear({0, 0, 0, 255});
    red = new dr_quad(10, true, {255, 0, 0, 255}, {0, 0}, {200, 100});
    missing = std::make_unique<dr_material>("img/none/missing.png", &dr_material::SC_GLPROGRAM__TEXTURE, true);
    holder.setPos(600, 400);
    picture = new dr_bitmap(holder, 20, true, {100, 100}, missing.get(), {0, 0}, {1, 1});
  }
  void sceneEnd() override {
    G_drC->deleteObject(red);
    G_drC->deleteObject(picture);
  }
  dr_quad* red = nullptr;
  dr_bitmap* picture = nullptr;
  dy_base holder;
  std::unique_ptr<dr_material> missing;
};

sc_drawProbe* probe() { return static_cast<sc_drawProbe*>(G_scC->currentScene); }

}  // namespace

class HeadlessDraw : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    sc_controller::SC_addScene("test_drawProbe", [] { return new sc_drawProbe(); });
    options.scene = "test_drawProbe";
    options.width = 1020;
    options.height = 680;
  }
  // Screen pixel of a game point.
  std::vector<uint8_t> at(float gx, float gy) {
    const vecf2 s = G_drC->getGameAreaCoordinatesToScreen({gx, gy});
    return pixel(int(s.x), int(s.y));
  }
};

TEST_F(HeadlessDraw, QuadLandsWhereTheGameSaysWithYZeroAtTheTop) {
  start();
  settle();
  game->runFrames(2);
  // Game (0..200, 0..100) is the red block; on a 1020 x 680 screen the area starts 34 units down.
  EXPECT_EQ(at(100, 50), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(at(100, 120)[0], 0);  // below it
  EXPECT_EQ(at(210, 50)[0], 0);   // right of it
  EXPECT_EQ(pixel(90, 10)[0], 0); // the strip above the game area
  const vecf2 top = G_drC->getGameAreaCoordinatesToScreen({100, 0});
  EXPECT_EQ(pixel(int(top.x), int(top.y) + 2)[0], 255);
  EXPECT_EQ(pixel(int(top.x), int(top.y) - 2)[0], 0);
  EXPECT_EQ(pixel(90, 680 - 10)[0], 0);  // not mirrored to the bottom

  // The missing picture draws the plain magenta fallback.
  ASSERT_TRUE(probe()->missing->texture->isFallback());
  EXPECT_EQ(at(600, 400), (std::vector<uint8_t>{255, 0, 255, 255}));
}

TEST_F(HeadlessDraw, AScreenSizeChangeRefitsTheView) {
  start();
  settle();
  game->resize(1280, 1024);
  game->runFrames(2);
  EXPECT_EQ(G_drC->screenW, 1280);
  EXPECT_NEAR(G_drC->oy, 108.8f, 0.01f);
  EXPECT_EQ(at(100, 50), (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(at(100, 110)[0], 0);
}

TEST_F(HeadlessDraw, FadeOverlayDarkensInProportionToTheTimeElapsed) {
  options.stepMs = 10;
  start();
  settle();
  game->runFrames(2);
  ASSERT_EQ(at(100, 50)[0], 255);

  G_drC->fadeOutStart(500);
  const int start = G_gaC->gameMs;
  int previous = 256;
  for (int i = 0; i < 80 && G_drC->getFadeState() == dr_controller::FADE_OUT; ++i) {
    // A frame is drawn at the game time it starts with; the clock moves on after it.
    const int drawnAt = G_gaC->gameMs;
    game->runFrame();
    const int elapsed = std::min(drawnAt - start, 500);
    const int alpha = elapsed * 255 / 500;
    const int red = at(100, 50)[0];
    // Red is scaled by the overlay's transparency.
    EXPECT_NEAR(red, 255 - alpha, 3) << "after " << elapsed << " ms";
    EXPECT_LE(red, previous);
    previous = red;
  }
  EXPECT_EQ(G_drC->getFadeState(), dr_controller::FADE_BLACK);
  game->runFrame();
  EXPECT_EQ(at(100, 50)[0], 0);

  G_drC->fadeInStart(500);
  game->runFrames(60);
  EXPECT_EQ(G_drC->getFadeState(), dr_controller::FADE_NONE);
  EXPECT_EQ(at(100, 50)[0], 255);
}

TEST_F(HeadlessDraw, BrokenShadersFallBackToFlatColourWithTheirLog) {
  start();
  LogCapture log;
  eng::GLProgram* missing = eng::GLProgram::createWithFilenames("shader/none.vsh", "shader/none.fsh");
  EXPECT_TRUE(missing->isFallback());
  EXPECT_NE(missing->getProgram(), 0u);
  EXPECT_TRUE(log.contains("shader/none.vsh"));

  eng::GLProgram* broken = eng::GLProgram::createWithSources(
      "attribute vec2 a_position; void main() { gl_Position = vec4(a_position, 0.0, 1.0) }",
      "void main() { gl_FragColor = vec4(1.0); }", "broken");
  EXPECT_TRUE(broken->isFallback());
  EXPECT_TRUE(log.contains("broken (vertex) does not compile: "));
  missing->release();
  broken->release();

  // Every shipped pair compiles: none of the shared records fell back.
  for (const dr_material::dr_program* p :
       {&dr_material::SC_GLPROGRAM__COLOR, &dr_material::SC_GLPROGRAM__TEXTURE, &dr_material::SC_GLPROGRAM__TEXTURE_COLOR,
        &dr_material::SC_GLPROGRAM__MASKEYES, &dr_material::SC_GLPROGRAM__ARCHIVLOCKED,
        &dr_material::SC_GLPROGRAM__SDFFONT_OUTLINE})
    EXPECT_FALSE(p->programState->getGLProgram()->isFallback());
}

TEST_F(HeadlessDraw, OwnProgramStateKeepsItsUniformsToItself) {
  start();
  dr_material shared(&dr_material::SC_GLPROGRAM__SDFFONT_OUTLINE);
  eng::GLProgramState* own = dr_controller::SC_mat_sdfFont->program->programState;
  ASSERT_NE(own, dr_material::SC_GLPROGRAM__SDFFONT_OUTLINE.programState);
  const GLint loc = own->getGLProgram()->getUniformLocation("u_color");
  ASSERT_GE(loc, 0);
  const float red[4] = {1, 0, 0, 1};
  own->setUniformVec4("u_color", red);
  float v[4];
  ASSERT_TRUE(own->getUniform(loc, v));
  EXPECT_EQ(v[0], 1.f);
  EXPECT_FALSE(shared.program->programState->getUniform(loc, v));
  // The look every text starts from was given to the font material.
  ASSERT_TRUE(own->getUniform(own->getGLProgram()->getUniformLocation("u_smoothness"), v));
  EXPECT_FLOAT_EQ(v[0], 0.4f);
}

// A ready triangle list over shared corners: a green right triangle of three vertices out of four
// (the fourth is never named), drawn as one call that counts its indices.
TEST_F(HeadlessDraw, TriangleListDrawsOnlyTheTrianglesItNames) {
  start();
  settle();
  int calls = -1, vertices = -1;
  G_drC->hooks.guiTopTopTop = [&] {
    static const vecf2 corners[] = {{700, 50}, {900, 50}, {700, 250}, {900, 250}};
    static const ut_color green[] = {{0, 255, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}, {0, 255, 0, 255}};
    static const uint16_t triangle[] = {0, 1, 2};
    G_drC->getMaterialController()->setActiveMaterial(dr_quad::SC_quadMaterial);
    const int c0 = int(G_drC->statDrawCalls), v0 = int(G_drC->statVertices);
    ha_paintTrianglesIndexed(corners, nullptr, nullptr, green, 3, triangle);
    calls = int(G_drC->statDrawCalls) - c0;
    vertices = int(G_drC->statVertices) - v0;
  };
  game->runFrames(2);
  G_drC->hooks.guiTopTopTop = nullptr;
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(vertices, 3);
  EXPECT_EQ(at(720, 70), (std::vector<uint8_t>{0, 255, 0, 255}));
  EXPECT_EQ(at(880, 230)[1], 0);  // the corner the list leaves out
  EXPECT_EQ(at(100, 50), (std::vector<uint8_t>{255, 0, 0, 255}));
}

}  // namespace qvt::test
