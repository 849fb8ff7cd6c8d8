/*
 * Gives the editor's objects their pre-paint callback, the checked reading of typed numbers and
 * the conversion of a control point to its file record. The readers return null on success and
 * otherwise the wording of what is accepted, which applyField can return as it is. Destruction
 * makes the controller drop its pointers to the object.
 */
#include "editor/ed_base.h"

#include <limits>

#include "editor/ed_controller.h"
#include "editor/uiMa_controller.h"

namespace qvt {

ed_base::ed_base(int id, ed_objectType_fileId type) : uid(id), fileType(type) { activateCallback(GO_CB_PREPAINT); }

ed_base::~ed_base() {
  // The points are still alive here, which forget needs, as it reads their parent.
  if (G_edC) G_edC->forget(this);
}

const char* ed_base::SC_readCoord(const std::string& text, float& v) {
  // Static because the caller gets a pointer into this text.
  static const std::string takes = "a coordinate from -" + std::to_string(int(ut_levelFile::MAX_COORD)) + " to " +
                                   std::to_string(int(ut_levelFile::MAX_COORD));
  const float m = ut_levelFile::MAX_COORD;
  return uiMa_controller::SC_readNumber(text, -m, m, v) ? nullptr : takes.c_str();
}

const char* ed_base::SC_readDegrees(const std::string& text, float& v) {
  const float m = std::numeric_limits<float>::max();
  return uiMa_controller::SC_readNumber(text, -m, m, v) ? nullptr : "an angle in degrees";
}

bool ed_base::isJoinedToSomething() const {
  for (const auto& p : cpoints) {
    if (p->joined) return true;
  }
  return false;
}

ut_levelFile::controlPoint ed_base::SC_pointRecord(const ed_ut_controlPoint& p) {
  ut_levelFile::controlPoint r;
  r.uid = p.uid;
  r.cpNumber = p.number;
  r.pos = p.getPos();
  if (p.joined) {
    r.joinedToUid = p.joined->uid;
    r.joinedToType = p.joined->getParentType();
    r.joinedToCpNumber = p.joined->number;
  }
  return r;
}

}  // namespace qvt
