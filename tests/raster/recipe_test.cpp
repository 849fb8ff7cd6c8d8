// The recipe reader: a recipe with every member read back, and bad recipes that fall back to
// their defaults with a log line.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "raster_support.h"
#include "render/CSG_layers.h"
#include "support/temp_dir.h"

namespace qvt {
namespace {

// Writes recipe text to a JSON file in a temporary directory, loads it through CSG::sc_init and
// checks the objects reachable from the static CSG_FINAL_COMPOSITION::SC_FINAL_COMP. One test
// reads a rich recipe back member by member; the other walks a table of faulty recipes and
// compares log lines, layer counts and surviving defaults. The string builders at file level
// supply the JSON that stays the same around the part a case is about. What is loaded is global
// state, so a load is followed by CSG::sc_free before the next one, and pointers taken from a
// composition are not used after that.
class Recipe : public ::testing::Test {
 protected:
  // Both tests also free at their end, so a second sc_free with nothing loaded has to do no harm.
  // This one matters when a fatal assertion leaves a test early with a recipe still loaded.
  void TearDown() override { CSG::sc_free(); }

  // Writes the recipe text and reads it; the composition of the recipe.
  CSG_FINAL_COMPOSITION& read(const std::string& text) {
    // No separator is added, so the file lands inside the directory only if path() ends with one.
    std::string path = dir.path() + "recipe.json";
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before sc_init opens it.
    std::ofstream(path) << text;
    CSG::sc_init(path.c_str());
    // An ASSERT macro returns without a value, so it can't be used in a function that returns a
    // reference; EXPECT can.
    EXPECT_NE(CSG_FINAL_COMPOSITION::SC_FINAL_COMP, nullptr);
    return *CSG_FINAL_COMPOSITION::SC_FINAL_COMP;
  }

