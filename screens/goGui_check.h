#pragma once
// The options' check boxes: a box with a label at its left that a tap ticks or unticks, telling
// the current scene (event, 1 when now ticked, the box); and the variant whose volume slider is
// usable only while it is ticked.
#include <climits>
#include <string>

#include "framework/dy_base.h"
#include "framework/gen_mouse_dyBBox.h"
#include "framework/go_base.h"
#include "framework/sc_base.h"

namespace qvt {

class dr_bitmap;
class goGui_slider;
class sfx_msPlayPlay;
class sfx_simple;
class ut_guiString;

class goGui_check : public go_base, public gen_mouse_dyBBox {
 public:
  static constexpr float BOX_SIZE = 44, LABEL_GAP = 40, LABEL_MARGIN = 20, TOUCH_FACTOR = 0.55f;

  goGui_check(e_scEvent event, const vecf2& position, const std::string& label, bool checked, int tickLevel,
              int boxLevel);
  ~goGui_check() override;
  void preDelete() override;
  void preSceneEnd() override;
  void evenPausedPrePaint() override {}

  void mouseClick(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_button b) override;
  void mouseButton(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_button b) override;
  void mouseInOut(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_inOut io) override;
  virtual void setChecked();
  virtual void unsetChecked();
  bool getIsChecked() const { return tick != nullptr; }

  dr_bitmap* tick = nullptr;  // exists exactly while checked
  dy_base pos;                // the box's centre
  e_scEvent event;            // 0: toggles and sounds, tells nobody
  int tickLevel, boxLevel;
  ut_guiString* label = nullptr;
  dr_bitmap* box = nullptr;
  int pressedAtMs = INT_MIN;  // real ms of the last press on it

 private:
  void showPressed(bool pressed);
};

class goGui_checkWithSlider : public goGui_check {
 public:
  // The tick is drawn over the box.
  static constexpr int TICK_LEVEL = 32, BOX_LEVEL = 31;
  static constexpr float SLIDER_GAP = 45;

  goGui_checkWithSlider(e_scEvent checkEvent, e_scEvent sliderEvent, const vecf2& position, const std::string& label,
                        bool checked, float width, float value);
  void preDelete() override;
  void setChecked() override;
  void unsetChecked() override;

  // The shared sounds of every check box and slider.
  static void SC_init();
  static void SC_finish();
  static inline sfx_simple* SC_sfx_checkOn = nullptr;
  static inline sfx_simple* SC_sfx_checkOff = nullptr;
  static inline sfx_msPlayPlay* SC_sfx_move = nullptr;
  static constexpr int MOVE_SOUND_MIN_MS = 80;

  goGui_slider* slider = nullptr;  // deleted with the box
};

}  // namespace qvt
