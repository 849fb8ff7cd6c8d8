#pragma once
// Pieces shared by the attacks that work on one ball after the other through a laser from the
// mask: the laser line itself (with the mask's eyes on its end) and the glow particles that sit
// on the mask while the attack runs.
#include <cstdint>

#include "framework/ut_types.h"
#include "render/dr_line_basic.h"

namespace qvt {

class dr_line;
class dy_base;
class go_ball;
class go_mask;

class ut_matLaser {
 public:
  ut_matLaser(int drawLevel, dr_lineWidthFill mode, float width, bool additive);
  // A laser of the eye-laser attacks (unstable and multi-hit balls): over the mask and 20 wide.
  static ut_matLaser eyeLaser(dr_lineWidthFill mode, bool additive);
  ~ut_matLaser() { off(); }
  ut_matLaser(const ut_matLaser&) = delete;
  ut_matLaser& operator=(const ut_matLaser&) = delete;

  // A laser in the force-field colour of the ball's colour.
  void on(go_ball* ball);
  // From the mask's centre to `to`; the mask's eyes look at `to` (gaze priority 35).
  void aim(go_mask* mask, const vecf2& to);
  void aimFrom(const vecf2& from, const vecf2& to);
  // The mask's eyes on the laser's end with the strongest gaze, as the eye-laser attacks hold them.
  void eyesOnEnd() const;
  // The laser fades out from full, one alpha unit per 3 ms; fading() steps it and tells the alpha.
  void startFade();
  int fading();
  void off();
  bool isOn() const { return line != nullptr; }

  // Only one eye laser runs in the whole level (go_mat_base::SC_anyLaserActive). An attack takes
  // the turn while it is free and notes that in `held`; giving it back frees it only for the holder.
  static bool takeEyeLaserTurn(bool& held);
  static void giveBackEyeLaserTurn(bool& held);

  dr_line* line = nullptr;
  int32_t fadeFromMs = -1;  // -1 while not fading

 private:
  int drawLevel;
  dr_lineWidthFill mode;
  float width;
  bool additive;
};

// Glow particles anchored to the mask's body, tagged with a marker id of the attack's kind.
class ut_matMaskGlow {
 public:
  // A glow: picture uv, colour, zooming from 20 to zoomTo over 1000 ms, spinning at spin rad/ms.
  static void add(go_mask* mask, int32_t marker, int uv, ut_color c, float zoomTo, float angle, float spin);
  // Every glow of the marker ramps from its colour to rgb of `to` over ms (alpha: `to`'s when
  // setAlpha, else kept).
  static void rampTo(go_mask* mask, int32_t marker, ut_color to, bool setAlpha, int ms);
  // Ends them by their marker alone, so it is safe once the mask has gone.
  static void end(int32_t marker);
};

}  // namespace qvt
