/*
 * Dissolves a picture into coloured dots and steers them frame by frame. startBlow samples the
 * picture, takes the particle slot and adds one still dot per sample; prePaint then ages the
 * container, fades the bitmap and moves the dots through swirl and flight by the phase clock,
 * until the object deletes itself. Point i belongs to particle i, so the order of points must not
 * change during a blow. One blow holds the slot at a time, through running and
 * G_psC->bottomBlendExtra, and starting another ends it.
 */
#include "story/go_blowBmp.h"

#include <cmath>
#include <cstdlib>

#include "framework/dy_base.h"
#include "framework/ga_controller.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/ut_fnTable.h"
#include "platform/log.h"
#include "render/dr_bitmap.h"
#include "render/dr_rawMixerBmp.h"
#include "story/go_cast.h"

namespace qvt {

namespace {

// Gives 0 to n - 1, so rnd(1800) ends at 1799; an n of 0 or less gives 0 instead of a division by
// zero.
int rnd(int n) { return n > 0 ? int(lrand48() % n) : 0; }
float rf(float a, float b) { return a + float(drand48()) * (b - a); }

// A point's colour with r, g, b each raised a little at random.
ut_color brightened(ut_color c) {
  // The rise is at most int(254 * 0.2) = 50, and the cap keeps a bright value such as 230 from
  // wrapping round in the byte.
  auto up = [](uint8_t v) { return uint8_t(std::min(255, v + int((lrand48() % 255) * 0.2f))); };
  return {up(c.r), up(c.g), up(c.b), c.a};
}

// Moves q by step towards goal without passing it; false when it is within minDist already.
bool moveTowards(ps_particle_base& q, const vecf2& goal, float step, float minDist) {
  // With a distance of 10 and a step of 4 the point covers 0.4 of the way; a step longer than the
  // distance lands exactly on the goal. The early return also keeps len from being 0 in the
  // division, provided minDist is not negative.
  const vecf2 d = goal - q.position;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  if (len <= minDist) return false;
  q.position = q.position + d * (std::min(step, len) / len);
  return true;
}

const float* noiseTable() { return ut_fnTables + ut_fnTable::NOISE * UT_FNTABLE_SIZE; }

void setAlpha(dr_bitmapColored* b, int a) {
  // Clamped before the cast, as a value just below 0 would otherwise wrap round to nearly opaque.
  if (b) b->color.a = uint8_t(std::clamp(a, 0, 255));
}

// A still dot of the blow at pos, fading in along its colour ramp, with still noise (the swirl
// comes later); the zoom ramp only when zoomEnd > 0.
void addDot(ps_container* c, const vecf2& pos, float half, int deadline, ut_color from, ut_color to, int rampStart,
            int rampEnd, int zoomStart, int zoomEnd) {
  // The SC_nP_ values are static and describe the next particle, so they are set in full before
  // addParticle; one left out would keep what an earlier particle used.
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_NOISE | (zoomEnd > 0 ? PS_OPT_ZOOM : 0);
  ps_opt_base::SC_nP_uvType = go_blowBase::UV;
  ps_opt_base::SC_nP_halfSize = half;
  ps_opt_base::SC_nP_dy = nullptr;
  ps_opt_base::SC_nP_callBack = nullptr;
  ps_opt_base::SC_nP_position = pos;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = deadline;
  ps_opt_speed::SC_nP_speed = {0, 0};
  if (zoomEnd > 0) ps_particle::SC_setZoomRamp({3, 3}, {0, 0}, zoomStart, zoomEnd);
  ps_particle::SC_setColorRamp(from, to, rampStart, rampEnd);
  ps_opt_noise::SC_nP_functionTable = noiseTable();
  // A random place in the noise table for each dot, so that neighbours do not swirl in step.
  // Increment and scale stay 0 until setNoise.
  ps_opt_noise::SC_nP_functionPos = {uint32_t(lrand48()), uint32_t(lrand48())};
  ps_opt_noise::SC_nP_functionIncr = {0, 0};
  ps_opt_noise::SC_nP_scale = {0, 0};
  c->addParticle();
}

ut_color transparent(ut_color c) {
  c.a = 0;
  return c;
}

}  // namespace

// --- the shared part ---------------------------------------------------------------------------

go_blowBase::go_blowBase() { activateCallback(GO_CB_PREPAINT); }

go_blowBase::~go_blowBase() { releaseSlot(); }

void go_blowBase::preDelete() { finishAll(); }

// Stops the prePaint calls before the container goes. takeSlot uses it as well, to end another
// object's blow at once, ahead of that object's deletion.
void go_blowBase::finishAll() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  releaseSlot();
}

