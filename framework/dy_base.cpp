/*
 * Computes the sine and cosine lazily: setting an angle only marks them stale, and the next getter
 * refreshes both.
 */
#include "framework/dy_base.h"

#include <cmath>

namespace qvt {

void dy_base::updateSinCos() {
  sin = sinf(orientation);
  cos = cosf(orientation);
  stale = false;
}

float dy_base::getSin() {
  if (stale) updateSinCos();
  return sin;
}

float dy_base::getCos() {
  if (stale) updateSinCos();
  return cos;
}

float dy_base::getOrient() {
  if (stale) updateSinCos();
  return atan2f(sin, cos);
}

float dy_base::getOrient_deg() { return getOrient() * RAD_TO_DEG; }

void dy_base::setOrient(float angle) {
  orientation = angle;
  stale = true;
}

void dy_base::setOrient(float s, float c) {
  sin = s;
  cos = c;
  // Otherwise the next getter would overwrite this pair from the old angle.
  stale = false;
}

}  // namespace qvt
