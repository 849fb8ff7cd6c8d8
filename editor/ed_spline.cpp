/*
 * Keeps a rail's curve, its drawn line and its four control points in step while the rail is
 * edited. The points hold the leading positions: updateShape copies them into the curve and
 * recomputes the polygon, and prePaint does this each time it runs, so moving a point is enough to
 * bend the rail. pointsFromShape goes the other way. Both constructors go through makePoints,
 * which builds the points and the line.
 */
#include "editor/ed_spline.h"


#include "editor/ed_controller.h"
#include "editor/uiMa_controller.h"
#include "framework/ut_uniqueId.h"
#include "render/dr_controller.h"
#include "render/dr_line_basic.h"
#include "render/dr_poly.h"

namespace qvt {

const ut_color ed_spline::COLOR_NORMAL{0, 170, 255, 255};
const ut_color ed_spline::COLOR_BALLSPAWNER{0, 255, 170, 255};
const ut_color ed_spline::COLOR_SELECTED{255, 170, 0, 255};

ed_spline::ed_spline(const vecf2& p0, const vecf2& p3, int steps, int g)
    : ed_base(++ut_uniqueId::lastUid, ed_fileId_spline), shape(SH_SPLINE_CUBIC, steps, p0, p3), group(g),
      numSteps(steps) {
  makePoints(shape.spline.cp);
}

ed_spline::ed_spline(const ut_levelFile::splineRecord& r)
    : ed_base(r.uid, ed_fileId_spline),
      shape(SH_SPLINE_CUBIC, ut_levelFile::SPLINE_DRAWSTEPS, r.cp[0].pos, r.cp[3].pos),
      isBallSpawner(r.isBallSpawner), group(r.groupId), numSteps(ut_levelFile::SPLINE_DRAWSTEPS) {
  ut_uniqueId::setIdAlreadyUsed(r.uid);
  vecf2 pos[4];
  for (int i = 0; i < 4; ++i) pos[i] = r.cp[i].pos;
  makePoints(pos);
  for (int i = 0; i < 4; ++i) {
    // The point drew a fresh uid in its constructor; the stored one replaces it, because the
    // record names a join partner by uid.
    cp(i)->uid = r.cp[i].uid;
    cp(i)->number = r.cp[i].cpNumber;
    ut_uniqueId::setIdAlreadyUsed(r.cp[i].uid);
    if (G_edC) G_edC->addPendingJoin(cp(i), r.cp[i].uid, r.cp[i].joinedToUid);
  }
  updateShape();
}

void ed_spline::makePoints(const vecf2* pos) {
  static constexpr ed_cpoint_type TYPES[] = {ed_cp_splineStart, ed_cp_splineInner, ed_cp_splineInner,
                                              ed_cp_splineEnd};
  for (int i = 0; i < 4; ++i)
    cpoints.push_back(std::make_unique<ed_ut_controlPoint>(this, TYPES[i], i, pos[i], ed_look_unselected));
  // Each end and the handle beside it link to each other, 0 with 1 and 3 with 2. Dragging an end
  // carries its handle along through this link.
  cp(0)->linked = cp(1);
  cp(1)->linked = cp(0);
  cp(3)->linked = cp(2);
  cp(2)->linked = cp(3);
  line = new dr_poly(DRAW_LEVEL, true, COLOR_NORMAL, &shape.poly, DR_LWF_2, LINE_WIDTH, 1,
                     dr_line_basic::dr_LINES_MATERIAL_BLEND);
  updateShape();
  updateColour();
}

ed_spline::~ed_spline() {
  cpoints.clear();
  if (G_drC) G_drC->deleteObject(line);
}

void ed_spline::updateShape() {
  for (int i = 0; i < 4; ++i) shape.spline.cp[i] = cp(i)->getPos();
  shape.computePoly();
}

void ed_spline::pointsFromShape() {
  for (int i = 0; i < 4; ++i) cp(i)->setPosOnly(shape.spline.cp[i]);
  shape.computePoly();
}

void ed_spline::prePaint() { updateShape(); }

void ed_spline::updateColour() {
  // Selection wins over the spawner flag: a selected ball spawner is orange and turns green again
  // once unselected.
  line->color = selected_ ? COLOR_SELECTED : isBallSpawner ? COLOR_BALLSPAWNER : COLOR_NORMAL;
}

void ed_spline::setBallSpawner(bool on) {
  isBallSpawner = on;
  updateColour();
}

void ed_spline::justSelected() {
  selected_ = true;
  for (const auto& p : cpoints) p->setCpointLook(ed_look_selected);
  updateColour();
}

void ed_spline::justUnselected() {
  selected_ = false;
  for (const auto& p : cpoints) p->setCpointLook(ed_look_unselected);
  updateColour();
}

void ed_spline::printInfo() {
  if (!G_edC || !G_ma_uiC || !G_edC->rPanel[0]) return;
  for (int i = 0; i < 4; ++i) {
    G_ma_uiC->setCaption(G_edC->rPanel[2 * i], cp(i)->getPos().x);
    G_ma_uiC->setCaption(G_edC->rPanel[2 * i + 1], cp(i)->getPos().y);
  }
  G_ma_uiC->setCaption(G_edC->rPanel[8], uid);
  G_ma_uiC->setCaption(G_edC->rPanel[9], group);
}

// A null result means the text was accepted; otherwise the returned text tells what the field
// takes, and the rail is unchanged.
const char* ed_spline::applyField(int field, const std::string& text) {
  // Fields 0 to 7 are the x and y of points 0 to 3: field 5 gives point 5 / 2 = 2, and 5 % 2 = 1
  // picks y. setPosOnly places that point alone, without moving its linked or joined point.
  if (field >= 0 && field < 8) {
    float v = 0;
    if (const char* takes = SC_readCoord(text, v)) return takes;
    ed_ut_controlPoint* p = cp(field / 2);
    vecf2 pos = p->getPos();
    (field % 2 == 0 ? pos.x : pos.y) = v;
    p->setPosOnly(pos);
  } else if (field == 8) {
    int n = 0;
    if (!uiMa_controller::SC_readInt(text, MIN_POLY_VERTICES, MAX_POLY_VERTICES, n))
      return "a whole number of vertices from 2 to 1000";
    line->outline.setNumVertex(n);
    shape.computePoly();
  }
  return nullptr;
}

void ed_spline::save(ut_levelFile& f) const {
  ut_levelFile::splineRecord r;
  r.uid = uid;
  r.numSteps = numSteps;
  r.isBallSpawner = isBallSpawner;
  r.groupId = group;
  for (int i = 0; i < 4; ++i) r.cp[i] = SC_pointRecord(*cp(i));
  f.addSpline(r);
}

}  // namespace qvt
