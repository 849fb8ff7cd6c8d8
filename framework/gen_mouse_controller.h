#pragma once
// Once per game step reads the first touch from the host layer, converts it to game units and sends
// move, enter/leave, button and click callbacks to the active hit areas. Modal dialogs park the
// active areas in one of two checkpoint lists so that only their own areas receive input.
#include <cstdint>
#include <vector>

#include "framework/ut_types.h"

namespace qvt {

class gen_mouse;

enum e_mo_mode { MO_MODE_0 = 0 };

// The record every callback receives: touch 0 as seen in this step.
struct gen_mouse_data {
  int32_t pixelX = -1, pixelY = -1;  // screen pixels, origin top-left
  vecf2 pos{-1.0f, -1.0f};           // game units
  // 0 up, 1 held, 2 released in this step, 3 pressed in this step; 4 before the first touch.
  int32_t buttonState = 4;
  vecf2 pressPos{-1.0f, -1.0f};      // game position of the last press
  vecf2 prevPressPos{-1.0f, -1.0f};  // of the press before
  int32_t pressRealMs = -1;
  int32_t releaseRealMs = -1;
  bool hitAny = false;  // a press or release of this step landed inside at least one area
};

class gen_mouse_controller : public gen_mouse_data {
 public:
  using mouse_data = gen_mouse_data;

  explicit gen_mouse_controller(e_mo_mode mode);
  ~gen_mouse_controller();
  gen_mouse_controller(const gen_mouse_controller&) = delete;
  gen_mouse_controller& operator=(const gen_mouse_controller&) = delete;

  void step(bool paused, int steps);

  void addObject(gen_mouse* m) { active.push_back(m); }
  // Also forgets the area in the checkpoint lists, so that a restore never hands back a
  // destroyed area.
  void removeObject(gen_mouse* m);

  void checkPoint_deactivateAll() { park(checkpoint1); }
  void checkPoint_restore() { restore(checkpoint1); }
  void checkPoint_deactivateAll_ii() { park(checkpoint2); }
  void checkPoint_restore_ii() { restore(checkpoint2); }

  e_mo_mode mode;
  std::vector<gen_mouse*> active;  // registration order
  std::vector<gen_mouse*> checkpoint1, checkpoint2;
  // The copy of the active list that a walk goes over, kept so a touch allocates nothing.
  std::vector<gen_mouse*> walk;

 private:
  void park(std::vector<gen_mouse*>& saved);
  void restore(std::vector<gen_mouse*>& saved);
  bool isActive(gen_mouse* m) const;
  void sendMoveAndInOut(bool paused, int steps, bool pressOrRelease);
  void sendButtonAndClick(bool paused, int steps);
};

extern gen_mouse_controller* G_mouseC;

}  // namespace qvt
