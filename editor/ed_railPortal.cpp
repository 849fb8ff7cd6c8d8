/*
 * Keeps a real portal in editor mode in step with a single control point. The point leads: a move
 * changes it first, updatePosition copies its place to the portal, and cp_moveTo comes last.
 * prePaint catches moves made on the point alone. The portal object is released through preDelete,
 * not by the destructor, and its pointer is null from then on.
 */
#include "editor/ed_railPortal.h"

#include <cmath>

#include "editor/ed_controller.h"
#include "framework/ut_uniqueId.h"
#include "rails/go_railPortal.h"

namespace qvt {

namespace {
constexpr float RAD_TO_DEG = 57.295776f, DEG_TO_RAD = 0.017453294f;
}  // namespace

ed_railPortal::ed_railPortal(const vecf2& pos) : ed_base(++ut_uniqueId::lastUid, ed_fileId_portal) {
  portal = new go_railPortal(pos, 0, nullptr, go_railSwitch::MODE_EDITOR);
  cpoints.push_back(std::make_unique<ed_ut_controlPoint>(this, ed_cp_portal, 0, pos, ed_look_unselected));
}

ed_railPortal::ed_railPortal(const ut_levelFile::portalRecord& r) : ed_base(r.uid, ed_fileId_portal) {
  // Marks the file's uid as taken, so that an object created later doesn't get the same one.
  ut_uniqueId::setIdAlreadyUsed(r.uid);
  portal = new go_railPortal(r.cp.pos, 0, nullptr, go_railSwitch::MODE_EDITOR);
  portal->setDyOrient(r.sin, r.cos);
  cpoints.push_back(std::make_unique<ed_ut_controlPoint>(this, ed_cp_portal, r.cp.cpNumber, r.cp.pos,
                                                         ed_look_unselected));
  // The file's uid replaces the point's own, because joins in the file name their partner by it.
  cp(0)->uid = r.cp.uid;
  ut_uniqueId::setIdAlreadyUsed(r.cp.uid);
  if (G_edC) G_edC->addPendingJoin(cp(0), r.cp.uid, r.cp.joinedToUid);
}

ed_railPortal::~ed_railPortal() {
  // The partner is changed only if it still points back; it may have been paired with another
  // portal since.
  if (other && other->other == this) other->other = nullptr;
}

void ed_railPortal::preDelete() {
  if (other && other->other == this) {
    other->other = nullptr;
    // The partner's portal loses its link before this portal is queued for deletion, so it isn't
    // left pointing to a deleted one.
    if (other->portal) other->portal->setOtherPortal(nullptr);
  }
  other = nullptr;
  if (portal) portal->deleteAtFrameEnd();
  portal = nullptr;
}

// Links this side only, so a pair takes one call on each portal.
void ed_railPortal::setOtherPortal(ed_railPortal* o) {
  other = o;
  if (portal && o && o->portal) portal->setOtherPortal(o->portal);
}

void ed_railPortal::enablePaint() {
  if (portal) portal->enablePaint();
}

void ed_railPortal::prePaint() {
  if (!portal) return;
  const vecf2 c = cp(0)->getPos();
  // An exact comparison is enough, as the portal's position is a plain copy of the point's.
  if (c.x != portal->place.getPos().x || c.y != portal->place.getPos().y) updatePosition();
}

void ed_railPortal::updatePosition() {
  portal->place.setPos(cp(0)->getPos());
  portal->updateBmpUVs();
}

void ed_railPortal::justSelected() { cp(0)->setCpointLook(look); }

void ed_railPortal::justUnselected() { cp(0)->setCpointLook(ed_look_unselected); }

void ed_railPortal::printInfo() {
  if (!G_edC || !G_ma_uiC || !G_edC->rPanel[0] || !portal) return;
  G_ma_uiC->setCaption(G_edC->rPanel[0], getPos().x);
  G_ma_uiC->setCaption(G_edC->rPanel[1], getPos().y);
  // The angle comes back between -180 and 180, so an entered 270 shows as about -90.
  G_ma_uiC->setCaption(G_edC->rPanel[2], std::atan2(portal->place.getSin(), portal->place.getCos()) * RAD_TO_DEG);
  G_ma_uiC->setCaption(G_edC->rPanel[4], cp(0)->joined ? "Y" : "N");
  for (int f : {5, 6, 7}) G_ma_uiC->setCaption(G_edC->rPanel[f], "-");
}

const char* ed_railPortal::applyField(int field, const std::string& text) {
  float v = 0;
  if (field == 0 || field == 1) {
    if (const char* takes = SC_readCoord(text, v)) return takes;
    vecf2 p = getPos();
    (field == 0 ? p.x : p.y) = v;
    cp(0)->setPosOnly(p);
  } else if (field == 2) {
    if (const char* takes = SC_readDegrees(text, v)) return takes;
    portal->setDyOrient(v * DEG_TO_RAD);
  } else {
    // Other fields set nothing, and leaving here spares the portal and its point a needless
    // update.
    return nullptr;
  }
  updatePosition();
  // Comes after the portal has its new place and angle, so getNormalFromPoint already gives the
  // new direction.
  cp(0)->cp_moveTo(cp(0)->getPos(), true);
  return nullptr;
}

void ed_railPortal::setPosRel(const vecf2& delta) {
  cp(0)->setPosOnly(cp(0)->getPos() + delta);
  updatePosition();
  cp(0)->cp_moveTo(cp(0)->getPos(), true);
}

vecf2 ed_railPortal::getNormalFromPoint(const vecf2&) const { return {portal->place.getCos(), portal->place.getSin()}; }

void ed_railPortal::save(ut_levelFile& f) const {
  ut_levelFile::portalRecord r;
  r.uid = uid;
  // 0 stands for a portal without a partner.
  r.uidOtherPortal = other ? other->uid : 0;
  r.sin = portal->place.getSin();
  r.cos = portal->place.getCos();
  r.cp = SC_pointRecord(*cp(0));
  f.addPortal(r);
}

}  // namespace qvt