// Without touching the callbacks: the destructor runs after the controller forgot the object.
void go_blowBase::releaseSlot() {
  if (container) {
    // The controller must let go of the container before it is deleted. The comparison leaves a
    // container alone that another blow has put there since.
    if (G_psC && G_psC->bottomBlendExtra == container) G_psC->bottomBlendExtra = nullptr;
    delete container;
    container = nullptr;
  }
  if (running == this) running = nullptr;
}

void go_blowBase::takeSlot(int n) {
  if (running && running != this) {
    eng::log("blow: a new blow ends the one still running");
    // Kept in a local because finishAll clears running on the way.
    go_blowBase* old = running;
    old->finishAll();
    old->deleteAtFrameEnd();
  }
  running = this;
  // At least one place, so that a blow without dots still gets a valid container.
  container = new ps_container(std::max(n, 1), 0);
  if (G_psC) G_psC->bottomBlendExtra = container;
}

// Null without a container or past its count; the prePaint loops take that as the end of the dots.
ps_particle_base* go_blowBase::particle(int i) const {
  return container && i < container->count ? &container->particles[size_t(i)] : nullptr;
}

vecf2 go_blowBase::noiseOffset(const ps_particle_base& p) {
  return ps_opt_noise::noiseAt(p.functionTable, p.functionPos, p.scale);
}

void go_blowBase::setNoise(ps_particle_base& p, const ut_point_ui2& incr, const vecf2& scale) {
  p.functionIncr = incr;
  p.scale = scale;
  // Takes the offset of the new noise out of the position, so that a dot at rest starts to swirl
  // from where it stands: an offset of (6, -4) shifts the position by (-6, 4). Increment and scale
  // have to be stored first, since noiseOffset reads the scale.
  p.position = p.position - noiseOffset(p);
}

// Picks random places and keeps those with an alpha of 180 or more, so dots fall evenly over the
// solid part of the picture. The number of tries is bounded, which lets a mostly transparent
// picture end with fewer dots than asked, or none; callers have to use the size of the result.
std::vector<go_blowBase::ut_sample> go_blowBase::SC_samplePicture(const char* file, float scale, int count) {
  std::vector<ut_sample> out;
  dr_rawMixerBmp bmp;
  bmp.init(go_cast::SC_getFullItemFileName(file));
  const int w = bmp.width, h = bmp.height;
  if (w > 0 && h > 0 && count > 0) {
    out.reserve(size_t(count));
    const long tries = long(count) * MAX_TRIES_PER_POINT;
    for (long t = 0; t < tries && int(out.size()) < count; ++t) {
      const float u = float(drand48()) * w, v = float(drand48()) * h;
      uint8_t c[4];
      bmp.get_rgba_AAtexel_xyBorderRepeatLast(c, u, v);
      if (c[3] < 180) continue;
      // Offsets count from the picture's centre: at width 200 and scale 0.5, u = 150 gives (150 -
      // 100) * 0.5 = 25.
      out.push_back({{(u - w / 2.0f) * scale, (v - h / 2.0f) * scale}, {c[0], c[1], c[2], c[3]}});
    }
  }
  if (int(out.size()) < count)
    eng::log("blow: picture %s gives %d of %d dots", file ? file : "", int(out.size()), count);
  return out;
}

// --- go_blowBmp and its two kinds -------------------------------------------------------------

int go_blowBmp::moveTime() const { return 3000 + rnd(1800); }
int go_blowBmp::nextSwirlMs() const { return 4000 + rnd(3000); }
int go_blowBmp_forestFinish::moveTime() const { return 3000 + rnd(1200); }
// 2100 to 2699, so the change of swirl cannot come due before the release window of prePaint
// closes at 2099.
int go_blowBmp_forestFinish::nextSwirlMs() const { return 2100 + rnd(600); }
int go_blowBmp_masterFinalDarkness::moveTime() const { return 1500 + rnd(2000); }

