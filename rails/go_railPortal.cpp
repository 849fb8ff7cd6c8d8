#include "rails/go_railPortal.h"

#include <cmath>
#include <numbers>

#include "rails/gu_railSplineController.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

constexpr int PORTAL_DRAW_LEVEL = 77;
constexpr float PI = std::numbers::pi_v<float>;
constexpr float DIAGONAL_EPS = 1e-6f;

vecf2 uvOf(const vecf2& texels) { return {texels.x / go_railPortal::SC_ATLAS_SZ.x, texels.y / go_railPortal::SC_ATLAS_SZ.y}; }

// The frame for an orientation, from a = orientation + pi in (0, 2 pi].
int frameFor(float a) {
  int f;
  if (a >= 3 * PI / 4 && a <= 5 * PI / 4) f = 0;
  else if (a >= PI / 4 && a <= 3 * PI / 4) f = 3;
  else if (a >= 5 * PI / 4 && a <= 7 * PI / 4) f = 1;
  else f = 2;
  // The two diagonals that border F3 and F1 on the far side show F2; a float angle built from a
  // sine and cosine lands within rounding of them.
  if (std::fabs(a - 7 * PI / 4) < DIAGONAL_EPS || std::fabs(a - PI / 4) < DIAGONAL_EPS) f = 2;
  return f;
}

}  // namespace

go_railPortal::go_railPortal(const vecf2& pos, float angle, ut_railSpline*, go_railSwitch::e_mode) {
  place.setPos(pos);
  place.setOrient(angle);
  place.updateSinCos();
  bitmap = new dr_bitmap(place, PORTAL_DRAW_LEVEL, false, SC_DRAW_SZ, dr_controller::SC_systemGame_mat,
                         uvOf(SC_FRAME_ORIGIN[0]), uvOf(SC_FRAME_ORIGIN[0] + SC_FRAME_SZ));
  updateBmpUVs();
  G_railSplineC->addPortal(this);
}

go_railPortal::~go_railPortal() {
  if (G_railSplineC) G_railSplineC->removePortal(this);
  if (bitmap) G_drC->deleteObject(bitmap);
}

void go_railPortal::setAdjacentRail(ut_railSpline* rail, bool atBegin_) {
  adjacentRail = rail;
  atBegin = atBegin_;
}

void go_railPortal::setDyOrient(float angle) {
  place.setOrient(angle);
  updateBmpUVs();
}

void go_railPortal::setDyOrient(float sine, float cosine) {
  place.setOrient(sine, cosine);
  updateBmpUVs();
}

void go_railPortal::updateBmpUVs() {
  frame = frameFor(place.getOrient() + PI);
  if (bitmap) bitmap->setUVcoords(uvOf(SC_FRAME_ORIGIN[frame]), uvOf(SC_FRAME_ORIGIN[frame] + SC_FRAME_SZ));
}

void go_railPortal::enablePaint() {
  if (bitmap) bitmap->show();
}

void go_railPortal::preDelete() {
  if (bitmap) G_drC->deleteObject(bitmap);
  bitmap = nullptr;
}

}  // namespace qvt
