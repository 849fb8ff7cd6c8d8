#pragma once
// A horizontal slider: a track of the options' bottom button list, a knob that the finger drags
// along it and the value in percent at its right end. While dragged it posts its event to the
// current scene with the value times 10000; the scene reads the value from the slider.
#include <climits>
#include <string>

#include "framework/dy_base.h"
#include "framework/gen_mouse_dyBBox.h"
#include "framework/go_base.h"
#include "framework/sc_base.h"

namespace qvt {

class dr_bitmap;
class ut_guiButton;
class ut_guiString;

class goGui_slider : public go_base, public gen_mouse_dyBBox {
 public:
  // Looks of the track: resting, dragged, disabled.
  static constexpr int LOOK_TRACK = 17, LOOK_TRACK_PRESSED = 18, LOOK_TRACK_DISABLED = 19;
  static constexpr float TRACK_HALF_HEIGHT = 5, KNOB_SIZE = 34, PERCENT_GAP = 25;
  static constexpr int KNOB_LEVEL = 31;

  // A value outside 0 to 1 (or not a number) is clamped, so that the knob stands on the track.
  goGui_slider(e_scEvent event, const vecf2& centre, float width, float value);
  ~goGui_slider() override;
  void preSceneEnd() override;
  void preDelete() override;
  // A finger lifted away from the knob never reaches mouseButton: the drag ends with the touch.
  void evenPausedPrePaint() override;

  void mouseButton(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_button b) override;
  void mouseMove(bool paused, int steps, const gen_mouse_controller::mouse_data& m) override;

  void setSliderValueFromMousePos(const vecf2& p);
  void disable();
  void enable();
  bool isDisabled() const { return disabled; }
  bool isDragging() const { return dragging; }
  const std::string& getPercentCad() const;
  float getValue() const { return value; }
  float getMinX() const { return centre.x - halfWidth; }
  float getMaxX() const { return centre.x + halfWidth; }
  float getKnobX() const { return knobHolder.getX(); }

  static float SC_clampUnit(float v) { return v >= 0 ? (v <= 1 ? v : 1) : 0; }

  float value;
  float halfWidth;
  e_scEvent event;  // 0: tells nobody
  vecf2 centre;
  dy_base knobHolder;
  dr_bitmap* knob = nullptr;
  ut_guiButton* track = nullptr;
  ut_guiString* percentText = nullptr;
  int pressedAtMs = INT_MIN;  // real ms of the last press on it
  bool dragging = false;
  bool disabled = false;

 private:
  void endDrag();
};

}  // namespace qvt
