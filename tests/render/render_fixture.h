#pragma once
// A draw controller on its own, without a GL view: drawables are ordered, batched and counted
// but nothing reaches GL. Band painters record when they ran, by the draw calls made before them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fileutils.h"
#include "render/dr_base.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "support/temp_dir.h"

namespace qvt::test {

// A drawable of n vertices that writes recognisable values.
class TestDrawable : public dr_base {
 public:
  TestDrawable(dr_material* m, int level, int vertices = 4, bool uv1 = false, bool colour = false)
      : dr_base(m, level, true), n(vertices), usesUv1(uv1), usesColour(colour) {}
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* p, ut_color* c) override {
    for (int i = 0; i < n; ++i) {
      uv0[i] = {1, 1};
      p[i] = {float(i), 0, 0};
      if (usesUv1) uv1[i] = {2, 2};
      if (usesColour) c[i] = {255, 0, 0, 255};
    }
  }
  int getNumVertexToPaint() override { return n; }
  bool getUsesSecondTextureUV() override { return usesUv1; }
  bool getUsesColorModulation() override { return usesColour; }

  int n;
  bool usesUv1, usesColour;
};

class DrawFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::FileUtils::instance().setBundleDir(bundleDir());
    eng::FileUtils::instance().setWritablePath(dir.path());
    dc = std::make_unique<dr_controller>(1020.f, 680.f, 10.f);
    dc->fadeState = dr_controller::FADE_NONE;  // tests that want the overlay ask for it
    auto rec = [this](const char* name) { return [this, name] { events.push_back(name + at()); }; };
    dc->hooks.switchRails = rec("rails");
    dc->hooks.particlesBottom = rec("psBottom");
    dc->hooks.guiBottom = rec("guiBottom");
    dc->hooks.maskEyes = rec("eyes");
    dc->hooks.particlesTop = rec("psTop");
    dc->hooks.guiTop = rec("guiTop");
    dc->hooks.particlesTopTop = rec("psTopTop");
    dc->hooks.guiTopTop = rec("guiTopTop");
    dc->hooks.guiTopTopTop = rec("guiTopTopTop");
  }
  void TearDown() override {
    for (dr_base* d : owned) dc->deleteObject(d);
    dc.reset();
  }
  std::string at() const { return "@" + std::to_string(dc->statDrawCalls); }
  TestDrawable* add(dr_material* m, int level, int vertices = 4, bool uv1 = false, bool colour = false) {
    auto* d = new TestDrawable(m, level, vertices, uv1, colour);
    owned.push_back(d);
    return d;
  }
  // One game step's drawing: arena reset, then the paint pass.
  void paintFrame();

  TempDir dir;
  std::unique_ptr<dr_controller> dc;
  std::vector<dr_base*> owned;
  std::vector<std::string> events;
  dr_material matA{&dr_material::SC_GLPROGRAM__TEXTURE};
  dr_material matB{&dr_material::SC_GLPROGRAM__TEXTURE};
};

}  // namespace qvt::test
