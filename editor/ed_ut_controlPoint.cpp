/*
 * Turns mouse input on a point into movement of its object and of what is joined to it.
 * mouseButton starts a drag or hands the point to the controller's join states, mouseMove sends
 * the pointer position to cp_moveTo, and that picks the rule for a rail, switch or portal. Two
 * pointers carry a move onwards: linked ties a rail end to its handle, joined ties points of two
 * objects and is kept two-sided by SC_join and detach.
 */
#include "editor/ed_ut_controlPoint.h"

#include "editor/ed_base.h"
#include "editor/ed_controller.h"
#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/ut_uniqueId.h"
#include "render/dr_controller.h"
#include "render/dr_quad.h"

namespace qvt {

namespace {

// The point pictures by look: selected, directed-join first, two spare looks, unselected, joining.
const ut_color LOOK_COLOURS[] = {{255, 170, 0, 255}, {255, 60, 200, 255}, {120, 255, 120, 255},
                                 {120, 200, 255, 255}, {235, 235, 235, 255}, {255, 40, 40, 255}};
constexpr float PICTURE_HALF = 4;

// Relies on the file tags from n4 to portal being consecutive, with the switches first and the
// portal last.
bool isSwitchOrPortalType(int parentType) { return parentType >= ed_fileId_n4 && parentType <= ed_fileId_portal; }

}  // namespace

ed_ut_controlPoint::ed_ut_controlPoint(ed_base* parent, ed_cpoint_type type, int number, const vecf2& pos, int look)
    : gen_mouse_dyBBox(&place, HALF_SIZE), uid(++ut_uniqueId::lastUid), parent(parent), type(type), number(number),
      look_(look) {
  if (type == ed_cp_n4Centre || type == ed_cp_n3Centre) setMouseSize_halfSize(SWITCH_CENTRE_HALF_SIZE);
  activateMouseCallback(MO_CB_INOUT | MO_CB_MOVE | MO_CB_BUTTON);
  picture_ = new dr_quad(DRAW_LEVEL, true, LOOK_COLOURS[look], {}, {});
  // The quad was made with empty corners; this call gives it its place.
  setPosOnly(pos);
}

// Clears the partners' pointers to this point, so that none is left pointing at a destroyed one. A
// partner that meanwhile points elsewhere is left alone.
ed_ut_controlPoint::~ed_ut_controlPoint() {
  if (joined && joined->joined == this) joined->joined = nullptr;
  if (linked && linked->linked == this) linked->linked = nullptr;
  if (G_drC) G_drC->deleteObject(picture_);
}

int ed_ut_controlPoint::SC_getParentType(int type) {
  if (type >= ed_cp_splineInner && type <= ed_cp_splineEnd) return ed_fileId_spline;
  // Switch point kinds come in pairs of centre and end, in the order of the file tags, so half the
  // distance picks the switch: ed_cp_n6aEnd is 8, (8 - 3) / 2 = 2, which gives ed_fileId_n4 + 2.
  if (type >= ed_cp_n4Centre && type <= ed_cp_n2End) return ed_fileId_n4 + (type - ed_cp_n4Centre) / 2;
  if (type == ed_cp_portal) return ed_fileId_portal;
  return NO_PARENT_TYPE;
}

bool ed_ut_controlPoint::isJoinable() const {
  return type == ed_cp_splineStart || type == ed_cp_splineEnd || type == ed_cp_portal || isDirectedJoinEnd();
}

bool ed_ut_controlPoint::isDirectedJoinEnd() const {
  // Switch ends have the even values 4 to 12; the centres between them are odd and fail the
  // remainder test.
  return type == ed_cp_portal || (type >= ed_cp_n4End && type <= ed_cp_n2End && (type - ed_cp_n4End) % 2 == 0);
}

void ed_ut_controlPoint::setCpointLook(int look) {
  look_ = look;
  picture_->color = LOOK_COLOURS[look];
}

void ed_ut_controlPoint::updatePicture() {
  const vecf2& p = place.getPos();
  picture_->a = p - vecf2(PICTURE_HALF, PICTURE_HALF);
  picture_->b = p + vecf2(PICTURE_HALF, PICTURE_HALF);
}

// The picture stores its own corners, so changing place without updatePicture would leave the
// square behind.
void ed_ut_controlPoint::setPosOnly(const vecf2& pos) {
  place.setPos(pos);
  updatePicture();
}

// Old joins are undone first, or a third point would still refer to a or b: joining a to b while a
// is joined to c leaves c free.
void ed_ut_controlPoint::SC_join(ed_ut_controlPoint* a, ed_ut_controlPoint* b) {
  if (a->joined) a->detach();
  if (b->joined) b->detach();
  a->joined = b;
  b->joined = a;
}

void ed_ut_controlPoint::detach() {
  if (joined && joined->joined == this) joined->joined = nullptr;
  joined = nullptr;
}

void ed_ut_controlPoint::cp_moveTo(const vecf2& pos, bool propagate) {
  switch (getParentType()) {
    case ed_fileId_spline: cubicSplineCp_moveTo(pos, propagate); break;
    case ed_fileId_portal: rportalCp_moveTo(pos, propagate); break;
    case NO_PARENT_TYPE: setPosOnly(pos); break;
    default: rswitchCp_moveTo(pos, propagate); break;
  }
}

void ed_ut_controlPoint::rswitchCp_moveTo(const vecf2& pos, bool propagate) {
  // Any point of a switch moves the whole switch. The offset is taken once before the loop,
  // because this point is itself moved inside it.
  const vecf2 d = pos - getPos();
  for (const auto& p : parent->cpoints) {
    p->setPosOnly(p->getPos() + d);
    if (propagate && p->joined) p->joined->cp_moveTo(p->getPos(), false);
  }
}

void ed_ut_controlPoint::rportalCp_moveTo(const vecf2& pos, bool propagate) {
  setPosOnly(pos);
  if (propagate && joined) joined->cp_moveTo(pos, false);
}

void ed_ut_controlPoint::cubicSplineCp_moveTo(const vecf2& target, bool propagate) {
  vecf2 pos = target;
  // A tangent handle whose rail end sits on a switch or portal stays on that object's normal line
  // (Shift frees it).
  const bool shift = G_coC && G_coC->modShift;
  if (linked && !shift && linked->joined && isSwitchOrPortalType(linked->joined->getParentType()) &&
      type == ed_cp_splineInner) {
    const vecf2 o = linked->joined->getPos();
    vecf2 n = linked->joined->parent->getNormalFromPoint(o);
    // Projects the target onto the line through o along n; dividing by len2 lets n have any
    // length. With o (0, 0), n (2, 0) and target (3, 4) the factor is 6 / 4 = 1.5, so the handle
    // lands on (3, 0). A zero normal leaves the target as it is.
    const float len2 = n.x * n.x + n.y * n.y;
    if (len2 > 0) {
      const vecf2 d = target - o;
      pos = o + n * ((d.x * n.x + d.y * n.y) / len2);
    }
  }
  const vecf2 shiftBy = pos - getPos();
  setPosOnly(pos);
  // The handle takes the same offset as its end, which keeps the tangent's direction and length.
  if ((type == ed_cp_splineStart && linked) || type == ed_cp_splineEnd) {
    if (linked) linked->setPosOnly(linked->getPos() + shiftBy);
  } else if (type == ed_cp_splineInner && linked && linked->joined &&
             linked->joined->getParentType() == ed_fileId_spline && linked->joined->linked) {
    // Mirror the tangent through the joint between two rails.
    const vecf2 joint = linked->joined->getPos();
    // With the joint and this rail's end at (100, 100), a handle at (110, 100) puts the other
    // rail's handle at (90, 100). setPosOnly is needed: cp_moveTo would mirror back to this handle
    // without end.
    linked->joined->linked->setPosOnly(joint - (pos - linked->getPos()));
  }
  // The partner is joined back to this point, so passing true here would bounce the move between
  // the two forever.
  if (propagate && joined) joined->cp_moveTo(pos, false);
}

bool ed_ut_controlPoint::isInside(const vecf2& p) { return gen_mouse_dyBBox::isInside(p); }

void ed_ut_controlPoint::mouseButton(bool, int, const gen_mouse_controller::mouse_data& m, e_mo_button b) {
  if (!G_edC || b != MO_BUTTON_0) return;
  if (G_gaC && G_edC->selectionFrame == G_gaC->frameCount) return;  // one press acts on one point
  const bool press = m.buttonState == 3;
  switch (G_edC->state) {
    case ed_controller::NORMAL:
      if (press) {
        G_edC->setSelected(parent);
        dragging = true;
        // A quick drag must not leave its point behind.
        alwaysInside = true;
      } else if (m.buttonState == 2 && dragging) {
        dragging = false;
        alwaysInside = false;
      }
      break;
    case ed_controller::JOIN_A:
      if (press && isJoinable()) G_edC->setState_JOIN_B(this);
      break;
    case ed_controller::JOIN_B:
      if (press && isJoinable()) G_edC->setState_JOIN_DO(this);
      break;
    default: break;
  }
}

void ed_ut_controlPoint::mouseMove(bool, int, const gen_mouse_controller::mouse_data& m) {
  if (!dragging) return;
  // A release at pixel (0, 0) is ignored and the drag goes on. Any other release ends the drag but
  // still moves the point to its last position, while state 0 ends it without a move.
  if (m.buttonState == 2 && m.pixelX == 0 && m.pixelY == 0) return;
  if (m.buttonState == 0 || m.buttonState == 2) {
    // The release may have landed outside the box.
    dragging = false;
    alwaysInside = false;
    if (m.buttonState == 0) return;
  }
  cp_moveTo(m.pos, true);
  parent->printInfo();
}

void ed_ut_controlPoint::mouseInOut(bool, int, const gen_mouse_controller::mouse_data&, e_mo_inOut io) {
  if (!G_edC || !isDirectedJoinEnd()) return;
  if (G_edC->state != ed_controller::DIRECTEDJOIN_A && G_edC->state != ed_controller::DIRECTEDJOIN_B) return;
  if (io == MO_IN) {
    // The first point of the join and points already joined are passed over, so they cannot become
    // the hovered end.
    if (this != G_edC->firstPoint && !joined) {
      setCpointLook(ed_look_joining);
      G_edC->hovered = this;
    }
  } else {
    setCpointLook(this == G_edC->firstPoint ? ed_look_directedFirst : ed_look_unselected);
    // Cleared only if it is still this point, since entering another point may already have
    // replaced it.
    if (G_edC->hovered == this) G_edC->hovered = nullptr;
  }
}

}  // namespace qvt
