#pragma once
// A portal in the editor: the real portal in its editor look and one point that rail ends join.
// Portals come in pairs; each knows the other.
#include "editor/ed_base.h"

namespace qvt {

class go_railPortal;

class ed_railPortal : public ed_base {
 public:
  explicit ed_railPortal(const vecf2& pos);
  // A portal read from a file; its join waits in the controller until the whole file is read.
  explicit ed_railPortal(const ut_levelFile::portalRecord& r);
  ~ed_railPortal() override;

  void preDelete() override;
  void prePaint() override;
  void justSelected() override;
  void justUnselected() override;
  void printInfo() override;
  const char* applyField(int field, const std::string& text) override;
  void setPosRel(const vecf2& delta) override;
  void save(ut_levelFile& f) const override;
  // Along the portal's orientation.
  vecf2 getNormalFromPoint(const vecf2& p) const override;

  // Both portals of the pair know each other, and so do their portal objects.
  void setOtherPortal(ed_railPortal* other);
  void enablePaint();
  void updatePosition();

  go_railPortal* portal = nullptr;
  ed_railPortal* other = nullptr;
  int look = ed_look_selected;
};

}  // namespace qvt
