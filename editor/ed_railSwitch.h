#pragma once
// A switch in the editor: the real switch of its kind in its editor look, a centre point and one
// point per side, in the order of the switch's sides. The switch follows its centre point.
#include "editor/ed_base.h"

namespace qvt {

class go_railSwitch;

class ed_railSwitch_base : public ed_base {
 public:
  // A new switch of a kind (file tag 2 to 6) at a position, unturned.
  ed_railSwitch_base(ed_objectType_fileId tag, const vecf2& pos);
  // A switch read from a file; its joins wait in the controller until the whole file is read.
  explicit ed_railSwitch_base(const ut_levelFile::switchRecord& r);
  ~ed_railSwitch_base() override;

  void preDelete() override;
  void prePaint() override;
  void justSelected() override;
  void justUnselected() override;
  void printInfo() override;
  const char* applyField(int field, const std::string& text) override;
  void setPosRel(const vecf2& delta) override;
  void save(ut_levelFile& f) const override;
  // Outwards from the centre through the side nearest to p.
  vecf2 getNormalFromPoint(const vecf2& p) const override;

  // Turns the switch (radians), places its points on its sides again and lets joined points follow.
  void setAngle(float radians);
  // The points go back onto the switch's centre and sides; the joined points follow.
  void updatePosition();
  void enableSwitchPaint();

  go_railSwitch* rswitch = nullptr;
  int look = ed_look_selected;

 private:
  void makeSwitch(const vecf2& pos, float sin, float cos);
  void makePoints(const ut_levelFile::controlPoint* record);
};

struct ed_railSwitch_n4 : ed_railSwitch_base {
  explicit ed_railSwitch_n4(const vecf2& pos) : ed_railSwitch_base(ed_fileId_n4, pos) {}
};
struct ed_railSwitch_n3 : ed_railSwitch_base {
  explicit ed_railSwitch_n3(const vecf2& pos) : ed_railSwitch_base(ed_fileId_n3, pos) {}
};
struct ed_railSwitch_n6a : ed_railSwitch_base {
  explicit ed_railSwitch_n6a(const vecf2& pos) : ed_railSwitch_base(ed_fileId_n6a, pos) {}
};
struct ed_railSwitch_n6b : ed_railSwitch_base {
  explicit ed_railSwitch_n6b(const vecf2& pos) : ed_railSwitch_base(ed_fileId_n6b, pos) {}
};
struct ed_railSwitch_n2 : ed_railSwitch_base {
  explicit ed_railSwitch_n2(const vecf2& pos) : ed_railSwitch_base(ed_fileId_n2, pos) {}
};

}  // namespace qvt
