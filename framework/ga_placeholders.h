#pragma once
// Stand-ins for the controllers the game controller builds that are not written yet. Each keeps
// only the calls the frame loop makes, doing nothing (or the least the loop needs), and is
// replaced by the real controller of the same name without the ph_ prefix when that lands.
#include <cstdint>

#include "framework/ut_types.h"

namespace qvt {

// The options record (ut_optionsData): the fields the framework reads.
struct ph_optionsData {
  ph_optionsData();
  int32_t language = 0;  // 0 English, 1 Spanish
  bool sfxOn = true;
  float sfxVolume = 1.0f;
  bool musicOn = true;
  float musicVolume = 0.6f;
  bool platformSignIn = true;
  bool signInRetryPending = false;
  bool neverSignIn = false;
};

// The rest only mark their place in the frame loop.
// The loading-time logger: a progress step of the loading screen (nothing until it is built).
struct ph_timeLogger { void log(const char* label) {} };
struct ph_langController { explicit ph_langController(int language) {} };
struct ph_archievementsData { static void SC_makeSystemStartSafeCopy() {} };
struct ph_levelStats { void makeSystemStartSafeCopy() {} };
struct ph_psController { void prePaint() {} void pausedPrePaint() {} void bigOneMinuteStep() {} };
struct ph_railDrawer {};
struct ph_railController { void sceneEnd() {} };
struct ph_sfxController {
  void step() {} void sceneEnd() {} void finishSystem() {} void fx_pause() {} void fx_resume() {}
  void pause() {} void resume() {} void step_FMOD_lowLevel() {}
};
struct ph_musicController { void step() {} };
struct ph_guiController {};
struct ph_userPayState { void step() {} };
struct ph_ballController { void pauseStart() {} void pauseFinished() {} void pausedPrePaint() {} };
struct ph_ball { static void SC_setHiSpeed_COLLISION_RADIUS() {} static void SC_reset_COLLISION_RADIUS() {} };
// Class resources loaded once at start (charms, shop items, level sounds, pause/share and input dialogs).
struct ph_classResources { static void SC_init() {} static void SC_finish() {} };

// The placeholders the game controller made, reachable while they stand in.
struct ph_controllers {
  ph_optionsData* options = nullptr;
  ph_timeLogger* timeLogger = nullptr;
  ph_langController* lang = nullptr;
  ph_archievementsData* arch = nullptr;
  ph_psController* ps = nullptr;
  ph_railDrawer* railDrawer = nullptr;
  ph_railController* rails = nullptr;
  ph_sfxController* sfx = nullptr;
  ph_musicController* music = nullptr;
  ph_guiController* gui = nullptr;
  ph_userPayState* payState = nullptr;
  ph_ballController* balls = nullptr;  // null: no level-like scene runs
};
extern ph_controllers G_ph;

}  // namespace qvt

namespace qvt {

// The mobile-services and analytics glue (listeners, sessions, sign-in) until it is built.
struct ph_services {
  static void registerListeners() {}
  static void initModules() {}
  static void startAnalyticsSession() {}
  static void endAnalyticsSession() {}
  static void keepSessionInBackground(int seconds) {}
  static void signIn() {}
};
// The analytics object (box_flurry): made at start and on return to the foreground.
struct ph_analytics {};
extern ph_analytics* G_ph_analytics;

}  // namespace qvt
