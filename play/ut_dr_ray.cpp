/*
 * Draws a lightning ray as a bundle of jagged lines, built by halving segments again and again and
 * pushing each new middle point aside. Each animateRay() call first renews some of the points,
 * then reveals more of the lines and flickers or fades them. Once every line has faded out,
 * further calls do nothing.
 */
#include "play/ut_dr_ray.h"

#include <algorithm>
#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/sh_poly.h"
#include "framework/ut_fnTable.h"
#include "render/dr_controller.h"
#include "render/dr_poly.h"

namespace qvt {

namespace {

// Displacement of a level's new points, as a share of their segment.
constexpr float LEVEL_FACTOR[ut_dr_ray::MAX_LEVELS] = {0.2f, 0.25f, 0.2f, 0.2f, 0.15f, 0.15f, 0.15f};
constexpr float MIN_FADE_SPEED = 0.6f;

float rand01() { return float(drand48()); }
// True about once in n calls; the first test also keeps the remainder from dividing by zero.
bool chance(int n) { return n <= 1 || lrand48() % n == 0; }
int32_t nowMs() { return G_gaC ? G_gaC->gameMs : 0; }

}  // namespace

ut_dr_ray::ut_dr_ray(ut_color c, const vecf2& s, const vecf2& e, int ms)
    : startMs(nowMs()), msPerPoint(std::max(1, ms)), start(s), end(e), colour(c) {
  length = (e - s).length();
  struct band {
    float below;
    int depth, jitter;
  };
  // Shorter rays get fewer levels and change more often: length 150 gives depth 3 and jitter 8,
  // while 1600 and above keep 7 and 60.
  constexpr band bands[] = {{100, 2, 4}, {200, 3, 8}, {400, 4, 12}, {800, 5, 25}, {1600, 6, 30}};
  depth = 7;
  jitter = 60;
  for (const band& b : bands)
    if (length < b.below) {
      depth = b.depth;
      jitter = b.jitter;
      break;
    }
  for (int k = 0; k < NUM_POLYS; ++k) {
    for (int i = 0; i < depth; ++i) {
      std::fill_n(points[k][i], RAYS_THIS_ITERATION[i], s);
      std::fill_n(changed[k][i], RAYS_THIS_ITERATION[i], true);
    }
    shapes[k] = new sh_poly(getNumPoints());
    polys[k] = new dr_poly(DRAW_LEVEL, true, {255, 255, 255, 255}, shapes[k], DR_LWF_8, 10, 0.5f,
                           dr_line_basic::dr_LINES_MATERIAL_ADD);
    alpha[k] = 255;
    speed[k] = 1.0f;
  }
  // Must be set before the full rebuild, which uses the middle point as it stands.
  mid = (s + e) * 0.5f;
  animateRay(true);
  tip = s;
}

ut_dr_ray::~ut_dr_ray() {
  for (int k = 0; k < NUM_POLYS; ++k) {
    if (G_drC) G_drC->deleteObject(polys[k]);
    delete shapes[k];
  }
}

void ut_dr_ray::animateRay(bool all) {
  if (state == ST_FADED) return;
  subdivide(all);
  growAndFlicker();
}

void ut_dr_ray::subdivide(bool all) {
  midChanged = all || chance(jitter);
  if (midChanged && !all) mid = (start + end) * 0.5f + ut_fnTable::SC_getRandomRadial_step() * (length * (0.1f + 0.1f * rand01()));
  for (int k = 0; k < NUM_POLYS; ++k) {
    vecf2* l0 = points[k][0];
    l0[0] = start;
    l0[1] = mid;
    l0[2] = end;
    bool* c0 = changed[k][0];
    c0[0] = c0[2] = all;
    c0[1] = midChanged;
    for (int i = 0; i + 1 < depth; ++i) {
      vecf2* up = points[k][i + 1];
      bool* upChanged = changed[k][i + 1];
      const int upCount = RAYS_THIS_ITERATION[i + 1];
      if (k > 0 && i + 1 <= depth - 5) {  // the bundle shares its coarse shape
        std::copy_n(points[0][i + 1], upCount, up);
        std::copy_n(changed[0][i + 1], upCount, upChanged);
        continue;
      }
      const vecf2* low = points[k][i];
      const bool* lowChanged = changed[k][i];
      const int lowCount = RAYS_THIS_ITERATION[i];
      // Finer levels change more often: with jitter 60 the odds go from one in 60 at the first
      // level to one in 10 at the sixth.
      const int odds = jitter / (i + 1);
      for (int j = 0; j + 1 < lowCount; ++j) {
        // Old points take the even places and new middles the odd ones, so 3 points become 5, then
        // 9.
        up[2 * j] = low[j];
        upChanged[2 * j] = lowChanged[j];
        // A middle point must follow when either neighbour has moved; otherwise it mostly keeps
        // its place, so only parts of the ray twitch.
        const bool redo = all || lowChanged[j] || lowChanged[j + 1] || chance(odds);
        upChanged[2 * j + 1] = redo;
        if (!redo) continue;
        const vecf2 seg = low[j + 1] - low[j];
        const float g = LEVEL_FACTOR[i];
        up[2 * j + 1] = (low[j] + low[j + 1]) * 0.5f +
                        ut_fnTable::SC_getRandomRadial_step() * (seg.length() * (g / 2 + g / 2 * rand01()));
      }
      // The loop copies only the left end of each segment, so the last point is added here.
      up[upCount - 1] = low[lowCount - 1];
      upChanged[upCount - 1] = lowChanged[lowCount - 1];
    }
  }
}

void ut_dr_ray::growAndFlicker() {
  const int count = getNumPoints();
  // With 5 ms per point, 23 ms after the start give n = 4 and five points drawn.
  const int n = (nowMs() - startMs) / msPerPoint;
  const int drawn = n + 1 < count ? n + 1 : count;
  if (drawn == count && state == ST_GROWING) state = ST_COMPLETE;
  const float dt = float(G_gaC ? G_gaC->frameMs : 16);
  bool allFaded = true;
  for (int k = 0; k < NUM_POLYS; ++k) {
    shapes[k]->setAllVertex_repeatLast(points[k][depth - 1], drawn);
    shapes[k]->changed = true;
    if (state == ST_FADING) {
      alpha[k] = std::max(0.0f, alpha[k] - std::max(speed[k], MIN_FADE_SPEED) * dt);
      if (alpha[k] > 0) allFaded = false;
    } else {
      alpha[k] -= speed[k] * dt;
      if (alpha[k] < 0) {
        // Starting above 255 holds full brightness for a while, as the value is capped when drawn:
        // 355 at speed 1 stays full for 100 ms.
        alpha[k] = 255 + rand01() * 100;
        speed[k] = 0.2f + 1.6f * rand01();
        ut_color flash = colour;
        flash.addTurbulence(0.35f);
        polys[k]->setColor(flash);
      }
    }
    polys[k]->setAlpha(uint8_t(std::min(alpha[k], 255.0f)));
  }
  if (state == ST_FADING && allFaded) state = ST_FADED;
  tip = points[NUM_POLYS - 1][depth - 1][drawn - 1];
}

}  // namespace qvt
