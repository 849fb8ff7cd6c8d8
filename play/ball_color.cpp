/*
 * Unpacks six constant tables of packed colours into the shared ut_color arrays. Those hold no
 * ball colours until SC_fillBallColors has run, so that call must come before the first read.
 */
#include "play/ball_color.h"

#include <cstdint>

namespace qvt {

ut_color ball_color::SC_COLOR_NORMAL[COLOR_COUNT];
ut_color ball_color::SC_COLOR_FLYBALL_GLOW[COLOR_COUNT];
ut_color ball_color::SC_COLOR_FLYBALL_EXP_A[COLOR_COUNT];
ut_color ball_color::SC_COLOR_FLYBALL_EXP_B[COLOR_COUNT];
ut_color ball_color::SC_COLOR_RAYBALL_RAY[COLOR_COUNT];
ut_color ball_color::SC_COLOR_RAYBALL_FORCEFIELD[COLOR_COUNT];

namespace {

// Packed 0xAABBGGRR, in e_color order: red, orange, yellow, green, blue, lilac, pink, white, black.
constexpr uint32_t NORMAL[9] = {0xff2222ff, 0xff0080ff, 0xff00ffff, 0xff22ff22, 0xffff7700,
                                0xffff00ff, 0xffff00ff, 0xff999999, 0xff999999};
// The top byte 0x88 makes each glow about half opaque, 136 of 255, while the other five tables are
// fully opaque.
constexpr uint32_t FLYBALL_GLOW[9] = {0x889999ff, 0x880080cc, 0x8800cccc, 0x8888ff88, 0x88ffbb55,
                                      0x88cc00cc, 0x88cc00cc, 0x88aaaaaa, 0x88aaaaaa};
constexpr uint32_t FLYBALL_EXP_A[9] = {0xff0000ff, 0xff0080ff, 0xff00ffff, 0xff22ff22, 0xffff7700,
                                       0xffff00ff, 0xffff00ff, 0xffaaaaaa, 0xffaaaaaa};
constexpr uint32_t FLYBALL_EXP_B[9] = {0xff00ffff, 0xff88bbff, 0xff88ffff, 0xff00ffff, 0xffffff55,
                                       0xff8888ff, 0xff8888ff, 0xffffffff, 0xffffffff};
constexpr uint32_t RAYBALL_RAY[9] = {0xff9999ff, 0xff88bbff, 0xff88ffff, 0xff88ff88, 0xffffbb55,
                                     0xffff99ff, 0xffff99ff, 0xffaaaaaa, 0xffaaaaaa};
constexpr uint32_t RAYBALL_FORCEFIELD[9] = {0xff0000ff, 0xff0080ff, 0xff00ffff, 0xff00ff00, 0xffff6600,
                                            0xffff00ff, 0xffff00ff, 0xffaaaaaa, 0xffaaaaaa};

// The pointers carry no length, so both arrays must hold COLOR_COUNT entries; a new colour needs
// an entry in each packed table.
void fill(ut_color* table, const uint32_t* packed) {
  for (int i = 0; i < ball_color::COLOR_COUNT; ++i) table[i] = ut_color::fromPacked(packed[i]);
}

}  // namespace

// Lilac and pink share one value in each table, as do white and black, so these colours alone
// cannot tell such a pair apart.
void ball_color::SC_fillBallColors() {
  fill(SC_COLOR_NORMAL, NORMAL);
  fill(SC_COLOR_FLYBALL_GLOW, FLYBALL_GLOW);
  fill(SC_COLOR_FLYBALL_EXP_A, FLYBALL_EXP_A);
  fill(SC_COLOR_FLYBALL_EXP_B, FLYBALL_EXP_B);
  fill(SC_COLOR_RAYBALL_RAY, RAYBALL_RAY);
  fill(SC_COLOR_RAYBALL_FORCEFIELD, RAYBALL_FORCEFIELD);
}

}  // namespace qvt
