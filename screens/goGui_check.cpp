#include "screens/goGui_check.h"

#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/gui_stringList.h"
#include "framework/sc_controller.h"
#include "framework/sfx_simple.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "screens/goGui_slider.h"
#include "screens/sc_options.h"

namespace qvt {

namespace {
constexpr vecf2 LABEL_SCALE{0.9f, 0.9f};
constexpr int CHECK_SOUND_VOLUME = 150, MOVE_SOUND_VOLUME = 30;
constexpr veci2 CELL_SIZE{64, 64};

vecf2 uv0(veci2 cell) { return sc_options::SC_guiUV(cell); }
vecf2 uv1(veci2 cell) { return sc_options::SC_guiUV(cell, CELL_SIZE); }

template <typename T>
void freeSound(T*& s) {
  delete s;
  s = nullptr;
}
}  // namespace

goGui_check::goGui_check(e_scEvent ev, const vecf2& p, const std::string& text, bool checked, int tickLvl,
                         int boxLvl)
    : gen_mouse_dyBBox(&pos, BOX_SIZE * TOUCH_FACTOR), event(ev), tickLevel(tickLvl), boxLevel(boxLvl) {
  pos.setPos(p);
  float labelWidth = 0;
  if (!text.empty() && sc_options::SC_stringList_bottom_bold) {
    label = sc_options::SC_stringList_bottom_bold->addString(text, {p.x - LABEL_GAP, p.y}, LABEL_SCALE,
                                                              gui_stringList::STATE_SHOWN,
                                                              gui_stringList::ALIGN_RIGHT_MIDDLE);
    labelWidth = label->paintWidth;
  }
  box = new dr_bitmap(pos, boxLevel, true, {BOX_SIZE, BOX_SIZE}, dr_controller::SC_systemGui_mat,
                      uv0(sc_options::CELL_BOX), uv1(sc_options::CELL_BOX));
  // The label is part of what a finger may hit.
  if (label) minOffset.x -= labelWidth + LABEL_MARGIN;
  if (checked) setChecked();
  activateMouseCallback(MO_CB_CLICK | MO_CB_BUTTON | MO_CB_INOUT);
  activateCallback(GO_CB_EVENPAUSEDPREPAINT);
}

goGui_check::~goGui_check() {
  if (label && sc_options::SC_stringList_bottom_bold) sc_options::SC_stringList_bottom_bold->deleteString(label);
  if (G_drC) {
    if (box) G_drC->deleteObject(box);
    if (tick) G_drC->deleteObject(tick);
  }
}

void goGui_check::preDelete() { deactivateCallback_safeRecall(GO_CB_EVENPAUSEDPREPAINT); }

void goGui_check::preSceneEnd() {
  if (!deleted) deleteAtFrameEnd();
}

void goGui_check::setChecked() {
  if (tick) return;
  tick = new dr_bitmap(pos, tickLevel, true, {BOX_SIZE, BOX_SIZE}, dr_controller::SC_systemGui_mat,
                       uv0(sc_options::CELL_TICK), uv1(sc_options::CELL_TICK));
}

void goGui_check::unsetChecked() {
  if (tick && G_drC) G_drC->deleteObject(tick);
  tick = nullptr;
}

void goGui_check::showPressed(bool pressed) {
  if (!box) return;
  const veci2 cell = pressed ? sc_options::CELL_BOX_PRESSED : sc_options::CELL_BOX;
  box->setUVcoords(uv0(cell), uv1(cell));
}

void goGui_check::mouseInOut(bool, int, const gen_mouse_controller::mouse_data& m, e_mo_inOut io) {
  // Only for the touch that pressed this box last, and only while it is held.
  if (pressedAtMs < m.releaseRealMs || m.buttonState == co_control::TOUCH_UP) return;
  showPressed(io == MO_IN);
}

void goGui_check::mouseButton(bool, int, const gen_mouse_controller::mouse_data& m, e_mo_button) {
  if (m.buttonState == co_control::TOUCH_PRESSED) {
    showPressed(true);
    pressedAtMs = G_gaC ? G_gaC->realMs : 0;
  } else if (m.buttonState == co_control::TOUCH_RELEASED) {
    showPressed(false);
  }
}

void goGui_check::mouseClick(bool, int, const gen_mouse_controller::mouse_data&, e_mo_button) {
  if (getIsChecked()) {
    unsetChecked();
    if (goGui_checkWithSlider::SC_sfx_checkOff) goGui_checkWithSlider::SC_sfx_checkOff->play();
  } else {
    setChecked();
    if (goGui_checkWithSlider::SC_sfx_checkOn) goGui_checkWithSlider::SC_sfx_checkOn->play();
  }
  if (event != 0 && G_scC && G_scC->currentScene)
    G_scC->currentScene->doEvent(event, getIsChecked() ? 1 : 0, this);
}

goGui_checkWithSlider::goGui_checkWithSlider(e_scEvent checkEvent, e_scEvent sliderEvent, const vecf2& p,
                                             const std::string& text, bool checked, float width, float value)
    : goGui_check(checkEvent, p, text, checked, TICK_LEVEL, BOX_LEVEL) {
  slider = new goGui_slider(sliderEvent, {p.x + width / 2 + SLIDER_GAP, p.y}, width, value);
  if (!checked) slider->disable();
}

void goGui_checkWithSlider::preDelete() {
  goGui_check::preDelete();
  if (slider && !slider->deleted) slider->deleteAtFrameEnd();
  slider = nullptr;
}

void goGui_checkWithSlider::setChecked() {
  goGui_check::setChecked();
  if (slider) slider->enable();
}

void goGui_checkWithSlider::unsetChecked() {
  goGui_check::unsetChecked();
  if (slider) slider->disable();
}

void goGui_checkWithSlider::SC_init() {
  if (SC_sfx_checkOn) return;
  SC_sfx_checkOn = new sfx_simple("gui/slider_on.ogg");
  SC_sfx_checkOn->volume = CHECK_SOUND_VOLUME;
  SC_sfx_checkOff = new sfx_simple("gui/slider_off.ogg");
  SC_sfx_checkOff->volume = CHECK_SOUND_VOLUME;
  SC_sfx_move = new sfx_msPlayPlay("gui/slider_move.ogg", MOVE_SOUND_MIN_MS);
  SC_sfx_move->volume = MOVE_SOUND_VOLUME;
}

void goGui_checkWithSlider::SC_finish() {
  freeSound(SC_sfx_checkOn);
  freeSound(SC_sfx_checkOff);
  freeSound(SC_sfx_move);
}

}  // namespace qvt
