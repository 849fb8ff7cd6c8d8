/*
 * Runs a three-way switch in which one side has a loop, the other two sides are joined, and a move
 * takes the loop on to the next side. State / 2 is the side with the loop, and state % 2 tells
 * which internal pair forms it: 0 for rails 0 and 1, 1 for rails 2 and 3. A move checks the
 * quadrants, picks a target, trades logical rails within the pairs, builds the ramps and re-links.
 * These steps read the old state, so the new one is stored only after them.
 */
#include "rails/go_railSwitch_n3.h"

#include <utility>

#include "framework/sh_poly.h"
#include "framework/ut_ramp_spline.h"
#include "rails/gu_railSpline.h"
#include "render/dr_controller.h"

namespace qvt {

ut_dr_spriteCoords* go_railSwitch_n3::SC_UVSpriteCoords = nullptr;

namespace {

using S = go_railSwitch_n3;

constexpr int SPRITE_DRAW_LEVEL = 10;
constexpr int UNDER_MASK_DRAW_LEVEL = 110;
constexpr int FRAME_NO_MARKS = 3;
constexpr int OUTLINE_VERTICES = 7;  // a closed hexagon
// Four internal rails and three adjacent ones, in that order in watched.
constexpr int WATCHED_COUNT = 7;

// The quadrant a ball on internal rail r occupies, by state.
constexpr int QUADRANT_OF_RAIL[6][4] = {
    {S::QA, S::QB, S::QD, S::QC}, {S::QD, S::QC, S::QA, S::QB}, {S::QB, S::QC, S::QA, S::QD},
    {S::QA, S::QD, S::QB, S::QC}, {S::QC, S::QD, S::QB, S::QA}, {S::QB, S::QA, S::QC, S::QD},
};

// By the current loop side: the pair G that must be free for the default move, the quadrant X
// whose occupation asks for the partial move and Y whose occupation asks for the twin.
struct decisionUnits {
  int g0, g1, x, y;
};
// From state 0, a ball on rail 0 is in QA and makes X busy, while one on rail 2 is in QD and makes
// Y busy. Balls on rails 1 and 3 are both in G and count as one busy unit.
constexpr decisionUnits UNITS[3] = {{S::QB, S::QC, S::QA, S::QD}, {S::QC, S::QD, S::QB, S::QA},
                                    {S::QA, S::QD, S::QC, S::QB}};

// Links of each target: the internal rail adjacent rails 0 to 2 enter and the side each internal
// rail's prev leads to. One entry differs when the move comes from a particular state.
struct targetLinks {
  int enters[3];
  int prevSide[4];
  // The exception names the other rail of the pair that forms the loop, so the ball still returns
  // to the same side and only runs round the loop the other way. For target 4 coming from state 3,
  // side 2 enters rail 0 instead of rail 1.
  int exceptSide, exceptRail, exceptFrom;
};
constexpr targetLinks LINKS[6] = {
    {{0, 3, 2}, {0, 0, 2, 1}, 0, 1, 3}, {{2, 1, 0}, {2, 1, 0, 0}, 0, 3, 2}, {{2, 0, 3}, {1, 1, 0, 2}, 1, 1, 5},
    {{0, 2, 1}, {0, 2, 1, 1}, 1, 3, 4}, {{3, 2, 1}, {2, 2, 1, 0}, 2, 0, 3}, {{1, 0, 3}, {1, 0, 2, 2}, 2, 2, 2},
};

// The frame whose marks show where the loop goes next, by state.
constexpr int FRAME_OF_STATE[6] = {1, 1, 0, 0, 2, 2};

}  // namespace

go_railSwitch_n3::go_railSwitch_n3(const vecf2& pos, float angle, ut_railSpline* adjacent0, ut_railSpline* adjacent1,
                                   ut_railSpline* adjacent2, e_mode mode_)
    : go_railSwitch(TYPE_N3, INTERNAL_RAILS_USED, ADJACENT_RAILS_USED, SWITCHRAMPS_USED, pos, angle, mode_) {
  createInternalRails(SH_SPLINE_QUARTIC, INTERNALSPLINES_N3_DRAWSTEPS);
  adjacentIn[0] = adjacent0;
  adjacentIn[1] = adjacent1;
  adjacentIn[2] = adjacent2;
  if (hasInternalRails()) setInitialSwitchState();
  sprite = new dr_sprite(place, SPRITE_DRAW_LEVEL, false, SC_drawSize, dr_controller::SC_mat_railSwitch,
                         SC_UVSpriteCoords);
  setSpriteFrame(mode == MODE_PLAY ? 1 : mode == MODE_PLAY_NOMARKS ? FRAME_NO_MARKS : 0);
  createOutline(SHOW_BORDER_RADI, OUTLINE_VERTICES);
}

void go_railSwitch_n3::setSpriteFrame(int f) {
  if (sprite && SC_UVSpriteCoords) sprite->counter.setFrame(*SC_UVSpriteCoords, f);
}

// Moves the loop to the next side and changes the pair that forms it: state 0 leads to ST_LOOP1_B
// and state 5 to ST_LOOP0_A.
go_railSwitch_n3::go_railSwitch_n3_state go_railSwitch_n3::SC_defaultTarget(int s) {
  static constexpr go_railSwitch_n3_state DEFAULT[6] = {ST_LOOP1_B, ST_LOOP1_A, ST_LOOP2_B,
                                                        ST_LOOP2_A, ST_LOOP0_B, ST_LOOP0_A};
  return s >= 0 && s < 6 ? DEFAULT[s] : ST_NOCHANGE;
}

// Resets the switch to the loop at side 0. Earlier moves may have traded the logical rails between
// the internal ones, so the watched slots and the prev and next links are all written again from
// the present holders. Callers check hasInternalRails first.
void go_railSwitch_n3::setInitialSwitchState() {
  for (int k = 0; k < ADJACENT_RAILS_USED; ++k) adjacent[k] = adjacentIn[k];
  ut_railSpline* I[4];
  for (int i = 0; i < 4; ++i) I[i] = internal[i]->rail;
  for (int i = 0; i < 4; ++i) watched[i] = I[i];
  for (int k = 0; k < ADJACENT_RAILS_USED; ++k) watched[4 + k] = adjacent[k];
  if (adjacent[0]) adjacent[0]->next = I[0];
  if (adjacent[1]) adjacent[1]->next = I[3];
  if (adjacent[2]) adjacent[2]->next = I[2];
  // A ball from side 0 runs along rail 0 and back along rail 1 to side 0. A ball from side 2 runs
  // along rail 2 and back along rail 3 to side 1.
  I[0]->setPrevNext(adjacent[0], I[1]);
  I[1]->setPrevNext(adjacent[0], I[0]);
  I[2]->setPrevNext(adjacent[2], I[3]);
  I[3]->setPrevNext(adjacent[1], I[2]);
  I[0]->setReverseAtEnd(true);
  I[2]->setReverseAtEnd(true);
  placeRestRails();
  state = ST_LOOP0_A;
}

void go_railSwitch_n3::placeRestRails() {
  for (int r = 0; r < INTERNAL_RAILS_USED; ++r) {
    sh_spline& curve = internal[r]->shape->spline;
    // The first index of b_cp is the side with the loop; 0 fits the state ST_LOOP0_A that the
    // reset ends in.
    for (int k = 0; k < CP; ++k) curve.cp[k] = toWorld(b_cp[0][r][k]);
    recomputeInternalRail(r);
  }
}

// The marks are updated last because their frame follows from the state that the reset has just
// set.
void go_railSwitch_n3::reInit() {
  moved();
  if (hasInternalRails()) setInitialSwitchState();
  placeOutline(SHOW_BORDER_RADI);
  updateNextStepMarksBmp();
}

void go_railSwitch_n3::moved() {
  if (sprite) setSpriteFrame(sprite->counter.frame);
}

vecf2& go_railSwitch_n3::getSidePosition(int side) {
  // With the loop at a side, rail 0 begins at that side, so its first control point is the side's
  // position. Any other index gives the position of the switch. The result is shared and
  // overwritten by the next call.
  tmpReturnPoint = side >= 0 && side < 3 ? toWorld(b_cp[side][0][0]) : place.getPos();
  return tmpReturnPoint;
}

vecf2& go_railSwitch_n3::getSidePosition_atOrig(int side) {
  tmpReturnPoint = side >= 0 && side < 3 ? b_cp[side][0][0] : vecf2(0, 0);
  return tmpReturnPoint;
}

void go_railSwitch_n3::updateNextStepMarksBmp() {
  if (mode == MODE_PLAY_NOMARKS || mode == MODE_THUMBNAIL) setSpriteFrame(FRAME_NO_MARKS);
  else if (state >= 0 && state < 6) setSpriteFrame(FRAME_OF_STATE[state]);
}

void go_railSwitch_n3::createUnderMaskBmp() {
  underMaskSprite = new dr_sprite_colored(place, UNDER_MASK_DRAW_LEVEL, true, SC_drawSize,
                                          dr_controller::SC_mat_railSwitch_colored, SC_UVSpriteCoords,
                                          {255, 255, 255, 255});
  underMaskSprite->counter.setFrame(*SC_UVSpriteCoords, FRAME_NO_MARKS);
}

bool go_railSwitch_n3::try_switchToNextState_pointer() {
  // The range test comes first, so an invalid state starts no move.
  const int c = state;
  if (c < 0 || c > 5 || !try_switchToNextState(SC_defaultTarget(c))) return false;
  // The marks of the new state: the same frame a reset to this state would show.
  if (mode != MODE_PLAY_NOMARKS) setSpriteFrame(FRAME_OF_STATE[state]);
  return true;
}

void go_railSwitch_n3::checkIfQuadrantsHaveBalls_delayBalls() {
  // Protects the lookup in QUADRANT_OF_RAIL, which has rows for states 0 to 5 only.
  if (state < 0 || state > 5) return;
  // The part at side 1 is C while the loop is at side 0, B otherwise.
  const int entryPartOfSide[3] = {QA, state < 2 ? QC : QB, QD};
  busyCheckPattern(freeFlags, 4, WATCHED_COUNT, QUADRANT_OF_RAIL[state], entryPartOfSide, true);
}

// Only the side of target counts; whether the default or the twin is taken there depends on which
// quadrants are busy. A refusal leaves the state, the links and the ramps as they were.
bool go_railSwitch_n3::try_switchToNextState(go_railSwitch_n3_state target) {
  if (!hasInternalRails() || state < 0 || state > 5 || target < 0 || target > 5) return false;
  const int o = state / 2, parity = state % 2;
  // The loop only moves on to the next side.
  if (target / 2 != (o + 1) % 3) return false;
  checkIfQuadrantsHaveBalls_delayBalls();
  partialSwap = false;
  const decisionUnits& u = UNITS[o];
  const bool gBusy = !freeFlags[u.g0] || !freeFlags[u.g1];
  const bool xBusy = !freeFlags[u.x];
  const bool yBusy = !freeFlags[u.y];
  // One busy unit can be served, two cannot. With nothing or only G busy the default target is
  // taken with a full swap, with only X busy the default with a partial swap, and with only Y busy
  // the twin.
  if (int(gBusy) + int(xBusy) + int(yBusy) >= 2) return false;
  // The default target forms the loop by the other pair, the twin by the same one.
  const int side = target / 2;
  // From state 0 to side 1 the default is 2 x 1 + 1 - 0 = 3 and the twin is 2 x 1 + 0 = 2.
  const auto byDefault = static_cast<go_railSwitch_n3_state>(2 * side + 1 - parity);
  const auto twin = static_cast<go_railSwitch_n3_state>(2 * side + parity);
  // Must be set before setSwitchState, which chooses the swap by it, as makeRamps does the paths.
  partialSwap = xBusy;
  const go_railSwitch_n3_state next = yBusy ? twin : byDefault;
  setSwitchState(next);
  state = next;
  isSwitching = true;
  return true;
}

void go_railSwitch_n3::setSwitchState(go_railSwitch_n3_state target) {
  const int c = state;
  if (!hasInternalRails() || target < 0 || target > 5 || target / 2 == c / 2) return;
  // A partial swap leaves the pair that forms the present loop alone and trades only the rails of
  // the other pair, which are 2 and 3 when the state is even.
  if (!partialSwap) swapInternalRails_01_23();
  else if (c % 2 == 0) swapInternalRails_23();
  else swapInternalRails_01();

  // The exact comparisons only pick shortcuts. An angle whose cosine just misses 1 or -1 takes the
  // rotated way, which handles any angle.
  const float cosine = place.getCos();
  if (cosine == 1.0f) setSwitchState_0deg(target);
  else if (cosine == -1.0f) setSwitchState_180deg(target);
  else setSwitchState_rotated(target);
  applyFastMode();

  const targetLinks& l = LINKS[target];
  ut_railSpline* I[4];
  // Read after the swap, because the link table refers to the logical rails in their new places.
  // The next links inside the pairs need no change, since rails are traded only between partners.
  for (int i = 0; i < 4; ++i) I[i] = internal[i]->rail;
  for (int side = 0; side < ADJACENT_RAILS_USED; ++side) {
    const int rail = side == l.exceptSide && c == l.exceptFrom ? l.exceptRail : l.enters[side];
    if (adjacent[side]) adjacent[side]->next = I[rail];
  }
  for (int i = 0; i < 4; ++i) I[i]->prev = adjacent[l.prevSide[i]];
}

void go_railSwitch_n3::setSwitchState_rotated(go_railSwitch_n3_state target) { makeRamps(target, PT_ROTATED); }

void go_railSwitch_n3::setSwitchState_0deg(go_railSwitch_n3_state target) { makeRamps(target, PT_MOVED); }

void go_railSwitch_n3::setSwitchState_180deg(go_railSwitch_n3_state target) { makeRamps(target, PT_NEGATED_TABLE); }

// Builds one ramp for each control point of each internal rail, from the old state to target. It
// has to run after the swap and before the state changes.
void go_railSwitch_n3::makeRamps(go_railSwitch_n3_state target, e_pointTransform how) {
  const int o = state / 2, parity = state % 2;
  const int o2 = target / 2, parity2 = target % 2;
  // True for the twin, where the same pair goes on forming the loop.
  const bool stays = parity2 == parity;
  const bool negated = how == PT_NEGATED_TABLE;
  const rampTable* table = SC_table(o, o2, stays, negated);
  const rampTableAp* ap = SC_tableAp(o, o2, negated);
  // Leaves before any ramp is replaced if there is no table for this move.
  if (!table || !ap) return;
  const bool partial = partialSwap && !stays;
  // The twin and the partial move take the longer time, the full default move the shorter one.
  const int ms = stays || partial ? SWITCHTIME_180_DEG : SWITCHTIME_120_DEG;
  const vecf2 pos = place.getPos();
  // An unrotated switch only needs its position added. For a half turn the negated table already
  // contains the rotation, so adding the position is enough there too.
  auto world = [&](const vecf2& p) { return how == PT_ROTATED ? toWorld(p) : pos + p; };
  for (int k = 0; k < CP; ++k) {
    for (int r = 0; r < INTERNAL_RAILS_USED; ++r) {
      // Each rail starts on the place of the logical rail it carries since the swap.
      const vecf2* path = partial && r / 2 == parity ? (*ap)[r % 2][k] : (*table)[r ^ 1 ^ (2 * parity)][k];
      // The reference lets the new ramp replace the old one in its slot, which owns it. Rail r has
      // the CP slots that start at CP * r.
      ut_ramp_spline*& ramp = ramps[k + CP * r];
      delete ramp;
      ramp = new ut_ramp_spline(&internal[r]->shape->spline.cp[k], world(path[0]), world(path[1]), world(path[2]),
                                world(path[3]), world(path[4]), 0, ms);
    }
  }
}

// Used only on partners of one pair. The curves do not move here; the ramps started afterwards
// begin each curve where the rail it now carries was lying, so that riders keep their place.
void go_railSwitch_n3::swapLogicalRails(int a, int b) {
  // Each internal rail keeps its curve and drawing; the logical rails (and their balls) trade.
  std::swap(internal[a]->rail, internal[b]->rail);
  // Each logical rail must point to the curve of its new holder, or its balls would go on
  // following the old one.
  internal[a]->rail->shape = &internal[a]->shape->spline;
  internal[b]->rail->shape = &internal[b]->shape->spline;
  // The busy check looks up quadrants by slot, so the watched slots have to follow the trade.
  watched[a] = internal[a]->rail;
  watched[b] = internal[b]->rail;
}

void go_railSwitch_n3::swapInternalRails_01() { swapLogicalRails(0, 1); }

void go_railSwitch_n3::swapInternalRails_23() { swapLogicalRails(2, 3); }

void go_railSwitch_n3::swapInternalRails_01_23() {
  swapLogicalRails(0, 1);
  swapLogicalRails(2, 3);
}

// Must run before a switch is built: the control points feed placeRestRails and the side
// positions, and the frame coordinates feed the sprites.
void go_railSwitch_n3::SC_init() {
  SC_init_fillControlPoints();
  SC_init_fillSpriteUVCoords();
}

void go_railSwitch_n3::SC_init_fillSpriteUVCoords() {
  // Frees the object of an earlier run before making a new one; deleting null has no effect.
  delete SC_UVSpriteCoords;
  SC_UVSpriteCoords = new ut_dr_spriteCoords(4, SC_BMP_FRAMESZ_NORMAL, DR_SPRITE_BY_ROW, 4,
                                             SC_BMP_N3_FRAMESP0_NORMAL, SC_BMP_FRAMESEP_NORMAL);
}

void go_railSwitch_n3::SC_finish() {
  delete SC_UVSpriteCoords;
  // Cleared so that setSpriteFrame skips its work and a later SC_init does not delete the object
  // again.
  SC_UVSpriteCoords = nullptr;
}

}  // namespace qvt
