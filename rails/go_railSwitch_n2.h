#pragma once
// The two-way switch: two path rails meet head on. In "through" its internal rails join them into
// one path; in "loop-back" each side gets a small loop that sends its balls back. A tap swings one
// half of the internal rails across the switch to the other side.
//
// Own frame: y along the line of the sides, side 0 at (0, -24), side 1 at (0, 24). Four quartic
// internal rails in two pairs (0, 1) and (2, 3), each pair joined end to end; in the rest states
// the begin of every internal rail lies at a side. Both adjacent rails end at the switch.
#include "rails/go_railSwitch.h"
#include "render/dr_sprite.h"

namespace qvt {

class go_railSwitch_n2 : public go_railSwitch {
 public:
  // 0 through; 1, 2, 3 moves from loop-back that end as through; 4 loop-back; 5 the move from
  // through that ends as loop-back; 6 no change.
  enum e_rs_n2_state { ST_THROUGH = 0, ST_LB_TO_T1 = 1, ST_LB_TO_T2 = 2, ST_LB_TO_T3 = 3, ST_LOOPBACK = 4,
                       ST_T_TO_LB = 5, ST_NOCHANGE = 6 };

  static constexpr int SWITCHRAMPS_USED = 20;
  static constexpr int ADJACENT_RAILS_USED = 2;
  static constexpr int INTERNAL_RAILS_USED = 4;
  static constexpr int INTERNALSPLINES_N2_DRAWSTEPS = 8;
  static constexpr float SHOW_BORDER_RADI = 27;
  static constexpr float INSCRIBED_RADI = 24;
  static constexpr vecf2 DRAW_HALF_SIZE{28, 28};
  static constexpr vecf2 SC_drawSize{56, 56};
  static constexpr vecf2 SC_loopScale{1.2f, 1.2f};
  static constexpr int CP = 5;  // control points of an internal rail

  go_railSwitch_n2(const vecf2& pos, float angle, ut_railSpline* adjacent0, ut_railSpline* adjacent1, e_mode mode);

  void reInit() override;
  void moved() override;
  vecf2& getSidePosition(int side) override;
  vecf2& getSidePosition_atOrig(int side) override;
  bool getIsAtInitialPosOrCompatible() override { return state == ST_THROUGH; }
  void updateNextStepMarksBmp() override;
  bool try_switchToNextState_pointer() override;
  bool try_switchToNextState_touch() override { return false; }
  void finishedSwitching() override;
  void createUnderMaskBmp() override;

  void setInitialSwitchState();
  // The argument is not used: the target follows from the state and the free flags.
  bool try_switchToNextState(e_rs_n2_state unused = ST_NOCHANGE);
  void setSwitchState(e_rs_n2_state target);
  void checkIfQuadrantsHaveBalls_delayBalls();

  // Builds the working geometry tables from the design tables and the kind's frames; once per run.
  static void SC_init();
  static void SC_finish();

  e_rs_n2_state state = ST_THROUGH;
  int previousState = ST_THROUGH;
  ut_railSpline* adjacentIn[2] = {};
  bool freeFlags[4] = {true, true, true, true};

  // Working tables (game units, filled by SC_init): control points of the rest shapes, and for
  // each control point of a rail the cubic path it moves along.
  using baseTable = vecf2[CP];
  using moveTable = vecf2[CP][4];
  static baseTable b_r01_a, b_r01_b, b_r10_a, b_r10_b, b_c00_a, b_c00_b, b_c11_a, b_c11_b;
  static moveTable m_r01ab_c11ba_a, m_r01ab_c11ba_b, m_r10ba_c00ba_a, m_r10ba_c00ba_b, m_c00ab_r01ab_a,
      m_c00ab_r01ab_b, m_c00ab_r10ba_a, m_c00ab_r10ba_b, m_c11ab_r01ab_a, m_c11ab_r01ab_b, m_c11ab_r10ba_a,
      m_c11ab_r10ba_b;
  static ut_dr_spriteCoords* SC_UVSpriteCoords;

  // A full set of the twenty tables, in the order above.
  struct tableSet {
    baseTable* base[8];
    moveTable* move[12];
  };
  // Writes the design values (the sides at +-1000) into a set of tables: SC_init scales the
  // two-way switch's own, the hexagonal switch of three units its copy.
  static void SC_fillDesignTables(const tableSet& t);
  // The paths of the control points of rails 0 to 3 for a move to target, out of a set's move
  // tables (in tableSet::move order); false for a state no move leads to.
  static bool SC_movePaths(moveTable* const move[12], int target, const moveTable* paths[4]);

  // Point index of a base table turned by k x 60 degrees (the two-way switch uses k = 0).
  static vecf2 get_bCP_ii(const baseTable& table, int index, int k);
  static vecf2 get_bCP_r01a(int index, int k) { return get_bCP_ii(b_r01_a, index, k); }
  static vecf2 get_bCP_r01b(int index, int k) { return get_bCP_ii(b_r01_b, index, k); }
  static vecf2 get_bCP_r10a(int index, int k) { return get_bCP_ii(b_r10_a, index, k); }
  static vecf2 get_bCP_r10b(int index, int k) { return get_bCP_ii(b_r10_b, index, k); }
  static vecf2 get_bCP_c00a(int index, int k) { return get_bCP_ii(b_c00_a, index, k); }
  static vecf2 get_bCP_c00b(int index, int k) { return get_bCP_ii(b_c00_b, index, k); }
  static vecf2 get_bCP_c11a(int index, int k) { return get_bCP_ii(b_c11_a, index, k); }
  static vecf2 get_bCP_c11b(int index, int k) { return get_bCP_ii(b_c11_b, index, k); }

 private:
  void setInternalRailsPrev(int a, int b, int c, int d);
  void setAdjacentRailsNext(int i, int j);
  void reindexInternalRails(const int v[4]);
  void changeIBallsIrails_preSwitchRtoC();
  void setPairLinks();
  void setThroughLinks();
  void setLoopBackLinks();
  // Puts the control points of every internal rail at the given base tables, in the world.
  void placeRails(const baseTable* r0, const baseTable* r1, const baseTable* r2, const baseTable* r3);
  void setSpriteFrame(int f);
};

}  // namespace qvt
