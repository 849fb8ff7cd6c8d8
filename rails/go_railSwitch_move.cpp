// What happens between an accepted tap and the switch's rest: the per-frame animation of the
// internal rails, the finish of a chain's move and the replay of a tap made meanwhile, the busy
// check the kinds share, and the copies drawn above the mask.
#include <algorithm>
#include <cmath>

#include "framework/ga_controller.h"
#include "framework/sfx_simple.h"
#include "framework/ut_ramp_spline.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railRiders.h"
#include "rails/gu_railSpline.h"
#include "render/dr_controller.h"
#include "render/dr_offsetPoly.h"
#include "render/dr_poly.h"
#include "render/dr_rails.h"
#include "render/dr_sprite.h"

namespace qvt {

namespace {

constexpr int UNDER_MASK_DRAW_LEVEL = 110;

// Calls f on this switch, then on up to three masters going up and three slaves going down.
template <typename F>
void forChain(go_railSwitch* s, F f) {
  // Members more than three links away are not reached, and the same bound ends the walk if the
  // links ever form a ring.
  f(s);
  go_railSwitch* m = s->master;
  for (int i = 0; i < go_railSwitch::CHAIN_DEPTH && m; ++i, m = m->master) f(m);
  go_railSwitch* sl = s->slave;
  for (int i = 0; i < go_railSwitch::CHAIN_DEPTH && sl; ++i, sl = sl->slave) f(sl);
}

}  // namespace

// A move goes through three stages here: the ramps run, the switch waits without ramps for the
// rest of its chain, and the last one to arrive finishes the move for all. The copies above the
// mask are kept up to date whether or not the switch moves.
void go_railSwitch::prePaint() {
  if (isSwitching) {
    const int dt = G_gaC ? G_gaC->frameMs : 0;
    SC_lastSwitchesMovementAtMs = G_gaC ? G_gaC->gameMs : 0;
    if (ramps[0]) {
      // Only the first ramp's result is read, and its end deletes them all, so the ramps of a move
      // must share one duration. All nRamps entries must be set whenever ramps[0] is, as they are
      // stepped without a check.
      const int r = ramps[0]->step(dt);
      for (int i = 1; i < nRamps; ++i) ramps[i]->step(dt);
      if (hasInternalRails()) {
        // This runs before the finished ramps are deleted, so the rails are also resampled at
        // their final position.
        for (int i = 0; i < nInternal; ++i) recomputeInternalRail(i);
      }
      if (r == 0) {
        for (int i = 0; i < nRamps; ++i) {
          delete ramps[i];
          ramps[i] = nullptr;
        }
      }
    }
    if (!ramps[0] && checkIfMastersSlavesFinishedSwitch()) {
      finishMasterSlavesSwitch();
      if (chechMasterSlaveSwitchAgainWhenFinished()) {
        (master ? master : this)->try_baseSwitchToNextState();
        // Cleared only after the replay; a flag left standing would start yet another move at the
        // next finish.
        unsetMasterSlaveSwitchAgainWhenFinished();
      } else if (!isSilent) {
        playPanned(sfx_okEnd);
      }
    }
  }
  // The copies exist only while the mask covers the switch's centre: alpha 0 or a missing callback
  // removes them.
  if (SC_underMaskAlpha) {
    const unsigned char a = SC_underMaskAlpha(place.getPos());
    if (a > 0) {
      if (!hasUnderMaskCopies()) underMask_start();
      underMask_setAlpha(a);
    } else if (hasUnderMaskCopies()) {
      underMask_finish();
    }
  } else if (hasUnderMaskCopies()) {
    underMask_finish();
  }
}

void go_railSwitch::recomputeInternalRail(int i) {
  internal[i]->recompute(INTERNALSPLINES_CONPUTELENGTH_STEPS);
  if (G_dr_rails) G_dr_rails->refillSwitchRailStreams(internal[i]->drawing);
}

// Adds the angles through the sum formulas, so no trigonometric call is needed. Negative turns
// wrap: -1 gives q = 3, and for an unturned switch s = -1 and c = 0, which takes (1, 0) to (0,
// -1).
void go_railSwitch::makeNewSplineRamps(int rail, int firstRamp, const vecf2 table[][4], int quarterTurns, int ms) {
  // The turn of the switch plus the quarter turns, applied to the table's own frame.
  const float s0 = place.getSin(), c0 = place.getCos();
  const float qs[4] = {0, 1, 0, -1}, qc[4] = {1, 0, -1, 0};
  const int q = ((quarterTurns % 4) + 4) % 4;
  makeRampsAlongTable(rail, firstRamp, table, s0 * qc[q] + c0 * qs[q], c0 * qc[q] - s0 * qs[q], ms);
}

void go_railSwitch::makeNewSplineRamps_turned(int rail, int firstRamp, const vecf2 table[][4], float turn, int ms) {
  const float a = place.getOrient() + turn;
  makeRampsAlongTable(rail, firstRamp, table, std::sin(a), std::cos(a), ms);
}

// Row k of the table drives control point k, so the table needs a row for each control point. The
// range from firstRamp must stay within nRamps, or its ramps would be neither stepped nor freed by
// the switch.
void go_railSwitch::makeRampsAlongTable(int rail, int firstRamp, const vecf2 table[][4], float s, float c, int ms) {
  sh_spline& curve = internal[rail]->shape->spline;
  const vecf2 pos = place.getPos();
  auto world = [&](const vecf2& p) { return pos + vecf2(c * p.x - s * p.y, s * p.x + c * p.y); };
  const int n = curve.getNumControlPoints();
  for (int k = 0; k < n; ++k) {
    const vecf2* row = table[k];
    // A ramp left in this slot from an earlier move is freed before it is replaced.
    delete ramps[firstRamp + k];
    ramps[firstRamp + k] =
        new ut_ramp_spline(&curve.cp[k], world(row[0]), world(row[1]), world(row[2]), world(row[3]), 0, ms);
  }
}

// Changes ramps that already exist, so it has to follow the calls that create them.
void go_railSwitch::applyFastMode() {
  if (!fastMode) return;
  for (int i = 0; i < nRamps; ++i) {
    if (ramps[i]) ramps[i]->setRampTimeMs(SWITCHTIME_FASTMODE);
  }
}

// Looks only at the other members, because prePaint() has already seen that this switch has no
// ramps. A null ramps[0] stands for a switch that has arrived.
bool go_railSwitch::checkIfMastersSlavesFinishedSwitch() {
  go_railSwitch* m = master;
  for (int i = 0; i < CHAIN_DEPTH && m; ++i, m = m->master) {
    if (m->ramps[0]) return false;
  }
  go_railSwitch* s = slave;
  for (int i = 0; i < CHAIN_DEPTH && s; ++i, s = s->slave) {
    if (s->ramps[0]) return false;
  }
  return true;
}

void go_railSwitch::finishMasterSlavesSwitch() {
  forChain(this, [](go_railSwitch* s) {
    // Clearing this on the whole chain keeps the other members from finishing the same move again
    // in their own prePaint().
    s->isSwitching = false;
    if (G_railRiders) G_railRiders->releaseRidersAtSwitch(s);
    s->finishedSwitching();
  });
}

bool go_railSwitch::chechMasterSlaveSwitchAgainWhenFinished() {
  bool again = false;
  forChain(this, [&again](go_railSwitch* s) { again = again || s->clickedWhileSwitching; });
  return again;
}

void go_railSwitch::unsetMasterSlaveSwitchAgainWhenFinished() {
  forChain(this, [](go_railSwitch* s) { s->clickedWhileSwitching = false; });
}

// The watched list holds the internal rails first and the adjacent ones after them, so with 4
// internal rails entry 6 is side 2.
int go_railSwitch::approachingSide(const gu_railRider& b, int nWatched) const {
  for (int w = nInternal; w < nWatched; ++w) {
    if (watched[w] != b.rail) continue;
    const ut_railSpline* r = b.rail;
    // An adjacent rail ends at the switch when it leads into one of its internal rails.
    const bool endAtSwitch = r->next && r->next->ownerSwitch == this;
    const float len = r->shape->getLength();
    // Positive speed runs towards t = 1. A ball with speed 0 counts as heading for the beginning
    // of its rail.
    const bool headingIn = endAtSwitch ? b.desiredSpeed > 0 : b.desiredSpeed <= 0;
    // On a rail of length 200 that ends here, t = 0.7 leaves 60 units and counts as approaching,
    // while t = 0.6 leaves 80 and does not.
    const float dist = endAtSwitch ? (1 - b.t) * len : b.t * len;
    return headingIn && dist < MIN_DIST_TO_DELAY_BALL ? w - nInternal : -1;
  }
  return -1;
}

// Balls on internal rails claim their parts first, then the approaching balls are judged. Without
// the riders' controller every part stays free.
void go_railSwitch::busyCheckPattern(bool* freeFlags, int nFlags, int nWatched, const int* partOfRail,
                                     const int* entryPartOfSide, bool holdApproaching,
                                     const int* partOfRailEndHalf, const int* sideOrder) {
  std::fill(freeFlags, freeFlags + nFlags, true);
  if (!G_railRiders) return;
  // The rider heading into each side (its index in the list, or -1).
  int approaching[MAX_ADJACENT];
  std::fill(approaching, approaching + MAX_ADJACENT, -1);
  const std::vector<gu_railRider>& riders = G_railRiders->ridersAtRails(watched, nWatched);
  for (size_t i = 0; i < riders.size(); ++i) {
    const gu_railRider& b = riders[i];
    const int internalIndex = static_cast<int>(std::find(watched, watched + nInternal, b.rail) - watched);
    if (internalIndex < nInternal) {
      const bool endHalf = partOfRailEndHalf && b.t >= 0.5f;
      freeFlags[(endHalf ? partOfRailEndHalf : partOfRail)[internalIndex]] = false;
      continue;
    }
    const int side = approachingSide(b, nWatched);
    if (side < 0) continue;
    // A second ball heading into the same side makes its entry part busy at once, whatever
    // holdApproaching says.
    if (approaching[side] >= 0) freeFlags[entryPartOfSide[side]] = false;
    approaching[side] = static_cast<int>(i);
  }
  if (!holdApproaching) return;
  for (int k = 0; k < nAdjacent; ++k) {
    const int side = sideOrder ? sideOrder[k] : k;
    if (approaching[side] < 0 || !freeFlags[entryPartOfSide[side]]) continue;
    // When the whole switch is free, the first approaching ball claims its entry part, and later
    // ones with a free part are held. With sides 0 and 2 entering parts 0 and 1, side 0 marks part
    // 0 busy and the ball of side 2 waits.
    if (std::all_of(freeFlags, freeFlags + nFlags, [](bool f) { return f; })) {
      freeFlags[entryPartOfSide[side]] = false;
    } else {
      // The index refers to the list from ridersAtRails() above, so that list must not be rebuilt
      // in between.
      G_railRiders->holdRiderAtSwitch(static_cast<size_t>(approaching[side]), this);
    }
  }
}

void go_railSwitch::underMask_start() {
  if (hasInternalRails()) {
    for (int i = 0; i < nInternal; ++i) {
      const dr_offsetPoly& d = *internal[i]->drawing;
      // The copy draws the internal rail's own polygon, so it follows the rail through a move and
      // must be deleted before it.
      underMaskPolys[i] = new dr_poly(UNDER_MASK_DRAW_LEVEL, true, d.color, &internal[i]->shape->poly, d.getWidthMode(),
                                      d.getWidth(), d.getRefPixelsPerUnit(), dr_line_basic::dr_LINES_MATERIAL_BLEND);
      internal[i]->shape->poly.changed = true;
    }
  }
  createUnderMaskBmp();
}

void go_railSwitch::underMask_setAlpha(unsigned char a) {
  for (int i = 0; i < nInternal; ++i) {
    if (underMaskPolys[i]) underMaskPolys[i]->setAlpha(a);
  }
  if (underMaskSprite) underMaskSprite->color.a = a;
}

// Resetting the pointers makes hasUnderMaskCopies() false, so the calls from preDelete() and the
// destructor do not delete twice.
void go_railSwitch::underMask_finish() {
  for (int i = 0; i < nInternal; ++i) {
    if (underMaskPolys[i]) G_drC->deleteObject(underMaskPolys[i]);
    underMaskPolys[i] = nullptr;
  }
  if (underMaskSprite) G_drC->deleteObject(underMaskSprite);
  underMaskSprite = nullptr;
}

}  // namespace qvt
