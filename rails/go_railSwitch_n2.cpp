/*
 * Runs the two-way switch by keeping the links between four internal rails and the two adjacent
 * rails in step with a state. A switch request runs the busy check, picks a target from the free
 * flags, starts ramps that move the control points and re-links the rails at once.
 * finishedSwitching then renumbers the rails so that the fixed link patterns of the rest states
 * fit again. The direct move from loop-back to through needs no renumbering, so it takes the state
 * ST_THROUGH from the start.
 */
#include "rails/go_railSwitch_n2.h"

#include "framework/sh_poly.h"
#include "rails/gu_railRiders.h"
#include "rails/gu_railSpline.h"
#include "render/dr_controller.h"
#include "render/dr_rails.h"

namespace qvt {

namespace {

constexpr int SPRITE_DRAW_LEVEL = 10;
constexpr int UNDER_MASK_DRAW_LEVEL = 110;
// Frames of the kind's row of the switch sheet.
constexpr int FRAME_LOOPBACK_MARKS = 0, FRAME_THROUGH_MARKS = 1, FRAME_NO_MARKS = 2, FRAME_UNDER_MASK = 3;
// Watched rails of the busy check: the four internal rails and the two adjacent ones.
constexpr int WATCHED_COUNT = 6;

}  // namespace

go_railSwitch_n2::go_railSwitch_n2(const vecf2& pos, float angle, ut_railSpline* adjacent0, ut_railSpline* adjacent1,
                                   e_mode mode_)
    : go_railSwitch(TYPE_N2, INTERNAL_RAILS_USED, ADJACENT_RAILS_USED, SWITCHRAMPS_USED, pos, angle, mode_) {
  createInternalRails(SH_SPLINE_QUARTIC, INTERNALSPLINES_N2_DRAWSTEPS);
  adjacentIn[0] = adjacent0;
  adjacentIn[1] = adjacent1;
  if (hasInternalRails()) setInitialSwitchState();
  sprite = new dr_sprite(place, SPRITE_DRAW_LEVEL, false, SC_drawSize, dr_controller::SC_mat_railSwitch,
                         SC_UVSpriteCoords);
  setSpriteFrame(mode == MODE_PLAY ? FRAME_THROUGH_MARKS : mode == MODE_PLAY_NOMARKS ? FRAME_NO_MARKS
                                                                                      : FRAME_LOOPBACK_MARKS);
  createOutline(SHOW_BORDER_RADI);
}

// Does nothing while the sprite or the shared frame coordinates are missing, so a call before
// SC_init or after SC_finish has no effect.
void go_railSwitch_n2::setSpriteFrame(int f) {
  if (sprite && SC_UVSpriteCoords) sprite->counter.setFrame(*SC_UVSpriteCoords, f);
}

// Goes back to through from whatever state the switch was in, taking the adjacent rails from
// adjacentIn. The link and placing steps use the internal rails without a test, so callers check
// hasInternalRails first.
void go_railSwitch_n2::setInitialSwitchState() {
  adjacent[0] = adjacentIn[0];
  adjacent[1] = adjacentIn[1];
  if (hasInternalRails()) {
    // Slots 0 to 3 hold the internal rails and slots 4 and 5 the adjacent ones.
    // reindexInternalRails relies on this order when it rewrites the first four.
    for (int i = 0; i < nInternal; ++i) watched[i] = internal[i]->rail;
    watched[nInternal] = adjacent[0];
    watched[nInternal + 1] = adjacent[1];
  }
  setPairLinks();
  setThroughLinks();
  placeRails(&b_r01_a, &b_r01_b, &b_r10_a, &b_r10_b);
  state = ST_THROUGH;
}

// Table i goes to internal rail i. The points are stored in world coordinates, so a switch that
// has changed its place needs this again; reInit gets there through setInitialSwitchState.
void go_railSwitch_n2::placeRails(const baseTable* r0, const baseTable* r1, const baseTable* r2, const baseTable* r3) {
  const baseTable* tables[4] = {r0, r1, r2, r3};
  for (int i = 0; i < nInternal; ++i) {
    sh_spline& curve = internal[i]->shape->spline;
    for (int k = 0; k < CP; ++k) curve.cp[k] = toWorld((*tables[i])[k]);
    recomputeInternalRail(i);
  }
}

// The marks come last because updateNextStepMarksBmp chooses the frame from the state, which
// setInitialSwitchState has just put back to through.
void go_railSwitch_n2::reInit() {
  moved();
  if (hasInternalRails()) setInitialSwitchState();
  placeOutline(SHOW_BORDER_RADI);
  updateNextStepMarksBmp();
}

void go_railSwitch_n2::moved() {
  if (sprite) setSpriteFrame(sprite->counter.frame);
}

// The result refers to one shared member that the next call overwrites, so copy it before asking
// for the other side. Point 0 of a loop table is the side itself: scaling leaves it at y = -1000
// or 1000, which becomes -24 or 24 game units.
vecf2& go_railSwitch_n2::getSidePosition(int side) {
  if (side == 0) tmpReturnPoint = toWorld(b_c00_a[0]);
  else if (side == 1) tmpReturnPoint = toWorld(b_c11_a[0]);
  else tmpReturnPoint = place.getPos();
  return tmpReturnPoint;
}

vecf2& go_railSwitch_n2::getSidePosition_atOrig(int) {
  tmpReturnPoint = {0, 0};
  return tmpReturnPoint;
}

void go_railSwitch_n2::updateNextStepMarksBmp() {
  if (mode == MODE_PLAY_NOMARKS || mode == MODE_THUMBNAIL) setSpriteFrame(FRAME_NO_MARKS);
  else if (state == ST_THROUGH) setSpriteFrame(FRAME_THROUGH_MARKS);
  else if (state == ST_LOOPBACK) setSpriteFrame(FRAME_LOOPBACK_MARKS);
}

// Reads SC_UVSpriteCoords without a null test, so SC_init must have run.
void go_railSwitch_n2::createUnderMaskBmp() {
  underMaskSprite = new dr_sprite_colored(place, UNDER_MASK_DRAW_LEVEL, true, SC_drawSize,
                                          dr_controller::SC_mat_railSwitch_colored, SC_UVSpriteCoords,
                                          {255, 255, 255, 255});
  underMaskSprite->counter.setFrame(*SC_UVSpriteCoords, FRAME_UNDER_MASK);
}

bool go_railSwitch_n2::try_switchToNextState_pointer() {
  // A successful call changes the state, often to one of the moving states, so the new marks are
  // chosen from the state that was left.
  const e_rs_n2_state left = state;
  if (!try_switchToNextState()) return false;
  if (mode != MODE_PLAY_NOMARKS) setSpriteFrame(left == ST_THROUGH ? FRAME_LOOPBACK_MARKS : FRAME_THROUGH_MARKS);
  return true;
}

void go_railSwitch_n2::checkIfQuadrantsHaveBalls_delayBalls() {
  // The parts are the internal rails themselves, so freeFlags[i] speaks of internal rail i.
  static constexpr int partOfRail[4] = {0, 1, 2, 3};
  // Side 0 enters rail 0; side 1 enters rail 1 in through and rail 2 in loop-back.
  const int entryPartOfSide[2] = {0, state == ST_THROUGH ? 1 : 2};
  busyCheckPattern(freeFlags, 4, WATCHED_COUNT, partOfRail, entryPartOfSide, state == ST_LOOPBACK);
}

bool go_railSwitch_n2::try_switchToNextState(e_rs_n2_state) {
  if (!hasInternalRails() || (state != ST_THROUGH && state != ST_LOOPBACK)) return false;
  checkIfQuadrantsHaveBalls_delayBalls();
  e_rs_n2_state target;
  if (state == ST_THROUGH) {
    // Never refused: rail 3 has rail 0's shape and stays at side 0 while rail 0 swings away.
    changeIBallsIrails_preSwitchRtoC();
    target = ST_T_TO_LB;
  } else {
    // Each target swings one rail of each pair to the other side, and exactly those two must be
    // free. With balls on rails 0 and 2, rails 1 and 3 swing (ST_THROUGH); with balls on 0 and 3,
    // rails 1 and 2 swing (ST_LB_TO_T2). If both rails of one pair are busy, no case fits and the
    // move is refused.
    const bool* f = freeFlags;
    if (f[1] && f[3]) target = ST_THROUGH;
    else if (f[2] && f[0]) target = ST_LB_TO_T1;
    else if (f[2] && f[1]) target = ST_LB_TO_T2;
    else if (f[0] && f[3]) target = ST_LB_TO_T3;
    else return false;
  }
  setSwitchState(target);
  previousState = state;
  state = target;
  isSwitching = true;
  return true;
}

// Leaves paths unset when it returns false, so the result must be tested before they are used.
bool go_railSwitch_n2::SC_movePaths(moveTable* const move[12], int target, const moveTable* paths[4]) {
  // Indices into the move tables (tableSet::move order) of rails 0 to 3's paths for each move.
  int rows[4];
  switch (target) {
    case ST_T_TO_LB: rows[0] = 0, rows[1] = 1, rows[2] = 2, rows[3] = 3; break;
    case ST_THROUGH: rows[0] = 4, rows[1] = 5, rows[2] = 10, rows[3] = 11; break;
    case ST_LB_TO_T1: rows[0] = 6, rows[1] = 7, rows[2] = 8, rows[3] = 9; break;
    case ST_LB_TO_T2: rows[0] = 4, rows[1] = 5, rows[2] = 8, rows[3] = 9; break;
    case ST_LB_TO_T3: rows[0] = 6, rows[1] = 7, rows[2] = 10, rows[3] = 11; break;
    default: return false;
  }
  for (int k = 0; k < 4; ++k) paths[k] = move[rows[k]];
  return true;
}

void go_railSwitch_n2::setSwitchState(e_rs_n2_state target) {
  static moveTable* const own[12] = {&m_r01ab_c11ba_a, &m_r01ab_c11ba_b, &m_r10ba_c00ba_a, &m_r10ba_c00ba_b,
                                     &m_c00ab_r01ab_a, &m_c00ab_r01ab_b, &m_c00ab_r10ba_a, &m_c00ab_r10ba_b,
                                     &m_c11ab_r01ab_a, &m_c11ab_r01ab_b, &m_c11ab_r10ba_a, &m_c11ab_r10ba_b};
  const moveTable* paths[4];
  if (!SC_movePaths(own, target, paths)) return;
  // Rail r owns the ramp slots from 5r to 5r + 4, which fills the 20 slots of SWITCHRAMPS_USED.
  for (int r = 0; r < INTERNAL_RAILS_USED; ++r) makeNewSplineRamps(r, CP * r, *paths[r], 0, SWITCHTIME_180_DEG);
  applyFastMode();

  // Re-link at the start of the move: balls arriving now already take the new route.
  switch (target) {
    // The adjacent rails keep their loop-back entries here: side 1 still enters rail 2, which
    // stays at side 1, until finishedSwitching points it to rail 1, which has arrived there by
    // then.
    case ST_THROUGH: setInternalRailsPrev(0, 1, 1, 0); break;
    case ST_LB_TO_T1: setInternalRailsPrev(1, 0, 0, 1); setAdjacentRailsNext(1, 0); break;
    case ST_LB_TO_T2: setInternalRailsPrev(0, 1, 0, 1); setAdjacentRailsNext(0, 1); break;
    case ST_LB_TO_T3: setInternalRailsPrev(1, 0, 1, 0); setAdjacentRailsNext(1, 0); break;
    case ST_T_TO_LB: setInternalRailsPrev(1, 1, 0, 0); setAdjacentRailsNext(3, 1); break;
    default: break;
  }
}

// Renumbering moves no rail. It only gives each one the index that the rest state's link pattern
// expects, so re-linking afterwards names the same rails as during the move. After ST_T_TO_LB, for
// example, side 0 enters old rail 3, which becomes rail 0.
void go_railSwitch_n2::finishedSwitching() {
  static constexpr int REINDEX_T1[4] = {1, 0, 3, 2}, REINDEX_T2[4] = {0, 1, 3, 2}, REINDEX_T3[4] = {1, 0, 2, 3},
                       REINDEX_LB[4] = {3, 2, 1, 0};
  if (!hasInternalRails()) return;
  switch (state) {
    case ST_THROUGH: setAdjacentRailsNext(0, 1); break;
    case ST_LB_TO_T1:
    case ST_LB_TO_T2:
    case ST_LB_TO_T3:
      reindexInternalRails(state == ST_LB_TO_T1 ? REINDEX_T1 : state == ST_LB_TO_T2 ? REINDEX_T2 : REINDEX_T3);
      setThroughLinks();
      state = ST_THROUGH;
      break;
    case ST_T_TO_LB:
      reindexInternalRails(REINDEX_LB);
      setLoopBackLinks();
      state = ST_LOOPBACK;
      break;
    default: break;
  }
}

void go_railSwitch_n2::setInternalRailsPrev(int a, int b, int c, int d) {
  const int sides[4] = {a, b, c, d};
  for (int i = 0; i < INTERNAL_RAILS_USED; ++i) internal[i]->rail->prev = adjacent[sides[i]];
}

void go_railSwitch_n2::setAdjacentRailsNext(int i, int j) {
  if (adjacent[0]) adjacent[0]->next = internal[i]->rail;
  if (adjacent[1]) adjacent[1]->next = internal[j]->rail;
}

void go_railSwitch_n2::reindexInternalRails(const int v[4]) {
  // The copy is needed because the entries are overwritten in place. The orders passed in keep
  // partners together: REINDEX_LB turns the pairs (0, 1) and (2, 3) into old (3, 2) and (1, 0), so
  // the links made by setPairLinks stay valid.
  gu_railSpline* old[4] = {internal[0], internal[1], internal[2], internal[3]};
  for (int k = 0; k < 4; ++k) internal[k] = old[v[k]];
  for (int k = 0; k < 4; ++k) watched[k] = internal[k]->rail;
}

// Must run before the links change. Rail 0 is about to lead to side 1, while its riders have to
// stay near side 0.
void go_railSwitch_n2::changeIBallsIrails_preSwitchRtoC() {
  if (G_railRiders) G_railRiders->moveRidersFromRailToRail(internal[0]->rail, internal[3]->rail);
}

// A ball runs to the end of one rail and then backwards along its partner, so it leaves the switch
// at the partner's begin, through that rail's prev.
void go_railSwitch_n2::setPairLinks() {
  for (int p = 0; p < 4; p += 2) {
    ut_railSpline* a = internal[p]->rail;
    ut_railSpline* b = internal[p + 1]->rail;
    a->next = b;
    b->next = a;
    a->setReverseAtEnd(true);
    b->setReverseAtEnd(true);
  }
}

// A ball from side 0 runs along rail 0, back along rail 1 and out at side 1; one from side 1 takes
// the same two rails the other way.
void go_railSwitch_n2::setThroughLinks() {
  setInternalRailsPrev(0, 1, 1, 0);
  setAdjacentRailsNext(0, 1);
}

// A ball from side 0 runs along rail 0, back along rail 1 and out at side 0 again; side 1 uses
// rails 2 and 3 in the same way.
void go_railSwitch_n2::setLoopBackLinks() {
  setInternalRailsPrev(0, 0, 1, 1);
  setAdjacentRailsNext(0, 2);
}

}  // namespace qvt
