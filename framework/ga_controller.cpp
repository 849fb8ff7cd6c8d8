/*
 * Drives the whole program frame by frame. stepper() does the work of the current state, then
 * moves the clocks and takes over the pause request for the next frame. step() is the frame
 * itself, and scene loading and finishing also call it between their stages, so pictures keep
 * coming while a scene is built or torn down. In those two states step() runs no physics, and
 * touch areas get no callbacks, because both depend on the state. Pausing uses two values:
 * pauseRequest is what was asked for, and pauseState is what the running frame obeys.
 */
#include "framework/ga_controller.h"

#include "framework/dy_controller.h"
#include "framework/la_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/go_controller.h"
#include "framework/gui_controller.h"
#include "framework/ps_controller.h"
#include "framework/music_controller.h"
#include "framework/sc_controller.h"
#include "framework/sfx_controller.h"
#include "framework/ut_archievementsData.h"
#include "framework/ut_file.h"
#include "framework/ut_fnTable.h"
#include "framework/ut_springFxController.h"
#include "framework/ut_time.h"
#include "framework/ut_timeLogger.h"
#include "framework/ut_optionsData.h"
#include "platform/engine/director.h"
#include "platform/log.h"
#include "platform/regular_file.h"
#include "platform/services/services.h"
#include "render/dr_controller.h"
#include "render/dr_gxData.h"
#include "render/dr_rails.h"