  // A fresh fixture is built for each test, so the directory is new per test, while repeated reads
  // within one test overwrite the same recipe.json.
  test::TempDir dir;
};

// Layers point to definitions by LAYER_NAME, in the list that belongs to their LAYER_TYPE; fillers
// and textures are found by name in the same way. Values differ from the defaults where the other
// test shows one (RENDER_SIZE 12.5 against 10, TEXTURE_ALPHA 180 against 255), so a member that
// was not read can't pass by luck. The layer "nowhere" has no definition on purpose.
const char* FULL_RECIPE = R"({
  "CSG_FINAL_COMPOSITION": {"ADD_LAYER": [
    {"LAYER_TYPE": "LT_CSG_BACKGROUND_LAYER", "LAYER_NAME": "back"},
    {"LAYER_TYPE": "LT_CSG_EFFECT_LAYER", "LAYER_NAME": "fx"},
    {"LAYER_TYPE": "LT_CSG_TEXTURE_LAYER", "LAYER_NAME": "tex"},
    {"LAYER_TYPE": "LT_CSG_BMAP_LAYER", "LAYER_NAME": "stones"},
    {"LAYER_TYPE": "LT_CSG_BMAP_LAYER_II", "LAYER_NAME": "plates"},
    {"LAYER_TYPE": "LT_CSG_TEXTURE_LAYER", "LAYER_NAME": "nowhere"}]},
  "CSG_BACKGROUND_LAYER": [{"NAME": "back", "BACK_BMP": "img/back/b1.jpg", "POSTBACK_BMP_8BIT": "img/back/m1.png",
    "POSTBACK_ALPHA": 200, "SHARPEN_MASK_FACTOR": 0.5}],
  "CSG_EFFECT_LAYER": [{"NAME": "fx", "EFFECT_MODE": "SHADOW", "EFFECT_BMP": "img/back/fx.png", "EFFECT_CHANNEL_ID": 2,
    "EFFECT_MIX_MODE": "MM_OVERLAY", "EFFECT_COLOR_RGB": {"R": 1, "G": 2, "B": 3}, "EFFECT_ALPHA": 99}],
  "CSG_TEXTURE_LAYER": [{"NAME": "tex", "RENDER_SIZE": 12.5, "TEXTURE_BMP": "img/tex/rail.png",
    "TEXTURE_MIX_MODE": "MM_HARD_LIGHT", "TEXTURE_ALPHA": 180,
    "CSG_BUMP": {"BUMP_BMP": "img/tex/bump.png", "LIGHT_BMP": "img/tex/light.png", "BUMP_MIX_MODE": "MM_NORMAL",
      "BUMP_ALPHA": 77, "USE_OWN_ALPHA": true},
    "CSG_SHADOW": {"SHADOW_MIX_MODE": "MM_NORMAL", "SHADOW_COLOR_RGB": {"R": 9, "G": 8, "B": 7}, "SHADOW_ALPHA": 66,
      "SHADOW_POSITION_XY": {"X": 3.5, "Y": -2}, "GAUSS_BLUR_RADIUS": 1.5, "FAST_BLUR_RADIUS": 4}}],
  "CSG_BMAP_LAYER": [{"NAME": "stones", "LAYER_MIX_MODE": "MM_NORMAL", "LAYER_ALPHA": 250,
    "CSG_SHADOW": {"SHADOW_ALPHA": 10}, "USES_FILLER": [{"FILLER_NAME": "pebbles"}, {"FILLER_NAME": "bigPebbles"}]}],
  "CSG_BMAP_LAYER_II": [{"NAME": "plates", "LAYER_MIX_MODE": "MM_OVERLAY", "LAYER_ALPHA": 5,
    "USES_FILLER": [{"FILLER_NAME": "sw2"}]}],
  "CSG_BMAP_TEXTURE": [
    {"NAME": "stoneSheet", "GLIPS_BMP": "img/bmap/stones.png", "NUM_GLIPS": 12, "GLIPS_PER_ROW": 4,
     "CSG_BUMP": {"BUMP_BMP": "img/bmap/stones_b.png"}, "CSG_SHADOW": {"GAUSS_BLUR_RADIUS": 2}},
    {"NAME": "bigStoneSheet", "CLONE_FROM": "stoneSheet", "NUM_GLIPS": 3, "CSG_SHADOW": {"SHADOW_ALPHA": 50}},
    {"NAME": "plateSheet", "GLIPS_BMP": "img/bmap/plates.png", "NUM_GLIPS": 2, "GLIPS_PER_ROW": 2}],
  "CSG_BMAP_SWITCHES_FILLER": [{"NAME": "sw2", "FILLER_TYPE": "FT_SW2", "USES_TEXTURE": "plateSheet",
    "SHUFFLE_PAINT_ORDER": true, "CSG_GENERATOR_F_POS": {"FIXED_VALUE": {"V": 2}},
    "CSG_GENERATOR_F_ZOOM": {"UNIFORM_MIN_MAX": {"MIN": 0.5, "MAX": 1.5}},
    "CSG_GENERATOR_F_TILT": {"GAUSS_MEAN_LAMBDA": {"MEAN": 0.1, "LAMBDA": 0.2}}}],
  "CSG_BMAP_STONES_FILLER": [
    {"NAME": "pebbles", "USES_TEXTURE": "stoneSheet", "STONES_DENSITY": 0.25, "SHUFFLE_PAINT_ORDER": false,
     "CSG_GENERATOR_F_YPOS": {"UNIFORM_MIN_MAX": {"MIN": -20, "MAX": 20}},
     "CSG_GENERATOR_F_ZOOM": {"FIXED_VALUE": {"V": 0.8}},
     "CSG_GENERATOR_F_ROTATION": {"UNIFORM_MIN_MAX": {"MIN": 0, "MAX": 6.25}}},
    {"NAME": "bigPebbles", "CLONE_FROM": "pebbles", "USES_TEXTURE": "bigStoneSheet",
     "CSG_GENERATOR_F_ZOOM": {"FIXED_VALUE": {"V": 1.5}}}]
})";

