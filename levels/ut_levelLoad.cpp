/*
 * Turns the records of a level file into rails, switches and portals that point at each other. A
 * load reads the file, then build fills temporary lists that hold each rail's two ends and each
 * switch's sides beside the new objects. The order of its steps matters: rails come first because
 * the rest refers to them, joining them to switches may turn some round, and only then are they
 * chained through prev and next, which depend on the final direction. Portals add their links
 * after that, and switches are constructed once their sides are known.
 */
#include "levels/ut_levelLoad.h"

#include <utility>

#include "framework/sc_base.h"
#include "platform/log.h"
#include "rails/go_railPortal.h"
#include "rails/go_railSwitch_n2.h"
#include "rails/go_railSwitch_n3.h"
#include "rails/go_railSwitch_n4.h"
#include "rails/go_railSwitch_n6a.h"
#include "rails/go_railSwitch_n6b.h"
#include "rails/gu_railSpline.h"

namespace qvt {

namespace {

using LF = ut_levelFile;

bool isSwitchType(int type) { return LF::SC_isSwitchTag(type); }

// The position is left out: joins go by ids alone, so two ends that merely touch are not linked.
ut_levelLoad::railEnd endOf(const LF::controlPoint& cp) {
  return {cp.uid, cp.joinedToUid, cp.joinedToType, cp.joinedToCpNumber};
}

static_assert(LF::SPLINE_POINTS == gu_railGeometry::POINTS);

// The record's step count is not carried over, nor are its joins, which travel separately as
// railEnd values.
gu_railGeometry railGeometry(const LF::splineRecord& r) {
  gu_railGeometry g;
  g.uid = r.uid;
  g.groupId = r.groupId;
  for (int i = 0; i < LF::SPLINE_POINTS; ++i) g.cp[i] = r.cp[i].pos;
  return g;
}

// Whether a rail joined to side `side` (from 0) of a switch of this kind must be turned so that
// the switch sees it the way it expects: the four-way crossing wants rails ending at sides 1 and
// 2 and beginning at sides 3 and 4, the other kinds every rail ending at them.
bool mustTurn(int tag, int side, bool byBegin) {
  // Sides count from 0 here: at an n4, a rail beginning at side 0 is turned and one beginning at
  // side 2 is not.
  if (tag == ed_fileId_n4) return byBegin ? side <= 1 : side >= 2;
  return byBegin;
}

}  // namespace

// Turns the curve only. begin and end keep the file's direction until
// switchDirection_finishSwitching, so the two disagree in between.
void ut_levelLoad::rail_toCreate::switchDirection_firstStep() {
  rail->rail->switchDirection();
  rail->recompute(gu_railSpline::LENGTH_STEPS);
  reversed = true;
}

void ut_levelLoad::rail_toCreate::switchDirection_finishSwitching() {
  std::swap(begin, end);
  endsSwapped = true;
}

ut_levelLoad::ut_levelLoad(const char* name, go_railSwitch::e_mode mode, ut_file::e_PATH path) {
  loadLevel(name, mode, path);
}

bool ut_levelLoad::loadLevel(const char* name, go_railSwitch::e_mode mode, ut_file::e_PATH path) {
  levelName = name;
  // Cleared before reading, so a failed load does not keep an earlier file's digest.
  fileDigest.clear();
  LF file;
  if (!file.load(sc_base::SC_getFullFileName(levelName).c_str(), path)) {
    eng::log("level %s: no rails to build", name);
    return false;
  }
  fileDigest = file.getDigest();
  build(file, mode);
  return true;
}

void ut_levelLoad::build(const LF& file, go_railSwitch::e_mode mode) {
  backLayerDisp = file.backLayerDisp;
  backLayerZoom = file.backLayerZoom;
  std::vector<rail_toCreate> rs;
  createRails(file, rs);
  std::vector<rSwitch_toCreate> ss;
  for (const LF::switchRecord& r : file.getSwitches()) {
    rSwitch_toCreate s;
    s.tag = r.tag;
    s.uid = r.uid;
    s.pos = r.cp[0].pos;
    s.sin = r.sin;
    s.cos = r.cos;
    // Point 0 is the centre, so point 1 lands in slot 0; an n3 with four points fills slots 0 to
    // 2.
    for (int side = 1; side < r.numPoints(); ++side) s.sideUid[side - 1] = r.cp[side].uid;
    ss.push_back(s);
  }
  joinRailsToSwitches(rs, ss);
  joinRailsToRails(rs);
  createPortals(file, rs, mode);
  createSwitches(ss, mode);
  chooseSpawnRails(rs);
}

void ut_levelLoad::createRails(const LF& file, std::vector<rail_toCreate>& out) {
  int fresh = file.getFirstFreshUid();
  for (const LF::splineRecord& r : file.getSplines()) {
    const LF::controlPoint& p0 = r.cp[0];
    const LF::controlPoint& p3 = r.cp[LF::SPLINE_POINTS - 1];
    rail_toCreate first;
    first.rail = gu_railSpline::SC_getNew_fromFile(SH_SPLINE_CUBIC, railGeometry(r));
    first.isBallSpawner = r.isBallSpawner;
    first.begin = endOf(p0);
    first.end = endOf(p3);
    rails.push_back(first.rail);
    // One rail cannot end at two switches, as two n3 switches would want, while halves can be
    // turned separately. Only the types are tested, so a rail with both ends at the same switch is
    // split too.
    if (!(isSwitchType(p0.joinedToType) && isSwitchType(p3.joinedToType))) {
      out.push_back(first);
      continue;
    }
    // Between two switches: two halves joined end to begin, so each switch gets a rail of its own.
    first.rail->shape->spline.splitMe(0.5f, true);
    first.rail->recompute(gu_railSpline::LENGTH_STEPS);
    rail_toCreate second;
    second.rail = gu_railSpline::SC_getNew_duplicateLastFromFile(SH_SPLINE_CUBIC);
    second.rail->shape->spline.splitMe(0.5f, false);
    second.rail->recompute(gu_railSpline::LENGTH_STEPS);
    second.isBallSpawner = r.isBallSpawner;
    rails.push_back(second.rail);
    // With fresh at 9999, the first half's end has id 9999 and names 10000, the second half's
    // begin has 10000 and names 9999, and the next split starts at 10001. joinRailsToRails links
    // the halves by these ids like any other join.
    first.end = {fresh, fresh + 1, ed_fileId_spline, 0};
    second.begin = {fresh + 1, fresh, ed_fileId_spline, LF::SPLINE_POINTS - 1};
    second.end = endOf(p3);
    fresh += 2;
    out.push_back(first);
    out.push_back(second);
  }
}

void ut_levelLoad::joinRailsToSwitches(std::vector<rail_toCreate>& rs, std::vector<rSwitch_toCreate>& ss) {
  for (rail_toCreate& r : rs) {
    for (rSwitch_toCreate& s : ss) {
      const int nSides = LF::SC_getNumControlPoints(s.tag) - 1;
      for (int e = 0; e < 2; ++e) {
        const railEnd& end = e == 0 ? r.begin : r.end;
        if (end.joinedToUid == 0) continue;
        bool named = false;
        for (int k = 0; k < nSides; ++k) named = named || s.sideUid[k] == end.joinedToUid;
        // The reader dropped joins to sides a kind does not have.
        const int side = end.joinedToCpNumber - 1;
        // The id only shows that the join is to this switch; the slot comes from the point number.
        // Number 3 gives side 2, and number 0, the centre, gives -1 and is passed over.
        if (!named || side < 0 || side >= nSides) continue;
        s.adjacent[side] = r.rail->rail;
        // A rail is turned at most once, judged by its direction in the file, since begin and end
        // are not swapped yet.
        if (!r.reversed && mustTurn(s.tag, side, e == 0)) r.switchDirection_firstStep();
      }
    }
  }
  // Swapping inside the loops above would make the second pass over the ends meet the same end
  // again and miss the other.
  for (rail_toCreate& r : rs) {
    if (r.reversed) r.switchDirection_finishSwitching();
  }
}

// Each rail is compared with every rail, itself included, so a closed loop becomes its own prev
// and next. It is enough that one of two rails names the join, because the links of both are set.
void ut_levelLoad::joinRailsToRails(std::vector<rail_toCreate>& rs) {
  for (rail_toCreate& a : rs) {
    ut_railSpline* A = a.rail->rail;
    for (rail_toCreate& b : rs) {
      ut_railSpline* B = b.rail->rail;
      // Two begins meet, so the directions oppose. Turning can cause this: if a's end was joined
      // to b's begin and a was turned, the join now sits at a's begin.
      if (a.begin.joinedToUid != 0 && a.begin.joinedToUid == b.begin.uid) {
        A->prev = B;
        B->prev = A;
        A->setReverseAtBegin(true);
      }
      if (a.begin.joinedToUid != 0 && a.begin.joinedToUid == b.end.uid) {
        A->prev = B;
        B->next = A;
      }
      if (a.end.joinedToUid != 0 && a.end.joinedToUid == b.begin.uid) {
        A->next = B;
        B->prev = A;
      }
      if (a.end.joinedToUid != 0 && a.end.joinedToUid == b.end.uid) {
        A->next = B;
        B->next = A;
        A->setReverseAtEnd(true);
      }
    }
  }
}

void ut_levelLoad::createPortals(const LF& file, const std::vector<rail_toCreate>& rs, go_railSwitch::e_mode mode) {
  const std::vector<LF::portalRecord>& records = file.getPortals();
  // Parallel to records, so the indices from getPortalPairs fit both.
  std::vector<rPortal_toCreate> ps(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    ps[i].record = &records[i];
    for (const rail_toCreate& r : rs) {
      if (r.begin.joinedToUid == records[i].cp.uid) ps[i] = {&records[i], r.rail->rail, true};
      if (r.end.joinedToUid == records[i].cp.uid) ps[i] = {&records[i], r.rail->rail, false};
    }
  }
  for (const auto& [i, j] : file.getPortalPairs()) {
    if (!ps[i].rail || !ps[j].rail) {
      eng::log("level %s: portals %d and %d left out, a rail end must lead into each", levelName.c_str(),
               records[i].uid, records[j].uid);
      continue;
    }
    go_railPortal* pair[2];
    for (int k = 0; k < 2; ++k) {
      const rPortal_toCreate& p = ps[k == 0 ? i : j];
      pair[k] = new go_railPortal(p.record->cp.pos, 0, p.rail, mode);
      pair[k]->setDyOrient(p.record->sin, p.record->cos);
      portals.push_back(pair[k]);
      pair[k]->setAdjacentRail(p.rail, p.atBegin);
    }
    // Both portals must exist before either can be given its partner.
    pair[0]->setOtherPortal(pair[1]);
    pair[1]->setOtherPortal(pair[0]);
    // The two rails lead straight into each other through their portal ends.
    for (int k = 0; k < 2; ++k) {
      ut_railSpline* own = pair[k]->adjacentRail;
      ut_railSpline* other = pair[1 - k]->adjacentRail;
      if (pair[k]->atBegin) {
        own->prev = other;
        own->portalAtBegin = pair[k];
      } else {
        own->next = other;
        own->portalAtEnd = pair[k];
      }
    }
    // A flag is needed only when equal ends meet; from an end into a begin, travel keeps its
    // direction.
    if (pair[0]->atBegin && pair[1]->atBegin) pair[0]->adjacentRail->setReverseAtBegin(true);
    if (!pair[0]->atBegin && !pair[1]->atBegin) pair[0]->adjacentRail->setReverseAtEnd(true);
  }
}

void ut_levelLoad::createSwitches(const std::vector<rSwitch_toCreate>& ss, go_railSwitch::e_mode mode) {
  // In other modes a switch with empty sides is still built, with null for the missing rails.
  const bool needsRails = mode == go_railSwitch::MODE_PLAY || mode == go_railSwitch::MODE_PLAY_NOMARKS;
  for (const rSwitch_toCreate& s : ss) {
    const int nSides = LF::SC_getNumControlPoints(s.tag) - 1;
    int missing = 0;
    for (int k = 0; k < nSides; ++k) missing += s.adjacent[k] ? 0 : 1;
    if (needsRails && missing > 0) {
      eng::log("level %s: switch %d left out, %d of its sides have no rail", levelName.c_str(), s.uid, missing);
      continue;
    }
    go_railSwitch* sw = SC_newSwitch(s.tag, s.pos, s.adjacent, mode);
    if (!sw) continue;  // the record reader admits switch kinds only
    // The switch was constructed at angle 0, so the record's orientation is set before reInit
    // runs.
    sw->place.setOrient(s.sin, s.cos);
    sw->reInit();
    // Tag 2 (n4) goes to list 0, tag 6 (n2) to list 4.
    switches[s.tag - ed_fileId_n4].push_back(sw);
  }
}

// The array needs an entry for each side of the kind, so six for n6a and n6b.
go_railSwitch* ut_levelLoad::SC_newSwitch(int tag, const vecf2& pos, ut_railSpline* const* a,
                                          go_railSwitch::e_mode mode) {
  switch (tag) {
    case ed_fileId_n4: return new go_railSwitch_n4(pos, 0, a[0], a[1], a[2], a[3], mode);
    case ed_fileId_n3: return new go_railSwitch_n3(pos, 0, a[0], a[1], a[2], mode);
    case ed_fileId_n6a: return new go_railSwitch_n6a(pos, 0, a[0], a[1], a[2], a[3], a[4], a[5], mode);
    case ed_fileId_n6b: return new go_railSwitch_n6b(pos, 0, a[0], a[1], a[2], a[3], a[4], a[5], mode);
    case ed_fileId_n2: return new go_railSwitch_n2(pos, 0, a[0], a[1], mode);
    default: return nullptr;
  }
}

// Both halves of a split spawner carry the flag, so both are listed.
void ut_levelLoad::chooseSpawnRails(const std::vector<rail_toCreate>& rs) {
  spawnRails.clear();
  for (const rail_toCreate& r : rs) {
    if (r.isBallSpawner) spawnRails.push_back(r.rail);
  }
  if (spawnRails.empty()) spawnRails = rails;
}

void ut_levelLoad::enableRSwitchesPaint() {
  for (auto& list : switches) {
    for (go_railSwitch* s : list) s->enablePaint();
  }
  for (go_railPortal* p : portals) p->enablePaint();
}

void ut_levelLoad::clearAll() {
  for (auto& list : switches) {
    for (go_railSwitch* s : list) s->deleteAtFrameEnd();
    list.clear();
  }
  for (go_railPortal* p : portals) p->deleteAtFrameEnd();
  portals.clear();
  for (gu_railSpline* r : rails) delete r;
  rails.clear();
  // These pointers are shared with rails, so they are dropped without a second delete.
  spawnRails.clear();
}

}  // namespace qvt
