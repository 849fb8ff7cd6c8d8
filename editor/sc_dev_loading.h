#pragma once
// Debug scene of the loading screen: a fake background generation that takes progress steps of
// the time logger. The generation is recorded (time-logger mode 2) under the name "dev_loading",
// so the first run counts steps and every later run shows the bar driven by the run before.
// It runs a slice of steps per frame, so the bar moves in real frames too (the headless runner's
// clock only moves between frames); L runs the whole generation inside one step, as a level's
// background does. Back or space returns to the first menu.
#include "framework/sc_base.h"

namespace qvt {

class sc_dev_loading : public sc_base {
 public:
  static constexpr const char* PROFILE_NAME = "dev_loading";
  static constexpr int NUM_STEPS = 120;
  static constexpr int STEPS_PER_FRAME = 3;
  static constexpr int PAUSE_MS = 1200;  // between two runs, after the fade-in

  int getSceneType() override { return 2; }
  void prePaint() override;
  void sceneEnd() override;
  void keyReleased(int keyCode) override;

  int runsDone = 0;

 private:
  void startRun();
  void finishRun();
  // One step of the fake generation: some arithmetic, then the logger's progress step.
  void workStep();

  int stepsDone = 0;
  int nextRunMs = 0;
  bool running = false;
  unsigned checksum = 0;
};

}  // namespace qvt