// The kinds and what the two floats hold: 1 is a fixed value in a with b left at 0, 2 is uniform
// with minimum and maximum, 3 is Gaussian with mean and lambda. The fatal null check leaves only
// this helper, so the calling test carries on.
void expectGenerator(const CSG_GENERATOR_BASE* g, int kind, float a, float b) {
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->kind, kind);
  EXPECT_FLOAT_EQ(g->a, a);
  EXPECT_FLOAT_EQ(g->b, b);
}

TEST_F(Recipe, EveryMemberIsReadBack) {
  // Must exist before the read, or the log line counted near the end would be missed.
  test::LogCatcher logs;
  CSG_FINAL_COMPOSITION& comp = read(FULL_RECIPE);
  // Six, not five: a layer without a definition still takes its place in the list.
  ASSERT_EQ(comp.numLayers, 6);

  // The cast is unchecked, so the type is asserted straight after it and before a member is read.
  // The same pattern guards the other layers and fillers whose type is checked below.
  auto* back = static_cast<CSG_BACKGROUND_LAYER*>(comp.layers[0]);
  ASSERT_EQ(back->type, CSG::e_type::CSG_BACKGROUND_LAYER);
  EXPECT_STREQ(back->backBmp, "img/back/b1.jpg");
  EXPECT_STREQ(back->postbackBmp8bit, "img/back/m1.png");
  EXPECT_EQ(back->postbackAlpha, 200);
  EXPECT_FLOAT_EQ(back->sharpenMaskFactor, 0.5f);

  auto* fx = static_cast<CSG_EFFECT_LAYER*>(comp.layers[1]);
  ASSERT_EQ(fx->type, CSG::e_type::CSG_EFFECT_LAYER);
  EXPECT_EQ(fx->effectMode, CSG::EFFECT_SHADOW);
  EXPECT_STREQ(fx->effectBmp, "img/back/fx.png");
  EXPECT_EQ(fx->effectChannelId, 2);
  EXPECT_EQ(fx->effectMixMode, dr_ut_mixer::OVERLAY);
  // Colour and alpha are separate keys in the recipe but one value here: RGB 1, 2, 3 and
  // EFFECT_ALPHA 99 become (1, 2, 3, 99). Shadows do the same with SHADOW_ALPHA.
  EXPECT_EQ(fx->effectColor, ut_color(1, 2, 3, 99));

  auto* tex = static_cast<CSG_TEXTURE_LAYER*>(comp.layers[2]);
  ASSERT_EQ(tex->type, CSG::e_type::CSG_TEXTURE_LAYER);
  EXPECT_FLOAT_EQ(tex->renderSize, 12.5f);
  EXPECT_STREQ(tex->textureBmp, "img/tex/rail.png");
  EXPECT_EQ(tex->textureMixMode, dr_ut_mixer::HARD_LIGHT);
  EXPECT_EQ(tex->textureAlpha, 180);
  ASSERT_NE(tex->bump, nullptr);
  EXPECT_STREQ(tex->bump->bumpBmp, "img/tex/bump.png");
  EXPECT_STREQ(tex->bump->lightBmp, "img/tex/light.png");
  EXPECT_EQ(tex->bump->bumpMixMode, dr_ut_mixer::NORMAL);
  EXPECT_EQ(tex->bump->bumpAlpha, 77);
  EXPECT_TRUE(tex->bump->useOwnAlpha);
  ASSERT_NE(tex->shadow, nullptr);
  EXPECT_EQ(tex->shadow->shadowMixMode, dr_ut_mixer::NORMAL);
  EXPECT_EQ(tex->shadow->shadowColor, ut_color(9, 8, 7, 66));
  EXPECT_EQ(tex->shadow->shadowPosition, vecf2(3.5f, -2));
  EXPECT_FLOAT_EQ(tex->shadow->gaussBlurRadius, 1.5f);
  EXPECT_FLOAT_EQ(tex->shadow->fastBlurRadius, 4);

  auto* stones = static_cast<CSG_BMAP_LAYER*>(comp.layers[3]);
  ASSERT_EQ(stones->type, CSG::e_type::CSG_BMAP_LAYER);
  EXPECT_EQ(stones->layerMixMode, dr_ut_mixer::NORMAL);
  EXPECT_EQ(stones->layerAlpha, 250);
  ASSERT_NE(stones->shadow, nullptr);
  // This shadow gives only an alpha, which must arrive even though no SHADOW_COLOR_RGB comes with
  // it.
  EXPECT_EQ(stones->shadow->shadowColor.a, 10);
  // Fillers keep the order of USES_FILLER, so index 0 is "pebbles" and index 1 is its clone.
  ASSERT_EQ(stones->numFillers, 2);
  auto* pebbles = static_cast<CSG_BMAP_STONES_FILLER*>(stones->fillers[0]);
  ASSERT_EQ(pebbles->type, CSG::e_type::CSG_BMAP_STONES_FILLER);
  EXPECT_FLOAT_EQ(pebbles->density, 0.25f);
  EXPECT_FALSE(pebbles->shuffle);
  ASSERT_NE(pebbles->texture, nullptr);
  EXPECT_STREQ(pebbles->texture->glipsBmp, "img/bmap/stones.png");
  EXPECT_EQ(pebbles->texture->numGlips, 12);
  EXPECT_EQ(pebbles->texture->glipsPerRow, 4);
  ASSERT_NE(pebbles->texture->bump, nullptr);
  EXPECT_STREQ(pebbles->texture->bump->bumpBmp, "img/bmap/stones_b.png");
  ASSERT_NE(pebbles->texture->shadow, nullptr);
  EXPECT_FLOAT_EQ(pebbles->texture->shadow->gaussBlurRadius, 2);
  expectGenerator(pebbles->yPos, 2, -20, 20);
  expectGenerator(pebbles->zoom, 1, 0.8f, 0);
  expectGenerator(pebbles->rotation, 2, 0, 6.25f);

  // The clone keeps its source's density, generators and texture unless it names its own.
  auto* big = static_cast<CSG_BMAP_STONES_FILLER*>(stones->fillers[1]);
  EXPECT_FLOAT_EQ(big->density, 0.25f);
  EXPECT_FALSE(big->shuffle);
  expectGenerator(big->yPos, 2, -20, 20);
  expectGenerator(big->zoom, 1, 1.5f, 0);
  // The clone names "bigStoneSheet", itself a clone of "stoneSheet", so two separate texture
  // objects share the picture path while the glyph count goes from 12 to 3.
  EXPECT_NE(big->texture, pebbles->texture);
  EXPECT_STREQ(big->texture->glipsBmp, "img/bmap/stones.png");
  EXPECT_EQ(big->texture->numGlips, 3);
  // Cloning merges nested objects member by member: the alpha 50 is the clone's own, while the
  // blur radius 2 checked next comes from the source's CSG_SHADOW. Replacing the shadow as a whole
  // would lose the radius.
  EXPECT_EQ(big->texture->shadow->shadowColor.a, 50);
  EXPECT_FLOAT_EQ(big->texture->shadow->gaussBlurRadius, 2);

  auto* plates = static_cast<CSG_BMAP_LAYER*>(comp.layers[4]);
  // LT_CSG_BMAP_LAYER_II has its own definition list but yields the same class and type value as
  // the plain bitmap layer. Mix mode and alpha 5 show that the second list was the one searched.
  ASSERT_EQ(plates->type, CSG::e_type::CSG_BMAP_LAYER);
  EXPECT_EQ(plates->layerMixMode, dr_ut_mixer::OVERLAY);
  EXPECT_EQ(plates->layerAlpha, 5);
  ASSERT_EQ(plates->numFillers, 1);
  auto* sw = static_cast<CSG_BMAP_SWITCHES_FILLER*>(plates->fillers[0]);
  ASSERT_EQ(sw->type, CSG::e_type::CSG_BMAP_SWITCHES_FILLER);
  // The recipe's string FT_SW2 is stored as the number 5.
  EXPECT_EQ(sw->fillerType, 5);
  EXPECT_TRUE(sw->shuffle);
  EXPECT_STREQ(sw->texture->glipsBmp, "img/bmap/plates.png");
  expectGenerator(sw->position, 1, 2, 0);
  expectGenerator(sw->zoom, 2, 0.5f, 1.5f);
  expectGenerator(sw->tilt, 3, 0.1f, 0.2f);

  // A layer whose name matches no definition keeps its defaults, with one log line.
  auto* nowhere = static_cast<CSG_TEXTURE_LAYER*>(comp.layers[5]);
  EXPECT_FLOAT_EQ(nowhere->renderSize, 10);
  EXPECT_STREQ(nowhere->textureBmp, "");
  EXPECT_EQ(nowhere->bump, nullptr);
  // The count covers the whole read, so the other five layers with their clones, fillers and
  // textures must not log anything.
  EXPECT_EQ(logs.lines.size(), 1u);

  // Freed here rather than left to TearDown so that the emptied global state can be checked.
  CSG::sc_free();
  EXPECT_EQ(CSG_FINAL_COMPOSITION::SC_FINAL_COMP, nullptr);
  EXPECT_TRUE(CSG::sc_v.empty());
}

