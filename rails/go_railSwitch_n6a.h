#pragma once
// The hexagonal rotating switch: six path rails meet at a hexagon. Six cubic internal rails form
// three lanes of two halves: one straight lane through the centre between opposite sides and two
// curves, each joining two neighbouring sides of the four that remain. A tap turns the pattern on
// by one side: the straight lane bends into a curve, one curve straightens into the new straight
// lane and the other slides on by one side, while the balls keep riding them.
//
// Own frame: side k at angle -90 + 60 k degrees, 33.6 from the centre (side 0 at (0, -33.6), then
// counter-clockwise); every adjacent rail ends at the switch. Internal rails 0 and 1, 2 and 3,
// 4 and 5 are always the two halves of one lane, joined end to end. Rest states 0, 2, 4; a twin
// move passes through 3, 5 or 1 and ends in the rest state before it.
#include "rails/go_railSwitch.h"
#include "render/dr_sprite.h"

namespace qvt {

class go_railSwitch_n6a : public go_railSwitch {
 public:
  enum e_rs_n6a_state { ST_0 = 0, ST_TWIN_TO_0 = 1, ST_2 = 2, ST_TWIN_TO_2 = 3, ST_4 = 4, ST_TWIN_TO_4 = 5,
                        ST_NOCHANGE = 6 };

  static constexpr int SWITCHRAMPS_USED = 24;
  static constexpr int ADJACENT_RAILS_USED = 6;
  static constexpr int INTERNAL_RAILS_USED = 6;
  static constexpr int INTERNALSPLINES_N6A_DRAWSTEPS = 6;
  static constexpr float SHOW_BORDER_RADI = 37.8f;
  static constexpr float INSCRIBED_RADI = 33.6f;
  static constexpr vecf2 DRAW_HALF_SIZE{39.2f, 39.2f};
  static constexpr vecf2 SC_drawSize{78.4f, 78.4f};
  static constexpr int CP = 4;  // control points of an internal rail

  go_railSwitch_n6a(const vecf2& pos, float angle, ut_railSpline* adjacent0, ut_railSpline* adjacent1,
                    ut_railSpline* adjacent2, ut_railSpline* adjacent3, ut_railSpline* adjacent4,
                    ut_railSpline* adjacent5, e_mode mode);

  void reInit() override;
  void moved() override;
  vecf2& getSidePosition(int side) override;
  vecf2& getSidePosition_atOrig(int side) override;
  bool getIsAtInitialPosOrCompatible() override { return state == ST_0 || state == ST_TWIN_TO_0; }
  void updateNextStepMarksBmp() override;
  bool try_switchToNextState_pointer() override;
  bool try_switchToNextState_touch() override { return false; }
  void finishedSwitching() override;
  void createUnderMaskBmp() override;

  void setInitialSwitchState();
  void checkIfQuadrantsHaveBalls_delayBalls();
  // The argument is not used: the target follows from the state and the free sides.
  bool try_switchToNextState(e_rs_n6a_state unused = ST_NOCHANGE);
  void setSwitchState(e_rs_n6a_state target);
  void setSwitchState_rotated(e_rs_n6a_state target);
  // Exchanges the internal rails at two indices (rail objects with their logical rails, curves and
  // drawings); withBalls also trades the balls of the two logical rails.
  void swapInternalRails(int a, int b, bool withBalls);
  // New internal rail i := old internal rail order[i].
  void reindexInternalRails(const int order[6]);
  // Adjacent rail j leads into internal rail i_j; the halves of each lane lead into each other.
  void setAdjacentRails(int i0, int i1, int i2, int i3, int i4, int i5);

  // A point of a rest half turned by `turn` sides, in the own frame.
  static vecf2 get_baCP_r0(int point, int turn);
  static vecf2 get_baCP_r1(int point, int turn);
  static vecf2 get_baCP_c0(int point, int turn);
  static vecf2 get_baCP_c1(int point, int turn);

  static void SC_init();
  static void SC_finish();
  static void SC_init_fillControlPoints();
  static void SC_init_fillSpriteUVCoords();

  e_rs_n6a_state state = ST_0;
  ut_railSpline* adjacentIn[6] = {};
  bool freeFlags[6] = {true, true, true, true, true, true};

  // Working tables (game units, filled by SC_init). The rest halves: straight from side 0 (r0)
  // and from side 3 (r1) to the centre; the curve from side 0 (c0) and from side 1 (c1) to the
  // middle of the curve joining them. The move tables give, for each control point of a half, the
  // cubic path it moves along.
  using halfTable = vecf2[CP];
  using moveTable = vecf2[CP][4];
  static halfTable ba_r0_03, ba_r1_03, ba_c0_01, ba_c1_01;
  static moveTable mv_rc0_r03_c50, mv_rc1_r03_c50, mv_cc0_c01_c12, mv_cc1_c01_c12, mv_cr0_c01_r03, mv_cr1_c01_r03;
  static ut_dr_spriteCoords* SC_UVSpriteCoords;

 private:
  void setSpriteFrame(int f);
  void refreshWatchedInternal();
  void placeRail(int rail, const halfTable& half, int turn);
};

}  // namespace qvt
