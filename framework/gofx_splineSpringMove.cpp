/*
 * Each step feeds the summed frame time to a spring curve, takes the returned progress as the
 * spline parameter and moves the holder to that point. The effect ends when the curve reports that
 * it is out of range. Both ways of construction pass through the shared-curve constructor, which
 * places the holder at p0 at once.
 */
#include "framework/gofx_splineSpringMove.h"

#include "framework/dy_base.h"
#include "framework/ut_springFxController.h"

namespace qvt {

gofx_splineSpringMove::gofx_splineSpringMove(go_base* owner, dy_base& h, vecf2 p0, vecf2 p1, vecf2 p2, vecf2 p3,
                                             bool unusedFlag, bool twoSided, float frequencyHz, float dampingRatio,
                                             float switchPos, float maxSpeed, float posTolerance,
                                             float speedTolerance)
    : gofx_splineSpringMove(owner, h, p0, p1, p2, p3, unusedFlag, G_springFx->addSpringFxSpeedLimited()) {
  // Set after the delegated constructor, which leaves it false, so the destructor removes only a
  // curve made here.
  ownsCurve = true;
  curve->computeSteps(frequencyHz, dampingRatio, switchPos, posTolerance, speedTolerance, 0);
  curve->maxSpeed = maxSpeed;
  if (twoSided) curve->makeTwoSided();
}

gofx_splineSpringMove::gofx_splineSpringMove(go_base* owner, dy_base& h, vecf2 p0, vecf2 p1, vecf2 p2, vecf2 p3,
                                             bool, ut_springFx_speedLimited* c)
    : gofx_base(owner), curve(c), holder(&h) {
  spline.cp[0] = p0;
  spline.cp[1] = p1;
  spline.cp[2] = p2;
  spline.cp[3] = p3;
  holder->setPos(p0);
}

gofx_splineSpringMove::~gofx_splineSpringMove() {
  // With no controller left there is nothing to remove the curve from.
  if (ownsCurve && G_springFx) G_springFx->removeSpringFx(curve);
}

void gofx_splineSpringMove::step(int frameMs) {
  elapsed += frameMs;
  const float v = curve->getPos_zoomOn(elapsed);
  if (v == ut_springFx::MS_OUT_OF_RANGE) {
    holder->setPos(spline.cp[3]);
    deleteAfterStep();
    return;
  }
  holder->setPos(*spline.getTCoords(v));
}

}  // namespace qvt
