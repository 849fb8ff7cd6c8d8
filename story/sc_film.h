#pragma once
// A staged scene of play: the board of game level 24 with the mask, the two flasks and six balls
// placed by a fixed script at fixed times; then play goes on by itself. No chapter, no buttons, no
// end of its own.
#include "framework/sc_base.h"
#include "story/ut_tutorialBoard.h"

namespace qvt {

class sc_film : public sc_base {
 public:
  static constexpr const char* NAME = "film";
  static constexpr int LEVEL = 24;
  static constexpr int MAX_RAILS = 100;
  static constexpr int NUM_BALLS = 6;

  sc_film();
  ~sc_film() override;

  int getSceneType() override { return 1; }
  int getSceneMode() override { return sceneMode; }
  void makeBackground() override;
  void sceneStart() override;
  void prePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void preSceneEnd() override;
  void sceneEnd() override;

  void startGame();
  void processState();
  void processState_RUNNING();
  void checkDeleteTmpBalls() {}
  int getNextBall() const { return nextBall; }

 private:
  ut_tutorialBoard board;
  int sceneMode = 0;
  int running = 0;
  ut_railSpline* rails[MAX_RAILS] = {};
  int nextBall = 0;
};

}  // namespace qvt
