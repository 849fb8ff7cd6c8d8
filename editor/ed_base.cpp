#include "editor/ed_base.h"

#include "editor/ed_controller.h"

namespace qvt {

ed_base::ed_base(int id, ed_objectType_fileId type) : uid(id), fileType(type) { activateCallback(GO_CB_PREPAINT); }

ed_base::~ed_base() {
  if (G_edC) G_edC->forget(this);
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
