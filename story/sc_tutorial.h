#pragma once
// The first tutorial: one four-way switch and its four rails, two colours. A ball crosses the
// switch, the player turns it, balls roll freely, the mask and the two flasks come in, two balls of
// one colour make a good hit and two of different colours show that they do not fuse.
#include "story/sc_tutorial_base.h"

namespace qvt {

class go_ball;
class go_railSwitch;

class sc_tutorial : public sc_tutorial_base {
 public:
  static constexpr const char* NAME = "st_tutorial";
  static constexpr const char* LEVEL = "tut_1";
  enum e_state {
    TU01_FIRSTBALL = 1, TU02_USERCHANGECROSS, TU03_SECONDBALLAPPEAR, TU04_ALLOWFIRSTCHECK, TU05a_SHOWANSOMO,
    TU05b_SHOWMASKEBAR, TU05c_TWOBALLSAMECOLOUR, TU06a_SHOWHEROEBAR, TU06b_FIRSTSECONDCOLOR, TU07_SHOWNOFUSION,
  };
  static constexpr int FIRST_ACT_EVENT = 198;

  sc_tutorial();

  int getSceneMode() override { return sceneMode; }
  void makeBackground() override;

 protected:
  int stateOfAct(int event) const override;
  void stepState() override;
  void otherEvent(e_scEvent event, int value) override;
  void continuePressed(bool lastLine) override;

 private:
  void processState_TU01_FIRSTBALL();
  void processState_TU02_USERCHANGECROSS();
  void processState_TU03_SECONDBALLAPPEAR();
  void processState_TU04_ALLOWFIRSTCHECK();
  void processState_TU05a_SHOWANSOMO();
  void processState_TU05b_SHOWMASKEBAR();
  void processState_TU05c_TWOBALLSAMECOLOUR();
  void processState_TU06a_SHOWHEROEBAR();
  void processState_TU06b_FIRSTSECONDCOLOR();
  void processState_TU07_SHOWNOFUSION();
  // TU07: one click the player hears.
  void audibleClick();

  int kindA, kindB;
  go_railSwitch* sw = nullptr;
  ut_railSpline* r[4] = {};
  go_ball* b[4] = {};
  int sceneMode = 7;
};

}  // namespace qvt
