/*
 * Turns a hexagonal crossing of three lanes on by one side for each accepted tap.
 * try_switchToNextState asks which sides are free and picks a default move or its twin;
 * setSwitchState starts the ramps, swaps lane halves and relinks the rails for the target at once;
 * finishedSwitching renumbers the rails after a twin. A rail's index in internal decides its
 * links, its ramps and its place in watched, so a change of order calls for new links and a
 * refreshed watched list. SC_init has to run before a switch is built, because the constructor
 * reads the shared tables.
 */
#include "rails/go_railSwitch_n6a.h"

#include <numbers>

#include "framework/sh_poly.h"
#include "rails/gu_railRiders.h"
#include "rails/gu_railSpline.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

using S = go_railSwitch_n6a;

constexpr int SPRITE_DRAW_LEVEL = 10;
constexpr int UNDER_MASK_DRAW_LEVEL = 110;
constexpr int FRAME_NO_MARKS = 3;
constexpr int OUTLINE_VERTICES = 7;  // a closed hexagon
// The six internal rails come first in watched, then the six adjacent rails.
constexpr int WATCHED_COUNT = 12;
constexpr float SIDE_TURN = std::numbers::pi_v<float> / 3;

// The internal rail each adjacent rail enters, by state.
constexpr int ENTRIES[6][6] = {
    {0, 2, 3, 1, 4, 5}, {2, 4, 5, 3, 0, 1}, {5, 2, 0, 1, 3, 4},
    {1, 4, 2, 3, 5, 0}, {2, 3, 4, 0, 1, 5}, {4, 5, 0, 2, 3, 1},
};

// The side where each internal rail begins, in the rest states 0, 2 and 4.
constexpr int BEGIN_SIDE[3][6] = {{0, 3, 1, 2, 4, 5}, {2, 3, 1, 4, 5, 0}, {3, 4, 0, 1, 2, 5}};

// A move turns each lane by one pair of move tables: straight to curve, curve to curve or curve to
// straight, turned by a number of sides.
enum e_lanePath { RC, CC, CR };
// The move tables describe one sample lane, and turn carries it to the real sides. RC goes from
// sides 0-3 to 5-0, CC from 0-1 to 1-2 and CR from 0-1 to 0-3.
struct laneMove {
  e_lanePath path;
  int turn;
};
struct move {
  int from, to;
  laneMove lanes[3];
};
// Lane i owns internal rails 2i and 2i + 1. Example, 0 to 2, lane 0, RC turned by 3: the sample's
// fixed end at side 0 lands on side 3, and its moving end runs from side 3 + 3 = 0 (mod 6) to side
// 5 + 3 = 2, so the lane then joins sides 2 and 3.
constexpr move MOVES[6] = {
    {0, 2, {{RC, 3}, {CR, 1}, {CC, 4}}}, {0, 3, {{RC, 0}, {CC, 1}, {CR, 4}}}, {2, 4, {{CC, 2}, {RC, 1}, {CR, 5}}},
    {2, 5, {{CR, 2}, {RC, 4}, {CC, 5}}}, {4, 0, {{CR, 3}, {CC, 0}, {RC, 5}}}, {4, 1, {{CC, 3}, {CR, 0}, {RC, 2}}},
};

// After the ramps, by target: per lane no swap (0), the two halves swapped (1), or swapped with
// their balls (2), for the lane whose halves start their paths on each other's places.
constexpr int LANE_SWAPS[6][3] = {{1, 1, 2}, {1, 0, 1}, {2, 0, 1}, {1, 1, 1}, {1, 1, 1}, {0, 2, 1}};

// Gives null for a pair without a move; the callers then leave the switch as it is.
const move* findMove(int from, int to) {
  for (const move& m : MOVES) {
    if (m.from == from && m.to == to) return &m;
  }
  return nullptr;
}

// The two tables of a lane's path: for its first and its second half.
const S::moveTable& firstHalfTable(e_lanePath p) {
  return p == RC ? S::mv_rc0_r03_c50 : p == CC ? S::mv_cc0_c01_c12 : S::mv_cr0_c01_r03;
}
const S::moveTable& secondHalfTable(e_lanePath p) {
  return p == RC ? S::mv_rc1_r03_c50 : p == CC ? S::mv_cc1_c01_c12 : S::mv_cr1_c01_r03;
}

