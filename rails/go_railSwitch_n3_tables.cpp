// Geometry of the three-way loop switch: the rest layout of the three loop sides and the paths
// of the control points for every move, in the own frame (game units). Three tables are written
// out; SC_init_fillControlPoints derives the others by turning them a third of a turn, running
// them backwards, mirroring and negating. It starts from the written values each time, so running
// it again gives the same tables.
#include <cstring>

#include "rails/go_railSwitch_n3.h"

namespace qvt {

using T = go_railSwitch_n3;

// Filled by SC_init_fillControlPoints, so it has no usable rest layout before that runs. Row 0 is
// the written layout; rows 1 and 2 are that layout turned, so b_cp[1][0][0] comes from (-0.1, -24)
// and lands near (20.8346, 11.9134).
vecf2 T::b_cp[3][4][CP];
// Slot s moves the rail resting at place s of the old layout. In an "01" table it ends at place s
// ^ 1 of the new layout, in a "23" table at place s ^ 3. For example, slot 0 of r_lp0_01__lp1_23
// ends at (-20.7846, 12), which is place 3 with the loop at side 1. Code that re-binds rails after
// a move has to follow the same numbering.
T::rampTable T::r_lp0_01__lp1_01, T::r_lp0_01__lp1_23, T::r_lp0_01__lp2_01, T::r_lp0_01__lp2_23,
    T::r_lp1_01__lp0_01, T::r_lp1_01__lp0_23, T::r_lp1_01__lp2_01, T::r_lp1_01__lp2_23, T::r_lp2_01__lp0_01,
    T::r_lp2_01__lp0_23, T::r_lp2_01__lp1_01, T::r_lp2_01__lp1_23;
// Slot s ends at place s + 2 of the new layout, so the two loop rails trade the ends they have in
// the matching "23" table.
T::rampTableAp T::r_lp0_01__lp1_23_ap, T::r_lp0_01__lp2_23_ap, T::r_lp1_01__lp0_23_ap, T::r_lp1_01__lp2_23_ap,
    T::r_lp2_01__lp0_23_ap, T::r_lp2_01__lp1_23_ap;
// Derived last from the plain tables. A change to the written geometry reaches these only through
// another run of SC_init_fillControlPoints.
T::rampTable T::r_lp0_01__lp1_01_180, T::r_lp0_01__lp1_23_180, T::r_lp0_01__lp2_01_180, T::r_lp0_01__lp2_23_180,
    T::r_lp1_01__lp0_01_180, T::r_lp1_01__lp0_23_180, T::r_lp1_01__lp2_01_180, T::r_lp1_01__lp2_23_180,
    T::r_lp2_01__lp0_01_180, T::r_lp2_01__lp0_23_180, T::r_lp2_01__lp1_01_180, T::r_lp2_01__lp1_23_180;
T::rampTableAp T::r_lp0_01__lp1_23_ap_180, T::r_lp0_01__lp2_23_ap_180, T::r_lp1_01__lp0_23_ap_180,
    T::r_lp1_01__lp2_23_ap_180, T::r_lp2_01__lp0_23_ap_180, T::r_lp2_01__lp1_23_ap_180;

namespace {

// A third of a turn each way, in the single-precision values the tables were made with.
constexpr float COS_P120 = -0.50000024f, SIN_P120 = 0.86602527f;
// The two turns differ in their last digits, so they are not exact inverses. Points that reach the
// same place by different turns agree only to rounding and should not be compared for equality.
constexpr float COS_M120 = -0.4999995f, SIN_M120 = -0.8660257f;

// The rest layout with the loop at side 0: rails 0 and 1 the two halves of the loop, rail 2 from
// side 2 and rail 3 from side 1 meeting in the middle.
const vecf2 D_b_cp0[4][T::CP] = {
    {{-0.1f, -24}, {-0.1f, -8.328f}, {-10.872f, -17.112f}, {-12.552f, 0.96f}, {0.1f, 0.96f}},
    {{0.1f, -24}, {0.1f, -8.328f}, {10.872f, -17.112f}, {12.552f, 0.96f}, {-0.1f, 0.96f}},
    {{-20.7846f, 12}, {-15.5885f, 9}, {-10.872f, 6.888f}, {-6, 5.784f}, {0.1f, 5.784f}},
    {{20.7846f, 12}, {15.5885f, 9}, {10.872f, 6.888f}, {6, 5.784f}, {-0.1f, 5.784f}},
};

// The moves of the loop from side 0 to side 1.
const vecf2 D_lp0_01__lp1_01[4][T::CP][T::PATH] = {
    {
        {{-0.1f, -24}, {-34.1111f, -19.6667f}, {-35.7778f, 20.4444f}, {0, 39.3333f}, {20.7346f, 12.0866f}},
        {{-0.1f, -8.328f}, {-17.6667f, -39.4445f}, {-57.1111f, 33}, {26.3333f, 34.3333f}, {7.1623f, 4.2506f}},
        {{-10.872f, -17.112f}, {-25.8889f, -9.3333f}, {-25.7778f, 14.8889f}, {-6.1111f, 26.6667f}, {9.3834f, 17.9714f}},
        {{-12.552f, 0.96f}, {-12.6667f, 3.6667f}, {-11.3333f, 6.5556f}, {-9.7778f, 9}, {-7.1074f, 10.3903f}},
        {{0.1f, 0.96f}, {-0.2078f, 0.6f}, {-0.4157f, 0.24f}, {-0.6235f, -0.12f}, {-0.7814f, -0.5666f}},
    },
    {
        {{0.1f, -24}, {14.1111f, -24}, {23.8889f, -13.6667f}, {27.6667f, 0}, {20.8346f, 11.9134f}},
        {{0.1f, -8.328f}, {2.2222f, -26.7778f}, {27.1111f, -15.6667f}, {24.4445f, 9.8889f}, {7.2623f, 4.0774f}},
        {{10.872f, -17.112f}, {15.4445f, -15.2222f}, {19, -10.8889f}, {20.5555f, -5.6667f}, {20.2554f, -0.8594f}},
        {{12.552f, 0.96f}, {12.8889f, -2.5555f}, {11.6667f, -6.6667f}, {8.8889f, -9.7778f}, {5.4446f, -11.3503f}},
        {{-0.1f, 0.96f}, {-0.2078f, 0.6f}, {-0.4157f, 0.24f}, {-0.6235f, -0.12f}, {-0.8814f, -0.3934f}},
    },
    {
        {{-20.7846f, 12}, {-20.7846f, 12}, {-20.7846f, 12}, {-20.7846f, 12}, {-20.7846f, 12}},
        {{-15.5885f, 9}, {-15.5885f, 9}, {-15.5885f, 9}, {-15.5885f, 9}, {-15.5885f, 9}},
        {{-10.872f, 6.888f}, {-11.0043f, 6.6588f}, {-11.1366f, 6.4297f}, {-11.2689f, 6.2006f}, {-11.4012f, 5.9714f}},
        {{-6, 5.784f}, {-6.2222f, 4.7778f}, {-6.6667f, 3.7778f}, {-7.3333f, 2.8889f}, {-8.0091f, 2.3042f}},
        {{0.1f, 5.784f}, {0, 3.1111f}, {-0.4445f, 0.3333f}, {-2.7778f, -1.5556f}, {-4.9591f, -2.9786f}},
    },
    {
        {{20.7846f, 12}, {27.5555f, 0}, {23.8889f, -13.8889f}, {13.7778f, -24}, {0, -24}},
        {{15.5885f, 9}, {21.1111f, 0.1111f}, {18, -10.2222f}, {10.5556f, -18.1111f}, {0, -18}},
        {{10.872f, 6.888f}, {12.6667f, 0.5556f}, {12.1111f, -6.8889f}, {5.8889f, -11.2222f}, {-0.5292f, -12.8594f}},
        {{6, 5.784f}, {7.3333f, 1.1111f}, {6.7778f, -3.8889f}, {2.6667f, -7}, {-2.0091f, -8.0882f}},
        {{-0.1f, 5.784f}, {0, 3.1111f}, {-0.4445f, 0.3333f}, {-2.7778f, -1.5556f}, {-5.0591f, -2.8054f}},
    },
};
// The moves from side 0 to side 1 in which the through pair becomes the loop. Control point 4 of
// slots 0 and 1 shares its three middle path points, and so does that of slots 2 and 3. This keeps
// the two halves of a pair together at their joint while they move, so edit such points in both
// slots.
const vecf2 D_lp0_01__lp1_23[4][T::CP][T::PATH] = {
    {
        {{-0.1f, -24}, {-13.8889f, -24}, {-24, -13.8889f}, {-27.4445f, 0}, {-20.7846f, 12}},
        {{-0.1f, -8.328f}, {-8.4444f, -9.2222f}, {-14.7778f, -5.8889f}, {-17, 2.4444f}, {-15.5885f, 9}},
        {{-10.872f, -17.112f}, {-15.4445f, -12.6667f}, {-16.7778f, -5.1111f}, {-15.6667f, 2.1111f}, {-11.4012f, 5.9714f}},
        {{-12.552f, 0.96f}, {-11.4163f, 1.296f}, {-10.2805f, 1.6321f}, {-9.1448f, 1.9681f}, {-8.0091f, 2.3042f}},
        {{0.1f, 0.96f}, {-1.2523f, -0.003f}, {-2.5045f, -0.966f}, {-3.7568f, -1.929f}, {-4.9591f, -2.9786f}},
    },
    {
        {{0.1f, -24}, {0.1f, -24}, {0.1f, -24}, {0.1f, -24}, {0, -24}},
        {{0.1f, -8.328f}, {0, -10.746f}, {0, -13.164f}, {0, -15.582f}, {0, -18}},
        {{10.872f, -17.112f}, {8.0217f, -16.0488f}, {5.1714f, -14.9857f}, {2.3211f, -13.9226f}, {-0.5292f, -12.8594f}},
        {{12.552f, 0.96f}, {8.9117f, -1.302f}, {5.2715f, -3.5641f}, {1.6312f, -5.8261f}, {-2.0091f, -8.0882f}},
        {{0.1f, 0.96f}, {-1.2523f, -0.003f}, {-2.5045f, -0.966f}, {-3.7568f, -1.929f}, {-5.0591f, -2.8054f}},
    },
    {
        {{-20.7846f, 12}, {-13.8889f, 24}, {0, 27.4445f}, {13.8889f, 24}, {20.7346f, 12.0866f}},
        {{-15.5885f, 9}, {-10.1111f, 14.5555f}, {-2, 14.7778f}, {5.5555f, 11.1111f}, {7.1623f, 4.2506f}},
        {{-10.872f, 6.888f}, {-9.5556f, 12.6667f}, {-5.3333f, 17.8889f}, {2.6667f, 19.8889f}, {9.3834f, 17.9714f}},
        {{-6, 5.784f}, {-6.2768f, 6.9356f}, {-6.5537f, 8.0872f}, {-6.8305f, 9.2388f}, {-7.1074f, 10.3903f}},
        {{0.1f, 5.784f}, {-0.2078f, 4.218f}, {-0.4157f, 2.652f}, {-0.6235f, 1.086f}, {-0.7814f, -0.5666f}},
    },
    {
        {{20.7846f, 12}, {20.7846f, 12}, {20.7846f, 12}, {20.7846f, 12}, {20.8346f, 11.9134f}},
        {{15.5885f, 9}, {13.4944f, 7.791f}, {11.4004f, 6.582f}, {9.3063f, 5.373f}, {7.2623f, 4.0774f}},
        {{10.872f, 6.888f}, {13.2179f, 4.9512f}, {15.5637f, 3.0143f}, {17.9096f, 1.0774f}, {20.2554f, -0.8594f}},
        {{6, 5.784f}, {5.8612f, 1.5004f}, {5.7223f, -2.7832f}, {5.5835f, -7.0668f}, {5.4446f, -11.3503f}},
        {{-0.1f, 5.784f}, {-0.2078f, 4.218f}, {-0.4157f, 2.652f}, {-0.6235f, 1.086f}, {-0.8814f, -0.3934f}},
    },
};
// Here slot 0 keeps its outer end at side 0 and slot 1 swings round to side 2, at (-20.7846, 12).
// In the full "23" table above it is slot 0 that travels and slot 1 that stays.
const vecf2 D_lp0_01__lp1_23_ap[2][T::CP][T::PATH] = {
    {
        {{-0.1f, -24}, {-0.1f, -24}, {-0.1f, -24}, {-0.1f, -24}, {0, -24}},
        {{-0.1f, -8.328f}, {0, -10.746f}, {0, -13.164f}, {0, -15.582f}, {0, -18}},
        {{-10.872f, -17.112f}, {-8.5555f, -15.3333f}, {-6, -14}, {-3.2222f, -13.4444f}, {-0.5292f, -12.8594f}},
        {{-12.552f, 0.96f}, {-12.4445f, -4.6667f}, {-9.5556f, -7.4444f}, {-5.6667f, -9.1111f}, {-2.0091f, -8.0882f}},
        {{0.1f, 0.96f}, {-1.2523f, -0.003f}, {-2.5045f, -0.966f}, {-3.7568f, -1.929f}, {-5.0591f, -2.8054f}},
    },
    {
        {{0.1f, -24}, {34.2222f, -19.8889f}, {35.3333f, 20.7778f}, {0, 39.1111f}, {-20.7846f, 12}},
        {{0.1f, -8.328f}, {21.5556f, -12.3333f}, {23.5555f, 13.5556f}, {0, 26.5555f}, {-15.5885f, 9}},
        {{10.872f, -17.112f}, {17.4444f, -4.4444f}, {16, 12.8889f}, {-2.5555f, 19.5556f}, {-11.4012f, 5.9714f}},
        {{12.552f, 0.96f}, {14.4444f, 6.3333f}, {3.5556f, 7.3333f}, {-3.5556f, 5.4444f}, {-8.0091f, 2.3042f}},
        {{0.1f, 0.96f}, {-1.2523f, -0.003f}, {-2.5045f, -0.966f}, {-3.7568f, -1.929f}, {-4.9591f, -2.9786f}},
    },
};

// c and s are the cosine and sine of one angle. With the +120 values (0, -24) becomes about
// (20.7846, 12), which takes side 0 to side 1.
vecf2 turned(const vecf2& p, float c, float s) { return {p.x * c - p.y * s, p.x * s + p.y * c}; }

// Every point of src turned (c, s) into dst; n points.
void turnAll(vecf2* dst, const vecf2* src, int n, float c, float s) {
  // turned returns a new point before the assignment, so dst may be the same array as src.
  for (int i = 0; i < n; ++i) dst[i] = turned(src[i], c, s);
}

// Table is deduced from both arguments, so mixing a two-slot table with a four-slot one does not
// compile.
template <typename Table>
void turnTable(Table& dst, const Table& src, float c, float s) {
  // Gives 4 * 5 * 5 = 100 points for a full table and 50 for a two-slot one, and follows any
  // change of CP or PATH.
  constexpr int n = sizeof(Table) / sizeof(vecf2);
  turnAll(&dst[0][0][0], &src[0][0][0], n, c, s);
}

template <typename Table>
void copyTable(Table& dst, const Table& src) {
  // A byte copy, which requires vecf2 to stay trivially copyable.
  std::memcpy(dst, src, sizeof(Table));
}

// dst slot s is src slot s ^ flip run backwards (the way back between the same two sides).
void backwards(T::rampTable& dst, const T::rampTable& src, int flip) {
  // Only the path index is reversed: path point 0 takes point 4, while control point k stays k, so
  // the rail keeps its own direction. dst and src must be different tables, since an in-place run
  // would overwrite points still to be read.
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < T::CP; ++k)
      for (int p = 0; p < T::PATH; ++p) dst[s][k][p] = src[s ^ flip][k][T::PATH - 1 - p];
}

}  // namespace