namespace {
// The dots of a picture with their release delays and the times they start to fly.
template <typename MoveTime>
void fillPoints(const char* file, float scale, int n, std::vector<go_blowBmp::ut_bmpMapPoint>& out,
                MoveTime moveTime) {
  out.clear();
  for (const go_blowBase::ut_sample& s : go_blowBase::SC_samplePicture(file, scale, n)) {
    go_blowBmp::ut_bmpMapPoint pt;
    pt.offset = s.offset;
    pt.color = s.color;
    // Release times run from 500 to 1999, inside the release window that prePaint closes after
    // 2099.
    pt.swirlMs = 500 + rnd(1500);
    pt.moveMs = moveTime();
    out.push_back(pt);
  }
}
}  // namespace

void go_blowBmp::fillBmpMap(const char* file, float scale, int n) {
  // Passes the time as a call, so that the kind of blow being started supplies its own range.
  fillPoints(file, scale, n, points, [this] { return moveTime(); });
}

void go_blowBmp::startBlow(const char* file, float scale, int n, const vecf2& centre, dr_bitmapColored* fade,
                           dy_base* target_) {
  fillBmpMap(file, scale, n);
  // The number of dots really found, which can be below n; the container is sized by it.
  count = int(points.size());
  target = target_;
  fadeBmp = fade;
  takeSlot(count);
  // This blow ages its dots on its own clock, which speedFactor can stretch. The dot times below
  // therefore count from 0, not from the game time.
  clockMs = 0;
  for (const ut_bmpMapPoint& pt : points) {
    // Times on the effect's own clock.
    addDot(container, centre + pt.offset, 1, 7500, transparent(pt.color), brightened(pt.color), 0, 500 + rnd(2000),
           6000 - rnd(1800), 7500);
  }
  phaseMs = 0;
  if (count == 0) deleteAtFrameEnd();
}

// Calms the swirl: at 16 ms and a factor of 1 the scale drops by 3.2 a frame, until it is no
// longer above 1.
void go_blowBmp::swirlChange(ps_particle_base& q, int frameMs) const {
  const float d = speedFactor() * frameMs * 0.2f;
  if (q.scale.x > 1) q.scale.x -= d;
  if (q.scale.y > 1) q.scale.y -= d;
}

void go_blowBmp_forestFinish::swirlChange(ps_particle_base& q, int frameMs) const {
  q.scale = q.scale + vecf2{1, 1} * (frameMs * 0.08f);
}

void go_blowBmp_masterFinalDarkness::swirlChange(ps_particle_base& q, int frameMs) const {
  q.scale = q.scale + vecf2{1, 1} * (frameMs * 0.02f);
}

// The step grows with the time since moveMs, so the dot speeds up: 2 units a frame after one
// second, 4 after two. Without a target the dots stay and swirl.
void go_blowBmp::travel(ps_particle_base& q, const ut_bmpMapPoint& pt, int p, int frameMs) const {
  if (target) moveTowards(q, target->getPos(), (p - pt.moveMs) * 0.002f, 1);
}

void go_blowBmp_forestFinish::travel(ps_particle_base& q, const ut_bmpMapPoint& pt, int p, int frameMs) const {
  if (target) moveTowards(q, target->getPos(), (p - pt.moveMs) * 0.004f, 1);
  // Shrinks the swirl in proportion to its size, about 3 percent in a frame of 16 ms, so the dots
  // draw together as they fly.
  if (q.scale.x > 1) q.scale.x -= frameMs * 0.002f * q.scale.x;
  if (q.scale.y > 1) q.scale.y -= frameMs * 0.002f * q.scale.y;
}

// Needs no target: the dots rise, faster the longer they have been moving, by 1.5 units a frame
// after one second.
void go_blowBmp_masterFinalDarkness::travel(ps_particle_base& q, const ut_bmpMapPoint& pt, int p, int) const {
  q.position.y -= (p - pt.moveMs) * 0.0015f;
}

