#pragma once
// Base of every touch hit area. An area registers with the touch-area controller when built and
// chooses the callbacks it wants with a mask of e_mo_callbacks bits.
#include <cstdint>

#include "framework/gen_mouse_controller.h"

namespace qvt {

enum e_mo_callbacks {
  MO_CB_INOUT = 1,
  MO_CB_MOVE = 2,
  MO_CB_BUTTON = 4,
  MO_CB_CLICK = 8,
  MO_CB_FINISHED = 16,  // the whole mask of an area taken out of the controller
};
enum e_mo_inOut { MO_IN = 0, MO_OUT = 1 };
enum e_mo_button { MO_BUTTON_0 = 0 };

class gen_mouse {
 public:
  gen_mouse();
  virtual ~gen_mouse();
  gen_mouse(const gen_mouse&) = delete;
  gen_mouse& operator=(const gen_mouse&) = delete;

  virtual bool isInside(const vecf2& p) = 0;
  // paused: the game is paused; steps: the game controller's fixedStepsDone.
  virtual void mouseMove(bool paused, int steps, const gen_mouse_controller::mouse_data& m) {}
  virtual void mouseInOut(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_inOut io) {}
  // Read m.buttonState to tell a press (3) from a release (2).
  virtual void mouseButton(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_button b) {}
  virtual void mouseClick(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_button b) {}

  // Leaves the controller now; the destructor then has nothing left to do.
  void finishMouse();
  void activateMouseCallback(int bits) { mouseCallbacks |= bits; }
  void deactivateMouseCallback(int bits) { mouseCallbacks &= ~bits; }
  int getMouseCallback(int bits) const { return mouseCallbacks & bits; }
  void deactivateAllMouseCallbacks();

  // Distance between press and current position beyond which areas treat a press as a drag.
  static constexpr float SC_CLICKDETECT_DIST = 15.0f;
  static constexpr float SC_CLICKDETECT_DIST_SQ = 225.0f;

  int32_t mouseCallbacks = 0;  // e_mo_callbacks bits
  int32_t outside = 1;         // 0 while the pointer is inside, as last determined by the controller
};

}  // namespace qvt
