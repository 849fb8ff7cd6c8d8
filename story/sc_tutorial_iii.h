#pragma once
// The four-way switch-order tutorial: a test pair the player taps (S0, S1, turning together) and
// three show switches (S2, S3, S4) a click and two clicks ahead, no balls.
#include "story/sc_tutorial_sw_base.h"

namespace qvt {

class sc_tutorial_iii : public sc_tutorial_sw_base {
 public:
  static constexpr const char* NAME = "st_tutorial_iii";
  static constexpr const char* LEVEL = "tut_3";
  enum e_state {
    TUT3_01TESTNOGUIDES = 1, TUT3_02SHOWFIRSTGUIDE, TUT3_03FIRSTGUIDEGLOW, TUT3_04TESTONEGUIDE, TUT3_05TESTFULLGUIDES,
  };
  static constexpr int FIRST_ACT_EVENT = 208;

  sc_tutorial_iii();

  void makeBackground() override;
  void sceneStart() override;
  void updateGuidesVisibility(go_railSwitch* focused);

 protected:
  int stateOfAct(int event) const override;
  void stepState() override;
  void framePrePaint() override;
  go_railSwitch* testSwitch() const override { return s[1]; }
  go_railSwitch* showSwitch(int i) const override { return s[2 + i]; }
  int rowOfState(int st) const override { return st % 3; }
  int focusOfRow(int row) const override { return row; }
  void focusMoved(go_railSwitch* a) override { updateGuidesVisibility(a); }

 private:
  void init_a_switches();
  void processState_TUT3_01TESTNOGUIDES() { waitTestTap(s[0]); }
  void processState_TUT3_02SHOWFIRSTGUIDE();
  void processState_TUT3_03FIRSTGUIDEGLOW();
  void processState_TUT3_04TESTONEGUIDE() { waitTestTap(s[0]); }
  void processState_TUT3_05TESTFULLGUIDES();
  // The finger on a switch of the pair until the player turns it.
  void waitTestTap(go_railSwitch* at);

  go_railSwitch* s[5] = {};
};

}  // namespace qvt
