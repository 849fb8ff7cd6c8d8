#pragma once
// The base of the two switch-order tutorials: three show switches stand in a row with order
// arrows between them; as the test switch turns, a marker, the arrows, a glow on the switch and
// glows on its internal rails walk along the show switches to tell which one turns next.
#include <array>

#include "story/sc_tutorial_base.h"

namespace qvt {

class dr_bitmapColored;
class dr_ut_bmpColored_material_dyBase;
class dr_ut_bmpColored_material_multyDyBase;
class gofx_bmpGlow;
class gofx_lineGlow;
class go_railSwitch;

class sc_tutorial_sw_base : public sc_tutorial_base {
 public:
  static constexpr int MAX_LINE_GLOWS = 12;
  static constexpr int DRAW_LEVEL = 82;

  sc_tutorial_sw_base(int chapterId, float baseY, int internalRails);
  ~sc_tutorial_sw_base() override;

  void preSceneEnd() override;

  void create_bmp_overSelSwitch(go_railSwitch* s);
  void create_bmp_switchOrderArrows();
  // The glow picture of the show switches' kind, one quarter of it each.
  void create_bmp_showSwitchesGlow(const char* file, float switchDrawSize);
  void showSwitches_showGuideBlinks(dr_bitmapColored* arrowA, dr_bitmapColored* arrowB, dr_bitmapColored* glow,
                                    go_railSwitch* switchA, go_railSwitch* switchB);
  // Moves the highlight to the show switch that turns next after the test switch's state; only
  // when that changed, unless forced.
  void showSwitches_focusChange(bool force);

  int getFocus() const { return focus; }
  int getGuideMode() const { return guideMode; }

 protected:
  // The switch the player turns, and the three show switches in their row.
  virtual go_railSwitch* testSwitch() const = 0;
  virtual go_railSwitch* showSwitch(int i) const = 0;
  // The highlight's row (0 to 2) of a state of the test switch; its focus value.
  virtual int rowOfState(int s) const = 0;
  virtual int focusOfRow(int row) const = 0;
  // After the highlight moved to a show switch.
  virtual void focusMoved(go_railSwitch*) {}

  int guideMode = 0;
  int focus = 6;
  dr_ut_bmpColored_material_dyBase* marker = nullptr;
  dr_ut_bmpColored_material_dyBase* longArrow = nullptr;
  dr_ut_bmpColored_material_multyDyBase* shortArrows = nullptr;
  dr_ut_bmpColored_material_multyDyBase* glows = nullptr;
  dr_bitmapColored* glowBmp(int i) const;

 private:
  dr_bitmapColored* arrow(int i) const;
  int internalRails;
  dr_bitmapColored* lightArrow = nullptr;
  gofx_bmpGlow* switchGlow = nullptr;
  std::array<gofx_lineGlow*, MAX_LINE_GLOWS> lineGlows{};
};

}  // namespace qvt
