#pragma once
// The standard round corner buttons of a screen (share, back, options, achievements, hi-scores),
// each held at its own corner of the view (also when the screen size changes) and appearing one
// after another. A button exists
// only when its event is not 0. The owner deletes the object at scene end; the buttons are game
// objects that go with the scene.
#include "framework/sc_base.h"
#include "framework/ut_types.h"
#include "render/dr_controller.h"

namespace qvt {

class goGui_button;

class ut_flowButtons {
 public:
  using corner = dr_controller::e_cornerPos;
  static constexpr int APPEAR_STEP_MS = 150;

  // The hi-scores button takes the achievements button's corner.
  ut_flowButtons(int delayMs, e_scEvent backEvent, corner backCorner, e_scEvent shareEvent, corner shareCorner,
                 e_scEvent optionsEvent, corner optionsCorner, e_scEvent archivEvent, corner archivCorner,
                 e_scEvent hiScoresEvent);

  // Moves the button of the event (not the hi-scores one) by the offset.
  void moveButton(e_scEvent event, const vecf2& offset);
  // The half width around x that none of the buttons reaches.
  float freeHalfWidth(float x) const;
  // Each button back at its corner now, before its own screen-size callback comes.
  void screenResized();
  // Every button zooms out and goes.
  void springFinish();

  goGui_button* back = nullptr;
  goGui_button* share = nullptr;
  goGui_button* options = nullptr;
  goGui_button* archiv = nullptr;
  goGui_button* hiScores = nullptr;
};

}  // namespace qvt
