#pragma once
// The good-bomb tutorial: four lessons, each filling the board with ten waves of five balls that
// then stop, before the bomb and its partner come: a partner of its colour, one of another colour,
// none (the bomb fades out by itself) and a fire ball (the super bomb).
#include "story/sc_tutorial_base.h"

namespace qvt {

class go_ball;
class go_goodBombBall;

class sc_tut_goodBomb : public sc_tutorial_base {
 public:
  static constexpr const char* NAME = "st_tut_goodBomb";
  static constexpr const char* LEVEL = "tut_goodb";
  enum e_state { TUTGOODB_01_GOODHIT = 1, TUTGOODB_02_BADHIT, TUTGOODB_03_TIMEOUT, TUTGOODB_04_SUPERBOMB };
  static constexpr int FIRST_ACT_EVENT = 224;
  static constexpr int LANES = 5, WAVES = 10;

  sc_tut_goodBomb();

  void makeBackground() override;
  // The six colours red to lilac in a cycle; any other kind starts it again.
  static int getNextColor(int kind);

 protected:
  int stateOfAct(int event) const override;
  void stepState() override;
  int maskMode() const override { return 1; }

 private:
  void processState_TUTGOODB_01_GOODHIT() { lesson(); }
  void processState_TUTGOODB_02_BADHIT() { lesson(); }
  void processState_TUTGOODB_03_TIMEOUT() { lesson(); }
  void processState_TUTGOODB_04_SUPERBOMB() { lesson(); }
  // The steps the four lessons share, with their differences by state.
  void lesson();
  void setUpCast();
  void wave();
  static void hiSpeedOff();

  ut_railSpline* spawn[LANES] = {};
  ut_railSpline* exits[LANES] = {};
  ut_railSpline* bombRail = nullptr;
  ut_railSpline* partnerRail = nullptr;
  int colors[LANES] = {};
  int waves = 0;
  go_ball* bomb = nullptr;
  go_ball* partner = nullptr;
};

}  // namespace qvt