void go_blowBmp::prePaint() {
  if (!container) return;
  const int dt = speedFactor() * G_gaC->frameMs;
  clockMs += dt;
  container->step(clockMs, dt);
  if (phaseMs < 0) return;
  phaseMs += dt;
  const int p = phaseMs;
  if (fadeBmp) {
    // The alpha falls by one every 10 ms, for example to 153 after one second, and reaches 0 at
    // 2530. Dropping the pointer then means the bitmap is not touched again.
    if (p / 10 >= 253) {
      setAlpha(fadeBmp, 0);
      fadeBmp = nullptr;
    } else {
      setAlpha(fadeBmp, 253 - p / 10);
    }
  }
  for (size_t i = 0; i < points.size(); ++i) {
    ps_particle_base* q = particle(int(i));
    if (!q) break;
    ut_bmpMapPoint& pt = points[i];
    if (p <= 2099) {
      if (!pt.released && pt.swirlMs <= p) {
        const ut_point_ui2 incr{uint32_t(releaseA() + rnd(releaseB())), uint32_t(releaseA() + rnd(releaseB()))};
        setNoise(*q, incr, {20 + rf(0, 15), 20 + rf(0, 15)});
        pt.released = 1;
        // From here on swirlMs no longer means the release but the phase time from which
        // swirlChange may act on this dot.
        pt.swirlMs = nextSwirlMs();
      }
    } else if (swirlChangeNow(p) && pt.swirlMs <= p) {
      swirlChange(*q, G_gaC->frameMs);
    }
    if (p >= 1500 && p <= 7000 && pt.moveMs <= p) travel(*q, pt, p, G_gaC->frameMs);
  }
  if (p > endMs()) deleteAtFrameEnd();
}

// --- go_blowBlowBmp ------------------------------------------------------------------------------

void go_blowBlowBmp::fillBmpMap(const char* file, float scale, int n, std::vector<ut_bmpMapPoint>& out) {
  fillPoints(file, scale, n, out, [] { return 3000 + rnd(1800); });
}

void go_blowBlowBmp::startBlow(const char* file1, float scale1, dr_bitmapColored* fadeOut, const char* file2,
                               float scale2, dr_bitmapColored* fadeIn, int n, const vecf2& centre,
                               dy_base* target_) {
  fillBmpMap(file1, scale1, n, points1);
  fillBmpMap(file2, scale2, n, points2);
  // Dot i starts at point i of the first picture and ends at point i of the second, so both lists
  // are cut to the shorter: 900 and 850 leave 850 pairs.
  count = int(std::min(points1.size(), points2.size()));
  points1.resize(size_t(count));
  points2.resize(size_t(count));
  fadeOutBmp = fadeOut;
  fadeInBmp = fadeIn;
  target = target_;
  takeSlot(count);
  // The container is stepped with the game time here, so the dots' times are set relative to now.
  const int now = G_gaC->gameMs;
  for (int i = 0; i < count; ++i) {
    addDot(container, centre + points1[size_t(i)].offset, 1, now + 9500, points1[size_t(i)].color,
           points2[size_t(i)].color, now + 2500, now + 7000, now + 8000 - rnd(1800), now + 9500);
  }
  phaseMs = 0;
  if (count == 0) {
    // Nothing to blow: the second picture simply takes the first one's place.
    setAlpha(fadeOutBmp, 0);
    setAlpha(fadeInBmp, fadeInTo);
    deleteAtFrameEnd();
  }
}

void go_blowBlowBmp::prePaint() {
  if (!container) return;
  container->step(G_gaC->gameMs, G_gaC->frameMs);
  if (phaseMs < 0) return;
  phaseMs += G_gaC->frameMs;
  const int p = phaseMs;
  if (fadeOutBmp) {
    const int a = 255 - p / 10;
    setAlpha(fadeOutBmp, a);
    if (a <= 0) fadeOutBmp = nullptr;
  }
  if (fadeInBmp && p > 6500) {
    // Starts at 6500, when most of the flight is over: at 7500 the alpha is 100. The pointer is
    // dropped once fadeInTo is reached.
    const int a = std::min(fadeInTo, (p - 6500) / 10);
    setAlpha(fadeInBmp, a);
    if (a >= fadeInTo) fadeInBmp = nullptr;
  }
  for (int i = 0; i < count; ++i) {
    ps_particle_base* q = particle(i);
    if (!q) break;
    ut_bmpMapPoint& pt = points1[size_t(i)];
    if (p <= 2099) {
      if (!pt.released && pt.swirlMs <= p) {
        setNoise(*q, {uint32_t(4000 + rnd(5000)), uint32_t(4000 + rnd(5000))}, {30 + rf(0, 40), 30 + rf(0, 40)});
        pt.released = 1;
        pt.swirlMs = 4000 + rnd(3000);
      }
    } else if (p >= 4000 && p <= 6999 && pt.swirlMs <= p) {
      if (q->scale.x > 1) q->scale.x -= G_gaC->frameMs * 0.2f;
      if (q->scale.y > 1) q->scale.y -= G_gaC->frameMs * 0.2f;
    }
    // Each dot aims at its own place in the second picture, laid out around the target, so the
    // swarm forms that picture as it lands. The target is read afresh each frame and may move.
    if (p >= 1500 && p <= 9000 && pt.moveMs <= p && target)
      moveTowards(*q, target->getPos() + points2[size_t(i)].offset, (p - pt.moveMs) * 0.0008f, 1);
  }
  if (p > 9000) {
    // The ramp has only come to (9000 - 6500) / 10 = 250 by now, so a bitmap still fading towards
    // a higher value is set to full here.
    setAlpha(fadeInBmp, 255);
    fadeInBmp = nullptr;
    deleteAtFrameEnd();
  }
}