namespace qvt {

ga_controller* G_gaC = nullptr;

namespace {
constexpr int SCENE_FADE_MS = 500;
}

// Builds no controllers here: the room hooks are virtual, and a call from a base constructor would
// not reach the subclass. The subclass therefore calls initSystem() itself.
ga_controller::ga_controller(int fixedStep, const char* firstScene)
    : fixedStepMs(fixedStep), nextSceneName(firstScene) {}

// G_gaC is set before the first controller is built, so their constructors can reach it, but its
// members fill in only as the lines below run. Moving a line up can hand a controller a null
// member.
void ga_controller::initSystem(float gameW, float gameH, float menuPct) {
  systemUp = true;
  G_gaC = this;
  eng::log("Init game controller I");
  nowMs = lastMs = ut_timerGetMs();

  // Every controller, in the order later ones may rely on earlier ones.
  new ut_file();
  // A write killed before its rename leaves its part file; nothing is being written yet.
  if (const int stale = eng::ReplacingFile::removeStale(ut_file::SC_getWritablePath()))
    eng::log("removed %d unfinished file%s a stopped game left in the writable folder", stale, stale == 1 ? "" : "s");
  drController = new dr_controller(gameW, gameH, menuPct);
  scController = new sc_controller();
  goController = new go_controller();
  optionsData = new ut_optionsData();
  new ut_timeLogger();
  new la_controller(optionsData->language == 1 ? la_controller::e_language_es : la_controller::e_language_en);
  ut_archievementsData::SC_makeSystemStartSafeCopy();
  new ut_archievementsData();
  new ps_controller();
  new dr_rails();
  initRails();
  new dy_controller();
  new ut_springFxController();
  new sfx_controller();
  // The options are read again on each call, so a changed volume or switch needs no further notice
  // to the sound side.
  sfx_controller::SC_env.options = [] {
    const ut_optionsData& o = *G_gaC->optionsData;
    return sfx_options{o.sfxOn, o.sfxVolume, o.musicOn, o.musicVolume};
  };
  sfx_controller::SC_env.loadStep = [](const char* label) { if (G_timeLogger) G_timeLogger->log(label); };
  new music_controller();
  mouseController = new gen_mouse_controller(MO_MODE_0);

  ut_fnTable::SC_ut_fnTable_init();
  new gui_Controller();  // becomes G_guiC

  // Class resources: charms, shop items, persistent level sounds, pause/share and input dialogs.
  initClassResources();

  eng::Director::getInstance()->setKeepScreenOn(true);
  eng::log("Init game controller II");
}

// Does nothing when the subclass has already called finishSystem(). By the time this destructor
// runs the subclass part is gone, and the hooks would reach only the empty base versions.
ga_controller::~ga_controller() { finishSystem(); }

// systemUp makes a second call return at once. The class resources go first, while every
// controller they may use still exists.
void ga_controller::finishSystem() {
  if (!systemUp) return;
  systemUp = false;
  finishClassResources();
  delete G_file;
  delete mouseController;
  mouseController = nullptr;
  delete G_guiC;
  delete G_timeLogger;
  delete G_dyC;
  delete G_springFx;
  finishRails();
  delete G_dr_rails;
  delete G_psC;
  delete G_archData;
  delete G_langC;
  delete goController;
  delete scController;
  delete drController;
  delete optionsData;
  optionsData = nullptr;
  delete G_musicC;
  delete G_sfxC;
  if (G_gaC == this) G_gaC = nullptr;
}

// Obeys pauseState, which changes only at the end of stepper() and in stepper_finishAll(). A
// pause() called from a callback in here therefore lets the current frame finish unpaused.
void ga_controller::step() {
  // 1. The per-frame vertex arena and the font's temporary strings are reset (drawing core).
  G_gxData->reset();
  // 2. Touch areas.
  mouseController->step(pauseState == 1, fixedStepsDone);
  // 3-4. Physics and the count of fixed steps.
  if (state == ST_RUNNING || state == ST_SCENECHANGE || state == ST_FADINGIN) {
    G_dyC->step();
    if (pauseState == 1) {
      fixedStepsThisFrame = 0;
    } else {
      // The count comes from the total game time and not from the frame's length, so remainders
      // are never lost. With 8 ms steps, gameMs 100 and 10 steps done, 100 / 8 gives 12 and two
      // steps run; the 4 ms left over count towards the next frame.
      const int n = gameMs / fixedStepMs - fixedStepsDone;
      fixedStepsThisFrame = n;
      for (int i = 0; i < n; ++i) {
        fixedStepTimeMs += fixedStepMs;
        fixedStepsDone += 1;
      }
    }
  }
  // 5. Sound and music.
  G_sfxC->step();
  G_musicC->step();
  // The outside services answer and run their ad screen here.
  eng::Services::instance().step();
  // 6. Screen-size changes.
  drController->prePrePaint();
  sc_base* scene = scController->currentScene;
  // 7. The scene's work that runs even while paused.
  if (scene) scene->evenPausedPrePaint();
  // 8. Before painting: the game, the scene, the objects and the particles; while paused only
  // what repaints a paused frame.
  if (pauseState != 1) {
    prePaint();
    if (scene) scene->prePaint();
    goController->evenPausedPrePaint();
    goController->prePaint();
    G_psC->prePaint();
  } else if (pauseRequest == 1) {
    // The scene's paused work may call resume() or ask for a single frame. pauseRequest is then no
    // longer 1, and the second test skips the rest of the paused repaint.
    if (scene) scene->pausedPrePaint();
    if (pauseRequest == 1) {
      goController->evenPausedPrePaint();
      G_psC->pausedPrePaint();
      pausedGamePrePaint();
    }
  }
  // 9. Paints every drawable.
  drController->paint();
  // 10. After painting, unless paused.
  if (pauseState != 1) {
    postPaint();
    if (scene) scene->postPaint();
    goController->postPaint();
  }
  // 11. The physics debug drawing and the draw controller's end of frame.
  G_dyC->drawBox2dDebugData();
  drController->postPostPaint();
  // 12. The player's economy.
  economyStep();
  // 13. Objects queued for deletion during the frame go now.
  goController->doDeleteAtFrameEnd();
}

// A fade-in that is already running keeps its progress instead of starting again.
void ga_controller::startFadeInUnlessRunning() {
  if (drController->getFadeState() != dr_controller::FADE_IN) drController->fadeInStart(SCENE_FADE_MS);
}

// The clocks move after the state's work, so frameMs and gameMs set here are what the next step()
// sees.
void ga_controller::stepper() {
  switch (state) {
    case ST_RUNNING:
      step();
      break;
    case ST_SYSTEMSTART:
      // A fake first frame of 9 ms.
      frameMs = 9;
      gameMs += 9;
      realMs += 9;
      nowMs = ut_timerGetMs();
      // Set back by 9 ms so that the pacing below has a previous frame to measure from. The
      // loading time that follows lands in this first difference and is cut to 60 ms there.
      lastMs = nowMs - 9;
      drController->fadeStartSystem();
      stepper_loadScene();
      startFadeInUnlessRunning();
      state = ST_FADINGIN;
      break;
    case ST_SCENECHANGE:
      step();
      // The scenes are swapped only once the screen is fully black; until then the old scene keeps
      // stepping.
      if (drController->getFadeState() == dr_controller::FADE_BLACK) {
        stepper_finishScene();
        stepper_loadScene();
        startFadeInUnlessRunning();
        state = ST_FADINGIN;
      }
      break;
    case ST_FADINGIN:
      step();
      if (drController->getFadeState() == dr_controller::FADE_NONE) state = ST_RUNNING;
      break;
    default:
      break;
  }

  // Pacing: at least 9 ms per frame on the paced clock, at most 60 ms (30 ms or more at high speed).
  nowMs = ut_timerGetMs() + clockOffsetMs;
  // nowMs is counted up by hand, not read again. With lastMs 1000 and the clock at 1003, six
  // passes bring it to 1009 and the frame lasts 9 ms.
  while (nowMs <= lastMs + 8) {
    ut_processMsgs();
    nowMs += 1;
  }
  frameMs = nowMs - lastMs;
  // A 12 ms frame is stretched by 18 ms to 30. The same 18 ms go into clockOffsetMs, which is
  // added to every later reading here; without that the next frame would find the clock behind
  // lastMs.
  if (hiSpeed && frameMs <= 29) {
    const int d = 30 - frameMs;
    nowMs += d;
    clockOffsetMs += d;
    frameMs = 30;
  }
  lastMs = nowMs;
  // lastMs already holds the full time, so the excess is dropped and not made up later: after a
  // 200 ms hitch the game moves on by 60 ms.
  if (frameMs > 60 && !hiSpeed) frameMs = 60;
  // A request of 2 gives the next step() a pauseState of 2, which counts as unpaused, and at once
  // puts the request back to 1. The frame after that is paused again.
  pauseState = pauseRequest;
  if (pauseRequest == 2) {
    pauseRequest = 1;
    frameMs = advanceMs;
    gameMs += frameMs;
    frameCount += 1;
  } else if (pauseRequest == 0) {
    gameMs += frameMs;
    frameCount += 1;
  }
  // Runs during a pause too, so menus and buttons timed by it keep moving while gameMs stands
  // still.
  realMs += frameMs;
}

// Accepted only in ST_RUNNING: a call during a fade or a load is dropped, not queued. The scene
// itself changes later, when stepper() finds the screen black.
void ga_controller::loadScene(const char* name) {
  if (state != ST_RUNNING) return;
  if (pauseState != 0 || pauseRequest != 0) {
    step();
    resume();
    step();
  }
  nextSceneName = name;
  drController->fadeOutStart(SCENE_FADE_MS);
  state = ST_SCENECHANGE;
}

// Leaves the state at ST_LOADING; the caller sets ST_FADINGIN afterwards. The score is started
// before the start hooks, which run in the order game, scene, objects.
void ga_controller::stepper_loadScene() {
  if (hiSpeed) unsetHiSpeedMode();
  state = ST_LOADING;
  scController->createScene(nextSceneName);
  if (!scController->currentScene) {
    // Every step needs a scene: an unknown name falls back to the first menu.
    eng::log("unknown scene \"%s\", showing \"initMenu\" instead", nextSceneName.c_str());
    nextSceneName = "initMenu";
    scController->createScene(nextSceneName);
  }
  sc_base* scene = scController->currentScene;
  step();
  scene->makeBackground();
  step();
  startSceneScore(scene);
  sceneStart();
  scene->sceneStart();
  goController->sceneStart();
  step();
  drController->finishedSceneCreation();
  step();
}

// Objects that queue their deletion in preSceneEnd() are removed by the steps after it, before the
// sceneEnd() calls. The scene object goes last, after one more step has cleared what those calls
// queued.
void ga_controller::stepper_finishScene() {
  if (pauseState != 0 || pauseRequest != 0) {
    step();
    resume();
    step();
  }
  state = ST_FINISHING;
  step();
  step();
  sc_base* scene = scController->currentScene;
  if (scene) scene->preSceneEnd();
  goController->preSceneEnd();
  step();
  step();
  finishSceneScore();
  G_psC->bigOneMinuteStep();
  sceneEnd();
  if (scene) scene->sceneEnd();
  goController->sceneEnd();
  finishSceneRails();
  G_sfxC->sceneEnd();
  step();
  scController->deleteScene();
}

void ga_controller::stepper_finishAll() {
  if (pauseState != 0 || pauseRequest != 0) {
    step();
    resume();
    step();
    // stepper() does not get to copy the request here, so it is done by hand. Otherwise
    // stepper_finishScene() would still see a pause and go through the resume steps again.
    pauseState = pauseRequest;
  }
  drController->fadeExitSystem();
  stepper_finishScene();
  state = ST_FINISHED;
  G_sfxC->finishSystem();
}

// Refused while either value is non-zero, so a resume must first pass the end of stepper() before
// a new pause is accepted. The frame loop itself sees the pause from the next frame on.
void ga_controller::pause() {
  if (pauseRequest != 0 || pauseState != 0) return;
  pauseRequest = 1;
  G_sfxC->fx_pause();
  gamePauseChanged(true);
}

// Needs a pause that has already taken effect; a call in the same frame as pause() changes
// nothing.
void ga_controller::resume() {
  if (pauseRequest != 1 || pauseState != 1) return;
  pauseRequest = 0;
  G_sfxC->fx_resume();
  gamePauseChanged(false);
}

// Unlike pause(), this is limited to a running game whose scene reports mode 3.
void ga_controller::tryPause() {
  if (state != ST_RUNNING) return;
  sc_base* scene = scController->currentScene;
  if (!scene || scene->getSceneMode() != 3) return;
  if (pauseRequest == 0 && pauseState == 0) pause();
}

void ga_controller::tryPauseUnpause() {
  if (state != ST_RUNNING) return;
  if (pauseRequest == 1 && pauseState == 1) resume();
  else if (pauseRequest == 0 && pauseState == 0) tryPause();
}

// With ms 16, the next frame runs unpaused and both clocks move by 16 ms, whatever time really
// passed.
void ga_controller::pausedAdvanceOneFrame(int ms) {
  if (pauseRequest != 1 || pauseState != 1) return;
  advanceMs = ms;
  pauseRequest = 2;
}

void ga_controller::setHiSpeedMode() {
  hiSpeed = true;
  hiSpeedChanged(true);
}

void ga_controller::unsetHiSpeedMode() {
  hiSpeed = false;
  hiSpeedChanged(false);
}

// Keys are dropped outside ST_RUNNING, so a scene may get a release whose press it never saw.
void ga_controller::co_control__onKeyPressed(int keyCode) {
  if (G_gaC->state != ST_RUNNING) return;
  if (sc_base* s = scController->currentScene) s->keyPressed(keyCode);
}

void ga_controller::co_control__onKeyReleased(int keyCode) {
  if (G_gaC->state != ST_RUNNING) return;
  if (sc_base* s = scController->currentScene) s->keyReleased(keyCode);
}

void ga_controller::host__enteredBackground() {
  G_gaC->tryPause();
  G_sfxC->pause();
  ut_processMsgs();
}

// Only the sound comes back here. A game paused by host__enteredBackground() stays paused until
// resume() is called.
void ga_controller::host__enteringForeground() {
  G_sfxC->resume();
  G_sfxC->step_FMOD_lowLevel();
}

}  // namespace qvt
