// The outcome of every pair of ball kinds, in both orders of the pair.
#include <gtest/gtest.h>

#include <string>

#include "play/ball_controller.h"
#include "play/ball_specs.h"

namespace qvt::test {
namespace {

using O = ball_outcome;

// Balls are named by the row's kinds: 'a' the first kind's ball, 'b' the second's; 'P' and 'Q'
// are the first and second ball of the pair in list order (for rows that name them so).
struct row {
  int a, b;
  bool same;
  int hit;
  char hitFirst;        // 'a', 'b' or 'P'
  const char* removed;  // balls removed
  int flyBalls;
  char bonusAt;  // '-' none
  int spawnType;
};

constexpr int N = O::K_NORMAL, R = O::K_RAINBOW, F = O::K_FIRE, S = O::K_STONE, B = O::K_GOODBOMB,
              U = O::K_UNSTABLE, M = O::K_MULTIHIT;
constexpr int G = O::HIT_GOOD, X = O::HIT_BAD, Z = O::HIT_NONE;
constexpr int FIRE = ball_specs::TYPE_FIRE, RAINBOW = ball_specs::TYPE_RAINBOW;

const row ROWS[] = {
    {N, N, true, G, 'P', "ab", 1, '-', -1},  {N, N, false, X, 'P', "ab", 0, '-', -1},
    {M, N, true, Z, 'P', "b", 0, '-', -1},   {M, N, false, X, 'b', "b", 0, '-', -1},
    {M, U, true, Z, 'P', "", 0, '-', -1},    {M, U, false, X, 'P', "", 0, '-', -1},
    {M, F, false, Z, 'P', "", 0, '-', -1},   {M, B, true, Z, 'P', "ab", 1, '-', -1},
    {M, B, false, X, 'P', "ab", 0, '-', -1}, {M, S, false, X, 'P', "", 0, '-', -1},
    {M, R, false, Z, 'P', "b", 1, '-', -1},  {M, M, true, Z, 'P', "", 0, '-', -1},
    {M, M, false, X, 'P', "", 0, '-', -1},   {U, N, true, G, 'P', "b", 1, '-', -1},
    {U, N, false, X, 'b', "b", 0, '-', -1},  {U, U, true, G, 'P', "", 1, '-', -1},
    {U, U, false, X, 'P', "", 0, '-', -1},   {U, F, false, G, 'P', "", 1, '-', -1},
    {U, R, false, G, 'P', "b", 3, '-', -1},  {U, B, true, G, 'P', "b", 1, '-', -1},
    {U, B, false, X, 'P', "b", 0, '-', -1},  {U, S, false, X, 'a', "", 0, '-', -1},
    {S, N, false, X, 'b', "b", 0, '-', -1},  {S, R, false, X, 'a', "b", 0, '-', -1},
    {S, F, false, Z, 'P', "", 0, '-', -1},   {S, B, false, X, 'a', "b", 0, '-', -1},
    {S, S, true, Z, 'P', "", 0, '-', -1},    {B, N, true, G, 'P', "ab", 1, '-', -1},
    {B, N, false, X, 'b', "ab", 0, '-', -1}, {B, B, true, G, 'P', "ab", 2, 'P', FIRE},
    {B, B, false, G, 'P', "ab", 2, 'P', FIRE}, {B, R, false, G, 'P', "a", 2, 'P', -1},
    {B, F, false, G, 'P', "ab", 2, 'P', RAINBOW}, {F, N, false, G, 'P', "b", 1, '-', -1},
    {F, R, false, G, 'P', "", 2, 'b', -1},   {F, F, true, G, 'P', "P", 0, 'Q', -1},
    {R, N, false, G, 'P', "ab", 3, '-', -1}, {R, R, true, G, 'P', "P", 5, 'Q', -1},
};

// Index in the pair (0 or 1) of a named ball when the row's kind a is at index ia.
int indexOf(char name, int ia) {
  switch (name) {
    case 'a': return ia;
    case 'b': return 1 - ia;
    case 'P': return 0;
    default: return 1;  // 'Q'
  }
}

TEST(BallOutcome, EveryPairOfKindsInBothOrders) {
  bool seen[7][7] = {};
  for (const row& r : ROWS) {
    seen[r.a][r.b] = seen[r.b][r.a] = true;
    for (int ia : {0, 1}) {
      if (ia == 1 && r.a == r.b) continue;
      const O o = ia == 0 ? O::SC_get(r.a, r.b, r.same) : O::SC_get(r.b, r.a, r.same);
      const std::string what = "row " + std::to_string(r.a) + "+" + std::to_string(r.b) + (r.same ? " same" : " other") +
                               (ia ? " swapped" : "");
      EXPECT_EQ(o.hit, r.hit) << what;
      if (r.hit != O::HIT_NONE) {
        EXPECT_EQ(o.hitFirst, indexOf(r.hitFirst, ia)) << what;
        EXPECT_EQ(o.hitSecond, 1 - o.hitFirst) << what;
      }
      bool removed[2] = {};
      for (const char* c = r.removed; *c; ++c) removed[indexOf(*c, ia)] = true;
      EXPECT_EQ(o.removed[0], removed[0]) << what;
      EXPECT_EQ(o.removed[1], removed[1]) << what;
      EXPECT_EQ(o.nFlyBalls, r.flyBalls) << what;
      EXPECT_EQ(o.bonusScoreAt, r.bonusAt == '-' ? -1 : indexOf(r.bonusAt, ia)) << what;
      EXPECT_EQ(o.spawnType, r.spawnType) << what;
      EXPECT_EQ(o.multiHitPair, r.a == M || r.b == M) << what;
      EXPECT_EQ(o.onlyIfFireMetOtherRainbow, (r.a == F && r.b == R) || (r.a == R && r.b == F)) << what;
    }
  }
  for (int a = 0; a < 7; ++a)
    for (int b = 0; b < 7; ++b) EXPECT_TRUE(seen[a][b]) << a << "+" << b << " has no row";
}

TEST(BallOutcome, GhostsAndGasingBallsNeverCollide) {
  for (int k = 0; k < 7; ++k) {
    const O o = O::SC_get(k, O::K_NONE, true);
    EXPECT_EQ(o.hit, O::HIT_NONE);
    EXPECT_FALSE(o.removed[0] || o.removed[1]);
    EXPECT_EQ(o.nFlyBalls + o.nOps, 0);
  }
}

TEST(BallOutcome, FlyBallsTakeTheColoursAndDelaysOfTheirRow) {
  // Two bombs: P's colour from P at once, Q's from Q 500 ms later; the blast is P's.
  const O bb = O::SC_get(O::K_GOODBOMB, O::K_GOODBOMB, false);
  EXPECT_EQ(bb.flyBalls[0].from, 0);
  EXPECT_EQ(bb.flyBalls[0].colorOf, 0);
  EXPECT_EQ(bb.flyBalls[1].from, 1);
  EXPECT_EQ(bb.flyBalls[1].colorOf, 1);
  EXPECT_EQ(bb.flyBalls[1].delayMs, 500);
  EXPECT_EQ(bb.ops[0].op, O::OP_EXPLODE);
  EXPECT_EQ(bb.ops[0].arg, 3);
  EXPECT_EQ(bb.achievement, 14);
  // Rainbow and normal: the normal's colour from P, then rainbows from Q at 500 and 1000 ms.
  const O rn = O::SC_get(O::K_NORMAL, O::K_RAINBOW, false);
  EXPECT_EQ(rn.flyBalls[0].colorOf, 0);
  EXPECT_EQ(rn.flyBalls[1].colorOf, O::FROM_RAINBOW);
  EXPECT_EQ(rn.flyBalls[2].delayMs, 1000);
  // A bomb after a bad hit blasts in mode 2; with a stone it does not blast (4) and the stone ends.
  const O bn = O::SC_get(O::K_NORMAL, O::K_GOODBOMB, false);
  EXPECT_EQ(bn.ops[0].ball, 1);
  EXPECT_EQ(bn.ops[0].arg, 2);
  const O sb = O::SC_get(O::K_GOODBOMB, O::K_STONE, false);
  ASSERT_EQ(sb.nOps, 2);
  EXPECT_EQ(sb.ops[0].arg, 4);
  EXPECT_EQ(sb.ops[1].op, O::OP_STONE_FINISH);
  EXPECT_EQ(sb.ops[1].ball, 1);
}

}  // namespace
}  // namespace qvt::test