// --- go_blowBmp_ii -------------------------------------------------------------------------------

void go_blowBmp_ii::fillBmpMap(const char* file, float scale, int n) {
  points.clear();
  for (const ut_sample& s : SC_samplePicture(file, scale, n)) {
    ut_bmpMapPoint pt;
    pt.offset = s.offset;
    pt.color = s.color;
    points.push_back(pt);
  }
}

void go_blowBmp_ii::startBlow(const char* file, float scale, int n, const vecf2& centre, dr_bitmapColored* fade,
                              dy_base* target_) {
  fillBmpMap(file, scale, n);
  count = int(points.size());
  target = target_;
  fadeBmp = fade;
  takeSlot(count);
  const int now = G_gaC->gameMs;
  for (const ut_bmpMapPoint& pt : points) {
    // It lives until the object goes.
    addDot(container, centre + pt.offset, 3, now + 500000, transparent(pt.color), brightened(pt.color), now,
           now + 500 + rnd(2000), 0, 0);
  }
  phaseMs = 0;
  if (count == 0) {
    setAlpha(fadeBmp, 0);
    deleteAtFrameEnd();
  }
}

// Puts the dots in one state and restarts the phase clock, because the waits of a state count from
// its start. The prePaint of go_blowBmp_ii does not lead from 3 to 4 by itself, so that step needs
// this call.
void go_blowBmp_ii::setMapStatus(int s) {
  for (ut_bmpMapPoint& pt : points) pt.status = s;
  phaseMs = 0;
}

void go_blowBmp_ii::prePaint() {
  if (!container) return;
  const int dt = G_gaC->frameMs;
  container->step(G_gaC->gameMs, dt);
  if (phaseMs < 0) return;
  phaseMs += dt;
  if (fadeBmp) {
    // Reached at 253 * 6 = 1518 ms. The dots then get waits of 0 to 999 ms, and the clock restarts
    // so that these count from here.
    if (phaseMs / 6 > 252) {
      setAlpha(fadeBmp, 0);
      fadeBmp = nullptr;
      for (ut_bmpMapPoint& pt : points) {
        pt.status = 1;
        pt.timeMs = rnd(1000);
      }
      phaseMs = 0;
    } else {
      setAlpha(fadeBmp, 253 - phaseMs / 6);
    }
  }
  const int p = phaseMs;
  for (size_t i = 0; i < points.size(); ++i) {
    ps_particle_base* q = particle(int(i));
    if (!q) break;
    ut_bmpMapPoint& pt = points[i];
    switch (pt.status) {
      case 1:
        if (p >= pt.timeMs) {
          setNoise(*q, {uint32_t(4000 + rnd(4000)), uint32_t(4000 + rnd(4000))}, {rf(5, 10), rf(5, 10)});
          pt.status = 2;
        }
        break;
      case 2:
        if (p > 200) {
          // The first dot found in state 2 after 200 ms moves the whole swarm on, including dots
          // still waiting in state 1. The return is needed because p still holds the time from
          // before the reset.
          for (ut_bmpMapPoint& o : points) {
            o.status = 3;
            o.timeMs = rnd(500);
            o.speed = rf(0.13f, 0.18f);
          }
          phaseMs = 0;
          return;
        }
        break;
      case 3: {
        if (p < pt.timeMs || !target) break;
        const vecf2 goal = target->getPos() + pt.offset + vecf2{0, -22};
        // Gives the dot a wide swirl once as it sets off; the -1 marks it as done.
        if (pt.timeMs > 0 && q->scale.x < 20) {
          setNoise(*q, q->functionIncr, {rf(30, 100), rf(30, 100)});
          pt.timeMs = -1;
        }
        const vecf2 d = goal - q->position;
        const float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Beyond 300 units the swirl widens, by 0.32 in a frame of 16 ms; nearer it narrows by
        // 0.8, so the dots come to rest on their places.
        const float grow = len > 300 ? dt * 0.02f : -dt * 0.05f;
        q->scale.x = std::max(0.0f, q->scale.x + grow);
        q->scale.y = std::max(0.0f, q->scale.y + grow);
        moveTowards(*q, goal, dt * pt.speed, 0.5f);
        break;
      }
      case 4:
        if (p > 700) {
          for (ut_bmpMapPoint& o : points) {
            o.status = 5;
            o.timeMs = rnd(1300);
            o.drift = ut_fnTable::SC_getRandomRadial_step() * 0.01f + ut_fnTable::SC_getRandomRadialArea_step() * 0.004f;
            o.halfSize = rf(3, 6);
          }
          phaseMs = 0;
          return;
        }
        break;
      case 5:
        if (p >= pt.timeMs) {
          q->halfSize = pt.halfSize;
          // Added every frame, so the dot keeps accelerating along its drift.
          q->speed = q->speed + pt.drift;
        }
        break;
      default: break;
    }
  }
  if (!points.empty() && points[0].status == 5 && p > 3500) deleteAtFrameEnd();
}

