#include "screens/goGui_slider.h"

#include <cstdio>

#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_stringList.h"
#include "framework/sc_controller.h"
#include "framework/sfx_simple.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "screens/goGui_check.h"
#include "screens/sc_options.h"

namespace qvt {

namespace {
constexpr float TRACK_BORDER = 5;
constexpr vecf2 PERCENT_SCALE{0.8f, 0.8f};

std::string percentOf(float v) {
  char b[16];
  std::snprintf(b, sizeof b, "%d", int(v * 100));
  return b;
}
}  // namespace

goGui_slider::goGui_slider(e_scEvent ev, const vecf2& c, float width, float v)
    : gen_mouse_dyBBox(&knobHolder, KNOB_SIZE / 2),
      value(SC_clampUnit(v)),
      halfWidth(width / 2),
      event(ev),
      centre(c) {
  knobHolder.setPos(c.x - halfWidth + width * value, c.y);
  if (sc_options::SC_btnList_bottom)
    track = sc_options::SC_btnList_bottom->addButton(c, {halfWidth, TRACK_HALF_HEIGHT}, LOOK_TRACK, TRACK_BORDER);
  knob = new dr_bitmap(knobHolder, KNOB_LEVEL, true, {KNOB_SIZE, KNOB_SIZE}, dr_controller::SC_systemGui_mat,
                       sc_options::SC_guiUV(sc_options::CELL_KNOB), sc_options::SC_guiUV(sc_options::CELL_KNOB, {64, 64}));
  if (sc_options::SC_stringList_bottom_bold)
    percentText = sc_options::SC_stringList_bottom_bold->addString(
        percentOf(value), {c.x + halfWidth + PERCENT_GAP, c.y}, PERCENT_SCALE, gui_stringList::STATE_SHOWN,
        gui_stringList::ALIGN_LEFT_MIDDLE);
  activateMouseCallback(MO_CB_BUTTON | MO_CB_MOVE);
  activateCallback(GO_CB_EVENPAUSEDPREPAINT);
}

goGui_slider::~goGui_slider() {
  if (track && sc_options::SC_btnList_bottom) sc_options::SC_btnList_bottom->deleteButton(track);
  if (percentText && sc_options::SC_stringList_bottom_bold)
    sc_options::SC_stringList_bottom_bold->deleteString(percentText);
  if (knob && G_drC) G_drC->deleteObject(knob);
}

void goGui_slider::preSceneEnd() {
  if (!deleted) deleteAtFrameEnd();
}

void goGui_slider::preDelete() { deactivateCallback_safeRecall(GO_CB_EVENPAUSEDPREPAINT); }

void goGui_slider::evenPausedPrePaint() {
  if (dragging && G_mouseC && (G_mouseC->buttonState == co_control::TOUCH_UP || G_mouseC->buttonState == co_control::TOUCH_RELEASED))
    endDrag();
}

void goGui_slider::mouseButton(bool, int, const gen_mouse_controller::mouse_data& m, e_mo_button) {
  if (disabled) return;
  if (m.buttonState == co_control::TOUCH_PRESSED) {
    if (track) track->look = LOOK_TRACK_PRESSED;
    pressedAtMs = G_gaC ? G_gaC->realMs : 0;
    dragging = true;
  } else if (m.buttonState == co_control::TOUCH_RELEASED && m.pressRealMs == pressedAtMs) {
    endDrag();
  }
}

void goGui_slider::mouseMove(bool, int, const gen_mouse_controller::mouse_data& m) {
  if (disabled || !dragging || (m.pos.x == 0 && m.pos.y == 0)) return;
  if (m.buttonState == co_control::TOUCH_UP || m.buttonState == co_control::TOUCH_RELEASED) {
    endDrag();
    return;
  }
  setSliderValueFromMousePos(m.pos);
  if (event != 0 && G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(event, int(value * 10000), this);
}

void goGui_slider::endDrag() {
  dragging = false;
  if (track && !disabled) track->look = LOOK_TRACK;
}

void goGui_slider::setSliderValueFromMousePos(const vecf2& p) {
  const float x = p.x < getMinX() ? getMinX() : p.x > getMaxX() ? getMaxX() : p.x;
  knobHolder.setPos(x, centre.y);
  value = halfWidth > 0 ? SC_clampUnit((x - getMinX()) / (2 * halfWidth)) : 0;
  if (!percentText) return;
  const std::string t = percentOf(value);
  if (t == percentText->text) return;
  percentText->prepareString(t);
  if (goGui_checkWithSlider::SC_sfx_move) goGui_checkWithSlider::SC_sfx_move->play();
}

void goGui_slider::disable() {
  disabled = true;
  dragging = false;
  if (percentText) percentText->state = gui_stringList::STATE_HIDDEN;
  if (knob && G_drC) G_drC->setDrState(DR_STATE_HIDDEN, knob);
  if (track) track->look = LOOK_TRACK_DISABLED;
  deactivateMouseCallback(MO_CB_BUTTON | MO_CB_MOVE);
}

void goGui_slider::enable() {
  disabled = false;
  if (percentText) percentText->state = gui_stringList::STATE_SHOWN;
  if (knob && G_drC) G_drC->setDrState(DR_STATE_SHOWN, knob);
  if (track) track->look = LOOK_TRACK;
  activateMouseCallback(MO_CB_BUTTON | MO_CB_MOVE);
}

const std::string& goGui_slider::getPercentCad() const {
  static const std::string none;
  return percentText ? percentText->text : none;
}

}  // namespace qvt
