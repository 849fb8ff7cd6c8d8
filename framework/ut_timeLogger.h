#pragma once
// The loading-time logger and its loading screen. Generating a level's background takes seconds
// inside one game step, so the frame loop stands still meanwhile. The generation code calls log()
// at many points; each call is a progress step, and a step may present a whole frame itself
// (clear, paint every drawable, swap), so the screen keeps moving and the sound keeps playing.
//
// The screen shows a progress bar when a time profile of an earlier generation of the same name
// exists ("crono/<name>.log": the times at which each step was reached), else a step counter; the
// game's version; and one loading tip, a different one at every loading.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ut_file.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_line;
class ut_loadingShow;
class gui_stringList;
class ut_guiString;
class ut_guiStringMultiLine;

class ut_timeLogger {
 public:
  enum e_mode : int32_t {
    e_mode_withMask = 0,         // profile from the assets
    e_mode_noMask = 1,           // profile from the assets; a rebuild after a screen-size change
    e_mode_record = 2,           // profile from the writable folder, this run's times written back
    e_mode_recordWithSteps = 3,  // as 2, plus "crono.txt" with one line per step
  };

  static constexpr int PROFILE_VERSION = 1000;
  // A step time is stored in 16 bits: a profile covers at most this many milliseconds.
  static constexpr int MAX_STEP_MS = 32767;
  static constexpr int REPAINT_EVERY_MS = 100;
  // The profile's last eight steps all repaint, so the bar's end is seen moving.
  static constexpr int FINAL_STEPS_REPAINTED = 8;
  // A profile must span more than this to drive the bar.
  static constexpr int MIN_BAR_SPAN_MS = 100;
  // The bar runs this much ahead of the recorded run.
  static constexpr float BAR_LEAD = 1.05f;
  static constexpr int DRAW_LEVEL = 301;  // above the loading fade
  static constexpr float BAR_WIDTH = 500, BAR_Y = 370, FRAME_TOP = 364, FRAME_BOTTOM = 376;
  static constexpr const char* STEP_LIST_FILE = "crono.txt";

  // One step of a mode-3 run: its label and when it was reached (ms since the start).
  struct ut_labelledStep {
    std::string label;
    int ms;
  };

  ut_timeLogger();
  ~ut_timeLogger();
  ut_timeLogger(const ut_timeLogger&) = delete;
  ut_timeLogger& operator=(const ut_timeLogger&) = delete;

  // Starts the loading screen of the generation called name (the level name).
  void startLogging(e_mode mode, const char* name);
  // A progress step with a label; nothing at all while no loading screen is up.
  void log(const char* label);
  // A progress step.
  void log();
  // Ends the loading screen, writes the recording in modes 2 and 3 and deletes the screen.
  void stopLogging();

  bool isActive() const { return active; }
  // End of the bar in game units (its start is (x0, BAR_Y)); meaningful in bar mode.
  vecf2 getBarEnd() const;

  // "crono/" + name + ".log".
  static std::string SC_getProfileFileName(const char* name);
  // The step times of a profile, in file order; empty when there is none, it is not a profile of
  // this version, or it holds no step. A trailing odd byte is ignored.
  static std::vector<int> SC_readProfile(const std::string& file, ut_file::e_PATH path);
  // Writes a profile; each time is clamped to 0..MAX_STEP_MS. False when it cannot be written.
  static bool SC_writeProfile(const std::string& file, ut_file::e_PATH path, const std::vector<int>& stepMs);

  e_mode mode = e_mode_withMask;
  bool active = false;
  bool barMode = false;
  int startMs = 0;
  int lastRepaintMs = 0;
  int stepCount = 0;
  int repaintCount = 0;
  std::string profileFileName;
  std::vector<float> expectedProgress;  // per profile step, percent of the profile's span
  std::vector<int> stepTimes;           // this run, ms since the start
  std::vector<ut_labelledStep> labelledSteps;
  std::string pendingLabel;
  int expectedStepCount = 0;
  int stepIndex = 0;
  int spanMs = 0;
  // The bar, then the frame's top, right, bottom and left edges; in bar mode only.
  dr_line* lines[5] = {};
  // Shows the level's mask (not in mode 1) and takes the tip; set by the level scene's room.
  ut_loadingShow* show = nullptr;
  // The texts: the step counter, the game's version and the tip, drawn with the top GUI (which
  // the loading fade paints over everything).
  gui_stringList* textList = nullptr;
  ut_guiString* counterText = nullptr;
  ut_guiString* versionText = nullptr;
  ut_guiStringMultiLine* tipText = nullptr;

 private:
  void paint_init();
  void paint_ii();
  void paint();
  void tryFade();
  void fade(unsigned char alpha);
  void paint_finish();
  // View centre and bar start x.
  float centreX() const;
  float barX0() const;
};

extern ut_timeLogger* G_timeLogger;

}  // namespace qvt