// --- go_blowBmp_iii ------------------------------------------------------------------------------

void go_blowBmp_iii::startBlow(const char* file, float scale, int n, const vecf2& centre, dr_bitmapColored* fade,
                               dy_base* target_) {
  // Passes no bitmap to fade, so the picture's own alpha is left alone. The base has already added
  // the dots at their places; the loop below scatters and hides them.
  go_blowBmp_ii::startBlow(file, scale, n, centre, nullptr, target_);
  for (size_t i = 0; i < points.size(); ++i) {
    ps_particle_base* q = particle(int(i));
    if (!q) break;
    q->position = q->position + ut_fnTable::SC_getRandomRadial_step() * 1000.0f;
    // The colour ramp would go on setting the colour and bring the hidden dot back, so it is
    // switched off before the alpha is cleared.
    q->optSet &= ~PS_OPT_COLORRAMP;
    q->color.a = 0;
    setNoise(*q, {uint32_t(20000 + rnd(20000)), uint32_t(20000 + rnd(20000))}, {rf(1, 3), rf(1, 3)});
    points[i].timeMs = rnd(4000);
    points[i].speed = rf(0.0008f, 0.0012f);
    points[i].status = 0;
  }
}

void go_blowBmp_iii::prePaint() {
  if (!container) return;
  const int dt = G_gaC->frameMs;
  container->step(G_gaC->gameMs, dt);
  if (phaseMs < 0) return;
  phaseMs += dt;
  const int p = phaseMs;
  // Looking at the first dot is enough, as setMapStatus gives them all the same state. It also
  // restarted the clock, so the waits of 2000 to 5999 ms count from that call.
  if (!points.empty() && points[0].status == 1) {
    for (ut_bmpMapPoint& pt : points) {
      pt.timeMs = 2000 + rnd(4000);
      pt.drift = {rf(-0.02f, 0.02f), -rf(0.04f, 0.08f)};
      pt.status = 2;
    }
  }
  for (size_t i = 0; i < points.size(); ++i) {
    ps_particle_base* q = particle(int(i));
    if (!q) break;
    ut_bmpMapPoint& pt = points[i];
    if (pt.status == 0 && p >= pt.timeMs && target) {
      q->color.a = 255;
      const vecf2 d = target->getPos() + pt.offset - q->position;
      const float len = std::sqrt(d.x * d.x + d.y * d.y);
      // Here speed is a share of the remaining distance per millisecond: 500 units away, at 0.001
      // and 16 ms, the dot moves 8 units, and less and less as it nears its place.
      if (len > 0.1f) moveTowards(*q, q->position + d, dt * pt.speed * len, 0.1f);
    } else if (pt.status == 2 && p >= pt.timeMs) {
      // Set once, so the dot drifts off at a steady pace; state 3 keeps it from being handled
      // again.
      q->speed = pt.drift;
      pt.status = 3;
    }
  }
  if (!points.empty() && points[0].status == 3 && p > 17000) deleteAtFrameEnd();
}

}  // namespace qvt
