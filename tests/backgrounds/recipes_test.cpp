// The bundle's background recipes: each reads without a complaint, keeps the order the layers
// need, and names only pictures that exist with the sizes their layers expect.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/fileutils.h"
#include "platform/image.h"
#include "render/CSG_layers.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace qvt::test {
namespace {

// Each path becomes a test of its own, numbered by its place here: /0 is the train recipe and /15
// the thumbnail one. A new recipe is checked only once it is listed.
const char* const RECIPES[] = {
    "json/back/itx_01_train.json",   "json/back/itx_02_grass.json",   "json/back/itx_03_forest_gate.json",
    "json/back/itx_04_limbus.json",  "json/back/itx_05_magic_forest.json", "json/back/itx_06_law.json",
    "json/back/itx_07_tricked.json", "json/back/itx_08_she.json",     "json/back/itx_09_mad.json",
    "json/back/itx_10_sermon.json",  "json/back/itx_11_futile.json",  "json/back/itx_12_driver.json",
    "json/back/itx_13_alien.json",   "json/back/itx_14_master.json",  "json/back/itx_15_sarimon.json",
    "json/back/itx_thub.json"};

struct Size {
  int w = 0, h = 0;
};

// An unreadable picture counts as 0 x 0, so the size checks of the callers fail instead of needing
// an error path.
Size sizeOf(const std::string& file) {
  eng::Image im;
  if (!im.initWithImageFile(file)) return {};
  return {im.getWidth(), im.getHeight()};
}

class BundleRecipes : public ::testing::TestWithParam<const char*> {
 protected:
  // Recipe and picture paths are relative to the bundle, so its folder must be set before sc_init
  // reads anything.
  void SetUp() override { eng::FileUtils::instance().setBundleDir(bundleDir()); }
  // The recipe that was read hangs on static pointers, so it is freed before the next test reads
  // another.
  void TearDown() override { CSG::sc_free(); }

  // Checks a picture the recipe names; empty names are allowed only where the layer has none.
  Size expectPicture(const char* file, const char* what) {
    // These checks don't end the test, so one run reports all the missing pictures of a recipe.
    EXPECT_NE(file[0], '\0') << what;
    EXPECT_TRUE(eng::FileUtils::instance().isFileExist(file)) << what << " " << file;
    return sizeOf(file);
  }
  // A null bump means the layer has none. Otherwise the bump map must be as wide as the picture it
  // belongs to, and the light picture exactly 128 x 128.
  void expectBump(const CSG_BUMP* b, Size of) {
    if (!b) return;
    EXPECT_EQ(expectPicture(b->bumpBmp, "bump").w, of.w);
    const Size light = expectPicture(b->lightBmp, "light");
    EXPECT_EQ(light.w, 128);
    EXPECT_EQ(light.h, 128);
  }
};

TEST_P(BundleRecipes, ReadsCleanlyAndNamesExistingPictures) {
  // Must exist before sc_init so that complaints made while reading are caught.
  LogCapture log;
  CSG::sc_init(GetParam());
  const CSG_FINAL_COMPOSITION* comp = CSG_FINAL_COMPOSITION::SC_FINAL_COMP;
  ASSERT_NE(comp, nullptr);
  ASSERT_GT(comp->numLayers, 0);
  // Size of the latest background layer. It stays 0 until one is met, which is how an effect layer
  // placed too early is noticed.
  Size back;
  std::set<CSG::e_type> kinds;
  for (int i = 0; i < comp->numLayers; ++i) {
    const CSG* l = comp->layers[size_t(i)];
    kinds.insert(l->type);
    switch (l->type) {
      case CSG::e_type::CSG_BACKGROUND_LAYER: {
        const auto* b = static_cast<const CSG_BACKGROUND_LAYER*>(l);
        back = expectPicture(b->backBmp, "background");
        // The mask is optional: an empty name means none, and only a named one is checked.
        if (b->postbackBmp8bit[0]) EXPECT_EQ(expectPicture(b->postbackBmp8bit, "mask").w, back.w);
        break;
      }
      case CSG::e_type::CSG_EFFECT_LAYER: {
        const auto* e = static_cast<const CSG_EFFECT_LAYER*>(l);
        ASSERT_GT(back.w, 0) << "an effect layer needs a background layer before it";
        const Size s = expectPicture(e->effectBmp, "effect");
        EXPECT_EQ(s.w, back.w);
        EXPECT_EQ(s.h, back.h);
        EXPECT_NE(e->effectMode, CSG::EFFECT_NONE);
        break;
      }
      case CSG::e_type::CSG_TEXTURE_LAYER: {
        const auto* t = static_cast<const CSG_TEXTURE_LAYER*>(l);
        // The texture itself is checked even without a bump, because the argument is evaluated
        // before the call.
        expectBump(t->bump, expectPicture(t->textureBmp, "texture"));
        break;
      }
      case CSG::e_type::CSG_BMAP_LAYER: {
        const auto* m = static_cast<const CSG_BMAP_LAYER*>(l);
        EXPECT_GT(m->numFillers, 0);
        for (int f = 0; f < m->numFillers; ++f) {
          const CSG_BMAP_FILLER_base* filler = m->fillers[size_t(f)];
          // Both pointers are followed right below, so a null one has to end the test here.
          ASSERT_NE(filler, nullptr);
          ASSERT_NE(filler->texture, nullptr);
          const Size sheet = expectPicture(filler->texture->glipsBmp, "sprites");
          EXPECT_GT(filler->texture->numGlips, 0);
          EXPECT_GT(filler->texture->glipsPerRow, 0);
          expectBump(filler->texture->bump, sheet);
        }
        break;
      }
      default:
        ADD_FAILURE() << "unexpected layer type " << int(l->type);
    }
  }
  // Every recipe has a picture, glowing rails and plates under its switches.
  EXPECT_TRUE(kinds.count(CSG::e_type::CSG_BACKGROUND_LAYER));
  EXPECT_TRUE(kinds.count(CSG::e_type::CSG_TEXTURE_LAYER));
  EXPECT_TRUE(kinds.count(CSG::e_type::CSG_BMAP_LAYER));
  // gtest evaluates the streamed part only on failure, so front() is never called on an empty
  // list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

INSTANTIATE_TEST_SUITE_P(All, BundleRecipes, ::testing::ValuesIn(RECIPES));

}  // namespace
}  // namespace qvt::test
