/*
 * Holds four spring curves that are either made here and removed on release, or borrowed and
 * merely forgotten. Each setter releases the old set before it stores a new one, so the owned flag
 * matches the current pointers. The static helpers stand between curves and callers, strings
 * included, and accept a null curve.
 */
#include "framework/gui_springGroup.h"

#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"

namespace qvt {

ut_springFx* ut_guiSpringGroup::SC_makeCurve(float frequency, float damping, float switchPos) {
  if (!G_springFx) return nullptr;
  ut_springFx* c = G_springFx->addSpringFx();
  c->computeSteps(frequency, damping, switchPos, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
  return c;
}

void ut_guiSpringGroup::SC_removeCurve(ut_springFx* c) {
  if (c && G_springFx) G_springFx->removeSpringFx(c);
}

float ut_guiSpringGroup::SC_zoomOn(ut_springFx* c, int ms) {
  return c && c->getNumSamples() > 0 ? c->getPos_zoomOn(ms) : ut_springFx::MS_OUT_OF_RANGE;
}

float ut_guiSpringGroup::SC_zoomOff(ut_springFx* c, int ms) {
  return c && c->getNumSamples() > 0 ? c->getPos_zoomOff(ms) : ut_springFx::MS_OUT_OF_RANGE;
}

float ut_guiSpringGroup::SC_zoomRange(ut_springFx* c, int ms, float from, float to) {
  return c && c->getNumSamples() > 0 ? c->getPos_zoomRange(ms, from, to) : ut_springFx::MS_OUT_OF_RANGE;
}

int ut_guiSpringGroup::SC_duration(const ut_springFx* c) {
  return c && c->getNumSamples() > 0 ? c->getDuration() : 0;
}

ut_guiSpringGroup::~ut_guiSpringGroup() { release(); }

void ut_guiSpringGroup::release() {
  if (owned)
    for (ut_springFx* c : {zoomInX, zoomInY, zoomOutX, zoomOutY}) SC_removeCurve(c);
  // Clearing the pointers and the flag lets release run again without removing a curve twice.
  zoomInX = zoomInY = zoomOutX = zoomOutY = nullptr;
  owned = false;
}

void ut_guiSpringGroup::setSpringFx(float freqIn, float dampIn, float freqOut, float dampOut, float switchPos) {
  release();
  zoomInX = SC_makeCurve(freqIn, dampIn, 1);
  zoomInY = SC_makeCurve(freqIn, dampIn, switchPos);
  zoomOutX = SC_makeCurve(freqOut, dampOut, 1);
  zoomOutY = SC_makeCurve(freqOut, dampOut, 1);
  owned = true;
}

void ut_guiSpringGroup::setSpringFx(ut_springFx* inX, ut_springFx* inY, ut_springFx* outX, ut_springFx* outY) {
  release();
  zoomInX = inX;
  zoomInY = inY;
  zoomOutX = outX;
  zoomOutY = outY;
}

void ut_guiSpringGroup::setSpringFx(const ut_guiSpringGroup* other) {
  // Otherwise release would remove the group's own curves and the removed pointers would be stored
  // again.
  if (other == this) return;
  if (!other) {
    release();
    return;
  }
  // The other group must keep these curves for as long as this one uses them.
  setSpringFx(other->zoomInX, other->zoomInY, other->zoomOutX, other->zoomOutY);
}

}  // namespace qvt
