/*
 * Turns summed frame time into a position on a spring curve and blends the target's zoom with it.
 * The start zoom is set at construction and stands through the delay, which is counted as negative
 * elapsed time. Past the curve's range, or at first reach if asked, the exact end zoom is set and
 * the effect ends.
 */
#include "framework/gofx_springZoom.h"

namespace qvt {

gofx_bmpSpringZoom::gofx_bmpSpringZoom(go_base* owner, dr_bitmap_base* t, bool stop, int delayMs, float from,
                                       float to, float frequencyHz, float dampingRatio, float switchPos,
                                       float maxSpeed, float posTolerance, float speedTolerance)
    : gofx_bmpSpringZoom(owner, t, stop, delayMs, from, to, G_springFx->addSpringFxSpeedLimited()) {
  ownsCurve = true;
  curve->computeSteps(frequencyHz, dampingRatio, switchPos, posTolerance, speedTolerance, 0);
  curve->maxSpeed = maxSpeed;
}

gofx_bmpSpringZoom::gofx_bmpSpringZoom(go_base* owner, dr_bitmap_base* t, bool stop, int delayMs, float from,
                                       float to, ut_springFx_speedLimited* c)
    : gofx_base(owner),
      target(t),
      curve(c),
      elapsed(-delayMs),
      stopAtFirstReach(stop),
      zoomFrom(from),
      zoomTo(to),
      ownsCurve(false) {
  target->setZoom(zoomFrom);
}

gofx_bmpSpringZoom::~gofx_bmpSpringZoom() {
  if (ownsCurve && G_springFx) G_springFx->removeSpringFx(curve);
}

void gofx_bmpSpringZoom::step(int frameMs) {
  elapsed += frameMs;
  if (elapsed < 0) return;
  const float v = curve->getPos_zoomOn(elapsed);
  const int reach = int(float(curve->getFirstReachMs()) + curve->accumDelayMs);
  if ((stopAtFirstReach && elapsed >= reach) || v == ut_springFx::MS_OUT_OF_RANGE) {
    target->setZoom(zoomTo);
    deleteAfterStep();
    return;
  }
  // v may pass 1 when the spring overshoots: from 0.5 to 1.0, v = 1.1 gives 1.05.
  target->setZoom(zoomFrom + (zoomTo - zoomFrom) * v);
}

}  // namespace qvt
