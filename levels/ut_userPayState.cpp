/*
 * Keeps a copy in memory of the player's balances, timers and cards, and passes each spend or gain
 * to ut_sand and then to the HUD. Construction loads the stored values first and then has the card
 * records applied to this object. step has to run every frame: it refreshes nowUTC, which the time
 * calculations here measure from, grants free energy and drops cards that ran out.
 */
#include "levels/ut_userPayState.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "framework/box_flurry.h"
#include "levels/go_userPayItems.h"
#include "levels/ut_sand.h"
#include "platform/log.h"

namespace qvt {

namespace {

// Saturates instead of wrapping: 32 bits hold about 24.8 days of ms, and a card's end can lie
// further off.
int32_t clampMs(int64_t ms) { return int32_t(std::clamp<int64_t>(ms, INT32_MIN, INT32_MAX)); }

}  // namespace

// nowUTC is set before anything else because resetVipCards counts card ends from it.
ut_userPayState::ut_userPayState() : nowUTC(ut_sand::SC_getUTC()) {
  ut_sand::ut_out_userData d;
  ut_sand::getUserData(d);
  diamonds = d.diamonds;
  energy = d.energy;
  nextFreeEnergyUTC = d.nextFreeEnergyUTC;
  currentLevelOpensAtUTC = d.currentLevelOpensAtUTC;
  gemsForSharingAtUTC = d.gemsForSharingAtUTC;
  gemsForSharing = d.gemsForSharing;
  ut_sand::itemData_processAll(*this);
}

void ut_userPayState::tellHudDiamonds(int showMode) const {
  if (G_userPayItems) G_userPayItems->setDiamondShowMode(showMode);
}

void ut_userPayState::tellHudEnergy(int showMode) const {
  if (G_userPayItems) G_userPayItems->setEnergyShowMode(showMode);
}

// The new balance is what the store hands back, not a subtraction done here. An n of 0 is accepted
// and still reaches the store and G_boxFlurry.
bool ut_userPayState::consumeDiamonds(int n, int showMode, e_spendDiemondAt at) {
  if (n < 0 || n > diamonds) {
    eng::log("economy: %d diamonds asked for, %d held: refused", n, diamonds);
    return false;
  }
  ut_sand::ut_out_userData d;
  ut_sand::userData_updateCrypted_consumeDiamonds(d, n);
  diamonds = d.diamonds;
  tellHudDiamonds(showMode);
  if (G_boxFlurry) G_boxFlurry->flurry_diamondsSpent(at, n);
  return true;
}

void ut_userPayState::addFreeDiamonds(int n, int showMode) {
  ut_sand::ut_out_userData d;
  ut_sand::userData_updateCrypted_addFreeDiamonds(d, n);
  diamonds = d.diamonds;
  tellHudDiamonds(showMode);
}

bool ut_userPayState::consumeEnergy(int n, int showMode) {
  if (n < 0 || n > energy) {
    eng::log("economy: %d energy asked for, %d held: refused", n, energy);
    return false;
  }
  // From full, the refill clock starts now.
  if (energy == ENERGY_CAP) nextFreeEnergyUTC = nowUTC + FREE_ENERGY_MS + ut_sand_ut::rand48() % FREE_ENERGY_JITTER_FROM_FULL;
  // Must follow the test for a full balance above, which needs the amount held before the spend.
  energy -= n;
  ut_sand::userData_updateCrypted_energy(energy, nextFreeEnergyUTC);
  tellHudEnergy(showMode);
  return true;
}

// No cap applies here: adding 3 to 4 gives 7, and step then grants no free point until the balance
// is below ENERGY_CAP.
void ut_userPayState::addEnergy(int n, int showMode) {
  energy += n;
  ut_sand::userData_updateCrypted_energy(energy, nextFreeEnergyUTC);
  tellHudEnergy(showMode);
}

void ut_userPayState::step() {
  nowUTC = ut_sand::SC_getUTC();
  // With 2 energy and a due time 40 minutes past, this frame grants a point and moves the due time
  // on by about 30 minutes, and the next frame does so again. At the cap the due time restarts
  // from now, so a full balance saves up no periods.
  if (nowUTC >= nextFreeEnergyUTC) {
    if (energy < ENERGY_CAP) addEnergy(1, go_userPayItems::SHOW_SLOW);
    // Missed periods follow the previous due time, so they are caught up one per frame.
    if (energy >= ENERGY_CAP) nextFreeEnergyUTC = nowUTC + FREE_ENERGY_MS + ut_sand_ut::rand48() % FREE_ENERGY_JITTER_FROM_FULL;
    else nextFreeEnergyUTC += FREE_ENERGY_MS + ut_sand_ut::rand48() % FREE_ENERGY_JITTER_NEXT;
  }
  // Copied first because expiredCard clears a kind and has all records processed again; the tests
  // use the kinds from before that, but current end times. Kinds 2, 5 and 8 never end and match no
  // test.
  const int kind[] = {vipCardKind[CARD_ENERGY], vipCardKind[CARD_LUCK], vipCardKind[CARD_MASTER]};
  if ((kind[0] == 0 || kind[0] == 1) && vipCardEndsUTC[CARD_ENERGY] < nowUTC) expiredCard_energy();
  if ((kind[1] == 3 || kind[1] == 4) && vipCardEndsUTC[CARD_LUCK] < nowUTC) expiredCard_luck();
  if ((kind[2] == 6 || kind[2] == 7) && vipCardEndsUTC[CARD_MASTER] < nowUTC) expiredCard_all();
}

void ut_userPayState::blockCurrentLevel_userDelayed() {
  currentLevelOpensAtUTC = nowUTC + TIME_LOCK_MS + ut_sand_ut::rand48() % TIME_LOCK_JITTER;
  ut_sand::userData_updateCrypted_currentLevelOpensAtUTC(currentLevelOpensAtUTC);
}

void ut_userPayState::unblockCurrentLevel_userDelayed() {
  currentLevelOpensAtUTC = 0;
  ut_sand::userData_updateCrypted_currentLevelOpensAtUTC(0);
}

int32_t ut_userPayState::getMsToNextFreeEnergy() const { return clampMs(ut_sand::SC_msBetween(nextFreeEnergyUTC, nowUTC)); }

int32_t ut_userPayState::getMsToAllowCurrentLevel_userDelayed() const {
  return std::max(0, clampMs(ut_sand::SC_msBetween(currentLevelOpensAtUTC, nowUTC)));
}

// The master card is tested first, so it wins when several never-ending cards are held.
int ut_userPayState::get_vip_infinityType() const {
  if (vipCardKind[CARD_MASTER] == 8) return 2;
  if (vipCardKind[CARD_ENERGY] == 2) return 0;
  if (vipCardKind[CARD_LUCK] == 5) return 1;
  return 3;
}

int32_t ut_userPayState::get_vip_energy_remainingMs() const { return clampMs(ut_sand::SC_msBetween(vipCardEndsUTC[CARD_ENERGY], nowUTC)); }
int32_t ut_userPayState::get_vip_luck_remainingMs() const { return clampMs(ut_sand::SC_msBetween(vipCardEndsUTC[CARD_LUCK], nowUTC)); }
int32_t ut_userPayState::get_vip_all_remainingMs() const { return clampMs(ut_sand::SC_msBetween(vipCardEndsUTC[CARD_MASTER], nowUTC)); }

// Counts from the later of now and the active-from time: with now 100, active from 300 and end
// 1000 the result stays 700 until 300 is reached, then shrinks.
int32_t ut_userPayState::remainingActiveMs(e_cardClass c) const {
  return clampMs(ut_sand::SC_msBetween(vipCardEndsUTC[c], std::max(nowUTC, vipCardActiveFromUTC[c])));
}

int32_t ut_userPayState::get_vip_energy_remainingActiveMs() const { return remainingActiveMs(CARD_ENERGY); }
int32_t ut_userPayState::get_vip_luck_remainingActiveMs() const { return remainingActiveMs(CARD_LUCK); }

// The result for no card is one past the last class, so it must not index the card arrays.
int ut_userPayState::SC_getVipCardClass(int kind) {
  if (kind >= 0 && kind <= 2) return CARD_ENERGY;
  if (kind >= 3 && kind <= 5) return CARD_LUCK;
  if (kind >= 6 && kind <= 8) return CARD_MASTER;
  return NUM_CARD_CLASSES;
}

// From a reset at 1000, records of 500 and 300 ms give an end of 1800, while kind and active-from
// are those of the last record.
void ut_userPayState::setCard(e_cardClass c, int kind, int64_t activeFrom, int32_t remainingMs) {
  vipCardKind[c] = kind;
  if (SC_isNeverEndingCard(kind)) {
    vipCardEndsUTC[c] = ut_sand::SC_CARD_NEVER_EXPIRES_UTC;
  } else {
    // Timed records of one class add up (the ends start from now, see resetVipCards).
    vipCardActiveFromUTC[c] = activeFrom;
    vipCardEndsUTC[c] += remainingMs;
  }
}

void ut_userPayState::set_vip_energyCard(int kind, int64_t activeFrom, int32_t ms) { setCard(CARD_ENERGY, kind, activeFrom, ms); }
void ut_userPayState::set_vip_luckCard(int kind, int64_t activeFrom, int32_t ms) { setCard(CARD_LUCK, kind, activeFrom, ms); }
void ut_userPayState::set_vip_allCard(int kind, int64_t activeFrom, int32_t ms) { setCard(CARD_MASTER, kind, activeFrom, ms); }

void ut_userPayState::resetVipCards() {
  for (int c = 0; c < NUM_CARD_CLASSES; ++c) {
    vipCardKind[c] = NO_CARD;
    vipCardEndsUTC[c] = nowUTC;
  }
}

void ut_userPayState::expiredCard(e_cardClass c) {
  vipCardKind[c] = NO_CARD;
  ut_sand::itemData_processAll(*this);
  if (G_userPayItems) G_userPayItems->recreateItems(0);
}

void ut_userPayState::expiredCard_energy() { expiredCard(CARD_ENERGY); }
void ut_userPayState::expiredCard_luck() { expiredCard(CARD_LUCK); }
void ut_userPayState::expiredCard_all() { expiredCard(CARD_MASTER); }

}  // namespace qvt
