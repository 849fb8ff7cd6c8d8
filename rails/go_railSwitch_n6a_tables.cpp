// Geometry of the hexagonal rotating switch. The design tables are written with the inscribed
// radius at 1000; SC_init_fillControlPoints scales copies of them into the working tables, so
// running it again starts from the design values each time.
#include "rails/go_railSwitch_n6a.h"

namespace qvt {

using S = go_railSwitch_n6a;

// Shared by all switches of this kind and zero until SC_init fills them.
S::halfTable S::ba_r0_03, S::ba_r1_03, S::ba_c0_01, S::ba_c1_01;
S::moveTable S::mv_rc0_r03_c50, S::mv_rc1_r03_c50, S::mv_cc0_c01_c12, S::mv_cc1_c01_c12, S::mv_cr0_c01_r03,
    S::mv_cr1_c01_r03;
ut_dr_spriteCoords* S::SC_UVSpriteCoords = nullptr;

namespace {

// The inscribed radius of 33.6 divided by the design radius of 1000.
constexpr float DESIGN_TO_GAME = 0.0336f;

// Evenly spaced control points make the cubic a straight line run at constant speed.
const S::halfTable D_ba_r0_03 = {{0, -1000}, {0, -666.666f}, {0, -333.333f}, {0, 0}};
const S::halfTable D_ba_r1_03 = {{0, 1000}, {0, 666.666f}, {0, 333.333f}, {0, 0}};
// Ends in the same point as the half below, which closes the curve at its middle.
const S::halfTable D_ba_c0_01 = {{0, -1000}, {0, -717.336f}, {94.114f, -521.68f}, {249.418f, -432.011f}};
const S::halfTable D_ba_c1_01 = {{866.026f, -500}, {621.24f, -358.676f}, {404.733f, -342.344f}, {249.418f, -432.011f}};
// A row belongs to one control point and its four entries are the path's control points. Row 0
// repeats one point, so this end stays at side 0; row 1 keeps x at 0, so the rail goes on leaving
// its side at a right angle.
const S::moveTable D_mv_rc0_r03_c50 = {
    {{0, -1000}, {0, -1000}, {0, -1000}, {0, -1000}},
    {{0, -666.666f}, {0, -684.203f}, {0, -702.025f}, {0, -717.353f}},
    {{0, -333.333f}, {-53.015f, -333.333f}, {-52.678f, -449.917f}, {-94.111f, -521.682f}},
    {{0, 0}, {-145.015f, 0}, {-172.223f, -298.293f}, {-249.425f, -432.01f}},
};
// Row 0 carries the outer end from side 3 to side 5. The last row equals that of the table above,
// which keeps the two halves joined throughout the move; the other two pairs of tables keep the
// same rule.
const S::moveTable D_mv_rc1_r03_c50 = {
    {{0, 1000}, {-821.917f, 1000}, {-1207.248f, 91.014f}, {-866.025f, -500}},
    {{0, 666.666f}, {-663.441f, 666.666f}, {-773.62f, -94.722f}, {-621.231f, -358.667f}},
    {{0, 333.333f}, {-303.015f, 333.333f}, {-294.078f, -150.687f}, {-404.73f, -342.345f}},
    {{0, 0}, {-145.015f, 0}, {-172.223f, -298.293f}, {-249.425f, -432.01f}},
};
const S::moveTable D_mv_cc0_c01_c12 = {
    {{0, -1000}, {-1230.472f, -1000}, {250.79f, 1565.621f}, {866.025f, 500}},
    {{0, -717.336f}, {-681.266f, -717.336f}, {280.607f, 948.678f}, {621.245f, 358.676f}},
    {{94.178f, -521.717f}, {-57.076f, -259.811f}, {196.448f, 179.306f}, {499.193f, 179.306f}},
    {{249.198f, -430.101f}, {186.738f, -323.447f}, {374.056f, 0.998f}, {498.845f, 0}},
};
// The first two rows stand still, holding both the end at side 1 and its direction.
const S::moveTable D_mv_cc1_c01_c12 = {
    {{866.03f, -500}, {866.03f, -500}, {866.03f, -500}, {866.03f, -500}},
    {{621.246f, -358.676f}, {621.246f, -358.676f}, {621.246f, -358.676f}, {621.246f, -358.676f}},
    {{404.734f, -342.344f}, {385.442f, -308.929f}, {459.328f, -179.337f}, {498.846f, -179.335f}},
    {{249.198f, -430.101f}, {186.738f, -323.447f}, {374.056f, 0.998f}, {498.845f, 0}},
};
// Apart from rounding, the straight-to-curve path run backwards and mirrored in x; a change to one
// pair of tables has to be carried over to the other.
const S::moveTable D_mv_cr0_c01_r03 = {
    {{0, -1000}, {0, -1000}, {0, -1000}, {0, -1000}},
    {{0, -717.353f}, {0, -702.025f}, {0, -684.203f}, {0, -666.666f}},
    {{94.112f, -521.682f}, {52.679f, -449.917f}, {53.016f, -333.333f}, {0, -333.333f}},
    {{249.426f, -432.01f}, {172.224f, -298.293f}, {145.016f, 0}, {0, 0}},
};
const S::moveTable D_mv_cr1_c01_r03 = {
    {{866.026f, -500}, {1207.249f, 91.014f}, {821.918f, 1000}, {0, 1000}},
    {{621.232f, -358.667f}, {773.621f, -94.722f}, {663.442f, 666.666f}, {0, 666.666f}},
    {{404.732f, -342.345f}, {294.079f, -150.687f}, {303.016f, 333.333f}, {0, 333.333f}},
    {{249.426f, -432.01f}, {172.224f, -298.293f}, {145.016f, 0}, {0, 0}},
};

// Leaves the source untouched; a design value of -1000 becomes -33.6.
void scaledCopy(vecf2* dst, const vecf2* src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = src[i] * DESIGN_TO_GAME;
}

}  // namespace

void go_railSwitch_n6a::SC_init_fillControlPoints() {
  scaledCopy(ba_r0_03, D_ba_r0_03, CP);
  scaledCopy(ba_r1_03, D_ba_r1_03, CP);
  scaledCopy(ba_c0_01, D_ba_c0_01, CP);
  scaledCopy(ba_c1_01, D_ba_c1_01, CP);
  // The move tables are passed as one flat run of CP * 4 = 16 points.
  scaledCopy(&mv_rc0_r03_c50[0][0], &D_mv_rc0_r03_c50[0][0], CP * 4);
  scaledCopy(&mv_rc1_r03_c50[0][0], &D_mv_rc1_r03_c50[0][0], CP * 4);
  scaledCopy(&mv_cc0_c01_c12[0][0], &D_mv_cc0_c01_c12[0][0], CP * 4);
  scaledCopy(&mv_cc1_c01_c12[0][0], &D_mv_cc1_c01_c12[0][0], CP * 4);
  scaledCopy(&mv_cr0_c01_r03[0][0], &D_mv_cr0_c01_r03[0][0], CP * 4);
  scaledCopy(&mv_cr1_c01_r03[0][0], &D_mv_cr1_c01_r03[0][0], CP * 4);
}

}  // namespace qvt
