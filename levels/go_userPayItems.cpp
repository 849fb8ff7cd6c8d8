/*
 * Mirrors the economy state in on-screen items without writing to it. The constructor copies the
 * current counts and has recreateItems() lay out the items; from then on prePaint() compares shown
 * and real values each frame, with the show modes and next-step times deciding when a count may
 * move. springFinish() freezes these updates, and evenPausedPrePaint() deletes the object once the
 * delay is over, which sends the items away through preDelete(). An item may be deleted while its
 * pointer is still held here, so alive() is asked before one is touched.
 */
#include "levels/go_userPayItems.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/go_item_base.h"
#include "framework/gofx_glow.h"
#include "framework/ha_strings.h"
#include "framework/ma_math.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/ps_particle.h"
#include "framework/ut_fnTable.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"

namespace qvt {

go_userPayItems* G_userPayItems = nullptr;

namespace {

constexpr const char* PAUSED_SUFFIX = " PAUSED";
// The colours of the burst of an added point, at the diamonds and at the energy.
constexpr uint32_t BURST_DIAMOND = 0xFFFF9900, BURST_ENERGY = 0xFF0000FF;
constexpr int BURST_PARTICLES = 100, BURST_PICTURE = 15;

int gameMs() { return G_gaC ? G_gaC->gameMs : 0; }
int realMs() { return G_gaC ? G_gaC->realMs : 0; }
const ut_userPayState* economy() { return G_gaC ? G_gaC->userPayState : nullptr; }

std::string number(int n) { return std::to_string(n); }

std::string timeText(int ms) {
  char b[32];
  ha_msToStr_hourOrMinOrSec(b, ms);
  return b;
}

// SHOW_NONE gives 0, which sets no waiting time: the count then moves one unit per frame until it
// matches.
int stepMs(int mode) {
  return mode == go_userPayItems::SHOW_FAST ? go_userPayItems::SC_NUM_INCREMENT_FAST_MS
         : mode == go_userPayItems::SHOW_SLOW ? go_userPayItems::SC_NUM_INCREMENT_SLOW_MS
                                              : 0;
}

vecf2 viewCorner() { return G_drC ? vecf2{G_drC->viewMinX, G_drC->viewMinY} : vecf2{}; }

}  // namespace

go_userPayItems::go_userPayItems(const vecf2& pos, int delayMs, int rows)
    : basePos(pos), fromViewCorner(pos - viewCorner()), maxRows(rows) {
  G_userPayItems = this;
  // Starting from the real counts means nothing is animated when the HUD opens; without an economy
  // both stay 0 and recreateItems() makes no items.
  if (const ut_userPayState* u = economy()) {
    shownDiamonds = u->diamonds;
    shownEnergy = u->energy;
  }
  recreateItems(delayMs);
  activateCallback(GO_CB_PREPAINT);
  activateCallback(GO_CB_EVENPAUSEDPREPAINT);
}

go_userPayItems::~go_userPayItems() {
  if (G_userPayItems == this) G_userPayItems = nullptr;
}

bool go_userPayItems::alive(const go_item_base* item) const {
  // The order matters: item->deleted may be read only after the object controller has confirmed
  // that the object still exists.
  return item && G_goC && G_goC->doesObjectStillExists(const_cast<go_item_base*>(item)) && !item->deleted;
}

// Takes the pointer by reference and clears it, so the slot reads as empty to recreateItems() and
// dropping it twice does nothing.
void go_userPayItems::dropItem(go_item_base*& item) {
  if (alive(item)) item->springFinish(0);
  item = nullptr;
}

void go_userPayItems::screenResized() {
  // The shift is the new place minus the old one. With basePos (40, 40) and a corner moving from
  // (0, 0) to (-50, 0), it is (-50, 0). Items are moved by this shift rather than placed anew,
  // which keeps the row and card offsets they already have.
  const vecf2 by = viewCorner() + fromViewCorner - basePos;
  basePos += by;
  for (go_item_base* item : {diamondCounter, energyCounter, cards[0], cards[1], cards[2]})
    if (alive(item)) item->setPos(item->holder.getPos() + by);
}

void go_userPayItems::preSceneEnd() {
  if (!deleted) deleteAtFrameEnd();
}

void go_userPayItems::preDelete() {
  // A newer HUD may have taken the global pointer already, hence the comparison. The items spring
  // out only after springFinish(); in any other deletion they are left alone here.
  if (G_userPayItems == this) G_userPayItems = nullptr;
  if (!finishing) return;
  dropItem(diamondCounter);
  dropItem(energyCounter);
  for (go_item_base*& c : cards) dropItem(c);
}

void go_userPayItems::replaceCard(int c, int kind, const vecf2& at, int delayMs, const ut_userPayState& u) {
  dropItem(cards[c]);
  cardKinds[c] = kind;
  std::string label;
  // A never-ending card gets an empty label, and stepCardLabels() skips it too. Timed cards start
  // with their remaining time.
  if (!ut_userPayState::SC_isNeverEndingCard(kind)) {
    const int ms = c == ut_userPayState::CARD_MASTER ? u.get_vip_all_remainingMs()
                   : c == ut_userPayState::CARD_ENERGY ? u.get_vip_energy_remainingActiveMs()
                                                       : u.get_vip_luck_remainingActiveMs();
    label = timeText(ms);
  }
  cards[c] = new go_itemMiniCard(kind, at + CARD_OFFSET, label, delayMs, 1);
}

// Counters that exist stay as they are, while a held card's item is always dropped and built
// again, because its kind may have changed.
void go_userPayItems::recreateItems(int delayMs) {
  const ut_userPayState* u = economy();
  if (!u) return;
  int item = 0;
  vecf2 p = basePos;
  int delay = delayMs;
  auto advance = [&](bool created) {
    ++item;
    // With maxRows 2 and basePos (40, 40), item 1 stands at (40, 105), item 2 at (240, 40) and
    // item 3 at (440, 40). With maxRows 0 the column just grows downwards. The delay rises only
    // for items made now, so kept counters do not hold up the new ones.
    p = maxRows > 0 && item >= maxRows ? basePos + COLUMN_STEP * float(item - maxRows + 1)
                                       : basePos + ITEM_STEP * float(item);
    if (created) delay += ITEM_DELAY_STEP_MS;
  };
  const bool newDiamonds = !diamondCounter;
  if (newDiamonds) diamondCounter = new go_itemDiamond(go_itemDiamond::MODE_DIAMOND, p, number(shownDiamonds), delay, 1, DRAW_LEVEL);
  advance(newDiamonds);
  // The master card, then the energy card, take the energy counter's place.
  for (int c : {int(ut_userPayState::CARD_MASTER), int(ut_userPayState::CARD_ENERGY)}) {
    const int kind = u->vipCardKind[c];
    if (kind == ut_userPayState::NO_CARD) {
      dropItem(cards[c]);
      cardKinds[c] = kind;
      continue;
    }
    // With both cards held this runs twice; the second call finds a null pointer.
    dropItem(energyCounter);
    replaceCard(c, kind, p, delay, *u);
    advance(true);
  }
  // Both pointers are null here only if neither card is held, as the loop above has just cleared
  // or filled them. This is how the energy counter comes back after a card has run out.
  if (!cards[ut_userPayState::CARD_MASTER] && !cards[ut_userPayState::CARD_ENERGY]) {
    const bool newEnergy = !energyCounter;
    if (newEnergy) energyCounter = new go_itemDiamond(go_itemDiamond::MODE_ENERGY, p, number(shownEnergy), delay, 1, DRAW_LEVEL);
    advance(newEnergy);
  }
  const int luck = u->vipCardKind[ut_userPayState::CARD_LUCK];
  if (luck == ut_userPayState::NO_CARD) {
    dropItem(cards[ut_userPayState::CARD_LUCK]);
    cardKinds[ut_userPayState::CARD_LUCK] = luck;
  } else {
    replaceCard(ut_userPayState::CARD_LUCK, luck, p, delay, *u);
  }
}

void go_userPayItems::setDiamondShowMode(int mode) {
  diamondMode = mode;
  // Restarts the pace from now, so the first step is due at once. A due time left far in the past
  // would otherwise let the count move on every frame until the added steps had caught up.
  nextDiamondMs = gameMs();
}

void go_userPayItems::setEnergyShowMode(int mode) {
  energyMode = mode;
  nextEnergyMs = gameMs();
}

void go_userPayItems::disableEnergyUpdatesMs(int ms) { energyHoldUntilMs = gameMs() + ms; }

void go_userPayItems::springFinish(int delayMs) {
  // The first call fixes the time; later ones cannot move it. The delay is counted in real time
  // and checked in evenPausedPrePaint(), so it also runs out during a pause.
  if (finishing) return;
  finishing = true;
  finishAtRealMs = realMs() + delayMs;
}

void go_userPayItems::evenPausedPrePaint() {
  if (finishing && !deleted && realMs() >= finishAtRealMs) deleteAtFrameEnd();
}

void go_userPayItems::pulse(go_item_base* item) {
  if (alive(item) && item->bmp) new gofx_bmpGlow_noAlpha(item, item->bmp, 0, 1, 150, 0, 150, 0, 1, 2);
}

void go_userPayItems::stepDiamonds(const ut_userPayState& u, int now) {
  if (shownDiamonds == u.diamonds || now < nextDiamondMs || !alive(diamondCounter)) return;
  const vecf2 at = diamondCounter->holder.getPos();
  // A falling count sends off a flying diamond in every mode. A rising one depends on the mode:
  // SHOW_FAST uses flying diamonds, SHOW_SLOW a glow and a burst, and SHOW_NONE changes the number
  // alone.
  if (shownDiamonds > u.diamonds) {
    --shownDiamonds;
    new go_diamondShowCompsumption(0, at, {ma_randomFloat(0.65f, 0.75f), 0}, 0.35f);
  } else {
    ++shownDiamonds;
    if (diamondMode == SHOW_FAST) {
      new go_diamondShowCompsumption(0, at, {ma_randomFloat(0.3f, 0.45f), ma_randomFloat(-0.04f, 0.04f)},
                                     ma_randomFloat(0.18f, 0.25f));
    } else if (diamondMode == SHOW_SLOW) {
      pulse(diamondCounter);
      pfx_addEnergy(0, at);
    }
  }
  diamondCounter->setLabel(number(shownDiamonds), go_itemDiamond::SC_DIALOG_FONTSZ_NORMAL);
  // Added to the due time, not to now, so late frames do not slow the pace: a fast step due at
  // 1000 and made at 1016 is followed by one due at 1080.
  nextDiamondMs += stepMs(diamondMode);
}

void go_userPayItems::stepEnergy(const ut_userPayState& u, int now) {
  // While a card replaces the counter, shownEnergy stands still; a counter made later starts from
  // that old value and steps to the real one.
  if (!alive(energyCounter)) return;
  if (shownEnergy != u.energy && now >= nextEnergyMs && now >= energyHoldUntilMs) {
    const vecf2 at = energyCounter->holder.getPos();
    if (shownEnergy > u.energy) {
      --shownEnergy;
      new go_diamondShowCompsumption(1, at, {ma_randomFloat(0.65f, 0.75f), 0}, 0.35f);
    } else {
      ++shownEnergy;
      pulse(energyCounter);
      pfx_addEnergy(1, at);
    }
    energyCounter->setLabel(number(shownEnergy), go_itemDiamond::SC_DIALOG_FONTSZ_NORMAL);
    nextEnergyMs += stepMs(energyMode);
  }
  // Out of energy: the time until the next free point.
  if (shownEnergy == 0 && u.energy == 0) {
    char b[32];
    ha_msToStr_minAndSec(b, u.getMsToNextFreeEnergy());
    // Compared first, so the label is rebuilt when the countdown text changes and not on every
    // frame. The first step up to 1 puts the number back.
    if (energyCounter->getLabel() != b) energyCounter->setLabel(b, go_itemDiamond::SC_DIALOG_FONTSZ_MINSEC);
  }
}

void go_userPayItems::stepCardLabels(const ut_userPayState& u) {
  for (int c = 0; c < ut_userPayState::NUM_CARD_CLASSES; ++c) {
    const int kind = cardKinds[c];
    if (!alive(cards[c]) || kind == ut_userPayState::NO_CARD || ut_userPayState::SC_isNeverEndingCard(kind)) continue;
    std::string text;
    if (c == ut_userPayState::CARD_MASTER) {
      text = timeText(u.get_vip_all_remainingMs());
    } else {
      const auto cls = ut_userPayState::e_cardClass(c);
      text = timeText(c == ut_userPayState::CARD_ENERGY ? u.get_vip_energy_remainingActiveMs()
                                                         : u.get_vip_luck_remainingActiveMs());
      // The suffix is part of the compared text, so pausing or resuming a card refreshes its label
      // even when the time stands still. The master card has no such case.
      if (u.isCardPaused(cls)) text += PAUSED_SUFFIX;
    }
    if (cards[c]->getLabel() != text) cards[c]->setLabel(text, go_itemDiamond::SC_DIALOG_FONTSZ_NORMAL);
  }
}

void go_userPayItems::prePaint() {
  const ut_userPayState* u = economy();
  if (deleted || finishing || !u) return;
  const int now = gameMs();
  stepDiamonds(*u, now);
  stepEnergy(*u, now);
  stepCardLabels(*u);
}

void go_userPayItems::pfx_addEnergy(int mode, const vecf2& at) {
  // The SC_nP_ fields are static and describe the next particle, which addParticle() then creates.
  // They keep their values between particles, so the loop sets them again for each one.
  if (!G_psC || !G_psC->topAdd) return;
  const ut_color base(mode == 0 ? BURST_DIAMOND : BURST_ENERGY);
  const int t = gameMs();
  for (int i = 0; i < BURST_PARTICLES; ++i) {
    const int end = t + 2500 + int(lrand48() % 2500);
    ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_NOISE | PS_OPT_ROTATION | PS_OPT_ZOOM;
    ps_opt_base::SC_nP_delete_or_callBack_atMs = end;
    ps_opt_base::SC_nP_uvType = BURST_PICTURE;
    ps_opt_base::SC_nP_halfSize = ma_randomFloat(3, 7);
    ps_opt_base::SC_nP_position = at + ut_fnTable::SC_getRandomRadial_step() * 15;
    ps_opt_base::SC_nP_dy = nullptr;
    ps_opt_base::SC_nP_callBack = nullptr;
    ut_color c = base;
    c.addTurbulence(0.1f);
    ut_color from = c;
    from.a = 0;
    const int fadeIn = t + int(lrand48() % 300);
    ps_particle::SC_setColorRamp(from, c, fadeIn, fadeIn + 200);
    ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadial_step() * 0.02f + vecf2{ma_randomFloat(0.03f, 0.1f), 0};
    ps_opt_noise::SC_nP_functionIncr = {unsigned(5000 + lrand48() % 5000), unsigned(5000 + lrand48() % 5000)};
    ps_opt_noise::SC_nP_functionPos = {unsigned(lrand48()), unsigned(lrand48())};
    ps_opt_noise::SC_nP_scale = {ma_randomFloat(40, 70), ma_randomFloat(20, 45)};
    ps_opt_rotation::SC_nP_currAngle = 0;
    ps_opt_rotation::SC_nP_angularSpeed = ma_randomFloat(-0.003f, 0.003f);
    ps_opt_rotation::SC_nP_angularDamp = 0;
    // Lives last 2500 to 4999 ms and the shrinking takes the last 2000, so it starts at 500 ms at
    // the earliest. The fade-in is over by 499 ms, so the two never overlap.
    ps_particle::SC_setZoomRamp({1, 1}, {0, 0}, end - 2000, end);
    G_psC->topAdd->addParticle();
  }
}

}  // namespace qvt
