#pragma once
// The player's economy while the game runs (G_gaC->userPayState): diamonds, energy with its free
// refill every half hour, the time lock on the next level of the map and the VIP cards held. A
// cache of the economy store (ut_sand), to which every change is written at once; only the
// refill clock advanced by the per-frame step waits for the next energy change to be stored.
// Times are ms of the wall clock since 1970-01-01 UTC. The economy HUD follows every change.
#include <cstdint>

namespace qvt {

class ut_userPayState {
 public:
  enum e_spendDiemondAt : int32_t {
    SPENT_REFILL_ENERGY = 0,
    SPENT_CUSTOM_CHARM = 1,
    SPENT_CONTINUE_LEVEL = 2,
    SPENT_UNLOCK_TIMELOCKED = 3,
  };
  enum e_cardClass : int32_t { CARD_ENERGY = 0, CARD_LUCK = 1, CARD_MASTER = 2, NUM_CARD_CLASSES = 3 };
  static constexpr int32_t NO_CARD = 99;
  static constexpr int32_t ENERGY_CAP = 5;
  static constexpr float SC_APPROX_FREEENERGYENERGYMS = 1799776.25f;
  // The refill period in whole ms (half an hour less a little), and the jitter added to it.
  static constexpr int64_t FREE_ENERGY_MS = int64_t(SC_APPROX_FREEENERGYENERGYMS);
  static constexpr int FREE_ENERGY_JITTER_FROM_FULL = 44, FREE_ENERGY_JITTER_NEXT = 55;
  // A time lock lasts twelve hours less a little, plus up to 255 ms.
  static constexpr int64_t TIME_LOCK_MS = 43198768;
  static constexpr int TIME_LOCK_JITTER = 256;

  // Reads the store (catching up the free energy missed while away) and applies the cards.
  ut_userPayState();

  // Spending more than is held (or a negative amount) is refused: false, nothing changes.
  bool consumeDiamonds(int n, int showMode, e_spendDiemondAt at);
  void addFreeDiamonds(int n, int showMode);
  bool consumeEnergy(int n, int showMode);
  void addEnergy(int n, int showMode);
  // Once per frame: the clock, a free point when due, cards that ran out.
  void step();
  void blockCurrentLevel_userDelayed();
  void unblockCurrentLevel_userDelayed();

  // Remaining times, clamped to what 32 bits hold.
  int32_t getMsToNextFreeEnergy() const;
  int32_t getMsToAllowCurrentLevel_userDelayed() const;  // 0 when passed or none
  // 2 a never-ending master card, 0 energy, 1 luck, 3 none.
  int get_vip_infinityType() const;
  int32_t get_vip_energy_remainingMs() const;
  int32_t get_vip_luck_remainingMs() const;
  int32_t get_vip_all_remainingMs() const;
  // Less the time still paused before the card's active-from time.
  int32_t get_vip_energy_remainingActiveMs() const;
  int32_t get_vip_luck_remainingActiveMs() const;
  bool isCardPaused(e_cardClass c) const { return vipCardActiveFromUTC[c] >= nowUTC; }

  // Card records, applied by the store.
  void set_vip_energyCard(int kind, int64_t activeFrom, int32_t remainingMs);
  void set_vip_luckCard(int kind, int64_t activeFrom, int32_t remainingMs);
  void set_vip_allCard(int kind, int64_t activeFrom, int32_t remainingMs);
  void resetVipCards();
  void expiredCard_energy();
  void expiredCard_luck();
  void expiredCard_all();

  // A card kind's class (3 for no card) and whether it never ends.
  static int SC_getVipCardClass(int kind);
  static bool SC_isNeverEndingCard(int kind) { return kind == 2 || kind == 5 || kind == 8; }

  int64_t nowUTC = 0;
  int32_t diamonds = 0;
  int32_t energy = 0;
  int64_t nextFreeEnergyUTC = 0;
  int64_t currentLevelOpensAtUTC = 0;  // 0: no time lock pending
  int64_t gemsForSharingAtUTC = 0;
  int64_t gemsForSharing = 0;
  int64_t vipCardEndsUTC[NUM_CARD_CLASSES] = {};
  int64_t vipCardActiveFromUTC[NUM_CARD_CLASSES] = {};
  int32_t vipCardKind[NUM_CARD_CLASSES] = {NO_CARD, NO_CARD, NO_CARD};

 private:
  void setCard(e_cardClass c, int kind, int64_t activeFrom, int32_t remainingMs);
  void expiredCard(e_cardClass c);
  int32_t remainingActiveMs(e_cardClass c) const;
  void tellHudDiamonds(int showMode) const;
  void tellHudEnergy(int showMode) const;
};

}  // namespace qvt
