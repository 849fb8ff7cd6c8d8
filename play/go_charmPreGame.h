#pragma once
// The charms of the pre-level dialog: an icon of the row the player taps to pick a charm
// (go_charmPreGame, a round button posting event 8 with its charm) and the large picture of the
// selected charm with its description typing in beside it (go_charmPreGame_info).
#include <limits>

#include "play/go_charm.h"

namespace qvt {

class goGui_button;
class goGui_dialog;
class ut_springFx;

class go_charmPreGame : public go_charm {
 public:
  static constexpr float SC_BACK_PREGAME_BORDERRADI = 50;
  static constexpr int EV_SELECT = 8;
  static constexpr int DRAW_LEVEL = 106;
  static constexpr int SHOW_STEP_MS = 90;
  static constexpr float HALF_SIZE = 50, TOUCH_HALF = 40;

  go_charmPreGame(int charm, const vecf2& pos, int index);
  void init() override;
  void finish() override {}
  void preDelete() override;

  void springShow();
  void springHide();
  void springFinish();
  void finishNow();
  void disableClicks();
  void enableClicks();
  int getShowDelayMs() const { return index * SHOW_STEP_MS; }

  int index;
  goGui_button* button = nullptr;  // a game object of its own

 private:
  bool buttonAlive() const;
  void zoomIconTo(float to, ut_springFx* curve, int delayMs, bool stopAtFirstReach);
};

class go_charmPreGame_info : public go_charm {
 public:
  static constexpr vecf2 INFODIALOG_DISP{68, -40};
  static constexpr vecf2 INFODIALOG_FONTSZ{0.95f, 0.95f};
  static constexpr float INFODIALOG_TXTWIDTH_LONG = 750;
  static constexpr float INFODIALOG_TXTWIDTH_SHORT = 440;
  static constexpr int INFODIALOG_CHAR_MSMS = 2;
  static constexpr int DRAW_LEVEL = 106;
  static constexpr int TEXT_DELAY_MS = 200;
  static inline ut_springFx* SC_spr_bmp_on = nullptr;
  static inline ut_springFx* SC_spr_bmp_off = nullptr;
  static inline ut_springFx* SC_spr_txt_on = nullptr;
  static inline ut_springFx* SC_spr_txt_off = nullptr;

  // The shared curves, while a level scene runs.
  static void SC_init();
  static void SC_finish();

  // The description shrinks below its usual size rather than reach below textBottom.
  static constexpr float INFODIALOG_MIN_FONTSZ = 0.6f;

  go_charmPreGame_info(int charm, const vecf2& pos, bool withDescription,
                       float textBottom = std::numeric_limits<float>::infinity());
  void init() override;
  void finish() override {}
  void preDelete() override;
  void springFinish();

  bool withDescription;
  float textBottom;
  goGui_dialog* description = nullptr;  // a game object of its own
  bool finishing = false;
};

}  // namespace qvt
