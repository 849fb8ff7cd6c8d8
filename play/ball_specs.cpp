/*
 * Keeps one static record per ball kind and fills it from a constant table. SC_fillBallSpecs must
 * run before the records are used to paint the atlas, and running it again also wipes the atlas
 * indices and weights set since. SC_getBall hands out a pointer into the array, so its holders see
 * such a refill.
 */
#include "play/ball_specs.h"

#include <cstdio>

#include "framework/ga_controller.h"
#include "framework/ut_optionsData.h"
#include "platform/log.h"
#include "play/ball_color.h"

namespace qvt {

ball_specs ball_specs::SC_a_balls[BALL_COUNT];

namespace {

struct kindRow {
  int id, type, color;
  const char* skin;    // both sets for the special kinds
  const char* skinT1;  // the colour-blind skin of a colour kind
  int frames, wraps;
};

// Ids 4 to 9 have no row, so their records keep 0 frames and the atlas painter skips them.
constexpr kindRow KINDS[] = {
    {ball_specs::BALL_RAINBOW, ball_specs::TYPE_RAINBOW, 0, "img/ball/rainbow.png", nullptr, 25, 2},
    {ball_specs::BALL_FIRE, ball_specs::TYPE_FIRE, 0, "img/ball/fire.png", nullptr, 1, 1},
    {ball_specs::BALL_STONE, ball_specs::TYPE_STONE, 1, "img/ball/t1_test1.png", nullptr, 100, 1},
    {ball_specs::BALL_GAS, ball_specs::TYPE_GASING, 3, "img/ball/gas.png", nullptr, 5, 1},
    {ball_specs::BALL_RED, 0, 0, "img/ball/cb_01_red.png", "img/ball/t1_red.png", 25, 5},
    {ball_specs::BALL_ORANGE, 0, 1, "img/ball/cb_08_ora.png", "img/ball/t1_ora.png", 25, 5},
    {ball_specs::BALL_YELLOW, 0, 2, "img/ball/cb_02_yel.png", "img/ball/t1_yel.png", 25, 5},
    {ball_specs::BALL_GREEN, 0, 3, "img/ball/cb_04_gre.png", "img/ball/t1_gre.png", 25, 5},
    {ball_specs::BALL_BLUE, 0, 4, "img/ball/cb_03_blu.png", "img/ball/t1_blu.png", 25, 5},
    {ball_specs::BALL_LILAC, 0, 5, "img/ball/cb_05_lil.png", "img/ball/t1_lil.png", 25, 5},
    {ball_specs::BALL_PINK, 0, 6, "img/ball/cb_09_pnk.png", "img/ball/t1_pnk.png", 25, 5},
    {ball_specs::BALL_WHITE, 0, 7, "img/ball/cb_06_whi.png", "img/ball/t1_whi.png", 25, 5},
    {ball_specs::BALL_BLACK, 0, 8, "img/ball/cb_07_blk.png", "img/ball/t1_blk.png", 25, 5},
};

}  // namespace

void ball_specs::SC_fillBallSpecs(bool firstSet) {
  ball_color::SC_fillBallColors();
  for (int i = 0; i < BALL_COUNT; ++i) {
    SC_a_balls[i] = ball_specs();
    SC_a_balls[i].id = i;
  }
  for (const kindRow& k : KINDS) {
    ball_specs& s = SC_a_balls[k.id];
    s.type = k.type;
    s.color = k.color;
    // The special kinds have no skinT1 and keep their one skin either way: with firstSet false,
    // red takes t1_red.png while fire stays with fire.png.
    std::snprintf(s.skinPath, sizeof s.skinPath, "%s", (k.skinT1 && !firstSet) ? k.skinT1 : k.skin);
    s.frames = k.frames;
    s.wraps = k.wraps;
  }
}

ball_specs* ball_specs::SC_getBall(int id) {
  if (id < 0 || id >= BALL_COUNT) {
    eng::log("ball kind %d does not exist", id);
    return nullptr;
  }
  return &SC_a_balls[id];
}

// Reads as off while there is no game controller or options data.
bool ball_specs::SC_colourBlindOption() { return G_gaC && G_gaC->optionsData && G_gaC->optionsData->colourBlind; }

}  // namespace qvt
