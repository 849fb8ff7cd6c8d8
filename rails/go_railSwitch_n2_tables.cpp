// Geometry of the two-way switch. The design tables are in design units (the sides at +-1000 on
// y); SC_init scales copies of them into the working tables, so running it again (a new game
// controller in the same process) starts from the design values each time.
#include <cmath>
#include <cstring>

#include "rails/go_railSwitch_n2.h"

namespace qvt {

using T = go_railSwitch_n2;

// These hold no usable geometry until SC_init has run, and a switch with internal rails reads them
// as soon as it is constructed.
T::baseTable T::b_r01_a, T::b_r01_b, T::b_r10_a, T::b_r10_b, T::b_c00_a, T::b_c00_b, T::b_c11_a, T::b_c11_b;
T::moveTable T::m_r01ab_c11ba_a, T::m_r01ab_c11ba_b, T::m_r10ba_c00ba_a, T::m_r10ba_c00ba_b, T::m_c00ab_r01ab_a,
    T::m_c00ab_r01ab_b, T::m_c00ab_r10ba_a, T::m_c00ab_r10ba_b, T::m_c11ab_r01ab_a, T::m_c11ab_r01ab_b,
    T::m_c11ab_r10ba_a, T::m_c11ab_r10ba_b;
ut_dr_spriteCoords* T::SC_UVSpriteCoords = nullptr;

namespace {

// Puts the sides, at 1000 design units, at 1000 x 0.024 = 24 game units, which equals
// INSCRIBED_RADI.
constexpr float DESIGN_TO_GAME = 0.024f;

// A straight half from side 0 to the centre, with evenly spaced control points. Its partner below
// ends at the same point (0, 0), which is where a ball passes from one rail to the other.
const T::baseTable D_r01_a = {{0, -1000}, {0, -750}, {0, -500}, {0, -250}, {0, 0}};
const T::baseTable D_r01_b = {{0, 1000}, {0, 750}, {0, 500}, {0, 250}, {0, 0}};
// Half of the loop at side 0. The other half has the same points with x negated, and both end at
// (0, -323.368), so together they close the loop.
const T::baseTable D_c00_a = {{0, -1000}, {0, -575.153f}, {-294.45f, -813.275f}, {-339.95f, -323.368f}, {0, -323.368f}};
const T::baseTable D_c00_b = {{0, -1000}, {0, -575.153f}, {294.45f, -813.275f}, {339.95f, -323.368f}, {0, -323.368f}};
const T::baseTable D_c11_a = {{0, 1000}, {0, 575.153f}, {294.45f, 813.275f}, {339.95f, 323.368f}, {0, 323.368f}};
const T::baseTable D_c11_b = {{0, 1000}, {0, 575.153f}, {-294.45f, 813.275f}, {-339.95f, 323.368f}, {0, 323.368f}};

// One row for each control point of the rail, holding the four points of its path. Here the first
// column is D_r01_a and the last is D_c11_b: the rail swings from side 0 to side 1 and bows out to
// negative x on the way.
const T::moveTable D_r01ab_c11ba_a = {
    {{0, -1000}, {-1299.038f, -1000}, {-1299.038f, 1000}, {0, 1000}},
    {{0, -750}, {-1473, -750}, {-378.222f, 1463}, {0, 575.153f}},
    {{0, -500}, {-866.025f, -500}, {-803.902f, 690.249f}, {-294.45f, 813.275f}},
    {{0, -250}, {-201.198f, -250}, {-449.351f, 21.534f}, {-339.95f, 323.368f}},
    {{0, 0}, {0, 92.83f}, {0, 195.199f}, {0, 323.368f}}};
// The rail that stays. Its first row repeats (0, 1000), so its begin never leaves side 1 while the
// other points bend from the straight half into D_c11_a.
const T::moveTable D_r01ab_c11ba_b = {
    {{0, 1000}, {0, 1000}, {0, 1000}, {0, 1000}},
    {{0, 750}, {0, 716.018f}, {0, 614.878f}, {0, 575.153f}},
    {{0, 500}, {86.285f, 587.641f}, {215.658f, 729.422f}, {294.451f, 813.275f}},
    {{0, 250}, {60.09f, 261.6f}, {256.396f, 293.896f}, {339.951f, 323.368f}},
    {{0, 0}, {0, 92.83f}, {0, 195.199f}, {0, 323.368f}}};
const T::moveTable D_r10ba_c00ba_a = {
    {{0, 1000}, {1299.038f, 1000}, {1299.038f, -1000}, {0, -1000}},
    {{0, 750}, {1473, 750}, {378.223f, -1463}, {0, -575.153f}},
    {{0, 500}, {866.025f, 500}, {803.902f, -690.249f}, {294.45f, -813.275f}},
    {{0, 250}, {201.198f, 250}, {449.352f, -21.534f}, {339.95f, -323.368f}},
    {{0, 0}, {0, 92.83f}, {0, -195.2f}, {0, -323.368f}}};
// Begins at D_c00_a and ends at D_r01_a with the begin fixed at side 0. Mirrored copies of this
// table also serve the other rails that stay put while a loop opens.
const T::moveTable D_c00ab_r01ab_a = {
    {{0, -1000}, {0, -1000}, {0, -1000}, {0, -1000}},
    {{0, -575.153f}, {0, -614.878f}, {0, -716.017f}, {0, -750}},
    {{-294.45f, -813.275f}, {-215.657f, -729.422f}, {-86.285f, -587.641f}, {0, -500}},
    {{-339.95f, -323.368f}, {-256.396f, -293.897f}, {-60.089f, -261.6f}, {0, -250}},
    {{0, -323.368f}, {0, -195.2f}, {0, -92.83f}, {0, 0}}};
// The swinging partner: from D_c00_b at side 0 round by positive x to D_r01_b at side 1.
const T::moveTable D_c00ab_r01ab_b = {
    {{0, -1000}, {1299.038f, -1000}, {1299.038f, 1000}, {0, 1000}},
    {{0, -575.153f}, {378.223f, -1463}, {1473, 750}, {0, 750}},
    {{294.45f, -813.275f}, {803.902f, -690.249f}, {866.025f, 500}, {0, 500}},
    {{339.95f, -323.368f}, {449.352f, -21.534f}, {201.198f, 250}, {0, 250}},
    {{0, -323.368f}, {0, -195.2f}, {0, 92.83f}, {0, 0}}};
const T::moveTable D_c11ab_r01ab_a = {
    {{0, 1000}, {1299.038f, 1000}, {1299.038f, -1000}, {0, -1000}},
    {{0, 575.153f}, {378.222f, 1463}, {1473, -750}, {0, -750}},
    {{294.45f, 813.275f}, {803.902f, 690.249f}, {866.025f, -500}, {0, -500}},
    {{339.95f, 323.368f}, {449.351f, 21.534f}, {201.198f, -250}, {0, -250}},
    {{0, 323.368f}, {0, 195.199f}, {0, 92.83f}, {0, 0}}};

// Both parameters are references to whole arrays, so sizeof covers all five points and not just a
// pointer.
void copyBase(T::baseTable& dst, const T::baseTable& src) { std::memcpy(dst, src, sizeof(T::baseTable)); }

// A move table mirrored: x and/or y negated in every point.
void mirror(T::moveTable& dst, const T::moveTable& src, float sx, float sy) {
  // Factors of 1 and 1 make a plain copy. A factor of -1 for x reflects left and right, and one
  // for y exchanges the two sides.
  for (int k = 0; k < T::CP; ++k)
    for (int j = 0; j < 4; ++j) dst[k][j] = {src[k][j].x * sx, src[k][j].y * sy};
}

// A point of a loop scaled by (fx, fy), measured from the side it belongs to (y at +-1000).
vecf2 scaleFromSide(const vecf2& p, float fx, float fy) {
  // The sign of y decides which side the point is measured from; y = 0 counts as side 1.
  const float sign = p.y >= 0 ? 1.0f : -1.0f;
  // The distance from the side is scaled, not y itself, so the side stays fixed and the loop grows
  // towards the centre. With fy = 1.2, y = -323.368 lies 676.632 from its side; that becomes
  // 811.958, giving y = -188.042. A point beyond the side, with |y| above 1000, moves further out.
  return {p.x * fx, sign * (1000 - (1000 - std::fabs(p.y)) * fy)};
}

void SC_init_ScaleBaseLoop(T::baseTable& t) {
  for (vecf2& p : t) p = scaleFromSide(p, T::SC_loopScale.x, T::SC_loopScale.y);
}

// intoLoop: the path ends in a loop (its last point gets the full scale), else it starts in one.
void SC_init_ScaleMoveLoop(T::moveTable& t, bool intoLoop) {
  for (int k = 0; k < T::CP; ++k) {
    for (int j = 0; j < 4; ++j) {
      // The scale fades along the path. With intoLoop, columns 0 to 3 get the factors 1, 1.067,
      // 1.133 and 1.2, so the straight end keeps its place and the loop end agrees with the loops
      // enlarged by SC_init_ScaleBaseLoop. Without the fade a rail would jump at one end of its
      // move.
      const float d = intoLoop ? j / 3.0f : 1 - j / 3.0f;
      t[k][j] = scaleFromSide(t[k][j], 1 + (T::SC_loopScale.x - 1) * d, 1 + (T::SC_loopScale.y - 1) * d);
    }
  }
}

void toGameUnits(vecf2* p, int n) {
  for (int i = 0; i < n; ++i) p[i] *= DESIGN_TO_GAME;
}

}  // namespace

// Writes unscaled values over all twenty tables. The order of the pointers in the set is the
// contract, as nothing checks that a pointer sits in the right slot.
void go_railSwitch_n2::SC_fillDesignTables(const tableSet& t) {
  copyBase(*t.base[0], D_r01_a);  // b_r01_a
  copyBase(*t.base[1], D_r01_b);  // b_r01_b
  copyBase(*t.base[2], D_r01_b);  // b_r10_a: the same straight halves, named by the through order
  copyBase(*t.base[3], D_r01_a);  // b_r10_b
  copyBase(*t.base[4], D_c00_a);  // b_c00_a
  copyBase(*t.base[5], D_c00_b);  // b_c00_b
  copyBase(*t.base[6], D_c11_a);  // b_c11_a
  copyBase(*t.base[7], D_c11_b);  // b_c11_b
  mirror(*t.move[0], D_r01ab_c11ba_a, 1, 1);  // m_r01ab_c11ba_a
  mirror(*t.move[1], D_r01ab_c11ba_b, 1, 1);  // m_r01ab_c11ba_b
  mirror(*t.move[2], D_r10ba_c00ba_a, 1, 1);  // m_r10ba_c00ba_a
  mirror(*t.move[3], D_r01ab_c11ba_b, -1, -1);  // m_r10ba_c00ba_b
  mirror(*t.move[4], D_c00ab_r01ab_a, 1, 1);  // m_c00ab_r01ab_a
  mirror(*t.move[5], D_c00ab_r01ab_b, 1, 1);  // m_c00ab_r01ab_b
  mirror(*t.move[6], D_c00ab_r01ab_b, -1, 1);  // m_c00ab_r10ba_a
  mirror(*t.move[7], D_c00ab_r01ab_a, -1, 1);  // m_c00ab_r10ba_b
  mirror(*t.move[8], D_c11ab_r01ab_a, 1, 1);  // m_c11ab_r01ab_a
  // Negating y carries the path from side 0 over to side 1: the start (-294.45, -813.275) becomes
  // (-294.45, 813.275), a point of D_c11_b.
  mirror(*t.move[9], D_c00ab_r01ab_a, 1, -1);  // m_c11ab_r01ab_b
  mirror(*t.move[10], D_c00ab_r01ab_a, -1, -1);  // m_c11ab_r10ba_a
  mirror(*t.move[11], D_c11ab_r01ab_a, -1, 1);  // m_c11ab_r10ba_b
}

// The order matters: fill, then enlarge the loops, then convert units. scaleFromSide takes the
// sides to be at 1000, so it would give wrong points after the conversion.
void go_railSwitch_n2::SC_init() {
  SC_fillDesignTables({{&b_r01_a, &b_r01_b, &b_r10_a, &b_r10_b, &b_c00_a, &b_c00_b, &b_c11_a, &b_c11_b},
                       {&m_r01ab_c11ba_a, &m_r01ab_c11ba_b, &m_r10ba_c00ba_a, &m_r10ba_c00ba_b, &m_c00ab_r01ab_a,
                        &m_c00ab_r01ab_b, &m_c00ab_r10ba_a, &m_c00ab_r10ba_b, &m_c11ab_r01ab_a, &m_c11ab_r01ab_b,
                        &m_c11ab_r10ba_a, &m_c11ab_r10ba_b}});

  // Only the loops are enlarged; the four straight tables keep their design shape.
  for (baseTable* t : {&b_c00_a, &b_c00_b, &b_c11_a, &b_c11_b}) SC_init_ScaleBaseLoop(*t);
  for (moveTable* t : {&m_r01ab_c11ba_a, &m_r01ab_c11ba_b, &m_r10ba_c00ba_a, &m_r10ba_c00ba_b})
    SC_init_ScaleMoveLoop(*t, true);
  for (moveTable* t : {&m_c00ab_r01ab_a, &m_c00ab_r01ab_b, &m_c00ab_r10ba_a, &m_c00ab_r10ba_b, &m_c11ab_r01ab_a,
                       &m_c11ab_r01ab_b, &m_c11ab_r10ba_a, &m_c11ab_r10ba_b})
    SC_init_ScaleMoveLoop(*t, false);
  for (baseTable* t : {&b_r01_a, &b_r01_b, &b_r10_a, &b_r10_b, &b_c00_a, &b_c00_b, &b_c11_a, &b_c11_b})
    toGameUnits(*t, CP);
  for (moveTable* t : {&m_r01ab_c11ba_a, &m_r01ab_c11ba_b, &m_r10ba_c00ba_a, &m_r10ba_c00ba_b, &m_c00ab_r01ab_a,
                       &m_c00ab_r01ab_b, &m_c00ab_r10ba_a, &m_c00ab_r10ba_b, &m_c11ab_r01ab_a, &m_c11ab_r01ab_b,
                       &m_c11ab_r10ba_a, &m_c11ab_r10ba_b})
    toGameUnits(&(*t)[0][0], CP * 4);

  // Deleting first lets SC_init run again without leaking the earlier object; on the first run the
  // pointer is null and the delete does nothing.
  delete SC_UVSpriteCoords;
  SC_UVSpriteCoords = new ut_dr_spriteCoords(4, SC_BMP_FRAMESZ_NORMAL, DR_SPRITE_BY_ROW, 4,
                                             SC_BMP_N2_FRAMESP0_NORMAL, SC_BMP_FRAMESEP_NORMAL);
}

void go_railSwitch_n2::SC_finish() {
  delete SC_UVSpriteCoords;
  // The null keeps setSpriteFrame from using the deleted object and a later SC_init from deleting
  // it twice.
  SC_UVSpriteCoords = nullptr;
}

// Turns about the switch's own origin, so the result is not yet in world coordinates. For k = 1
// the point (0, -24) becomes about (20.78, -12). The index must be 0 to 4 and is not checked.
vecf2 go_railSwitch_n2::get_bCP_ii(const baseTable& table, int index, int k) {
  const float a = static_cast<float>(k) * 3.14159265f / 3;
  const vecf2 p = table[index];
  // Returns the table value exactly, without any rounding from the rotation.
  if (k == 0) return p;
  const float s = std::sin(a), c = std::cos(a);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

}  // namespace qvt
