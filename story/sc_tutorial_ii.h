#pragma once
// The tutorial node of the map: three tutorial chapters on the board of game level 24 with two
// short games between them that the player really plays (one colour, then two), each until the
// mask's flask is empty. Its one act is the master's blow on the hero.
#include "story/sc_tutorial_base.h"

namespace qvt {

class sc_tutorial_ii : public sc_tutorial_base {
 public:
  static constexpr const char* NAME = "st_tutorial_ii";
  static constexpr int EV_MASTERHITSHERO = 151;
  static constexpr int LEVEL = 24;

  sc_tutorial_ii();

  void makeBackground() override;
  void sceneStart() override;
  void prePaint() override;
  void tutorialFinished(bool skipped) override;

  void startGame5SameColor();
  void startGame5TwoColors();
  // The master's blow, a step a frame.
  void doActs();
  int getActStep() const { return actStep; }
  bool isGamePlaying() const { return chapter == nullptr; }

 protected:
  int stateOfAct(int) const override { return 0; }
  void stepState() override {}
  void otherEvent(e_scEvent event, int value) override;
  void framePrePaint() override;
  int maskMode() const override { return 0; }

 private:
  void startGame();
  bool pendingGame = false;
  int actStep = 0, actMs = 0;
};

}  // namespace qvt