// The order of the steps matters, because each group reads tables filled by an earlier one: 0 to 1
// first, then its turns, then 0 to 2, then the turns of that, and the negated twins last.
void go_railSwitch_n3::SC_init_fillControlPoints() {
  std::memcpy(b_cp[0], D_b_cp0, sizeof(D_b_cp0));
  turnAll(&b_cp[1][0][0], &D_b_cp0[0][0], 4 * CP, COS_P120, SIN_P120);
  // Turned from the written layout, not from b_cp[1], so rounding does not add up.
  turnAll(&b_cp[2][0][0], &D_b_cp0[0][0], 4 * CP, COS_M120, SIN_M120);

  copyTable(r_lp0_01__lp1_01, D_lp0_01__lp1_01);
  copyTable(r_lp0_01__lp1_23, D_lp0_01__lp1_23);
  copyTable(r_lp0_01__lp1_23_ap, D_lp0_01__lp1_23_ap);

  // From side 1 to 2 and from 2 to 0: the move from 0 to 1 turned on by a third.
  turnTable(r_lp1_01__lp2_01, r_lp0_01__lp1_01, COS_P120, SIN_P120);
  turnTable(r_lp1_01__lp2_23, r_lp0_01__lp1_23, COS_P120, SIN_P120);
  turnTable(r_lp1_01__lp2_23_ap, r_lp0_01__lp1_23_ap, COS_P120, SIN_P120);
  // Turning by -120 takes side 0 to side 2 and side 1 to side 0, so the move from 0 to 1 becomes
  // the one from 2 to 0.
  turnTable(r_lp2_01__lp0_01, r_lp0_01__lp1_01, COS_M120, SIN_M120);
  turnTable(r_lp2_01__lp0_23, r_lp0_01__lp1_23, COS_M120, SIN_M120);
  turnTable(r_lp2_01__lp0_23_ap, r_lp0_01__lp1_23_ap, COS_M120, SIN_M120);

  // From side 0 to 2: the way back from 2 to 0 run backwards; the partial move mirrored.
  backwards(r_lp0_01__lp2_23, r_lp2_01__lp0_23, 3);
  // The flip is the slot's end place: slot 1 of the move from 2 to 0 ends at place 0 of side 0, so
  // run backwards it becomes slot 0 here. The "23" table above needs 3 for the same reason.
  backwards(r_lp0_01__lp2_01, r_lp2_01__lp0_01, 1);
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < CP; ++k)
      for (int p = 0; p < PATH; ++p) {
        // Running a partial table backwards would start from the through pair instead of the loop
        // pair, so it is mirrored. Negating x exchanges sides 1 and 2 and also rails 0 and 1,
        // hence s ^ 1: slot 0's (-0.1, -24) becomes slot 1's (0.1, -24).
        const vecf2& q = r_lp0_01__lp1_23_ap[s ^ 1][k][p];
        r_lp0_01__lp2_23_ap[s][k][p] = {-q.x, q.y};
      }

  // From side 1 to 0 and from 2 to 1: the move from 0 to 2 turned on by a third.
  turnTable(r_lp1_01__lp0_01, r_lp0_01__lp2_01, COS_P120, SIN_P120);
  turnTable(r_lp1_01__lp0_23, r_lp0_01__lp2_23, COS_P120, SIN_P120);
  turnTable(r_lp1_01__lp0_23_ap, r_lp0_01__lp2_23_ap, COS_P120, SIN_P120);
  // Turned by -120, side 0 goes to side 2 and side 2 to side 1, which gives the move from 2 to 1.
  turnTable(r_lp2_01__lp1_01, r_lp0_01__lp2_01, COS_M120, SIN_M120);
  turnTable(r_lp2_01__lp1_23, r_lp0_01__lp2_23, COS_M120, SIN_M120);
  turnTable(r_lp2_01__lp1_23_ap, r_lp0_01__lp2_23_ap, COS_M120, SIN_M120);

  // The negated twins, for a switch turned by exactly half a turn.
  for (int from = 0; from < 3; ++from) {
    for (int to = 0; to < 3; ++to) {
      // The lookups return null for equal sides, and the lines below dereference their results.
      if (from == to) continue;
      // With cosine -1 and sine 0 the turn is a plain change of sign, so the twins carry no extra
      // rounding.
      for (bool stays : {true, false}) turnTable(*SC_table(from, to, stays, true), *SC_table(from, to, stays, false), -1, 0);
      turnTable(*SC_tableAp(from, to, true), *SC_tableAp(from, to, false), -1, 0);
    }
  }
}