// A point turned by `turn` sides (60 degrees each, counter-clockwise in the own frame).
vecf2 turnedBySides(const vecf2& p, int turn) {
  static constexpr float SIN60 = 0.8660254f;
  static constexpr float C[6] = {1, 0.5f, -0.5f, -1, -0.5f, 0.5f};
  static constexpr float SN[6] = {0, SIN60, SIN60, 0, -SIN60, -SIN60};
  // The double remainder also brings negative turns into 0 to 5, for example -1 to 5.
  const int j = ((turn % 6) + 6) % 6;
  // Side 0 at (0, -33.6) turned by 1 gives about (29.1, -16.8), which is side 1.
  return {C[j] * p.x - SN[j] * p.y, SN[j] * p.x + C[j] * p.y};
}

}  // namespace

go_railSwitch_n6a::go_railSwitch_n6a(const vecf2& pos, float angle, ut_railSpline* adjacent0,
                                     ut_railSpline* adjacent1, ut_railSpline* adjacent2, ut_railSpline* adjacent3,
                                     ut_railSpline* adjacent4, ut_railSpline* adjacent5, e_mode mode_)
    : go_railSwitch(TYPE_N6A, INTERNAL_RAILS_USED, ADJACENT_RAILS_USED, SWITCHRAMPS_USED, pos, angle, mode_) {
  createInternalRails(SH_SPLINE_CUBIC, INTERNALSPLINES_N6A_DRAWSTEPS);
  ut_railSpline* in[6] = {adjacent0, adjacent1, adjacent2, adjacent3, adjacent4, adjacent5};
  for (int k = 0; k < 6; ++k) adjacentIn[k] = in[k];
  if (hasInternalRails()) setInitialSwitchState();
  sprite = new dr_sprite(place, SPRITE_DRAW_LEVEL, false, SC_drawSize, dr_controller::SC_mat_railSwitch,
                         SC_UVSpriteCoords);
  setSpriteFrame(mode == MODE_PLAY ? 1 : mode == MODE_PLAY_NOMARKS ? FRAME_NO_MARKS : 0);
  createOutline(SHOW_BORDER_RADI, OUTLINE_VERTICES);
}

void go_railSwitch_n6a::setSpriteFrame(int f) {
  if (sprite && SC_UVSpriteCoords) sprite->counter.setFrame(*SC_UVSpriteCoords, f);
}

vecf2 go_railSwitch_n6a::get_baCP_r0(int point, int turn) { return turnedBySides(ba_r0_03[point], turn); }
vecf2 go_railSwitch_n6a::get_baCP_r1(int point, int turn) { return turnedBySides(ba_r1_03[point], turn); }
vecf2 go_railSwitch_n6a::get_baCP_c0(int point, int turn) { return turnedBySides(ba_c0_01[point], turn); }
vecf2 go_railSwitch_n6a::get_baCP_c1(int point, int turn) { return turnedBySides(ba_c1_01[point], turn); }

// Works from any earlier order of the rails: curves, links and watched are all rewritten by index,
// so former swaps need not be undone.
void go_railSwitch_n6a::setInitialSwitchState() {
  for (int k = 0; k < ADJACENT_RAILS_USED; ++k) adjacent[k] = adjacentIn[k];
  refreshWatchedInternal();
  for (int k = 0; k < ADJACENT_RAILS_USED; ++k) watched[INTERNAL_RAILS_USED + k] = adjacent[k];
  const int* e = ENTRIES[ST_0];
  setAdjacentRails(e[0], e[1], e[2], e[3], e[4], e[5]);
  // Both halves run from their side inwards to the joint, so a ball passing on enters the partner
  // at its inner end and has to run it backwards.
  for (int i = 0; i < INTERNAL_RAILS_USED; ++i) internal[i]->rail->setReverseAtEnd(true);
  placeRail(0, ba_r0_03, 0);
  placeRail(1, ba_r1_03, 0);
  placeRail(2, ba_c0_01, 1);
  placeRail(3, ba_c1_01, 1);
  placeRail(4, ba_c0_01, 4);
  placeRail(5, ba_c1_01, 4);
  state = ST_0;
}

void go_railSwitch_n6a::placeRail(int rail, const halfTable& half, int turn) {
  sh_spline& curve = internal[rail]->shape->spline;
  for (int k = 0; k < CP; ++k) curve.cp[k] = toWorld(turnedBySides(half[k], turn));
  recomputeInternalRail(rail);
}

void go_railSwitch_n6a::refreshWatchedInternal() {
  for (int i = 0; i < INTERNAL_RAILS_USED; ++i) watched[i] = internal[i]->rail;
}

