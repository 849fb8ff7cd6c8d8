#pragma once
// The three-way loop switch: three path rails meet at 120 degrees. Four quartic internal rails
// form two pairs: one pair is a loop that sends the balls of its side back the way they came, the
// other a through path between the two other sides. A tap moves the loop on to the next side
// (0, 1, 2, 0 ...) while the balls keep riding the rails.
//
// Own frame: side 0 at (0, -24), side 1 at 30 degrees, side 2 at 150 degrees, all 24 from the
// centre; every adjacent rail ends at the switch. State T has its loop at side T / 2, formed by
// internal rails 0 and 1 when T is even and by 2 and 3 when it is odd. The logical rails first held
// by internal rails 0 and 1 stay partners joined end to end, as do those of 2 and 3; a move only
// changes which internal rail holds which logical rail, and the links of the sides.
#include "rails/go_railSwitch.h"
#include "render/dr_sprite.h"

namespace qvt {

class go_railSwitch_n3 : public go_railSwitch {
 public:
  enum go_railSwitch_n3_state { ST_LOOP0_A = 0, ST_LOOP0_B = 1, ST_LOOP1_A = 2, ST_LOOP1_B = 3, ST_LOOP2_A = 4,
                                ST_LOOP2_B = 5, ST_NOCHANGE = 6 };
  // The occupancy quadrants: A at side 0, D at side 2, the part at side 1 (C while the loop is at
  // side 0, B otherwise) and the loop's second half.
  enum e_quadrant { QA = 0, QB = 1, QC = 2, QD = 3 };

  static constexpr int SWITCHRAMPS_USED = 20;
  static constexpr int ADJACENT_RAILS_USED = 3;
  static constexpr int INTERNAL_RAILS_USED = 4;
  static constexpr int INTERNALSPLINES_N3_DRAWSTEPS = 8;
  static constexpr float SHOW_BORDER_RADI = 27.0f;
  static constexpr float INSCRIBED_RADI = 24.0f;
  static constexpr vecf2 DRAW_HALF_SIZE{28, 28};
  static constexpr vecf2 SC_drawSize{56, 56};
  static constexpr int CP = 5;     // control points of an internal rail
  static constexpr int PATH = 5;   // points of a control point's quartic path

  go_railSwitch_n3(const vecf2& pos, float angle, ut_railSpline* adjacent0, ut_railSpline* adjacent1,
                   ut_railSpline* adjacent2, e_mode mode);

  void reInit() override;
  void moved() override;
  vecf2& getSidePosition(int side) override;
  vecf2& getSidePosition_atOrig(int side) override;
  bool getIsAtInitialPosOrCompatible() override { return state == ST_LOOP0_A || state == ST_LOOP0_B; }
  void updateNextStepMarksBmp() override;
  bool try_switchToNextState_pointer() override;
  bool try_switchToNextState_touch() override { return false; }
  // The new state is final from the moment the move starts.
  void finishedSwitching() override {}
  void createUnderMaskBmp() override;

  void setInitialSwitchState();
  void checkIfQuadrantsHaveBalls_delayBalls();
  // Reads only the target's loop side: goes there by the default target, its twin, or the default
  // with only the through pair re-bound (partialSwap), as the quadrants allow.
  bool try_switchToNextState(go_railSwitch_n3_state target);
  void setSwitchState(go_railSwitch_n3_state target);
  // The ramps of the move from `state` to target, for a switch turned by any angle, by exactly 0
  // or by exactly 180 degrees.
  void setSwitchState_rotated(go_railSwitch_n3_state target);
  void setSwitchState_0deg(go_railSwitch_n3_state target);
  void setSwitchState_180deg(go_railSwitch_n3_state target);
  void swapInternalRails_01();
  void swapInternalRails_23();
  void swapInternalRails_01_23();

  // The default target of each state (cycle 0, 3, 4, 1, 2, 5); its twin is the target XOR 1.
  static go_railSwitch_n3_state SC_defaultTarget(int state);

  static void SC_init();
  static void SC_finish();
  static void SC_init_fillControlPoints();
  static void SC_init_fillSpriteUVCoords();

  go_railSwitch_n3_state state = ST_LOOP0_A;
  bool partialSwap = false;
  bool freeFlags[4] = {true, true, true, true};
  ut_railSpline* adjacentIn[3] = {};

  // Rest geometry: [loop side][rail][control point], in the own frame.
  static vecf2 b_cp[3][4][CP];
  // Move tables, [slot][control point][path point]: from the loop at one side to the loop at
  // another. "01": the loop pair stays the loop; "23": the through pair becomes the loop; "23_ap":
  // the two rails of the loop pair when they keep their logical rails. The _180 twins are negated.
  using rampTable = vecf2[4][CP][PATH];
  using rampTableAp = vecf2[2][CP][PATH];
  static rampTable r_lp0_01__lp1_01, r_lp0_01__lp1_23, r_lp0_01__lp2_01, r_lp0_01__lp2_23, r_lp1_01__lp0_01,
      r_lp1_01__lp0_23, r_lp1_01__lp2_01, r_lp1_01__lp2_23, r_lp2_01__lp0_01, r_lp2_01__lp0_23, r_lp2_01__lp1_01,
      r_lp2_01__lp1_23;
  static rampTableAp r_lp0_01__lp1_23_ap, r_lp0_01__lp2_23_ap, r_lp1_01__lp0_23_ap, r_lp1_01__lp2_23_ap,
      r_lp2_01__lp0_23_ap, r_lp2_01__lp1_23_ap;
  static rampTable r_lp0_01__lp1_01_180, r_lp0_01__lp1_23_180, r_lp0_01__lp2_01_180, r_lp0_01__lp2_23_180,
      r_lp1_01__lp0_01_180, r_lp1_01__lp0_23_180, r_lp1_01__lp2_01_180, r_lp1_01__lp2_23_180, r_lp2_01__lp0_01_180,
      r_lp2_01__lp0_23_180, r_lp2_01__lp1_01_180, r_lp2_01__lp1_23_180;
  static rampTableAp r_lp0_01__lp1_23_ap_180, r_lp0_01__lp2_23_ap_180, r_lp1_01__lp0_23_ap_180,
      r_lp1_01__lp2_23_ap_180, r_lp2_01__lp0_23_ap_180, r_lp2_01__lp1_23_ap_180;
  static ut_dr_spriteCoords* SC_UVSpriteCoords;

  // The tables of a move from loop side `from` to `to` (different sides), plain or negated.
  // Null when the sides are the same or out of range.
  static rampTable* SC_table(int from, int to, bool loopPairStays, bool negated);
  static rampTableAp* SC_tableAp(int from, int to, bool negated);

 private:
  // How a table point becomes a world point in the ramp builders.
  enum e_pointTransform { PT_ROTATED, PT_MOVED, PT_NEGATED_TABLE };
  void makeRamps(go_railSwitch_n3_state target, e_pointTransform how);
  void swapLogicalRails(int a, int b);
  // Puts the internal rails at the rest layout of state 0 and measures them.
  void placeRestRails();
  void setSpriteFrame(int f);
};

}  // namespace qvt
