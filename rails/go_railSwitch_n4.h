#pragma once
// The four-way crossing: four path rails meet at right angles. Two cubic internal rails pair the
// four sides, either crossing straight over (0 with 2, 1 with 3) or bending into two corners. A tap
// moves to the next pairing in the cycle crossing, corners A, corners B by swapping the rail ends
// at two sides; of the two ways to do that it tries one at random and falls back on the other when
// balls are in the way.
//
// Own frame: side 0 at (-24, 0), side 1 at (0, -24), side 2 at (24, 0), side 3 at (0, 24).
// Adjacent rails 0 and 1 end at the switch (they enter it by next), 2 and 3 begin there (by prev).
// A rail joining sides a < b always runs from a to b. Unlike the other kinds it keeps no static
// geometry: every switch computes its points for its own place.
#include "rails/go_railSwitch.h"
#include "render/dr_sprite.h"

namespace qvt {

class go_railSwitch_n4 : public go_railSwitch {
 public:
  // Three groups of twin states; the twins differ in which internal rail takes which pair.
  // 0, 3 crossing; 1, 4 corners A (0-3 and 1-2); 2, 5 corners B (0-1 and 2-3); 6 no change.
  enum go_railSwitch_n4_state { ST_CROSS = 0, ST_CORNERS_A = 1, ST_CORNERS_B = 2, ST_CROSS_TWIN = 3,
                                ST_CORNERS_A_TWIN = 4, ST_CORNERS_B_TWIN = 5, ST_NOCHANGE = 6 };

  static constexpr int SWITCHRAMPS_USED = 4;
  static constexpr int ADJACENT_RAILS_USED = 4;
  static constexpr int INTERNAL_RAILS_USED = 2;
  static constexpr int INTERNALSPLINES_N4_DRAWSTEPS = 12;
  static constexpr float SHOW_BORDER_RADI = 32;
  static constexpr float DRAW_HALF_LENGTH = 24;
  static constexpr vecf2 SC_drawSize{48, 48};

  go_railSwitch_n4(const vecf2& pos, float angle, ut_railSpline* adjacent0, ut_railSpline* adjacent1,
                   ut_railSpline* adjacent2, ut_railSpline* adjacent3, e_mode mode);

  void reInit() override;
  void moved() override;
  vecf2& getSidePosition(int side) override;
  vecf2& getSidePosition_atOrig(int side) override;
  bool getIsAtInitialPosOrCompatible() override { return state == ST_CROSS || state == ST_CROSS_TWIN; }
  void updateNextStepMarksBmp() override;
  bool try_switchToNextState_pointer() override;
  bool try_switchToNextState_touch() override { return false; }
  // Links and rails are final from the start of the move.
  void finishedSwitching() override {}
  void createUnderMaskBmp() override;

  void setInitialSwitchState();
  // Goes to `requested` when its two sides are free, else to its twin when that one's are.
  bool try_switchToNextState(go_railSwitch_n4_state requested);
  void setSwitchState(go_railSwitch_n4_state target);
  void checkIfQuadrantsHaveBalls_delayBalls();
  // The side points, inner points and end paths of this switch's place, in the world.
  void fillControlPoints();

  // The sides joined by internal rails 0 and 1 in a state (the lower side first).
  struct pairing {
    int rail0[2];
    int rail1[2];
  };
  static const pairing SC_pairings[6];
  // 0 crossing, 1 corners A, 2 corners B.
  static int SC_group(int state) { return state % 3; }

  static void SC_init();
  static void SC_finish();

  go_railSwitch_n4_state state = ST_CROSS;
  vecf2 sidePoints[4];
  vecf2 innerPoints[4];
  // [from side][to side]: the second and third path points of a moving rail end (P) and of its
  // neighbour control point (Q); the Alt tables are the other way round the centre, for ends that
  // cross to the opposite side.
  vecf2 pathOuter[4][4];
  vecf2 pathInner[4][4];
  vecf2 pathOuterAlt[4][4];
  vecf2 pathInnerAlt[4][4];
  ut_railSpline* adjacentIn[4] = {};
  bool freeFlags[4] = {true, true, true, true};

  static ut_dr_spriteCoords* SC_UVSpriteCoords;

 private:
  // Rewrites every link and join flag that touches the switch for the rails' pairing in `s`.
  void setLinks(int s);
  // Puts internal rail i on the straight rest shape between its sides a < b.
  void placeRail(int i, int a, int b);
  void placeOutline45();
  void setSpriteFrame(int f);
  // A ramp carrying control point `cp` of internal rail `rail` from side `from` to side `to`.
  void makeEndRamp(int rampIndex, int rail, int cp, int from, int to, bool inner, int ms);
};

}  // namespace qvt