// The six arguments must be a permutation of 0 to 5, as the rows of ENTRIES are; otherwise one
// internal rail would keep an old prev. A missing adjacent rail is allowed and leaves a null prev.
void go_railSwitch_n6a::setAdjacentRails(int i0, int i1, int i2, int i3, int i4, int i5) {
  const int entry[6] = {i0, i1, i2, i3, i4, i5};
  for (int j = 0; j < ADJACENT_RAILS_USED; ++j) {
    ut_railSpline* r = internal[entry[j]]->rail;
    if (adjacent[j]) adjacent[j]->next = r;
    r->prev = adjacent[j];
  }
  for (int lane = 0; lane < 3; ++lane) {
    internal[2 * lane]->rail->next = internal[2 * lane + 1]->rail;
    internal[2 * lane + 1]->rail->next = internal[2 * lane]->rail;
  }
}

// The marks come last because they are chosen from the state that setInitialSwitchState has just
// reset.
void go_railSwitch_n6a::reInit() {
  moved();
  if (hasInternalRails()) setInitialSwitchState();
  placeOutline(SHOW_BORDER_RADI);
  updateNextStepMarksBmp();
}

void go_railSwitch_n6a::moved() {
  if (sprite) setSpriteFrame(sprite->counter.frame);
}

// The reference points to one member shared with getSidePosition_atOrig, so the next call of
// either overwrites it; copy the point to keep it. A side outside 0 to 5 gives the centre.
vecf2& go_railSwitch_n6a::getSidePosition(int side) {
  tmpReturnPoint = side >= 0 && side < 6 ? toWorld(get_baCP_c0(0, side)) : place.getPos();
  return tmpReturnPoint;
}

vecf2& go_railSwitch_n6a::getSidePosition_atOrig(int side) {
  tmpReturnPoint = side >= 0 && side < 6 ? get_baCP_c0(0, side) : vecf2(0, 0);
  return tmpReturnPoint;
}

void go_railSwitch_n6a::updateNextStepMarksBmp() {
  if (mode == MODE_PLAY_NOMARKS || mode == MODE_THUMBNAIL) setSpriteFrame(FRAME_NO_MARKS);
  else if (state == ST_0) setSpriteFrame(1);
  else if (state == ST_2) setSpriteFrame(2);
  else if (state == ST_4) setSpriteFrame(0);
}

void go_railSwitch_n6a::createUnderMaskBmp() {
  underMaskSprite = new dr_sprite_colored(place, UNDER_MASK_DRAW_LEVEL, true, SC_drawSize,
                                          dr_controller::SC_mat_railSwitch_colored, SC_UVSpriteCoords,
                                          {255, 255, 255, 255});
  underMaskSprite->counter.setFrame(*SC_UVSpriteCoords, FRAME_NO_MARKS);
}

// The frame is chosen before the attempt, since success changes the state. Default and twin end in
// the same rest state, so one frame serves both.
bool go_railSwitch_n6a::try_switchToNextState_pointer() {
  // The marks of the next step after a tap from 0, 2 and 4.
  const int frame = state == ST_0 ? 2 : state == ST_2 ? 0 : 1;
  if (!try_switchToNextState()) return false;
  if (mode != MODE_PLAY_NOMARKS) setSpriteFrame(frame);
  return true;
}

void go_railSwitch_n6a::checkIfQuadrantsHaveBalls_delayBalls() {
  if (state != ST_0 && state != ST_2 && state != ST_4) return;
  static constexpr int entryPartOfSide[6] = {0, 1, 2, 3, 4, 5};
  // BEGIN_SIDE files each internal rail under the side where it begins, so freeFlags is indexed by
  // side here. The rest states 0, 2 and 4 select rows 0, 1 and 2.
  busyCheckPattern(freeFlags, 6, WATCHED_COUNT, BEGIN_SIDE[state / 2], entryPartOfSide, true);
}

