#pragma once
// Zooms along a spring curve: the zoom goes from `from` to `to` with the curve's overshoot and
// settles (or stops where the curve first reaches its end value). The curve is either made for
// the effect and removed with it, or a shared one that stays.
#include <cstdint>

#include "framework/gofx_base.h"
#include "framework/gui_buttonList.h"
#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"
#include "render/dr_bitmap.h"

namespace qvt {

// How an effect zooms each kind of target: a GUI button quad zooms on both axes alike.
inline void gofx_setZoom(dr_bitmap_base* target, float zoom) { target->setZoom(zoom); }
inline void gofx_setZoom(ut_guiButton* target, float zoom) { target->zoom = {zoom, zoom}; }

// On a speed-limited curve.
class gofx_bmpSpringZoom : public gofx_base {
 public:
  // Makes its own curve.
  gofx_bmpSpringZoom(go_base* owner, dr_bitmap_base* target, bool stopAtFirstReach, int delayMs, float zoomFrom,
                     float zoomTo, float frequencyHz, float dampingRatio, float switchPos, float maxSpeed,
                     float posTolerance, float speedTolerance);
  // On a shared curve.
  gofx_bmpSpringZoom(go_base* owner, dr_bitmap_base* target, bool stopAtFirstReach, int delayMs, float zoomFrom,
                     float zoomTo, ut_springFx_speedLimited* curve);
  ~gofx_bmpSpringZoom() override;
  void step(int frameMs) override;

  dr_bitmap_base* target;
  ut_springFx_speedLimited* curve;
  int32_t elapsed;
  bool stopAtFirstReach;
  float zoomFrom, zoomTo;
  bool ownsCurve;
};

// On a plain curve, for any target that gofx_setZoom knows.
template <typename T>
class gofx_bmpSpringNoSpeedLimited_zoom : public gofx_base {
 public:
  // Makes its own curve.
  gofx_bmpSpringNoSpeedLimited_zoom(go_base* owner, T* t, bool stop, int delayMs, float from, float to,
                                    float frequencyHz, float dampingRatio, float switchPos, float posTolerance,
                                    float speedTolerance)
      : gofx_bmpSpringNoSpeedLimited_zoom(owner, t, stop, delayMs, from, to, G_springFx->addSpringFx()) {
    ownsCurve = true;
    curve->computeSteps(frequencyHz, dampingRatio, switchPos, posTolerance, speedTolerance, 0);
  }
  // On a shared curve.
  gofx_bmpSpringNoSpeedLimited_zoom(go_base* owner, T* t, bool stop, int delayMs, float from, float to,
                                    ut_springFx* c)
      : gofx_base(owner), target(t), curve(c), elapsed(-float(delayMs)), stopAtFirstReach(stop), zoomFrom(from),
        zoomTo(to) {
    gofx_setZoom(target, zoomFrom);
  }
  ~gofx_bmpSpringNoSpeedLimited_zoom() override {
    if (ownsCurve && G_springFx) G_springFx->removeSpringFx(curve);
  }

  void step(int frameMs) override {
    elapsed += float(frameMs) * timeScale;
    if (elapsed < 0) return;
    const int e = int(elapsed);
    const float v = curve->getPos_zoomOn(e);
    if ((stopAtFirstReach && e >= curve->getFirstReachMs()) || v == ut_springFx::MS_OUT_OF_RANGE) {
      gofx_setZoom(target, zoomTo);
      deleteAfterStep();
      return;
    }
    gofx_setZoom(target, zoomFrom + (zoomTo - zoomFrom) * v);
  }

  T* target;
  ut_springFx* curve;
  float elapsed;
  bool stopAtFirstReach;
  float zoomFrom, zoomTo;
  bool ownsCurve = false;
  float timeScale = 1.0f;
};

}  // namespace qvt
