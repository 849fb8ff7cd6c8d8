// The ball kind and colour tables the ball code, the materials and the scenes rely on.
#include <gtest/gtest.h>

#include <string>

#include "framework/ga_controller.h"
#include "framework/ut_optionsData.h"
#include "levels/ga_controller_ii.h"
#include "play/ball_color.h"
#include "play/ball_specs.h"
#include "support/game_fixture.h"

namespace qvt {
namespace {

// One expected row of the ball table. The two skin paths are alternatives chosen by the flag given
// to SC_fillBallSpecs: skin for true, skinColourBlind for false. The other fields must come out
// the same either way.
struct kindCase {
  int id, type, color;
  const char* skin;
  const char* skinColourBlind;
  int frames, wraps;
};

// Ids 4 to 9 have no row here; the test checks them apart. Ids 10 to 18 are the type 0 balls,
// whose colour is the id less 10, so id 14 has colour 4. The first four rows name one picture for
// both sets.
const kindCase KINDS[] = {
    {0, 1, 0, "img/ball/rainbow.png", "img/ball/rainbow.png", 25, 2},
    {1, 2, 0, "img/ball/fire.png", "img/ball/fire.png", 1, 1},
    {2, 4, 1, "img/ball/t1_test1.png", "img/ball/t1_test1.png", 100, 1},
    {3, 9, 3, "img/ball/gas.png", "img/ball/gas.png", 5, 1},
    {10, 0, 0, "img/ball/cb_01_red.png", "img/ball/t1_red.png", 25, 5},
    {11, 0, 1, "img/ball/cb_08_ora.png", "img/ball/t1_ora.png", 25, 5},
    {12, 0, 2, "img/ball/cb_02_yel.png", "img/ball/t1_yel.png", 25, 5},
    {13, 0, 3, "img/ball/cb_04_gre.png", "img/ball/t1_gre.png", 25, 5},
    {14, 0, 4, "img/ball/cb_03_blu.png", "img/ball/t1_blu.png", 25, 5},
    {15, 0, 5, "img/ball/cb_05_lil.png", "img/ball/t1_lil.png", 25, 5},
    {16, 0, 6, "img/ball/cb_09_pnk.png", "img/ball/t1_pnk.png", 25, 5},
    {17, 0, 7, "img/ball/cb_06_whi.png", "img/ball/t1_whi.png", 25, 5},
    {18, 0, 8, "img/ball/cb_07_blk.png", "img/ball/t1_blk.png", 25, 5},
};

TEST(BallTables, EveryKindWithItsTypeColourSkinFramesAndWrapsInBothSkinSets) {
  for (bool firstSet : {true, false}) {
    ball_specs::SC_fillBallSpecs(firstSet);
    for (const kindCase& k : KINDS) {
      SCOPED_TRACE(std::to_string(k.id) + (firstSet ? " cb" : " t1"));
      const ball_specs* s = ball_specs::SC_getBall(k.id);
      // An ASSERT leaves the whole test, so a missing record is never dereferenced below, but the
      // kinds after it also go unchecked.
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->id, k.id);
      EXPECT_EQ(s->type, k.type);
      EXPECT_EQ(s->color, k.color);
      EXPECT_STREQ(s->skinPath, firstSet ? k.skin : k.skinColourBlind);
      EXPECT_EQ(s->frames, k.frames);
      EXPECT_EQ(s->wraps, k.wraps);
      EXPECT_EQ(s->weight, 1.0f);
    }
    // Unused ids inside the table still give a record, not null. Code that walks the kinds has to
    // tell them by their zero frames.
    for (int id = 4; id <= 9; ++id) {
      const ball_specs* s = ball_specs::SC_getBall(id);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->frames, 0) << id;
      EXPECT_EQ(s->skinPath[0], '\0') << id;
    }
  }
  // Only ids outside the table give null, checked just below its start and at BALL_COUNT.
  EXPECT_EQ(ball_specs::SC_getBall(-1), nullptr);
  EXPECT_EQ(ball_specs::SC_getBall(ball_specs::BALL_COUNT), nullptr);
}

TEST(BallTables, RefillingResetsWeightsAndAtlasIndexes) {
  ball_specs::SC_fillBallSpecs(true);
  // Both values are moved off their defaults first, so the checks pass only if the second fill
  // writes them again.
  ball_specs::SC_getBall(ball_specs::BALL_RED)->weight = 1.8f;
  ball_specs::SC_getBall(ball_specs::BALL_RED)->atlasIndex = 3;
  ball_specs::SC_fillBallSpecs(true);
  EXPECT_EQ(ball_specs::SC_getBall(ball_specs::BALL_RED)->weight, 1.0f);
  EXPECT_EQ(ball_specs::SC_getBall(ball_specs::BALL_RED)->atlasIndex, -1);
}

TEST(BallTables, ColourTablesHoldThePackedValuesLowByteRed) {
  ball_specs::SC_fillBallSpecs(true);
  struct {
    const ut_color* table;
    int colour;
    // Bytes from high to low are alpha, blue, green, red: 0x8888ff88 is alpha 0x88, blue 0x88,
    // green 0xff, red 0x88.
    uint32_t packed;
  } cases[] = {
      {ball_color::SC_COLOR_NORMAL, ball_color::COLOR_RED, 0xff2222ff},
      {ball_color::SC_COLOR_NORMAL, ball_color::COLOR_BLUE, 0xffff7700},
      {ball_color::SC_COLOR_NORMAL, ball_color::COLOR_BLACK, 0xff999999},
      {ball_color::SC_COLOR_FLYBALL_GLOW, ball_color::COLOR_GREEN, 0x8888ff88},
      {ball_color::SC_COLOR_FLYBALL_EXP_A, ball_color::COLOR_RED, 0xff0000ff},
      {ball_color::SC_COLOR_FLYBALL_EXP_B, ball_color::COLOR_BLUE, 0xffffff55},
      {ball_color::SC_COLOR_RAYBALL_RAY, ball_color::COLOR_LILAC, 0xffff99ff},
      {ball_color::SC_COLOR_RAYBALL_FORCEFIELD, ball_color::COLOR_GREEN, 0xff00ff00},
      {ball_color::SC_COLOR_RAYBALL_FORCEFIELD, ball_color::COLOR_WHITE, 0xffaaaaaa},
  };
  for (const auto& c : cases) EXPECT_EQ(c.table[c.colour].packed(), c.packed) << std::hex << c.packed;
  // Blue is red 0, green 0x77, blue 0xff.
  EXPECT_EQ(ball_color::SC_COLOR_NORMAL[ball_color::COLOR_BLUE], (ut_color{0, 0x77, 0xff, 0xff}));
}

// A plain TEST starts no game, so there is no options record to ask and the answer has to be
// false.
TEST(BallTables, ColourBlindFlagIsOffWithoutAGame) { EXPECT_FALSE(ball_specs::SC_colourBlindOption()); }

// An own suite name is needed because googletest doesn't let TEST and TEST_F share one.
class ColourBlindOption : public test::ControllerFixture {};

// The option takes effect at once: the next ball table filled follows it.
TEST_F(ColourBlindOption, ComesFromTheGamesOptionsRecord) {
  ASSERT_NE(G_gaC->optionsData, nullptr);
  EXPECT_FALSE(ball_specs::SC_colourBlindOption());
  // Only the record's field changes between the two reads, so an answer cached by the first call
  // would fail the next check.
  G_gaC->optionsData->colourBlind = true;
  EXPECT_TRUE(ball_specs::SC_colourBlindOption());
}

}  // namespace
}  // namespace qvt
