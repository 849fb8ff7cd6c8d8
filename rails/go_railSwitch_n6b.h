#pragma once
// The hexagonal switch of three two-way units: six path rails meet at 60-degree spacing. Three
// two-way units lie on the three lines through the centre and share one tap: in through three
// straight paths cross at the centre, in loop-back each of the six sides has its own loop. The
// units always move together and rest in the same state; a tap is refused when any of them cannot
// move.
//
// Unit u is the two-way geometry turned by u x 60 degrees: its side 0 is the switch's side u, its
// side 1 the switch's side u + 3, and internal rails 4u to 4u + 3 play its rails 0 to 3. Sides
// follow each other round the hexagon, side 0 at (0, -33.6); every adjacent rail ends at the
// switch.
#include "rails/go_railSwitch.h"
#include "rails/go_railSwitch_n2.h"
#include "render/dr_sprite.h"

namespace qvt {

class go_railSwitch_n6b : public go_railSwitch {
 public:
  // One per unit, with the values of the two-way switch's states.
  enum e_rs_n6b_state { ST_THROUGH = 0, ST_LB_TO_T1 = 1, ST_LB_TO_T2 = 2, ST_LB_TO_T3 = 3, ST_LOOPBACK = 4,
                        ST_T_TO_LB = 5, ST_NOCHANGE = 6 };

  static constexpr int SWITCHRAMPS_USED = 60;
  static constexpr int ADJACENT_RAILS_USED = 6;
  static constexpr int INTERNAL_RAILS_USED = 12;
  static constexpr int INTERNALSPLINES_N6B_DRAWSTEPS = 6;
  static constexpr float SHOW_BORDER_RADI = 37.8f;
  static constexpr float INSCRIBED_RADI = 33.6f;
  static constexpr vecf2 DRAW_HALF_SIZE{39.2f, 39.2f};
  static constexpr vecf2 SC_drawSize{78.4f, 78.4f};
  // The loops keep their designed size.
  static constexpr vecf2 SC_loopScale{1, 1};
  static constexpr int UNITS = 3;
  static constexpr int CP = go_railSwitch_n2::CP;

  go_railSwitch_n6b(const vecf2& pos, float angle, ut_railSpline* adjacent0, ut_railSpline* adjacent1,
                    ut_railSpline* adjacent2, ut_railSpline* adjacent3, ut_railSpline* adjacent4,
                    ut_railSpline* adjacent5, e_mode mode);

  void reInit() override;
  void moved() override;
  vecf2& getSidePosition(int side) override;
  vecf2& getSidePosition_atOrig(int side) override;
  bool getIsAtInitialPosOrCompatible() override { return unitStates[0] == ST_THROUGH; }
  void updateNextStepMarksBmp() override;
  bool try_switchToNextState_pointer() override;
  bool try_switchToNextState_touch() override { return false; }
  void finishedSwitching() override;
  void createUnderMaskBmp() override;

  void setInitialSwitchState();
  // The argument is not used: each unit's target follows from the states and the free flags.
  bool try_switchToNextState(e_rs_n6b_state unused = ST_NOCHANGE);
  // The two-way move of one unit from its current state.
  void setSwitchState(e_rs_n6b_state target, int unit);
  void checkIfQuadrantsHaveBalls_delayBalls();

  static void SC_init();
  static void SC_finish();

  e_rs_n6b_state unitStates[UNITS] = {ST_THROUGH, ST_THROUGH, ST_THROUGH};
  int previousStates[UNITS] = {ST_THROUGH, ST_THROUGH, ST_THROUGH};
  ut_railSpline* adjacentIn[6] = {};
  bool freeFlags[INTERNAL_RAILS_USED] = {true, true, true, true, true, true, true, true, true, true, true, true};

  // The two-way switch's tables in this kind's size (filled by SC_init).
  using baseTable = go_railSwitch_n2::baseTable;
  using moveTable = go_railSwitch_n2::moveTable;
  static baseTable b_r01_a, b_r01_b, b_r10_a, b_r10_b, b_c00_a, b_c00_b, b_c11_a, b_c11_b;
  static moveTable m_r01ab_c11ba_a, m_r01ab_c11ba_b, m_r10ba_c00ba_a, m_r10ba_c00ba_b, m_c00ab_r01ab_a,
      m_c00ab_r01ab_b, m_c00ab_r10ba_a, m_c00ab_r10ba_b, m_c11ab_r01ab_a, m_c11ab_r01ab_b, m_c11ab_r10ba_a,
      m_c11ab_r10ba_b;
  static ut_dr_spriteCoords* SC_UVSpriteCoords;

  // Point index of a base table turned by k x 60 degrees (k: the unit).
  static vecf2 get_bCP_r01a(int index, int k) { return go_railSwitch_n2::get_bCP_ii(b_r01_a, index, k); }
  static vecf2 get_bCP_r01b(int index, int k) { return go_railSwitch_n2::get_bCP_ii(b_r01_b, index, k); }
  static vecf2 get_bCP_r10a(int index, int k) { return go_railSwitch_n2::get_bCP_ii(b_r10_a, index, k); }
  static vecf2 get_bCP_r10b(int index, int k) { return go_railSwitch_n2::get_bCP_ii(b_r10_b, index, k); }
  static vecf2 get_bCP_c00a(int index, int k) { return go_railSwitch_n2::get_bCP_ii(b_c00_a, index, k); }
  static vecf2 get_bCP_c00b(int index, int k) { return go_railSwitch_n2::get_bCP_ii(b_c00_b, index, k); }
  static vecf2 get_bCP_c11a(int index, int k) { return go_railSwitch_n2::get_bCP_ii(b_c11_a, index, k); }
  static vecf2 get_bCP_c11b(int index, int k) { return go_railSwitch_n2::get_bCP_ii(b_c11_b, index, k); }

 private:
  // The helpers of the two-way switch, on the rails of one unit. Sides a to d are 0 (the unit's
  // side 0, adjacent u) or 3 (its side 1, adjacent u + 3).
  void setInternalRailsPrev(int u, int a, int b, int c, int d);
  void setAdjacentRailsNext(int u, int i, int j);
  void reindexInternalRails(int u, const int v[4]);
  void changeIBallsIrails_preSwitchRtoC();
  void setThroughLinks(int u);
  void setLoopBackLinks(int u);
  void setSpriteFrame(int f);
};

}  // namespace qvt
