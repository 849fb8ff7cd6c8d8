/*
 * Turns the first touch into callbacks in two walks over the active areas. The first walk updates
 * each area's outside flag and sends move and enter or leave; the second sends button and click to
 * the areas that the first left inside. Position and button state are followed in every game
 * state, but callbacks go out only in ST_RUNNING.
 */
#include "framework/gen_mouse_controller.h"

#include <algorithm>

#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse.h"
#include "render/dr_controller.h"

namespace qvt {

gen_mouse_controller* G_mouseC = nullptr;

namespace {

void eraseAll(std::vector<gen_mouse*>& v, gen_mouse* m) { v.erase(std::remove(v.begin(), v.end(), m), v.end()); }

}  // namespace

gen_mouse_controller::gen_mouse_controller(e_mo_mode m) : mode(m) { G_mouseC = this; }

gen_mouse_controller::~gen_mouse_controller() {
  if (G_mouseC == this) G_mouseC = nullptr;
}

void gen_mouse_controller::removeObject(gen_mouse* m) {
  eraseAll(active, m);
  eraseAll(checkpoint1, m);
  eraseAll(checkpoint2, m);
}

// Each list holds one parked set: parking into it again before a restore replaces what it held, so
// a dialog on top of another needs the second list.
void gen_mouse_controller::park(std::vector<gen_mouse*>& saved) {
  saved = std::move(active);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  active.clear();
}

// Replaces the active areas and does not merge: areas registered since the parking stop receiving
// input unless they were removed already.
void gen_mouse_controller::restore(std::vector<gen_mouse*>& saved) {
  active = std::move(saved);
  saved.clear();
}

bool gen_mouse_controller::isActive(gen_mouse* m) const {
  return std::find(active.begin(), active.end(), m) != active.end();
}

void gen_mouse_controller::step(bool paused, int steps) {
  hitAny = false;
  if (!G_coC) return;

  // Cut to whole pixels, so a touch going from 10.2 to 10.9 does not count as moved.
  const int px = int(G_coC->touchPos[0].x), py = int(G_coC->touchPos[0].y);
  const bool moved = px != pixelX || py != pixelY;
  pixelX = px;
  pixelY = py;
  pos = G_drC->getScreenCoordinatesToGameArea(px, py);
  buttonState = G_coC->touchState[0];
  // A press or release is seen in exactly one step.
  G_coC->unsetJustMouseState();

  if (G_gaC && G_gaC->state == ga_controller::ST_RUNNING) {
    const bool pressOrRelease = buttonState == co_control::TOUCH_RELEASED || buttonState == co_control::TOUCH_PRESSED;
    // A press or release walks the areas even without movement, because sendButtonAndClick()
    // relies on fresh outside flags. An area that slides under a resting finger is noticed only at
    // the next movement, press or release.
    if (moved || pressOrRelease) sendMoveAndInOut(paused, steps, pressOrRelease);
    if (pressOrRelease) sendButtonAndClick(paused, steps);
  }

  // After the callbacks: during the press step they still see the previous press position.
  const int32_t realMs = G_gaC ? G_gaC->realMs : 0;
  if (buttonState == co_control::TOUCH_PRESSED) {
    prevPressPos = pressPos;
    pressPos = pos;
    pressRealMs = realMs;
  } else if (buttonState == co_control::TOUCH_RELEASED) {
    releaseRealMs = realMs;
  }
}

// Callbacks may create, finish or park areas: the walk goes over a copy and skips every area that
// has left the active list meanwhile (it may have been destroyed).
void gen_mouse_controller::sendMoveAndInOut(bool paused, int steps, bool pressOrRelease) {
  walk.assign(active.begin(), active.end());
  for (gen_mouse* a : walk) {
    if (!isActive(a)) continue;
    bool inside = a->isInside(pos);
    // An area the pointer has just left still gets one last move callback, except in a press or
    // release step.
    if (inside || (a->outside == 0 && !pressOrRelease)) {
      if (a->getMouseCallback(MO_CB_MOVE)) {
        a->mouseMove(paused, steps, *this);
        if (!isActive(a)) continue;
        inside = a->isInside(pos);  // the callback may have moved the area
      }
      if (inside) {
        // The flag changes before the callback, so the callback already sees the area as entered.
        if (a->outside == 1 && a->getMouseCallback(MO_CB_INOUT)) {
          a->outside = 0;
          a->mouseInOut(paused, steps, *this, MO_IN);
          if (!isActive(a)) continue;
        }
        a->outside = 0;
        continue;
      }
    }
    if (a->outside == 0 && a->getMouseCallback(MO_CB_INOUT)) {
      a->outside = 1;
      a->mouseInOut(paused, steps, *this, MO_OUT);
      if (!isActive(a)) continue;
    }
    a->outside = 1;
  }
}

void gen_mouse_controller::sendButtonAndClick(bool paused, int steps) {
  walk.assign(active.begin(), active.end());
  for (gen_mouse* a : walk) {
    if (!isActive(a) || a->outside != 0) continue;
    hitAny = true;
    if (a->getMouseCallback(MO_CB_BUTTON)) {
      a->mouseButton(paused, steps, *this, MO_BUTTON_0);
      if (!isActive(a)) continue;
    }
    // A click needs both ends inside: pressPos is still that of the press which this release ends.
    // Dragging out and back in before letting go still clicks.
    if (a->getMouseCallback(MO_CB_CLICK) && buttonState == co_control::TOUCH_RELEASED && a->isInside(pressPos))
      a->mouseClick(paused, steps, *this, MO_BUTTON_0);
  }
}

}  // namespace qvt
