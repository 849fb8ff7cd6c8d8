#pragma once
// The three-way switch-order tutorial: the player turns the test switch T1 while balls that never
// collide roll through it, and the highlight walks along the three show switches T2, T3, T4.
#include "story/sc_tutorial_sw_base.h"

namespace qvt {

class sc_tutorial_sw3 : public sc_tutorial_sw_base {
 public:
  static constexpr const char* NAME = "st_tutorial_sw3";
  static constexpr const char* LEVEL = "tut_sw3";
  enum e_state { TUTSW3_01TESTSW3 = 1 };
  static constexpr int ACT_EVENT = 213;
  static constexpr int MAX_BOARD_BALLS = 7;

  sc_tutorial_sw3();

  int getSceneMode() override { return 7; }
  void makeBackground() override;
  void sceneStart() override;
  void prePaint() override;
  void tutorialFinished(bool skipped) override;
  // While the timer runs: a random ball of four every 3500 ms or so while fewer than 7 are there.
  void generateBalls();

 protected:
  int stateOfAct(int event) const override { return event == ACT_EVENT ? TUTSW3_01TESTSW3 : 0; }
  void stepState() override;
  void framePrePaint() override;
  go_railSwitch* testSwitch() const override { return t[1]; }
  go_railSwitch* showSwitch(int i) const override { return t[2 + i]; }
  int rowOfState(int st) const override { return st / 2; }
  int focusOfRow(int row) const override { return row * 2; }

 private:
  void init_a_switches();
  void processState_TUTSW3_01TESTSW3();

  go_railSwitch* t[5] = {};
  go_railSwitch* crossing = nullptr;
  ut_railSpline* r[4] = {};  // the ball entries, rails 15 to 18
  int generatorMs = -1;
};

}  // namespace qvt
