#pragma once
// The heart of the frame loop: builds and owns every controller, keeps the game and real clocks,
// paces frames, holds pause and high-speed modes, runs one game step in a fixed order and drives
// scene changes through a small state machine synchronised with the screen fades.
#include <cstdint>
#include <string>

namespace qvt {

class go_score;
class go_controller;
class dr_controller;
class sc_base;
class sc_controller;
class gen_mouse_controller;
class ut_optionsData;
class ut_userPayState;

// The framework's part of the game controller. The game's own subclass fills the room hooks below
// (rails, balls, the level's score) and builds the controllers in its constructor by calling
// initSystem() first; its destructor calls finishSystem() last.
class ga_controller {
 public:
  explicit ga_controller(int fixedStepMs, const char* firstScene);
  virtual ~ga_controller();

  virtual void prePaint() {}
  virtual void postPaint() {}
  virtual void sceneStart() {}
  virtual void sceneEnd() {}

  // The player's economy lives with the game: its per-frame step near the end of the frame, and
  // what the framework's analytics report of it.
  struct economySummary {
    int diamonds = 0;
    int energy = 0;
    bool levelTimeLocked = false;
    int vipInfinityType = 3;  // 0 energy, 1 luck, 2 master card never ending, 3 none
  };
  virtual void economyStep() {}
  virtual economySummary getEconomySummary() const { return {}; }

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
  ut_userPayState* userPayState = nullptr;  // made and deleted by the game's subclass
  ut_optionsData* optionsData = nullptr;
  go_controller* goController = nullptr;
  dr_controller* drController = nullptr;
  sc_controller* scController = nullptr;
  gen_mouse_controller* mouseController = nullptr;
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

 protected:
  // Builds every controller in the order later ones rely on, calling the room hooks in place.
  void initSystem(float gameW, float gameH, float menuPct);
  // Deletes every controller initSystem() built, in reverse dependency order.
  void finishSystem();

  // Room hooks, each called at one fixed point of the frame loop or the system's start and end.
  virtual void initRails() {}               // after the rails' drawing exists
  virtual void finishRails() {}             // where the rails' registry goes
  virtual void initClassResources() {}      // after the framework's class resources
  virtual void finishClassResources() {}    // before them
  virtual void pausedGamePrePaint() {}      // a paused frame that repaints
  virtual void gamePauseChanged(bool paused) {}
  virtual void hiSpeedChanged(bool on) {}
  virtual void startSceneScore(sc_base* scene) {}  // fills levelScore for a game scene
  virtual void finishSceneScore() {}        // hands levelScore to the end-of-frame deletion
  virtual void finishSceneRails() {}        // after the scene and the objects ended

 private:
  void startFadeInUnlessRunning();
  bool systemUp = false;
};

extern ga_controller* G_gaC;

}  // namespace qvt
