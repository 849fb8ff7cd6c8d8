#pragma once
// The ball-bonus tutorial: the rainbow and fire balls, and the runs of good hits that earn them (in
// a row, one colour, no moved switch, fast) with the bonus panel. Pairs of balls are sent at each
// other from four entries and four exits over four switches the player turns in one lesson only.
#include "story/sc_tutorial_base.h"

namespace qvt {

class go_ball;
class go_railSwitch;

class sc_tut_ballBonus : public sc_tutorial_base {
 public:
  static constexpr const char* NAME = "st_tut_ballBonus";
  static constexpr const char* LEVEL = "tut_ballb";
  enum e_state {
    TUTBALLB_00_SHOWRZEMIN = 1, TUTBALLB_01_SHOWRAINBOWBALL, TUTBALLB_02_SHOWFIREBALL, TUTBALLB_03_SHOWGUI,
    TUTBALLB_04_INAROW, TUTBALLB_05_SAMECOLOR_A, TUTBALLB_06_SAMECOLOR_B, TUTBALLB_07_NOMOVEDSW, TUTBALLB_08_FAST,
    TUTBALLB_09_FAST_B,
  };
  static constexpr int FIRST_ACT_EVENT = 214;

  // A pair sent at each other after a wait: lane 0 is E0 and E4, lane 1 E1 and E5.
  struct pairStep {
    int waitMs;
    int kind;
    int lane;
  };

  sc_tut_ballBonus();
  ~sc_tut_ballBonus() override;

  void makeBackground() override;

 protected:
  int stateOfAct(int event) const override;
  void stepState() override;
  int maskMode() const override { return 1; }

 private:
  void init_topology();
  void processState_TUTBALLB_00_SHOWRZEMIN();
  void processState_TUTBALLB_01_SHOWRAINBOWBALL();
  void processState_TUTBALLB_02_SHOWFIREBALL();
  void processState_TUTBALLB_03_SHOWGUI();
  void processState_TUTBALLB_04_INAROW();
  void processState_TUTBALLB_05_SAMECOLOR_A();
  void processState_TUTBALLB_06_SAMECOLOR_B();
  void processState_TUTBALLB_07_NOMOVEDSW();
  void processState_TUTBALLB_08_FAST();
  void processState_TUTBALLB_09_FAST_B();
  // Lessons of pairs: the first pair in the set-up, each next one after its wait, then the last
  // ball (fire or rainbow) on E3 once the board is empty.
  void pairLesson(const pairStep* steps, int count, int lastKind);
  void sameColorLesson(const pairStep* steps, int count, int lastKind);
  void sendPair(int kind, int lane);
  void lessonEnd(int lastKind);
  static void clearRuns();
  // The three switches the player turns for the no-moved-switch lesson, one after the other.
  bool turnedStep(go_railSwitch* now, int a, int b, go_railSwitch* next);

  go_railSwitch* w[4] = {};
  ut_railSpline* e[8] = {};
  go_ball* b[6] = {};
  int made = 0;  // TUTBALLB_08: the balls placed so far, a bit each
};

}  // namespace qvt
