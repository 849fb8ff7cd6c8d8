#pragma once
// The heart of the frame loop: builds and owns every controller, keeps the game and real clocks,
// paces frames, holds pause and high-speed modes, runs one game step in a fixed order and drives
// scene changes through a small state machine synchronised with the screen fades.
#include <cstdint>
#include <string>

namespace qvt {

class go_score;
class ut_userPayState;
class go_controller;
class dr_controller;
class sc_controller;
class gen_mouse_controller;
class ut_optionsData;

class ga_controller {
 public:
  ga_controller(int fixedStepMs, const char* firstScene, float gameW, float gameH, float menuPct);
  virtual ~ga_controller();

  virtual void prePaint() {}
  virtual void postPaint() {}
  virtual void sceneStart() {}
  virtual void sceneEnd() {}

  void stepper();
  void step();
  void loadScene(const char* name);
  void stepper_loadScene();
  void stepper_finishScene();
  void stepper_finishAll();

  void pause();
  void resume();
  void tryPause();
  void tryPauseUnpause();
  void pausedAdvanceOneFrame(int ms);
  void setHiSpeedMode();
  void unsetHiSpeedMode();

  void co_control__onKeyPressed(int keyCode);
  void co_control__onKeyReleased(int keyCode);
  void host__enteredBackground();
  void host__enteringForeground();

  // Stepper states.
  enum e_state {
    ST_RUNNING = 0, ST_FINISHED = 1, ST_SYSTEMSTART = 2, ST_SCENECHANGE = 3,
    ST_FADINGIN = 4, ST_LOADING = 5, ST_FINISHING = 6,
  };

  go_score* levelScore = nullptr;
  ut_userPayState* userPayState = nullptr;
  go_controller* goController = nullptr;
  dr_controller* drController = nullptr;
  sc_controller* scController = nullptr;
  gen_mouse_controller* mouseController = nullptr;
  ut_optionsData* optionsData = nullptr;
  int32_t gameMs = 0;
  int32_t realMs = 0;
  int32_t fixedStepTimeMs = 0;
  int32_t nowMs = 0;
  int32_t lastMs = 0;
  int32_t frameMs = 9;
  int32_t advanceMs = 0;
  int32_t fixedStepMs = 8;
  int32_t frameCount = 0;
  int32_t fixedStepsDone = 0;
  int32_t fixedStepsThisFrame = 0;
  bool hiSpeed = false;
  int32_t clockOffsetMs = 0;
  int32_t pauseState = 0;
  int32_t pauseRequest = 0;
  int32_t state = ST_SYSTEMSTART;
  std::string nextSceneName;

 private:
  void startFadeInUnlessRunning();
};

extern ga_controller* G_gaC;

}  // namespace qvt
