/*
 * Moves bookshop sprites along curves, with a spring supplying the curve parameter.
 * SC_startBookShop makes the shared material and the bitmaps, a set or link method then chooses
 * the mode, and step, called with the elapsed milliseconds, writes pos until the spring runs out.
 * A new move drops the old spline and spring first, and SC_finishBookShop ends the actors before
 * it frees the material they draw with.
 */
#include "story/ut_story_actor.h"

#include <algorithm>
#include <cmath>

#include "framework/sh_spline.h"
#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"

namespace qvt {

namespace {
struct ut_actorCut {
  int x, y, w, h, level;
};
// Pixel box and draw level per actor, in the order of SC_A_BMPZOOM. The first spans u from 136 /
// 512 = 0.266 to 237 / 512 = 0.463 and is drawn 101 * 0.775 = 78.3 wide.
constexpr ut_actorCut CUTS[ut_story_actor::NUM_ACTORS] = {
    {136, 1, 101, 321, 65}, {239, 1, 97, 309, 65},  {1, 324, 101, 155, 66}, {207, 324, 153, 125, 66},
    {338, 154, 163, 121, 76}, {104, 324, 101, 155, 66}, {338, 1, 168, 151, 66},
};
constexpr float ATLAS_SIZE = 512;
}  // namespace

ut_story_actor::~ut_story_actor() { finish(); }

void ut_story_actor::SC_startBookShop(ut_story_actor* actors) {
  delete SC_material;
  SC_material = new dr_material(ATLAS, &dr_material::SC_GLPROGRAM__TEXTURE_COLOR, false);
  for (int i = 0; i < NUM_ACTORS; ++i) {
    const ut_actorCut& c = CUTS[i];
    const vecf2 uv0{c.x / ATLAS_SIZE, c.y / ATLAS_SIZE}, uv1{(c.x + c.w) / ATLAS_SIZE, (c.y + c.h) / ATLAS_SIZE};
    ut_story_actor& a = actors[i];
    a.pos.setPos({0, 0});
    a.bmp = new dr_bitmapColored(a.pos, c.level, false, vecf2{float(c.w), float(c.h)} * SC_A_BMPZOOM[i], SC_material,
                                 uv0, uv1, {255, 255, 255, 255});
  }
}

void ut_story_actor::SC_finishBookShop(ut_story_actor* actors) {
  for (int i = 0; i < NUM_ACTORS; ++i) actors[i].finish();
  delete SC_material;
  SC_material = nullptr;
}

void ut_story_actor::show() {
  if (bmp) bmp->show();
}
void ut_story_actor::hide() {
  if (bmp) bmp->hide();
}
void ut_story_actor::flipHorizontal() {
  if (bmp) bmp->flipHorizontal();
}
void ut_story_actor::changeDrawLevel(int level) {
  // The call may hand back another bitmap, so copies of the old pointer must not be used
  // afterwards.
  if (bmp) bmp = bmp->recreateWithNewDrawLevel__bitmapColored(level);
}

void ut_story_actor::dropMove() {
  delete spline;
  spline = nullptr;
  // The spring came from G_springFx and is handed back there, while the spline is deleted
  // directly.
  if (spring && G_springFx) G_springFx->removeSpringFx(spring);
  spring = nullptr;
  chain.clear();
  chainSegments = 0;
}

void ut_story_actor::startSpring(float freq, float damp, float switchPos, float maxSpeed, float posTol,
                                 float speedTol) {
  spring = G_springFx->addSpringFxSpeedLimited();
  spring->computeSteps(freq, damp, switchPos, posTol, speedTol, 0);
  spring->maxSpeed = maxSpeed;
  spring->makeTwoSided();
  clock = 0;
}

void ut_story_actor::setSplineSpringMove(const vecf2& p0, const vecf2& p1, const vecf2& p2, const vecf2& p3,
                                         float freq, float damp, float switchPos, float maxSpeed, float posTol,
                                         float speedTol) {
  dropMove();
  spline = new sh_spline(SH_SPLINE_CUBIC);
  spline->cp[0] = p0;
  spline->cp[1] = p1;
  spline->cp[2] = p2;
  spline->cp[3] = p3;
  startSpring(freq, damp, switchPos, maxSpeed, posTol, speedTol);
  pos.setPos(p0);
  mode = MODE_SPLINE;
}

void ut_story_actor::setSplineSpringMove(const float* p, float freq, float damp, float switchPos, float maxSpeed,
                                         float posTol, float speedTol) {
  setSplineSpringMove({p[0], p[1]}, {p[2], p[3]}, {p[4], p[5]}, {p[6], p[7]}, freq, damp, switchPos, maxSpeed, posTol,
                      speedTol);
}

void ut_story_actor::setMultiSplineSpringMove(int n, const float* points, float freq, float damp, float switchPos,
                                              float maxSpeed, float posTol, float speedTol) {
  dropMove();
  if (n <= 0 || !points) return;
  // Neighbouring segments share a joint: one start point and three more points per segment, so n =
  // 2 reads 14 floats.
  chain.assign(points, points + 6 * n + 2);
  chainSegments = n;
  spline = new sh_spline(SH_SPLINE_CUBIC);
  startSpring(freq, damp, switchPos, maxSpeed, posTol, speedTol);
  // -1 makes the step(0) below load the first segment and place the sprite, without moving the
  // clock.
  nextSegmentAt = -1.0f;
  mode = MODE_CHAIN;
  step(0);
}

void ut_story_actor::linkToDy(dy_base* other, const vecf2& offset) {
  link = std::make_unique<dy_displaced>();
  // The parent is kept as a bare pointer, so other must outlive the link.
  link->parent = other;
  link->offset = offset;
  mode = MODE_LINKED;
  pos.setPos(link->getPos());
}

void ut_story_actor::setLinkedDyDisp(const vecf2& offset) {
  if (!link) return;
  link->offset = offset;
  pos.setPos(link->getPos());
}

void ut_story_actor::unlinkFromDy() {
  link.reset();
  mode = MODE_STILL;
}

void ut_story_actor::step(int ms) {
  switch (mode) {
    case MODE_SPLINE:
    case MODE_CHAIN: {
      const float v = spring->getPos_zoomOn(clock);
      // The spring has run out: pos keeps the last point set, and the break is needed because
      // dropMove has freed the spline.
      if (v == ut_springFx::MS_OUT_OF_RANGE) {
        dropMove();
        mode = MODE_STILL;
        break;
      }
      if (mode == MODE_SPLINE) {
        pos.setPos(*spline->getTCoords(v));
      } else {
        if (v > nextSegmentAt) {
          // With three segments v = 0.5 gives g = 1, segmentStart 1/3 and the next load after 2/3,
          // so the curve parameter is (0.5 - 1/3) * 3 = 0.5. In the last segment the limit becomes
          // 2, which lets v pass 1 without a reload. The clamp turns a slightly negative v into
          // segment 0.
          int g = int(std::floor(v * chainSegments));
          nextSegmentAt = g >= chainSegments - 1 ? 2.0f : float(g + 1) / chainSegments;
          g = std::clamp(g, 0, chainSegments - 1);
          segmentStart = float(g) / chainSegments;
          for (int k = 0; k < 4; ++k) spline->cp[k] = {chain[size_t(6 * g + 2 * k)], chain[size_t(6 * g + 2 * k + 1)]};
        }
        pos.setPos(*spline->getTCoords((v - segmentStart) * chainSegments));
      }
      clock += ms;
      break;
    }
    case MODE_LINKED:
      if (link) pos.setPos(link->getPos());
      break;
    default: break;
  }
}

// Leaves null pointers behind, so the destructor can run it again after SC_finishBookShop.
void ut_story_actor::finish() {
  if (bmp && G_drC) G_drC->deleteObject(bmp);
  bmp = nullptr;
  dropMove();
  link.reset();
  mode = MODE_FINISHED;
}

}  // namespace qvt