// Refuses while a twin state is pending. From state 4 the default target is (4 + 2) % 6 = 0 and
// the twin is (4 + 3) % 6 = 1. The state is set after setSwitchState, which still needs the old
// one to find the move.
bool go_railSwitch_n6a::try_switchToNextState(e_rs_n6a_state) {
  if (!hasInternalRails() || (state != ST_0 && state != ST_2 && state != ST_4)) return false;
  checkIfQuadrantsHaveBalls_delayBalls();
  const bool* f = freeFlags;
  e_rs_n6a_state target;
  // The default move carries the lane ends at the even sides, the twin those at the odd sides.
  if (f[0] && f[2] && f[4]) target = static_cast<e_rs_n6a_state>((state + 2) % 6);
  else if (f[1] && f[3] && f[5]) target = static_cast<e_rs_n6a_state>((state + 3) % 6);
  else return false;
  setSwitchState(target);
  state = target;
  isSwitching = true;
  return true;
}

void go_railSwitch_n6a::setSwitchState(e_rs_n6a_state target) {
  if (!hasInternalRails() || !findMove(state, target)) return;
  setSwitchState_rotated(target);
  applyFastMode();
  // Swapping follows the ramps, whose tables count on the old indices, and precedes the linking,
  // whose ENTRIES row counts on the new ones. From 0 to 2, rail 0 lies at side 0 but its path
  // starts at side 3, where rail 1 lies; trading the balls keeps them at their sides.
  for (int lane = 0; lane < 3; ++lane) {
    const int swap = LANE_SWAPS[target][lane];
    if (swap != 0) swapInternalRails(2 * lane, 2 * lane + 1, swap == 2);
  }
  const int* e = ENTRIES[target];
  setAdjacentRails(e[0], e[1], e[2], e[3], e[4], e[5]);
}

void go_railSwitch_n6a::setSwitchState_rotated(e_rs_n6a_state target) {
  const move* m = findMove(state, target);
  if (!m) return;
  for (int lane = 0; lane < 3; ++lane) {
    const laneMove& l = m->lanes[lane];
    const float turn = static_cast<float>(l.turn) * SIDE_TURN;
    // Each half takes four ramps, one per control point, so lane 2 uses 16 to 19 and 20 to 23 of
    // the 24.
    makeNewSplineRamps_turned(2 * lane, CP * 2 * lane, firstHalfTable(l.path), turn, SWITCHTIME_120_DEG);
    makeNewSplineRamps_turned(2 * lane + 1, CP * (2 * lane + 1), secondHalfTable(l.path), turn, SWITCHTIME_120_DEG);
  }
}

void go_railSwitch_n6a::swapInternalRails(int a, int b, bool withBalls) {
  if (withBalls && G_railRiders) G_railRiders->swapRidersOfRails(internal[a]->rail, internal[b]->rail);
  std::swap(internal[a], internal[b]);
  refreshWatchedInternal();
}

void go_railSwitch_n6a::reindexInternalRails(const int order[6]) {
  gu_railSpline* old[6];
  for (int i = 0; i < 6; ++i) old[i] = internal[i];
  for (int i = 0; i < 6; ++i) internal[i] = old[order[i]];
  refreshWatchedInternal();
}

// Example for 0 to 3: the lanes end up joining sides 5-0, 2-3 and 1-4, while rest state 2 wants
// 2-3, 1-4 and 5-0. ORDER moves lanes 1, 2 and 0 to the front in turn, and 3 - 1 gives the rest
// state. Default moves need nothing here.
void go_railSwitch_n6a::finishedSwitching() {
  if (!hasInternalRails() || (state != ST_TWIN_TO_0 && state != ST_TWIN_TO_2 && state != ST_TWIN_TO_4)) return;
  // The twin move leaves the lanes one place on: turn the indices back to the rest layout.
  static constexpr int ORDER[6] = {2, 3, 4, 5, 0, 1};
  reindexInternalRails(ORDER);
  const auto rest = static_cast<e_rs_n6a_state>(state - 1);
  const int* e = ENTRIES[rest];
  setAdjacentRails(e[0], e[1], e[2], e[3], e[4], e[5]);
  state = rest;
}

void go_railSwitch_n6a::SC_init() {
  SC_init_fillControlPoints();
  SC_init_fillSpriteUVCoords();
}

void go_railSwitch_n6a::SC_init_fillSpriteUVCoords() {
  delete SC_UVSpriteCoords;
  SC_UVSpriteCoords = new ut_dr_spriteCoords(4, SC_BMP_FRAMESZ_NORMAL, DR_SPRITE_BY_ROW, 4,
                                             SC_BMP_N6A_FRAMESP0_NORMAL, SC_BMP_FRAMESEP_NORMAL);
}

void go_railSwitch_n6a::SC_finish() {
  delete SC_UVSpriteCoords;
  SC_UVSpriteCoords = nullptr;
}

}  // namespace qvt
