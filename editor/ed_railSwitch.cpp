/*
 * Wraps a real rail switch in editor mode, with point 0 at its centre and one further point per
 * side. The centre and the angle are the values edited; side positions are then asked from the
 * switch, so it must be placed and turned before its points are. updatePosition carries a change
 * from the centre to the switch, to the side points and at last to the points joined to them.
 * Points read from a file keep their stored positions and uids, and their joins wait in the
 * controller.
 */
#include "editor/ed_railSwitch.h"

#include <cmath>

#include "editor/ed_controller.h"
#include "framework/ut_uniqueId.h"
#include "levels/ut_levelLoad.h"
#include "rails/go_railSwitch.h"

namespace qvt {

namespace {

constexpr float RAD_TO_DEG = 57.295776f, DEG_TO_RAD = 0.017453294f;

// Each kind takes two successive point types, centre then side, in the order of the file tags. The
// tag after ed_fileId_n4 thus gives ed_cp_n4Centre + 2, and its sides the value after that.
ed_cpoint_type centreType(int tag) { return ed_cpoint_type(ed_cp_n4Centre + 2 * (tag - ed_fileId_n4)); }

}  // namespace

ed_railSwitch_base::ed_railSwitch_base(ed_objectType_fileId tag, const vecf2& pos)
    : ed_base(++ut_uniqueId::lastUid, tag) {
  // Sine 0 and cosine 1 are an angle of zero.
  makeSwitch(pos, 0, 1);
  makePoints(nullptr);
}

ed_railSwitch_base::ed_railSwitch_base(const ut_levelFile::switchRecord& r)
    : ed_base(r.uid, ed_objectType_fileId(r.tag)) {
  ut_uniqueId::setIdAlreadyUsed(r.uid);
  makeSwitch(r.cp[0].pos, r.sin, r.cos);
  makePoints(r.cp);
}

void ed_railSwitch_base::makeSwitch(const vecf2& pos, float sin, float cos) {
  ut_railSpline* none[go_railSwitch::MAX_ADJACENT] = {};
  rswitch = ut_levelLoad::SC_newSwitch(fileType, pos, none, go_railSwitch::MODE_EDITOR);
  rswitch->place.setOrient(sin, cos);
  // Follows the orientation and comes before makePoints, which asks the switch for its side
  // positions.
  rswitch->reInit();
}

void ed_railSwitch_base::makePoints(const ut_levelFile::controlPoint* record) {
  const int n = ut_levelFile::SC_getNumControlPoints(fileType);
  const ed_cpoint_type centre = centreType(fileType);
  for (int i = 0; i < n; ++i) {
    // Sides count from 0 but their points from 1, so point 3 stands at side 2.
    const vecf2 pos = record ? record[i].pos : i == 0 ? rswitch->place.getPos() : rswitch->getSidePosition(i - 1);
    cpoints.push_back(std::make_unique<ed_ut_controlPoint>(this, i == 0 ? centre : ed_cpoint_type(centre + 1), i, pos,
                                                           ed_look_unselected));
    if (!record) continue;
    // Joins in the file refer to these uids, so they replace the ones the point was made with.
    cp(i)->uid = record[i].uid;
    cp(i)->number = record[i].cpNumber;
    ut_uniqueId::setIdAlreadyUsed(record[i].uid);
    if (G_edC) G_edC->addPendingJoin(cp(i), record[i].uid, record[i].joinedToUid);
  }
}

ed_railSwitch_base::~ed_railSwitch_base() = default;

void ed_railSwitch_base::preDelete() {
  if (rswitch) rswitch->deleteAtFrameEnd();
  // A null switch turns prePaint, printInfo and enableSwitchPaint into no-ops until the object
  // itself is gone.
  rswitch = nullptr;
}

void ed_railSwitch_base::enableSwitchPaint() {
  if (rswitch) rswitch->enablePaint();
}

void ed_railSwitch_base::prePaint() {
  if (!rswitch) return;
  const vecf2 c = cp(0)->getPos();
  if (c.x != rswitch->place.getPos().x || c.y != rswitch->place.getPos().y) {
    rswitch->place.setPos(c);
    rswitch->moved();
  }
}

void ed_railSwitch_base::justSelected() {
  for (const auto& p : cpoints) p->setCpointLook(look);
}

void ed_railSwitch_base::justUnselected() {
  for (const auto& p : cpoints) p->setCpointLook(ed_look_unselected);
}

void ed_railSwitch_base::printInfo() {
  if (!G_edC || !G_ma_uiC || !G_edC->rPanel[0] || !rswitch) return;
  G_ma_uiC->setCaption(G_edC->rPanel[0], getPos().x);
  G_ma_uiC->setCaption(G_edC->rPanel[1], getPos().y);
  G_ma_uiC->setCaption(G_edC->rPanel[2], std::atan2(rswitch->place.getSin(), rswitch->place.getCos()) * RAD_TO_DEG);
  // Points 1 to 4 go to fields 4 to 7. A switch with three points in all shows Y or N in fields 4
  // and 5 and a dash in 6 and 7.
  for (int end = 1; end <= 4; ++end) {
    const char* shown = end < numCpoints() ? (cp(end)->joined ? "Y" : "N") : "-";
    G_ma_uiC->setCaption(G_edC->rPanel[3 + end], shown);
  }
}

const char* ed_railSwitch_base::applyField(int field, const std::string& text) {
  float v = 0;
  if (field == 0 || field == 1) {
    if (const char* takes = SC_readCoord(text, v)) return takes;
    vecf2 p = getPos();
    (field == 0 ? p.x : p.y) = v;
    cp(0)->setPosOnly(p);
    rswitch->place.setPos(p);
    rswitch->moved();
    updatePosition();
  } else if (field == 2) {
    if (const char* takes = SC_readDegrees(text, v)) return takes;
    setAngle(v * DEG_TO_RAD);
  }
  return nullptr;
}

void ed_railSwitch_base::setAngle(float radians) {
  rswitch->place.setOrient(radians);
  // Brings sine and cosine up to date before reInit; printInfo and save read the angle from them.
  rswitch->place.updateSinCos();
  rswitch->reInit();
  updatePosition();
}

void ed_railSwitch_base::updatePosition() {
  rswitch->place.setPos(cp(0)->getPos());
  rswitch->moved();
  for (int i = 1; i < numCpoints(); ++i) cp(i)->setPosOnly(rswitch->getSidePosition(i - 1));
  // A second pass, so that all side points are in place before a partner moves: getNormalFromPoint
  // compares them all.
  for (const auto& p : cpoints) {
    if (p->joined) p->joined->cp_moveTo(p->getPos(), false);
  }
}

void ed_railSwitch_base::setPosRel(const vecf2& delta) {
  cp(0)->setPosOnly(cp(0)->getPos() + delta);
  updatePosition();
}

// Picks the side point nearest to p and returns the unit vector from the centre to it. With the
// centre at (100, 100) and sides at (120, 100) and (100, 120), p = (118, 101) has squared
// distances of 5 and 685, so the result is (1, 0).
vecf2 ed_railSwitch_base::getNormalFromPoint(const vecf2& p) const {
  int best = 1;
  float bestD = 1e30f;
  for (int i = 1; i < numCpoints(); ++i) {
    const vecf2 d = cp(i)->getPos() - p;
    const float dd = d.x * d.x + d.y * d.y;
    if (dd < bestD) {
      bestD = dd;
      best = i;
    }
  }
  vecf2 n = cp(best)->getPos() - getPos();
  const float len = std::sqrt(n.x * n.x + n.y * n.y);
  // A side point lying on the centre has no direction, and (1, 0) avoids a division by zero.
  return len > 0 ? n * (1 / len) : vecf2(1, 0);
}

void ed_railSwitch_base::save(ut_levelFile& f) const {
  ut_levelFile::switchRecord r;
  r.tag = fileType;
  r.uid = uid;
  r.sin = rswitch->place.getSin();
  r.cos = rswitch->place.getCos();
  // Keeps the order of the points, as the reading constructor takes the switch's position from
  // record 0.
  for (int i = 0; i < numCpoints(); ++i) r.cp[i] = SC_pointRecord(*cp(i));
  f.addSwitch(r);
}

}  // namespace qvt
