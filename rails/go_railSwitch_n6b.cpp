/*
 * Runs three two-way units in one hexagon, unit u joining side u to side u + 3. Each unit owns
 * four internal rails in two pairs, and all units change together between through, where a pair
 * links both sides, and loop-back, where each side has its own pair. A tap chooses a target per
 * unit, starts the ramps and sets links for the move; finishedSwitching renumbers the rails and
 * restores the rest links. Tables and path choice come from go_railSwitch_n2, turned by u sides.
 * SC_init must run before a switch is built.
 */
#include "rails/go_railSwitch_n6b.h"

#include <numbers>

#include "framework/sh_poly.h"
#include "rails/gu_railRiders.h"
#include "rails/gu_railSpline.h"
#include "render/dr_controller.h"

namespace qvt {

using S = go_railSwitch_n6b;

S::baseTable S::b_r01_a, S::b_r01_b, S::b_r10_a, S::b_r10_b, S::b_c00_a, S::b_c00_b, S::b_c11_a, S::b_c11_b;
S::moveTable S::m_r01ab_c11ba_a, S::m_r01ab_c11ba_b, S::m_r10ba_c00ba_a, S::m_r10ba_c00ba_b, S::m_c00ab_r01ab_a,
    S::m_c00ab_r01ab_b, S::m_c00ab_r10ba_a, S::m_c00ab_r10ba_b, S::m_c11ab_r01ab_a, S::m_c11ab_r01ab_b,
    S::m_c11ab_r10ba_a, S::m_c11ab_r10ba_b;
ut_dr_spriteCoords* S::SC_UVSpriteCoords = nullptr;

namespace {

constexpr int SPRITE_DRAW_LEVEL = 10;
constexpr int UNDER_MASK_DRAW_LEVEL = 110;
constexpr int FRAME_LOOPBACK_MARKS = 0, FRAME_THROUGH_MARKS = 1, FRAME_NO_MARKS = 2, FRAME_UNDER_MASK = 3;
constexpr int OUTLINE_VERTICES = 7;  // a closed hexagon
// Twelve internal rails followed by six adjacent ones.
constexpr int WATCHED_COUNT = 18;
// Four rails with five control points each, the number a quartic needs.
constexpr int RAMPS_PER_UNIT = 20;
constexpr float DESIGN_TO_GAME = 0.0336f;
constexpr float UNIT_TURN = std::numbers::pi_v<float> / 3;
// A unit's side 1 is the switch's side three places on.
constexpr int SIDE1 = 3;

void toGameUnits(vecf2* p, int n) {
  for (int i = 0; i < n; ++i) p[i] *= DESIGN_TO_GAME;
}

}  // namespace

go_railSwitch_n6b::go_railSwitch_n6b(const vecf2& pos, float angle, ut_railSpline* adjacent0,
                                     ut_railSpline* adjacent1, ut_railSpline* adjacent2, ut_railSpline* adjacent3,
                                     ut_railSpline* adjacent4, ut_railSpline* adjacent5, e_mode mode_)
    : go_railSwitch(TYPE_N6B, INTERNAL_RAILS_USED, ADJACENT_RAILS_USED, SWITCHRAMPS_USED, pos, angle, mode_) {
  createInternalRails(SH_SPLINE_QUARTIC, INTERNALSPLINES_N6B_DRAWSTEPS);
  ut_railSpline* in[6] = {adjacent0, adjacent1, adjacent2, adjacent3, adjacent4, adjacent5};
  for (int k = 0; k < 6; ++k) adjacentIn[k] = in[k];
  if (hasInternalRails()) setInitialSwitchState();
  sprite = new dr_sprite(place, SPRITE_DRAW_LEVEL, false, SC_drawSize, dr_controller::SC_mat_railSwitch,
                         SC_UVSpriteCoords);
  setSpriteFrame(mode == MODE_PLAY ? FRAME_THROUGH_MARKS : mode == MODE_PLAY_NOMARKS ? FRAME_NO_MARKS
                                                                                      : FRAME_LOOPBACK_MARKS);
  createOutline(SHOW_BORDER_RADI, OUTLINE_VERTICES);
}

void go_railSwitch_n6b::setSpriteFrame(int f) {
  if (sprite && SC_UVSpriteCoords) sprite->counter.setFrame(*SC_UVSpriteCoords, f);
}

// Also serves as a reset: links, curves and states are rewritten by index, whatever order earlier
// moves left the rail objects in.
void go_railSwitch_n6b::setInitialSwitchState() {
  for (int k = 0; k < ADJACENT_RAILS_USED; ++k) adjacent[k] = adjacentIn[k];
  for (int i = 0; i < INTERNAL_RAILS_USED; ++i) watched[i] = internal[i]->rail;
  for (int k = 0; k < ADJACENT_RAILS_USED; ++k) watched[INTERNAL_RAILS_USED + k] = adjacent[k];
  for (int u = 0; u < UNITS; ++u) {
    // The two pairs of each unit are joined end to end in every state.
    for (int p = 4 * u; p < 4 * u + 4; p += 2) {
      ut_railSpline* a = internal[p]->rail;
      ut_railSpline* b = internal[p + 1]->rail;
      a->next = b;
      b->next = a;
      a->setReverseAtEnd(true);
    }
    setThroughLinks(u);
    // In rail order 0 to 3. Both pairs lie between the same two sides in through, but the adjacent
    // rails lead into rails 0 and 1.
    const baseTable* through[4] = {&b_r01_a, &b_r01_b, &b_r10_a, &b_r10_b};
    for (int k = 0; k < 4; ++k) {
      gu_railSpline* r = internal[4 * u + k];
      for (int i = 0; i < CP; ++i) r->shape->spline.cp[i] = toWorld(go_railSwitch_n2::get_bCP_ii(*through[k], i, u));
      recomputeInternalRail(4 * u + k);
    }
    unitStates[u] = ST_THROUGH;
  }
}

void go_railSwitch_n6b::reInit() {
  moved();
  if (hasInternalRails()) setInitialSwitchState();
  placeOutline(SHOW_BORDER_RADI);
  updateNextStepMarksBmp();
}

void go_railSwitch_n6b::moved() {
  if (sprite) setSpriteFrame(sprite->counter.frame);
}

// Sides 0 to 2 are the starts of the units' loops at side 0, and sides 3 to 5 those of the loops
// at side 1, so side 4 is asked of unit 1. The returned reference is overwritten by the next call.
vecf2& go_railSwitch_n6b::getSidePosition(int side) {
  if (side >= 0 && side < 3) tmpReturnPoint = toWorld(get_bCP_c00a(0, side));
  else if (side >= 3 && side < 6) tmpReturnPoint = toWorld(get_bCP_c11a(0, side - 3));
  else tmpReturnPoint = place.getPos();
  return tmpReturnPoint;
}

vecf2& go_railSwitch_n6b::getSidePosition_atOrig(int) {
  tmpReturnPoint = {0, 0};
  return tmpReturnPoint;
}

// Unit 0 speaks for all three, which share one rest state. In the passing states the frame stays
// as it was.
void go_railSwitch_n6b::updateNextStepMarksBmp() {
  if (mode == MODE_PLAY_NOMARKS || mode == MODE_THUMBNAIL) setSpriteFrame(FRAME_NO_MARKS);
  else if (unitStates[0] == ST_THROUGH) setSpriteFrame(FRAME_THROUGH_MARKS);
  else if (unitStates[0] == ST_LOOPBACK) setSpriteFrame(FRAME_LOOPBACK_MARKS);
}

void go_railSwitch_n6b::createUnderMaskBmp() {
  underMaskSprite = new dr_sprite_colored(place, UNDER_MASK_DRAW_LEVEL, true, SC_drawSize,
                                          dr_controller::SC_mat_railSwitch_colored, SC_UVSpriteCoords,
                                          {255, 255, 255, 255});
  underMaskSprite->counter.setFrame(*SC_UVSpriteCoords, FRAME_UNDER_MASK);
}

bool go_railSwitch_n6b::try_switchToNextState_pointer() {
  // Kept because a successful attempt overwrites the unit states. The new frame shows the marks of
  // the rest state the move will end in.
  const e_rs_n6b_state left = unitStates[0];
  if (!try_switchToNextState()) return false;
  if (mode != MODE_PLAY_NOMARKS) setSpriteFrame(left == ST_THROUGH ? FRAME_LOOPBACK_MARKS : FRAME_THROUGH_MARKS);
  return true;
}

void go_railSwitch_n6b::checkIfQuadrantsHaveBalls_delayBalls() {
  static constexpr int partOfRail[INTERNAL_RAILS_USED] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // Unit u's side 0 (adjacent u) enters its rail 0; its side 1 (adjacent u + 3) its rail 1 in
  // through and its rail 2 in loop-back. The sides are decided unit by unit.
  const bool through = unitStates[0] == ST_THROUGH;
  // For unit 1, side 1 maps to rail 4, and side 4 to rail 5 in through or rail 6 in loop-back.
  int entryPartOfSide[6];
  for (int u = 0; u < UNITS; ++u) {
    entryPartOfSide[u] = 4 * u;
    entryPartOfSide[u + SIDE1] = 4 * u + (through ? 1 : 2);
  }
  // Takes the two sides of a unit one after the other.
  static constexpr int sideOrder[6] = {0, 3, 1, 4, 2, 5};
  busyCheckPattern(freeFlags, INTERNAL_RAILS_USED, WATCHED_COUNT, partOfRail, entryPartOfSide,
                   unitStates[0] == ST_LOOPBACK, nullptr, sideOrder);
}

// All targets are settled before any unit is changed, so one blocked unit refuses the tap for all
// three and none is left half switched. The units may take different variants, as each has its own
// balls in the way.
bool go_railSwitch_n6b::try_switchToNextState(e_rs_n6b_state) {
  if (!hasInternalRails() || (unitStates[0] != ST_THROUGH && unitStates[0] != ST_LOOPBACK)) return false;
  checkIfQuadrantsHaveBalls_delayBalls();
  e_rs_n6b_state targets[UNITS];
  if (unitStates[0] == ST_THROUGH) {
    // Never refused: each unit's rail 3 has its rail 0's shape and stays at its side 0.
    changeIBallsIrails_preSwitchRtoC();
    for (e_rs_n6b_state& t : targets) t = ST_T_TO_LB;
  } else {
    for (int u = 0; u < UNITS; ++u) {
      const bool* f = freeFlags + 4 * u;
      // A variant needs free the two rails that change sides, one from each loop. Here rail 1 goes
      // to side 1 and rail 3 to side 0; in T1 rails 0 and 2 move, in T2 rails 1 and 2, in T3 rails
      // 0 and 3.
      if (f[1] && f[3]) targets[u] = ST_THROUGH;
      else if (f[2] && f[0]) targets[u] = ST_LB_TO_T1;
      else if (f[2] && f[1]) targets[u] = ST_LB_TO_T2;
      else if (f[0] && f[3]) targets[u] = ST_LB_TO_T3;
      else return false;
    }
  }
  for (int u = 0; u < UNITS; ++u) {
    setSwitchState(targets[u], u);
    previousStates[u] = unitStates[u];
    unitStates[u] = targets[u];
  }
  isSwitching = true;
  return true;
}

void go_railSwitch_n6b::setSwitchState(e_rs_n6b_state target, int u) {
  if (!hasInternalRails() || u < 0 || u >= UNITS) return;
  // Must keep the order of the move list in SC_init, because go_railSwitch_n2 works with both by
  // position.
  static moveTable* const own[12] = {&m_r01ab_c11ba_a, &m_r01ab_c11ba_b, &m_r10ba_c00ba_a, &m_r10ba_c00ba_b,
                                     &m_c00ab_r01ab_a, &m_c00ab_r01ab_b, &m_c00ab_r10ba_a, &m_c00ab_r10ba_b,
                                     &m_c11ab_r01ab_a, &m_c11ab_r01ab_b, &m_c11ab_r10ba_a, &m_c11ab_r10ba_b};
  const moveTable* paths[4];
  // Without paths for the target nothing has been touched yet, so the unit keeps its ramps and
  // links.
  if (!go_railSwitch_n2::SC_movePaths(own, target, paths)) return;
  const float turn = static_cast<float>(u) * UNIT_TURN;
  for (int k = 0; k < 4; ++k) {
    // Unit 2, rail 3 starts at ramp 20 * 2 + 5 * 3 = 55 and takes the last five of the 60.
    makeNewSplineRamps_turned(4 * u + k, RAMPS_PER_UNIT * u + CP * k, *paths[k], turn, SWITCHTIME_180_DEG);
  }
  applyFastMode();

  // Re-link at the start of the move, as the two-way switch does.
  switch (target) {
    // Leaves the loop-back entries in place: rails 0 and 2 do not change sides in this move, so
    // balls may go on entering there until finishedSwitching switches side 1 over to rail 1.
    case ST_THROUGH: setInternalRailsPrev(u, 0, SIDE1, SIDE1, 0); break;
    case ST_LB_TO_T1: setInternalRailsPrev(u, SIDE1, 0, 0, SIDE1); setAdjacentRailsNext(u, 1, 0); break;
    case ST_LB_TO_T2: setInternalRailsPrev(u, 0, SIDE1, 0, SIDE1); setAdjacentRailsNext(u, 0, 1); break;
    case ST_LB_TO_T3: setInternalRailsPrev(u, SIDE1, 0, SIDE1, 0); setAdjacentRailsNext(u, 1, 0); break;
    // Rail 3 stays at side 0 and rail 1 at side 1, so these two receive the balls during the move.
    case ST_T_TO_LB: setInternalRailsPrev(u, SIDE1, SIDE1, 0, 0); setAdjacentRailsNext(u, 3, 1); break;
    default: break;
  }
}

// Gives the rails the numbers their rest state expects, after which the rest links fit. Example
// T1: rails 0 to 3 end at sides 1, 0, 0, 1, and the order 1, 0, 3, 2 turns that into 0, 1, 1, 0,
// the through layout.
void go_railSwitch_n6b::finishedSwitching() {
  static constexpr int REINDEX_T1[4] = {1, 0, 3, 2}, REINDEX_T2[4] = {0, 1, 3, 2}, REINDEX_T3[4] = {1, 0, 2, 3},
                       REINDEX_LB[4] = {3, 2, 1, 0};
  if (!hasInternalRails()) return;
  for (int u = 0; u < UNITS; ++u) {
    switch (unitStates[u]) {
      case ST_THROUGH: setAdjacentRailsNext(u, 0, 1); break;
      case ST_LB_TO_T1:
      case ST_LB_TO_T2:
      case ST_LB_TO_T3: {
        const e_rs_n6b_state s = unitStates[u];
        reindexInternalRails(u, s == ST_LB_TO_T1 ? REINDEX_T1 : s == ST_LB_TO_T2 ? REINDEX_T2 : REINDEX_T3);
        setThroughLinks(u);
        unitStates[u] = ST_THROUGH;
        break;
      }
      case ST_T_TO_LB:
        // The full reversal brings rail 3, which took the balls of side 0, to index 0 and rail 1
        // to index 2. The rest links therefore lead into the same rails as during the move.
        reindexInternalRails(u, REINDEX_LB);
        setLoopBackLinks(u);
        unitStates[u] = ST_LOOPBACK;
        break;
      default: break;
    }
  }
}

// The values a to d are offsets within the unit, 0 or SIDE1, one for each of its rails. A missing
// adjacent rail gives a null prev.
void go_railSwitch_n6b::setInternalRailsPrev(int u, int a, int b, int c, int d) {
  const int sides[4] = {a, b, c, d};
  for (int k = 0; k < 4; ++k) internal[4 * u + k]->rail->prev = adjacent[u + sides[k]];
}

// i is the rail entered from the unit's side 0 and j the one entered from its side 1, both counted
// within the unit.
void go_railSwitch_n6b::setAdjacentRailsNext(int u, int i, int j) {
  if (adjacent[u]) adjacent[u]->next = internal[4 * u + i]->rail;
  if (adjacent[u + SIDE1]) adjacent[u + SIDE1]->next = internal[4 * u + j]->rail;
}

void go_railSwitch_n6b::reindexInternalRails(int u, const int v[4]) {
  // The copy is needed because the entries are overwritten while being permuted. watched follows,
  // since the busy check finds rails by the same index.
  gu_railSpline* old[4];
  for (int k = 0; k < 4; ++k) old[k] = internal[4 * u + k];
  for (int k = 0; k < 4; ++k) internal[4 * u + k] = old[v[k]];
  for (int k = 0; k < 4; ++k) watched[4 * u + k] = internal[4 * u + k]->rail;
}

void go_railSwitch_n6b::changeIBallsIrails_preSwitchRtoC() {
  if (!G_railRiders) return;
  for (int u = 0; u < UNITS; ++u) G_railRiders->moveRidersFromRailToRail(internal[4 * u]->rail, internal[4 * u + 3]->rail);
}

void go_railSwitch_n6b::setThroughLinks(int u) {
  setInternalRailsPrev(u, 0, SIDE1, SIDE1, 0);
  setAdjacentRailsNext(u, 0, 1);
}

// Rails 0 and 1 form the loop at side 0, rails 2 and 3 the one at side 1: a ball entering rail 0
// passes to rail 1 and returns to the rail it came from.
void go_railSwitch_n6b::setLoopBackLinks(int u) {
  setInternalRailsPrev(u, 0, 0, SIDE1, SIDE1);
  setAdjacentRailsNext(u, 0, 2);
}

void go_railSwitch_n6b::SC_init() {
  baseTable* base[8] = {&b_r01_a, &b_r01_b, &b_r10_a, &b_r10_b, &b_c00_a, &b_c00_b, &b_c11_a, &b_c11_b};
  moveTable* move[12] = {&m_r01ab_c11ba_a, &m_r01ab_c11ba_b, &m_r10ba_c00ba_a, &m_r10ba_c00ba_b,
                         &m_c00ab_r01ab_a, &m_c00ab_r01ab_b, &m_c00ab_r10ba_a, &m_c00ab_r10ba_b,
                         &m_c11ab_r01ab_a, &m_c11ab_r01ab_b, &m_c11ab_r10ba_a, &m_c11ab_r10ba_b};
  go_railSwitch_n2::tableSet set;
  for (int i = 0; i < 8; ++i) set.base[i] = base[i];
  for (int i = 0; i < 12; ++i) set.move[i] = move[i];
  // The loop scale (1, 1) leaves the loops as designed: only the size changes.
  go_railSwitch_n2::SC_fillDesignTables(set);
  // Scales in place, so the design values must be filled in afresh just before; scaling twice
  // would shrink the switch.
  for (baseTable* t : base) toGameUnits(*t, CP);
  for (moveTable* t : move) toGameUnits(&(*t)[0][0], CP * 4);

  delete SC_UVSpriteCoords;
  SC_UVSpriteCoords = new ut_dr_spriteCoords(4, SC_BMP_FRAMESZ_NORMAL, DR_SPRITE_BY_ROW, 4,
                                             SC_BMP_N6B_FRAMESP0_NORMAL, SC_BMP_FRAMESEP_NORMAL);
}

void go_railSwitch_n6b::SC_finish() {
  delete SC_UVSpriteCoords;
  SC_UVSpriteCoords = nullptr;
}

}  // namespace qvt