// A composition of one layer of `type` named "L" with the definition `def` (its NAME added).
std::string oneLayer(const char* type, const char* list, const std::string& def, const std::string& extra = "") {
  // The definition text is spliced in after "NAME": "L" and a comma, so it must be at least one
  // member, without braces around it. The extra text follows the closed list directly and
  // therefore has to start with its own comma when it isn't empty.
  return std::string(R"({"CSG_FINAL_COMPOSITION": {"ADD_LAYER": [{"LAYER_TYPE": ")") + type +
         R"(", "LAYER_NAME": "L"}]}, ")" + list + R"(": [{"NAME": "L", )" + def + "}]" + extra + "}";
}

// All n entries name the same existing definition, so no lookup fails and the only thing left to
// log is the layer limit. With n = 35 the reader keeps 20 and logs once, not once for each of the
// 15 dropped entries.
std::string manyEntries(int n) {
  std::string s = R"({"CSG_FINAL_COMPOSITION": {"ADD_LAYER": [)";
  for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + R"({"LAYER_TYPE": "LT_CSG_BACKGROUND_LAYER", "LAYER_NAME": "B"})";
  return s + R"(]}, "CSG_BACKGROUND_LAYER": [{"NAME": "B"}]})";
}

// The filler gets a texture and all three generators, if only as empty objects, because leaving
// them out logs lines of its own. With n = 31 the single expected line is then the one for the
// limit of 30.
std::string manyFillers(int n) {
  std::string uses;
  for (int i = 0; i < n; ++i) uses += std::string(i ? "," : "") + R"({"FILLER_NAME": "F"})";
  return oneLayer("LT_CSG_BMAP_LAYER", "CSG_BMAP_LAYER", R"("USES_FILLER": [)" + uses + "]", R"(,
    "CSG_BMAP_TEXTURE": [{"NAME": "T"}],
    "CSG_BMAP_STONES_FILLER": [{"NAME": "F", "USES_TEXTURE": "T", "CSG_GENERATOR_F_YPOS": {},
      "CSG_GENERATOR_F_ZOOM": {}, "CSG_GENERATOR_F_ROTATION": {}}])");
}