// Returns the address of the shared table, not a copy, and SC_init_fillControlPoints also writes
// through it. For example, (0, 2, true, true) gives r_lp0_01__lp2_01_180.
go_railSwitch_n3::rampTable* go_railSwitch_n3::SC_table(int from, int to, bool loopPairStays, bool negated) {
  // [negated][from][to][the loop pair stays the loop]
  static rampTable* const tables[2][3][3][2] = {
      {{{nullptr, nullptr}, {&r_lp0_01__lp1_23, &r_lp0_01__lp1_01}, {&r_lp0_01__lp2_23, &r_lp0_01__lp2_01}},
       {{&r_lp1_01__lp0_23, &r_lp1_01__lp0_01}, {nullptr, nullptr}, {&r_lp1_01__lp2_23, &r_lp1_01__lp2_01}},
       {{&r_lp2_01__lp0_23, &r_lp2_01__lp0_01}, {&r_lp2_01__lp1_23, &r_lp2_01__lp1_01}, {nullptr, nullptr}}},
      {{{nullptr, nullptr},
        {&r_lp0_01__lp1_23_180, &r_lp0_01__lp1_01_180},
        {&r_lp0_01__lp2_23_180, &r_lp0_01__lp2_01_180}},
       {{&r_lp1_01__lp0_23_180, &r_lp1_01__lp0_01_180},
        {nullptr, nullptr},
        {&r_lp1_01__lp2_23_180, &r_lp1_01__lp2_01_180}},
       {{&r_lp2_01__lp0_23_180, &r_lp2_01__lp0_01_180},
        {&r_lp2_01__lp1_23_180, &r_lp2_01__lp1_01_180},
        {nullptr, nullptr}}}};
  // Must come before the lookup, which would otherwise index outside the array.
  if (from < 0 || from > 2 || to < 0 || to > 2) return nullptr;
  return tables[negated ? 1 : 0][from][to][loopPairStays ? 1 : 0];
}

// Takes no loopPairStays, because partial tables exist only for moves in which the through pair
// becomes the loop.
go_railSwitch_n3::rampTableAp* go_railSwitch_n3::SC_tableAp(int from, int to, bool negated) {
  static rampTableAp* const tables[2][3][3] = {
      {{nullptr, &r_lp0_01__lp1_23_ap, &r_lp0_01__lp2_23_ap},
       {&r_lp1_01__lp0_23_ap, nullptr, &r_lp1_01__lp2_23_ap},
       {&r_lp2_01__lp0_23_ap, &r_lp2_01__lp1_23_ap, nullptr}},
      {{nullptr, &r_lp0_01__lp1_23_ap_180, &r_lp0_01__lp2_23_ap_180},
       {&r_lp1_01__lp0_23_ap_180, nullptr, &r_lp1_01__lp2_23_ap_180},
       {&r_lp2_01__lp0_23_ap_180, &r_lp2_01__lp1_23_ap_180, nullptr}}};
  if (from < 0 || from > 2 || to < 0 || to > 2) return nullptr;
  return tables[negated ? 1 : 0][from][to];
}

}  // namespace qvt
