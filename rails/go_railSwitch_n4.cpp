#include "rails/go_railSwitch_n4.h"

#include <cstdlib>
#include <numbers>

#include "framework/sh_poly.h"
#include "framework/ut_ramp_spline.h"
#include "rails/gu_railSpline.h"
#include "render/dr_controller.h"

namespace qvt {

ut_dr_spriteCoords* go_railSwitch_n4::SC_UVSpriteCoords = nullptr;

const go_railSwitch_n4::pairing go_railSwitch_n4::SC_pairings[6] = {
    {{0, 2}, {1, 3}},  // crossing
    {{0, 3}, {1, 2}},  // corners A
    {{0, 1}, {2, 3}},  // corners B
    {{1, 3}, {0, 2}},  // crossing, twin
    {{1, 2}, {0, 3}},  // corners A, twin
    {{2, 3}, {0, 1}},  // corners B, twin
};

namespace {

using S = go_railSwitch_n4;

constexpr int SPRITE_DRAW_LEVEL = 10;
constexpr int UNDER_MASK_DRAW_LEVEL = 110;
// Frames of the kind's row: the next-step marks of corners B, corners A and the crossing, then
// the frame without marks (also drawn under the mask).
constexpr int FRAME_OF_GROUP[3] = {2, 1, 0};
constexpr int FRAME_NO_MARKS = 3;
constexpr int WATCHED_COUNT = 6;

// Points of the own frame: the inner points lie on the sides' rays at this distance; K1 is 24
// times the constant that makes a cubic curve approximate a quarter circle.
constexpr float INNER_RADI = 10.745165f;
constexpr float K1 = 13.254835f;
constexpr float K2 = 7.3204436f;
constexpr float E1 = 31.199999f;
constexpr float E2 = 17.231285f;
constexpr vecf2 SIDE_LOCAL[4] = {{-24, 0}, {0, -24}, {24, 0}, {0, 24}};

// A tap swaps the rail ends at two sides; each move of the cycle, with its time.
struct transition {
  int from, to;
  int sideA, sideB;
  int ms;
};
constexpr transition TRANSITIONS[12] = {
    {0, 1, 2, 3, go_railSwitch::SWITCHTIME_90_DEG},  {0, 4, 0, 1, go_railSwitch::SWITCHTIME_90_DEG},
    {3, 1, 0, 1, go_railSwitch::SWITCHTIME_90_DEG},  {3, 4, 2, 3, go_railSwitch::SWITCHTIME_90_DEG},
    {1, 2, 1, 3, go_railSwitch::SWITCHTIME_180_DEG}, {1, 5, 0, 2, go_railSwitch::SWITCHTIME_180_DEG},
    {4, 2, 0, 2, go_railSwitch::SWITCHTIME_180_DEG}, {4, 5, 1, 3, go_railSwitch::SWITCHTIME_180_DEG},
    {2, 0, 1, 2, go_railSwitch::SWITCHTIME_90_DEG},  {2, 3, 0, 3, go_railSwitch::SWITCHTIME_90_DEG},
    {5, 0, 0, 3, go_railSwitch::SWITCHTIME_90_DEG},  {5, 3, 1, 2, go_railSwitch::SWITCHTIME_90_DEG},
};

const transition* findTransition(int from, int to) {
  for (const transition& t : TRANSITIONS) {
    if (t.from == from && t.to == to) return &t;
  }
  return nullptr;
}

// The other state of the target's group that a tap from `from` can reach.
int twinTarget(int from, int requested) {
  for (const transition& t : TRANSITIONS) {
    if (t.from == from && t.to != requested) return t.to;
  }
  return S::ST_NOCHANGE;
}

bool isOpposite(int a, int b) { return (a + 2) % 4 == b; }

// Ends crossing to the opposite side from 2 to 0 and from 1 to 3 pass the centre the other way, so
// the two moving ends never meet.
bool usesAltWay(int from, int to) { return (from == 2 && to == 0) || (from == 1 && to == 3); }

}  // namespace

go_railSwitch_n4::go_railSwitch_n4(const vecf2& pos, float angle, ut_railSpline* adjacent0, ut_railSpline* adjacent1,
                                   ut_railSpline* adjacent2, ut_railSpline* adjacent3, e_mode mode_)
    : go_railSwitch(TYPE_N4, INTERNAL_RAILS_USED, ADJACENT_RAILS_USED, SWITCHRAMPS_USED, pos, angle, mode_) {
  createInternalRails(SH_SPLINE_CUBIC, INTERNALSPLINES_N4_DRAWSTEPS);
  // Both rails of the crossing are of the first switch-rail type.
  if (hasInternalRails()) internal[1]->rail->type = RAIL_TYPE_SWITCH_A;
  adjacentIn[0] = adjacent0;
  adjacentIn[1] = adjacent1;
  adjacentIn[2] = adjacent2;
  adjacentIn[3] = adjacent3;
  fillControlPoints();
  if (hasInternalRails()) setInitialSwitchState();
  sprite = new dr_sprite(place, SPRITE_DRAW_LEVEL, false, SC_drawSize, dr_controller::SC_mat_railSwitch,
                         SC_UVSpriteCoords);
  setSpriteFrame(mode == MODE_PLAY ? FRAME_OF_GROUP[0] : mode == MODE_PLAY_NOMARKS ? FRAME_NO_MARKS : 0);
  createOutline(SHOW_BORDER_RADI);
  placeOutline45();
}

void go_railSwitch_n4::fillControlPoints() {
  vecf2 u[4];
  for (int k = 0; k < 4; ++k) u[k] = SIDE_LOCAL[k] * (1.0f / 24);
  vecf2 p[4][4] = {}, q[4][4] = {}, pAlt[4][4] = {}, qAlt[4][4] = {};
  for (int a = 0; a < 4; ++a) {
    for (int b : {(a + 1) % 4, (a + 3) % 4}) {
      p[a][b] = SIDE_LOCAL[a] + u[b] * K1;
      q[a][b] = u[a] * K1 + u[b] * K2;
    }
  }
  p[0][2] = {-24, -E1};
  p[2][0] = {24, -E1};
  p[3][1] = {E1, 24};
  p[1][3] = {E1, -24};
  q[0][2] = {-K1, -E2};
  q[2][0] = {K1, -E2};
  q[3][1] = {E2, K1};
  q[1][3] = {E2, -K1};
  pAlt[2][0] = {24, E1};
  pAlt[0][2] = {-24, E1};
  pAlt[1][3] = {-E1, -24};
  pAlt[3][1] = {-E1, 24};
  qAlt[2][0] = {K1, E2};
  qAlt[0][2] = {-K1, E2};
  qAlt[1][3] = {-E2, -K1};
  qAlt[3][1] = {-E2, K1};
  for (int a = 0; a < 4; ++a) {
    sidePoints[a] = toWorld(SIDE_LOCAL[a]);
    innerPoints[a] = toWorld(u[a] * INNER_RADI);
    for (int b = 0; b < 4; ++b) {
      pathOuter[a][b] = toWorld(p[a][b]);
      pathInner[a][b] = toWorld(q[a][b]);
      pathOuterAlt[a][b] = toWorld(pAlt[a][b]);
      pathInnerAlt[a][b] = toWorld(qAlt[a][b]);
    }
  }
}

void go_railSwitch_n4::setSpriteFrame(int f) {
  if (sprite && SC_UVSpriteCoords) sprite->counter.setFrame(*SC_UVSpriteCoords, f);
}

void go_railSwitch_n4::placeOutline45() {
  if (outlineShape) {
    outlineShape->setAllVertex_poly(place.getPos(), SHOW_BORDER_RADI,
                                    place.getOrient() + std::numbers::pi_v<float> / 4);
  }
}

void go_railSwitch_n4::setInitialSwitchState() {
  for (int k = 0; k < ADJACENT_RAILS_USED; ++k) adjacent[k] = adjacentIn[k];
  if (hasInternalRails()) {
    watched[0] = internal[0]->rail;
    watched[1] = internal[1]->rail;
    for (int k = 0; k < ADJACENT_RAILS_USED; ++k) watched[2 + k] = adjacent[k];
  }
  // The join flags are rewritten too: a switch set back from corners B must not keep the
  // end-to-end and begin-to-begin joins of that group.
  setLinks(ST_CROSS);
  placeRail(0, 0, 2);
  placeRail(1, 1, 3);
  state = ST_CROSS;
}

void go_railSwitch_n4::placeRail(int i, int a, int b) {
  sh_spline& curve = internal[i]->shape->spline;
  curve.cp[0] = sidePoints[a];
  curve.cp[1] = innerPoints[a];
  curve.cp[2] = innerPoints[b];
  curve.cp[3] = sidePoints[b];
  recomputeInternalRail(i);
}

void go_railSwitch_n4::setLinks(int s) {
  const pairing& p = SC_pairings[s];
  const int* sides[2] = {p.rail0, p.rail1};
  for (int i = 0; i < INTERNAL_RAILS_USED; ++i) {
    ut_railSpline* r = internal[i]->rail;
    const int a = sides[i][0], b = sides[i][1];
    r->setPrevNext(adjacent[a], adjacent[b]);
    // Adjacent rails 0 and 1 end at the switch, 2 and 3 begin there.
    for (int side : {a, b}) {
      if (!adjacent[side]) continue;
      if (side < 2) adjacent[side]->next = r;
      else adjacent[side]->prev = r;
    }
    // The rail of sides 0 and 1 meets adjacent 1 end to end; the one of 2 and 3 meets adjacent 2
    // begin to begin.
    r->reverseAtEnd = a == 0 && b == 1;
    r->reverseAtBegin = a == 2 && b == 3;
  }
  const bool cornersB = SC_group(s) == ST_CORNERS_B;
  if (adjacent[1]) adjacent[1]->reverseAtEnd = cornersB;
  if (adjacent[2]) adjacent[2]->reverseAtBegin = cornersB;
}

void go_railSwitch_n4::reInit() {
  moved();
  if (hasInternalRails()) setInitialSwitchState();
  placeOutline45();
  updateNextStepMarksBmp();
}

void go_railSwitch_n4::moved() {
  fillControlPoints();
  if (sprite) setSpriteFrame(sprite->counter.frame);
}

vecf2& go_railSwitch_n4::getSidePosition(int side) {
  tmpReturnPoint = side >= 0 && side < 4 ? sidePoints[side] : place.getPos();
  return tmpReturnPoint;
}

vecf2& go_railSwitch_n4::getSidePosition_atOrig(int side) {
  tmpReturnPoint = side >= 0 && side < 4 ? sidePoints[side] - place.getPos() : vecf2(0, 0);
  return tmpReturnPoint;
}

void go_railSwitch_n4::updateNextStepMarksBmp() {
  if (mode == MODE_PLAY_NOMARKS || mode == MODE_THUMBNAIL) setSpriteFrame(FRAME_NO_MARKS);
  else setSpriteFrame(FRAME_OF_GROUP[SC_group(state)]);
}

void go_railSwitch_n4::createUnderMaskBmp() {
  underMaskSprite = new dr_sprite_colored(place, UNDER_MASK_DRAW_LEVEL, true, SC_drawSize,
                                          dr_controller::SC_mat_railSwitch_colored, SC_UVSpriteCoords,
                                          {255, 255, 255, 255});
  underMaskSprite->counter.setFrame(*SC_UVSpriteCoords, FRAME_NO_MARKS);
}

bool go_railSwitch_n4::try_switchToNextState_pointer() {
  // The next group of the cycle, by one of its twins chosen at random.
  static constexpr go_railSwitch_n4_state NEXT[3][2] = {
      {ST_CORNERS_A_TWIN, ST_CORNERS_A}, {ST_CORNERS_B_TWIN, ST_CORNERS_B}, {ST_CROSS_TWIN, ST_CROSS}};
  const go_railSwitch_n4_state requested = NEXT[SC_group(state)][lrand48() % 2 == 1 ? 0 : 1];
  if (!try_switchToNextState(requested)) return false;
  if (mode != MODE_PLAY_NOMARKS) setSpriteFrame(FRAME_OF_GROUP[SC_group(state)]);
  return true;
}

void go_railSwitch_n4::checkIfQuadrantsHaveBalls_delayBalls() {
  // A ball on an internal rail occupies the side of the half it rides.
  const pairing& p = SC_pairings[state];
  const int beginSide[2] = {p.rail0[0], p.rail1[0]};
  const int endSide[2] = {p.rail0[1], p.rail1[1]};
  static constexpr int entryPartOfSide[4] = {0, 1, 2, 3};
  busyCheckPattern(freeFlags, 4, WATCHED_COUNT, beginSide, entryPartOfSide, true, endSide);
}

bool go_railSwitch_n4::try_switchToNextState(go_railSwitch_n4_state requested) {
  if (!hasInternalRails() || state > ST_CORNERS_B_TWIN) return false;
  if (!findTransition(state, requested)) return false;
  checkIfQuadrantsHaveBalls_delayBalls();
  const go_railSwitch_n4_state options[2] = {requested,
                                             static_cast<go_railSwitch_n4_state>(twinTarget(state, requested))};
  for (go_railSwitch_n4_state target : options) {
    const transition* t = findTransition(state, target);
    if (!t || !freeFlags[t->sideA] || !freeFlags[t->sideB]) continue;
    setSwitchState(target);
    state = target;
    isSwitching = true;
    return true;
  }
  return false;
}

void go_railSwitch_n4::setSwitchState(go_railSwitch_n4_state target) {
  const transition* t = findTransition(state, target);
  if (!t || !hasInternalRails()) return;
  const pairing& before = SC_pairings[state];
  const int* sides[2] = {before.rail0, before.rail1};
  setLinks(target);
  for (int i = 0; i < INTERNAL_RAILS_USED; ++i) {
    const int lo = sides[i][0], hi = sides[i][1];
    const bool beginMoves = lo == t->sideA || lo == t->sideB;
    const int from = beginMoves ? lo : hi;
    const int to = from == t->sideA ? t->sideB : t->sideA;
    // Every rail runs from its lower side to its higher one: turn it first when the swap would
    // make it run the other way (the balls on it are turned too and keep their place).
    const bool reverse = beginMoves ? to > hi : lo > to;
    if (reverse) internal[i]->rail->switchDirection();
    const int endCp = beginMoves != reverse ? 0 : 3;
    makeEndRamp(2 * i, i, endCp, from, to, false, t->ms);
    makeEndRamp(2 * i + 1, i, endCp == 0 ? 1 : 2, from, to, true, t->ms);
  }
}

void go_railSwitch_n4::makeEndRamp(int rampIndex, int rail, int cp, int from, int to, bool inner, int ms) {
  const bool alt = isOpposite(from, to) && usesAltWay(from, to);
  const vecf2(&path)[4][4] = inner ? (alt ? pathInnerAlt : pathInner) : (alt ? pathOuterAlt : pathOuter);
  const vecf2* ends = inner ? innerPoints : sidePoints;
  delete ramps[rampIndex];
  ramps[rampIndex] = new ut_ramp_spline(&internal[rail]->shape->spline.cp[cp], ends[from], path[from][to],
                                        path[to][from], ends[to], 0, ms);
}

void go_railSwitch_n4::SC_init() {
  delete SC_UVSpriteCoords;
  SC_UVSpriteCoords = new ut_dr_spriteCoords(4, SC_BMP_FRAMESZ_NORMAL, DR_SPRITE_BY_ROW, 4,
                                             SC_BMP_N4_FRAMESP0_NORMAL, SC_BMP_FRAMESEP_NORMAL);
}

void go_railSwitch_n4::SC_finish() {
  delete SC_UVSpriteCoords;
  SC_UVSpriteCoords = nullptr;
}

}  // namespace qvt
