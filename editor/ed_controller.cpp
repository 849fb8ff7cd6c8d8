/*
 * Runs the editor's selection, its two-step joins and the joins read from a file. A join stores
 * its first point in the B step, uses it in the final step and clears it there; a plain join then
 * returns to NORMAL, a directed one waits for the next first point. During loading, points queue
 * with their uids and finishLoading pairs them. The controller owns none of the objects it points
 * to, so forget must run before one is destroyed.
 */
#include "editor/ed_controller.h"

#include "editor/ed_base.h"
#include "editor/sc_edit.h"
#include "framework/ga_controller.h"

namespace qvt {

ed_controller* G_edC = nullptr;

ed_controller::ed_controller() { G_edC = this; }

ed_controller::~ed_controller() {
  // A controller created later may already have taken the global, and then it must stay.
  if (G_edC == this) G_edC = nullptr;
}

void ed_controller::SC_message(const std::string& text) { sc_edit::SC_setMessage(text); }

void ed_controller::clearRPanel() {
  if (!G_ma_uiC) return;
  for (uiMa_controller::textField* f : rPanel) {
    if (f) G_ma_uiC->setCaption(f, "---");
  }
}

void ed_controller::setSelected(ed_base* object) {
  // The old object goes first, so selecting the same object again ends with its selected look.
  if (selected) selected->justUnselected();
  selected = object;
  selectionFrame = G_gaC ? G_gaC->frameCount : 0;
  if (selected) selected->justSelected();
  // Cleared before printInfo because an object need not fill every field; portals and switches
  // leave 3, 8 and 9 alone.
  clearRPanel();
  if (selected) selected->printInfo();
}

void ed_controller::reset() {
  // Set to null without justUnselected, so no call reaches the old object.
  selected = nullptr;
  selectionFrame = -1;
  firstPoint = hovered = nullptr;
  clearRPanel();
  state = NORMAL;
  SC_message("Reseted");
}

void ed_controller::setState_JOIN_A() {
  SC_message("Select First point to join");
  state = JOIN_A;
}

void ed_controller::setState_JOIN_B(ed_ut_controlPoint* p) {
  firstPoint = p;
  p->setCpointLook(ed_look_joining);
  SC_message("Select Second point to join");
  state = JOIN_B;
}

void ed_controller::setState_JOIN_DO(ed_ut_controlPoint* p) {
  ed_ut_controlPoint* a = firstPoint;
  // Refuses a missing first point, the same point twice and two points of one object.
  if (a && a != p && a->parent != p->parent) {
    ed_ut_controlPoint::SC_join(a, p);
    p->cp_moveTo(a->getPos(), true);
    // The handle of a joined rail end takes its place on the partner's line again.
    if (a->getParentType() == ed_fileId_spline && a->linked) a->linked->cp_moveTo(a->linked->getPos(), false);
    SC_message("Joined two control points");
  } else {
    SC_message("Can't join a point to its own object");
  }
  if (a) a->setCpointLook(ed_look_unselected);
  firstPoint = nullptr;
  state = NORMAL;
}

void ed_controller::setState_DIRECTEDJOIN_A() {
  SC_message("Select First point for directed join");
  state = DIRECTEDJOIN_A;
}

void ed_controller::setState_DIRECTEDJOIN_B(ed_ut_controlPoint* p) {
  firstPoint = p;
  SC_message("Select Second point for directed join");
  state = DIRECTEDJOIN_B;
}

void ed_controller::setState_DIRECTEDJOIN_FINISH(ed_ut_controlPoint* p) {
  if (firstPoint) firstPoint->setCpointLook(ed_look_unselected);
  p->setCpointLook(ed_look_unselected);
  firstPoint = nullptr;
  SC_message("Directed joined two control points");
  state = NORMAL;
  setState_DIRECTEDJOIN_A();
}

void ed_controller::setState_DETACH_DO() {
  if (!selected || selected->fileType != ed_fileId_spline) {
    SC_message("No spline selected");
    return;
  }
  std::string done = "Spline selected";
  // Only points 0 and 3, the two ends of the spline, are detached.
  ed_ut_controlPoint* start = selected->cp(0);
  ed_ut_controlPoint* end = selected->cp(3);
  if (start->joined) {
    start->detach();
    done += " -> Detached start";
  }
  if (end->joined) {
    end->detach();
    done += " -> Detached end";
  }
  SC_message(done);
}

bool ed_controller::setState_DELETE_DO_try() {
  if (!selected) {
    SC_message("Nothing selected");
    return false;
  }
  if (selected->isJoinedToSomething()) {
    SC_message("Can't deleted, detach first");
    return false;
  }
  // Kept in a local because the selection is cleared before the object is queued. Its memory lasts
  // until the frame ends, but nothing here may point to it from now on.
  ed_base* gone = selected;
  selected = nullptr;
  selectionFrame = -1;
  forget(gone);
  gone->deleteAtFrameEnd();
  clearRPanel();
  SC_message("Object deleted");
  return true;
}

void ed_controller::forget(const ed_base* object) {
  if (selected == object) selected = nullptr;
  if (firstPoint && firstPoint->parent == object) firstPoint = nullptr;
  if (hovered && hovered->parent == object) hovered = nullptr;
  // The index moves on only when nothing was erased, since erasing brings the next entry to the
  // same place.
  for (size_t i = 0; i < pending.size();) {
    if (pending[i].point->parent == object) pending.erase(pending.begin() + long(i));
    else ++i;
  }
}

void ed_controller::addPendingJoin(ed_ut_controlPoint* p, int uid, int joinedToUid) {
  pending.push_back({p, uid, joinedToUid});
}

void ed_controller::finishLoading() {
  for (size_t i = 0; i < pending.size(); ++i) {
    for (size_t j = i + 1; j < pending.size(); ++j) {
      // Looks only at later entries, so a mutual pair is joined once: with 5 to 9 queued before 9
      // to 5, the first finds the second, and the second finds nothing after it. An entry without
      // a match stays unjoined.
      if (pending[j].uid == pending[i].joinedToUid) {
        ed_ut_controlPoint::SC_join(pending[i].point, pending[j].point);
        break;
      }
    }
  }
  pending.clear();
}

}  // namespace qvt
