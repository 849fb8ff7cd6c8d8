/*
 * Builds the game's static tables, the player's economy and the rail controller around a framework
 * controller whose hooks it overrides. The constructor starts the base system first and the tables
 * after it; the destructor takes the tables and the economy down before the base system. In
 * between, the hooks pass pause, speed and scene events on to the balls, the rails and the score.
 */
#include "levels/ga_controller_ii.h"

#include "framework/gen_mouse_controller.h"
#include "framework/go_controller.h"
#include "framework/sc_controller.h"
#include "framework/ut_timeLogger.h"
#include "levels/go_pauseShare.h"
#include "levels/sc_level.h"
#include "levels/ut_levelStats.h"
#include "levels/ut_sand.h"
#include "levels/ut_userPayState.h"
#include "platform/log.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_score.h"
#include "play/go_charm.h"
#include "rails/go_railPortal.h"
#include "rails/go_railSwitch_n2.h"
#include "rails/go_railSwitch_n3.h"
#include "rails/go_railSwitch_n4.h"
#include "rails/go_railSwitch_n6a.h"
#include "rails/go_railSwitch_n6b.h"
#include "rails/gu_railSplineController.h"

namespace qvt {

ga_controller_ii* G_gaC_ii = nullptr;

ga_controller_ii::ga_controller_ii(int fixedStepMs, const char* firstScene, float gameW, float gameH, float menuPct)
    : ga_controller(fixedStepMs, firstScene) {
  // Runs here and not in the base constructor, during which virtual calls would not yet reach this
  // class's overrides.
  initSystem(gameW, gameH, menuPct);
  G_gaC_ii = this;
  eng::log("Init game controller ii I");
  // Scenes add ball kinds to their generator before they make the ball atlas (which refills the
  // table from the options): the kinds' types must be known from the start.
  ball_specs::SC_fillBallSpecs(false);
  go_railSwitch_n4::SC_init();
  go_railSwitch_n3::SC_init();
  go_railSwitch_n6a::SC_init();
  go_railSwitch_n6b::SC_init();
  go_railSwitch_n2::SC_init();
  go_railPortal::SC_init();
  ut_levelStats::makeSystemStartSafeCopy();
  ut_sand::SC_init();
  ut_sand::initialSystemCheck();
  userPayState = new ut_userPayState();
  go_charm::SC_init();
  eng::log("Init game controller ii II");
}

ga_controller_ii::~ga_controller_ii() {
  ut_sand::SC_finish();
  delete userPayState;
  // Cleared as well as deleted, because economyStep and getEconomySummary test it.
  userPayState = nullptr;
  go_railSwitch_n4::SC_finish();
  go_railSwitch_n3::SC_finish();
  go_railSwitch_n6a::SC_finish();
  go_railSwitch_n6b::SC_finish();
  go_railSwitch_n2::SC_finish();
  go_railPortal::SC_finish();
  // Called while this object is still a ga_controller_ii, so that virtual calls still find its
  // overrides.
  finishSystem();
  if (G_gaC_ii == this) G_gaC_ii = nullptr;
}

// The pointer is not kept here; finishRails deletes the controller through G_railSplineC.
void ga_controller_ii::initRails() { new gu_railSplineController(); }

void ga_controller_ii::finishRails() { delete G_railSplineC; }

void ga_controller_ii::initClassResources() {
  sc_level::SC_initPersistentSounds();
  G_timeLogger->show = sc_level::SC_loadingShow();
}

void ga_controller_ii::finishClassResources() {
  sc_level::SC_finishPersistentSounds();
  go_pauseShare::SC_finish();
}

void ga_controller_ii::pausedGamePrePaint() {
  if (G_ballC) G_ballC->pausedPrePaint();
}

void ga_controller_ii::gamePauseChanged(bool paused) {
  if (!G_ballC) return;
  if (paused) G_ballC->pauseStart();
  else G_ballC->pauseFinished();
}

void ga_controller_ii::hiSpeedChanged(bool on) {
  if (on) go_ball::SC_setHiSpeed_COLLISION_RADIUS();
  else go_ball::SC_reset_COLLISION_RADIUS();
}

void ga_controller_ii::startSceneScore(sc_base* scene) {
  // Scenes of another type get no score, which finishSceneScore allows for with its null test.
  if (scene->getSceneType() == 0) levelScore = new go_score();
}

void ga_controller_ii::finishSceneScore() {
  if (!levelScore) return;
  goController->deleteAtFrameEnd(levelScore);
  // Cleared at once although the object lives until the frame ends, so a second call does nothing.
  levelScore = nullptr;
}

void ga_controller_ii::finishSceneRails() { G_railSplineC->sceneEnd(); }

void ga_controller_ii::postPaint() {
  // A release that hit no touch area during play shows that no switch was there.
  sc_base* scene = scController ? scController->currentScene : nullptr;
  if (G_mouseC && G_mouseC->buttonState == 2 && !G_mouseC->hitAny && scene && state == ST_RUNNING &&
      scene->getSceneMode() == 3) {
    go_railSwitch::SC_fx_failedClick();
  }
}

void ga_controller_ii::economyStep() {
  if (userPayState) userPayState->step();
}

ga_controller::economySummary ga_controller_ii::getEconomySummary() const {
  if (!userPayState) return {};
  const ut_userPayState& u = *userPayState;
  // The third value tells whether the current level is still waiting; at the very moment it opens,
  // the two times are equal and it is false.
  return {u.diamonds, u.energy, u.currentLevelOpensAtUTC > u.nowUTC, u.get_vip_infinityType()};
}

}  // namespace qvt