// Null stands for a layer without fillers, which is how a row checks that an unknown filler was
// dropped. Both casts are unchecked: the first layer must be a bitmap layer and its first filler a
// stones filler.
CSG_BMAP_STONES_FILLER* firstStones(CSG_FINAL_COMPOSITION& c) {
  auto* layer = static_cast<CSG_BMAP_LAYER*>(c.layers[0]);
  return layer->numFillers ? static_cast<CSG_BMAP_STONES_FILLER*>(layer->fillers[0]) : nullptr;
}

struct badCase {
  const char* name;
  std::string text;  // empty: no file at all
  // An exact count, so extra lines fail a row just as missing ones do.
  size_t logLines;
  int layers;
  // Null when the two counts say enough; otherwise called while the recipe is still loaded.
  std::function<void(CSG_FINAL_COMPOSITION&)> check;
};

TEST_F(Recipe, BadRecipesLogAndKeepDefaults) {
  // The rows' lambdas capture this one by reference, so it has to be declared before the table and
  // live as long as it does.
  auto texture = [](CSG_FINAL_COMPOSITION& c) { return static_cast<CSG_TEXTURE_LAYER*>(c.layers[0]); };
  // The deeply nested row is well-formed JSON, 200000 arrays deep: a reader that recursed without
  // a limit could run out of stack before it logged its one line.
  const badCase cases[] = {
      {"missing file", "", 1, 0, nullptr},
      {"not JSON", "{\"CSG_FINAL_COMPOSITION\": ", 1, 0, nullptr},
      {"not an object", "[1, 2]", 1, 0, nullptr},
      {"deeply nested", std::string(200000, '[') + std::string(200000, ']'), 1, 0, nullptr},
      {"no composition", "{}", 1, 0, nullptr},
      {"composition of the wrong type", R"({"CSG_FINAL_COMPOSITION": 3})", 1, 0, nullptr},
      {"unknown layer kind", R"({"CSG_FINAL_COMPOSITION": {"ADD_LAYER": [{"LAYER_TYPE": "LT_NOPE", "LAYER_NAME": "x"}]}})", 1, 0,
       nullptr},
      {"wrong member types",
       oneLayer("LT_CSG_TEXTURE_LAYER", "CSG_TEXTURE_LAYER",
                R"("RENDER_SIZE": "big", "TEXTURE_ALPHA": 1.5, "TEXTURE_BMP": 5, "TEXTURE_MIX_MODE": 2, "CSG_BUMP": [])"),
       5, 1,
       [&](CSG_FINAL_COMPOSITION& c) {
         // Five members have the wrong type and five lines are expected, one each: a bad member
         // falls back alone, without taking the layer with it. The alpha 1.5 is a number but not a
         // whole one, and is refused rather than rounded.
         EXPECT_FLOAT_EQ(texture(c)->renderSize, 10);
         EXPECT_EQ(texture(c)->textureAlpha, 255);
         EXPECT_STREQ(texture(c)->textureBmp, "");
         EXPECT_EQ(texture(c)->textureMixMode, dr_ut_mixer::NO_MIX);
         EXPECT_EQ(texture(c)->bump, nullptr);
       }},
      {"huge sizes",
       oneLayer("LT_CSG_TEXTURE_LAYER", "CSG_TEXTURE_LAYER",
                R"("RENDER_SIZE": 1e30, "CSG_SHADOW": {"GAUSS_BLUR_RADIUS": 1e9})"),
       2, 1,
       [&](CSG_FINAL_COMPOSITION& c) {
         // 1e30 fits in a float, so it is refused for its range and not by the conversion. The
         // result is the default 10, not the nearest allowed size.
         EXPECT_FLOAT_EQ(texture(c)->renderSize, 10);
         EXPECT_FLOAT_EQ(texture(c)->shadow->gaussBlurRadius, 0);
       }},
      {"long string", oneLayer("LT_CSG_BACKGROUND_LAYER", "CSG_BACKGROUND_LAYER", "\"BACK_BMP\": \"" + std::string(300, 'a') + "\""),
       1, 1,
       [](CSG_FINAL_COMPOSITION& c) {
         // An overlong string is cut, not dropped: 300 characters become the first 255, with one
         // line logged.
         EXPECT_EQ(std::string(static_cast<CSG_BACKGROUND_LAYER*>(c.layers[0])->backBmp), std::string(255, 'a'));
       }},
      {"more than 20 layers", manyEntries(35), 1, 20, nullptr},
      {"more than 30 fillers", manyFillers(31), 1, 1,
       [](CSG_FINAL_COMPOSITION& c) { EXPECT_EQ(static_cast<CSG_BMAP_LAYER*>(c.layers[0])->numFillers, 30); }},
      {"filler naming nothing", oneLayer("LT_CSG_BMAP_LAYER", "CSG_BMAP_LAYER", R"("USES_FILLER": [{"FILLER_NAME": "ghost"}])"), 1,
       1, [](CSG_FINAL_COMPOSITION& c) { EXPECT_EQ(firstStones(c), nullptr); }},
      {"filler without texture or generators",
       oneLayer("LT_CSG_BMAP_LAYER", "CSG_BMAP_LAYER", R"("USES_FILLER": [{"FILLER_NAME": "F"}])",
                R"(, "CSG_BMAP_STONES_FILLER": [{"NAME": "F"}])"),
       4, 1,
       [](CSG_FINAL_COMPOSITION& c) {
         CSG_BMAP_STONES_FILLER* f = firstStones(c);
         ASSERT_NE(f, nullptr);
         // The filler survives with a stand-by texture object, so the pointer isn't null. The four
         // log lines are one for the texture and one for each of the three generators.
         ASSERT_NE(f->texture, nullptr);
         expectGenerator(f->yPos, 1, 0, 0);
         // Zoom falls back to 1 and the others to 0, which leaves the size, place and angle
         // unchanged.
         expectGenerator(f->zoom, 1, 1, 0);
         expectGenerator(f->rotation, 1, 0, 0);
       }},
      {"clone loop",
       oneLayer("LT_CSG_BMAP_LAYER", "CSG_BMAP_LAYER", R"("USES_FILLER": [{"FILLER_NAME": "A"}])", R"(,
         "CSG_BMAP_TEXTURE": [{"NAME": "T", "NUM_GLIPS": 4}],
         "CSG_BMAP_STONES_FILLER": [
           {"NAME": "A", "CLONE_FROM": "B", "USES_TEXTURE": "T", "CSG_GENERATOR_F_YPOS": {}, "CSG_GENERATOR_F_ZOOM": {},
            "CSG_GENERATOR_F_ROTATION": {}},
           {"NAME": "B", "CLONE_FROM": "A", "STONES_DENSITY": 0.5}])"),
       1, 1,
       [](CSG_FINAL_COMPOSITION& c) {
         CSG_BMAP_STONES_FILLER* f = firstStones(c);
         ASSERT_NE(f, nullptr);
         // A clones B and B clones A. A still takes the density 0.5 from B, the way back to A is
         // cut with one log line, and the texture that A names itself stays.
         EXPECT_FLOAT_EQ(f->density, 0.5f);
         EXPECT_EQ(f->texture->numGlips, 4);
       }},
  };
  for (const badCase& c : cases) {
    // Made anew for each row, so the count starts at zero.
    test::LogCatcher logs;
    CSG_FINAL_COMPOSITION* comp = nullptr;
    if (c.text.empty()) {
      // Nothing writes none.json, so a recipe.json left by an earlier row can't be read by
      // mistake.
      CSG::sc_init((dir.path() + "none.json").c_str());
      comp = CSG_FINAL_COMPOSITION::SC_FINAL_COMP;
    } else {
      comp = &read(c.text);
    }
    // Even a recipe that can't be read must leave a composition object, empty but not null.
    ASSERT_NE(comp, nullptr) << c.name;
    EXPECT_EQ(logs.lines.size(), c.logLines) << c.name;
    // Fatal, because the row's check goes on to use layers[0].
    ASSERT_EQ(comp->numLayers, c.layers) << c.name;
    if (c.check) c.check(*comp);
    CSG::sc_free();
  }
}

}  // namespace
}  // namespace qvt
