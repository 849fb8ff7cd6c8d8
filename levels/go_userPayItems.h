#pragma once
// The economy HUD: a column of counters at a screen corner (diamonds, energy or the energy or
// master VIP card held instead, and a small card per other VIP card with its remaining time). It
// never changes the economy: it follows ut_userPayState, stepping each shown count one at a time
// toward the real value with a small effect, at the pace of the change that moved it. At most one
// exists; G_userPayItems points to it.
#include "framework/go_base.h"
#include "framework/ut_types.h"
#include "levels/ut_userPayState.h"

namespace qvt {

class go_item_base;

class go_userPayItems : public go_base {
 public:
  enum e_showMode : int { SHOW_FAST = 0, SHOW_SLOW = 1, SHOW_NONE = 2 };
  static constexpr vecf2 SC_BASEPOS_TL{40, 40};
  static constexpr vecf2 ITEM_STEP{0, 65};
  static constexpr vecf2 CARD_OFFSET{10, 0};
  // Where a column of at most maxRows items continues: along the first row, this far apart.
  static constexpr vecf2 COLUMN_STEP{200, 0};
  static constexpr int SC_NUM_INCREMENT_FAST_MS = 80;
  static constexpr int SC_NUM_INCREMENT_SLOW_MS = 300;
  static constexpr int ITEM_DELAY_STEP_MS = 300;
  static constexpr int DRAW_LEVEL = 106;

  // maxRows 0: one column of any length; otherwise the items after the first maxRows continue
  // along the first row (a screen whose panel leaves room for few rows).
  go_userPayItems(const vecf2& pos, int delayMs, int maxRows = 0);
  ~go_userPayItems() override;
  void prePaint() override;
  void evenPausedPrePaint() override;
  void preSceneEnd() override;
  void preDelete() override;
  // The HUD keeps its distance from the view's top-left corner.
  void screenResized() override;

  void setDiamondShowMode(int mode);
  void setEnergyShowMode(int mode);
  // Energy steps wait until the game time is ms ahead.
  void disableEnergyUpdatesMs(int ms);
  // Rebuilds the card items after a VIP card changed.
  void recreateItems(int delayMs);
  // No more updates; the HUD goes after the delay, its items springing out.
  void springFinish(int delayMs);

  vecf2 basePos;
  vecf2 fromViewCorner;  // basePos minus the view's top-left corner
  int maxRows = 0;
  int shownDiamonds = 0;
  int shownEnergy = 0;
  go_item_base* diamondCounter = nullptr;
  go_item_base* energyCounter = nullptr;
  go_item_base* cards[ut_userPayState::NUM_CARD_CLASSES] = {};  // energy, luck, master
  int cardKinds[ut_userPayState::NUM_CARD_CLASSES] = {ut_userPayState::NO_CARD, ut_userPayState::NO_CARD,
                                                      ut_userPayState::NO_CARD};
  int diamondMode = SHOW_NONE;
  int energyMode = SHOW_NONE;
  int nextDiamondMs = 0;
  int nextEnergyMs = 0;
  int energyHoldUntilMs = 0;
  bool finishing = false;
  int finishAtRealMs = 0;

 private:
  void stepDiamonds(const ut_userPayState& u, int now);
  void stepEnergy(const ut_userPayState& u, int now);
  void stepCardLabels(const ut_userPayState& u);
  void replaceCard(int cardClass, int kind, const vecf2& at, int delayMs, const ut_userPayState& u);
  void dropItem(go_item_base*& item);
  void pfx_addEnergy(int mode, const vecf2& at);
  void pulse(go_item_base* item);
  bool alive(const go_item_base* item) const;
};

extern go_userPayItems* G_userPayItems;

}  // namespace qvt
