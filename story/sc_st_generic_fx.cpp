// The magic of the generic story scene: smokes, hits, coins, sparkles, rain, stars, a rocket's
// exhaust and rays, drawn with the standing particle containers.
#include <box2d/box2d.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "framework/ga_controller.h"
#include "framework/goGui_dialog.h"
#include "framework/ma_math.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/sc_controller.h"
#include "framework/ut_fnTable.h"
#include "play/ball_color.h"
#include "play/ut_dr_ray.h"
#include "render/dr_controller.h"
#include "render/dr_ut_bmpColored_material.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"
#include "story/sc_st_generic.h"

namespace qvt {

namespace {

constexpr int HE = go_cast::HERO, MA = go_cast::MASTER, SH = go_cast::SHE, EN = go_cast::ENEMY,
              E2 = go_cast::ENEMY2;
// Offsets handed to kick() are written in game units and scaled by this factor. The impulses
// beside them are given as they stand.
constexpr float G2P = dy_dynamic::SC_game2physicsFactor;

// Each deadline and ramp below is an absolute time on this game clock, so it has to be built as
// now() plus a length in milliseconds.
int now() { return G_gaC->gameMs; }
// Yields 0 to n - 1. For n of zero or less it yields 0 instead of taking a remainder by zero, and
// fx_SHEPAYS can pass such an n.
int rnd(int n) { return n > 0 ? int(lrand48() % n) : 0; }
float rf(float a, float b) { return ma_randomFloat(a, b); }
vecf2 disc() { return ut_fnTable::SC_getRandomRadialArea_step(); }
vecf2 dir() { return ut_fnTable::SC_getRandomRadial_step(); }

// The next particle: options, atlas entry and half size; everything else back to still.
void next(int opts, int uv, float half) {
  // These statics are shared by every effect and keep their last values, so next() must come
  // before the setters, which it would otherwise wipe. Colour, position, deadline and the ramps
  // are not reset here, so the effect sets the ones it needs itself. A callback that builds a
  // child calls next() too, which leaves the fields of its own particle p alone.
  ps_particle::SC_nP_optSet = opts;
  ps_opt_base::SC_nP_uvType = uv;
  ps_opt_base::SC_nP_halfSize = half;
  ps_opt_base::SC_nP_dy = nullptr;
  ps_opt_base::SC_nP_callBack = nullptr;
  ps_opt_speed::SC_nP_speed = {0, 0};
  ps_opt_damp::SC_nP_damp = 0;
  ps_opt_force::SC_nP_force = {0, 0};
  ps_opt_rotation::SC_nP_currAngle = 0;
  ps_opt_rotation::SC_nP_angularSpeed = 0;
  ps_opt_rotation::SC_nP_angularDamp = 0;
}

ut_color turbulent(uint32_t packed, float k) {
  ut_color c = ut_color::fromPacked(packed);
  c.addTurbulence(k);
  return c;
}

// Works on a copy and keeps red, green and blue, so a ramp between the two colours changes only
// the opacity.
ut_color transparent(ut_color c) {
  c.a = 0;
  return c;
}

// Fades c out from `from` to the deadline.
void fadeOut(ut_color c, int from, int deadline) { ps_particle::SC_setColorRamp(c, transparent(c), from, deadline); }

// Noise on the sine table with random phases; the position moves back by the offset so the
// particle starts at pos.
void noise(const vecf2& pos, const ut_point_ui2& incr, const vecf2& scale) {
  ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::SIN * UT_FNTABLE_SIZE;
  ps_opt_noise::SC_nP_functionIncr = incr;
  ps_opt_noise::SC_nP_functionPos = {uint32_t(lrand48()), uint32_t(lrand48())};
  ps_opt_noise::SC_nP_scale = scale;
  // This has to come last, since the offset is worked out from the table, phases and scale set
  // just above. It also sets the position, which is why effects with noise call this and not at().
  ps_opt_base::SC_nP_position = pos - *ps_opt_noise::SC_getNP_noiseCoords();
}

void deadline(int ms) { ps_opt_base::SC_nP_delete_or_callBack_atMs = ms; }
void at(const vecf2& p) { ps_opt_base::SC_nP_position = p; }
void speed(const vecf2& v) { ps_opt_speed::SC_nP_speed = v; }
void spin(float angle, float angular) {
  ps_opt_rotation::SC_nP_currAngle = angle;
  ps_opt_rotation::SC_nP_angularSpeed = angular;
}
// The shrinking takes the last 2000 ms, so the life must be longer than that for the full size to
// be seen. The shortest life used with it is 3000 ms, in fx_MASTERFINALMAGIC, where shrinking
// starts 1000 ms after birth.
void zoomToZeroAtEnd(const vecf2& from, int end) { ps_particle::SC_setZoomRamp(from, {0, 0}, end - 2000, end); }

// Without a container the prepared particle is simply dropped. Nothing needs undoing, because the
// following next() starts afresh.
ps_particle_base* addTo(ps_container* c) { return c ? c->addParticle() : nullptr; }
ps_container* topAdd() { return G_psC ? G_psC->topAdd : nullptr; }
ps_container* bottomAdd() { return G_psC ? G_psC->bottomAdd : nullptr; }
ps_container* bottomBlend() { return G_psC ? G_psC->bottomBlend : nullptr; }

// A kick on a character's body at its centre plus an offset (physics units).
void kick(go_cast* c, const b2Vec2& impulse, const b2Vec2& offset) {
  // Accepts a missing character or body, so callers such as fx_SHEMASKRAYTOHERO_II can pass cast()
  // results unchecked.
  if (!c || !c->dyBody.body) return;
  b2Body* b = c->dyBody.body;
  // The offset is added in world axes and does not turn with the body. Being off centre, the
  // impulse makes the body spin as well as move, and the last argument wakes it if it sleeps.
  b->ApplyLinearImpulse(impulse, b->GetWorldCenter() + offset, true);
}

// The spark the master's blow drops along its way and the sparks of its arrival.
void masterSpark(const vecf2& pos, int incrBase, int incrRand) {
  next(PS_OPT_COLORRAMP | PS_OPT_NOISE, 0, rf(1, 3));
  // A spark lives 2000 to 2999 ms and spends the last 800 ms fading.
  const int d = now() + 2000 + rnd(1000);
  deadline(d);
  fadeOut(turbulent(0xff6666ff, 0.3f), d - 800, d);
  noise(pos, {uint32_t(incrBase + rnd(incrRand)), uint32_t(incrBase + rnd(incrRand))}, {rf(20, 70), rf(20, 70)});
  addTo(topAdd());
}

// With noise, the stored position lacks the wobble that is seen on screen. Adding it back undoes
// the subtraction in noise(), so children and distance tests use the place where the particle is
// drawn.
vecf2 drawnPos(const ps_particle_base* p) {
  return (p->optSet & PS_OPT_NOISE) ? p->position + *p->getNoiseCoords() : p->position;
}

bool blowCallback(ps_particle_base* p) {
  sc_st_generic* s = sc_st_generic::SC_current;
  go_cast* sh = s && s->chapter ? s->chapter->getPersonage(SH) : nullptr;
  const vecf2 pos = drawnPos(p);
  // The blow ends when it passes to the left of SHE, when it is 100 units beyond the left edge of
  // the view, or when there is no SHE to reach. The last two make sure the arrival event still
  // comes.
  if (!sh || pos.x < sh->getDisplayPos().x || pos.x < G_drC->viewMinX - 100) {
    // With the callback gone, the deadline set on the next line removes the particle, and the
    // event below is raised once per blow.
    p->callBack = nullptr;
    p->delete_or_callBack_atMs = now() + 100;
    if (G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(sc_st_generic::EV_MASTERBLOW_ARRIVED, 0, nullptr);
    return false;
  }
  // Asking to be called again 1 ms later keeps the blow alive and makes it drop its trail steadily
  // as it flies.
  p->delete_or_callBack_atMs = now() + 1;
  next(PS_OPT_COLORRAMP, 15, 12);
  deadline(now() + 1500);
  at(pos);
  fadeOut(ut_color::fromPacked(0xff6666ff), now(), now() + 1500);
  addTo(topAdd());
  for (int i = 0; i < 3; ++i) masterSpark(pos, 15000, 25000);
  return false;
}

bool starCallback(ps_particle_base* p) {
  // Stars fall towards larger y, so this is the bottom edge. Below it the callback is dropped, and
  // the deadline that follows deletes the star instead of making it twinkle again.
  if (p->position.y > G_drC->viewMaxY) p->callBack = nullptr;
  p->delete_or_callBack_atMs = now() + 20 + rnd(250);
  // An opacity of 170 to 254, drawn anew every 20 to 269 ms, gives the twinkle.
  p->color.a = uint8_t(170 + rnd(85));
  return true;
}

bool splitterCallback(ps_particle_base* p) {
  p->delete_or_callBack_atMs = now() + 2200 + rnd(2200);
  // Stops the doubling at small sizes. Starting from a zoom of 100 and losing a fifth each time, a
  // piece is at about 8.6 after 11 splits and 6.9 after 12, so one square can become 4096 pieces.
  if (p->currZoom.x <= 7) return false;
  const vecf2 z = p->currZoom;
  p->startZoomValue = z;
  p->finalZoomValue = z * 0.8f;
  p->ps_opt_zoom::startChangeAtMs = now();
  // The parent shrinks for 1000 ms, and its next call is at least 2200 ms away, so currZoom has
  // settled by the time it is read again.
  p->ps_opt_zoom::finishChangeAtMs = now() + 1000;
  p->optSet |= PS_OPT_ZOOM;
  next(PS_OPT_NOISE | PS_OPT_ZOOM, 22, 1);
  ps_opt_base::SC_nP_color = p->color;
  ps_opt_base::SC_nP_color.addTurbulence(0.17f);
  ps_opt_base::SC_nP_callBack = splitterCallback;
  deadline(now() + 2200 + rnd(2200));
  // A ramp with equal ends holds the zoom at a fixed value. The child is thus born at the size its
  // parent is still shrinking to.
  ps_particle::SC_setZoomRamp(z * 0.8f, z * 0.8f, now(), now() + 1);
  // The child starts where the parent is seen, but with its own phases and steps, so the two drift
  // apart.
  noise(drawnPos(p), {uint32_t(4000 + rnd(4000)), uint32_t(4000 + rnd(4000))}, {200, 200});
  addTo(bottomAdd());
  return false;
}

// Declared ahead because cometCallback gives it to the sparks it drops.
bool cometSparkCallback(ps_particle_base* p);

bool cometCallback(ps_particle_base* p) {
  // Comets are born exactly 30 units outside the view. The strict comparisons let them start
  // there, and they end only after leaving on either side.
  if (p->position.x < G_drC->viewMinX - 30 || p->position.x > G_drC->viewMaxX + 30) p->callBack = nullptr;
  p->delete_or_callBack_atMs = now() + 10 + rnd(80);
  next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_FORCE | PS_OPT_ROTATION, 54, rf(20, 35));
  at(p->position);
  const ut_color c = turbulent(0x00aaffff, 0.2f);
  ut_color to = c;
  to.a = 170;
  // The spark fades in within 150 ms, before its first callback at 200 ms or later.
  ps_particle::SC_setColorRamp(c, to, now(), now() + 150);
  speed(disc() * 0.2f + vecf2{-0.04f, 0});
  ps_opt_force::SC_nP_force = {0, 0.003f};
  spin(0, rf(0.01f, 0.02f) * (lrand48() % 2 ? 1 : -1));
  ps_opt_base::SC_nP_callBack = cometSparkCallback;
  deadline(now() + 200 + rnd(100));
  addTo(bottomAdd());
  return false;
}

bool cometSparkCallback(ps_particle_base* p) {
  // Seven times out of eight the spark throws off a piece and goes on; otherwise it begins to die.
  // That makes seven pieces per spark on average.
  if (rnd(8) < 7) {
    p->delete_or_callBack_atMs = now() + 400 + rnd(300);
    const vecf2 d = disc() * 0.2f;
    next(PS_OPT_SPEED | PS_OPT_FORCE | PS_OPT_ROTATION | PS_OPT_ZOOM, p->uvType, p->halfSize);
    ps_opt_base::SC_nP_color = turbulent(0xaaaaffff, 0.2f);
    at(p->position);
    // The piece gains d and the spark loses the same d below, so they part in opposite directions
    // while their mean speed stays what it was. The piece has no callback and cannot split
    // further.
    speed(p->speed + d);
    ps_opt_force::SC_nP_force = {0, 0.003f};
    const int end = now() + 800 + rnd(300);
    deadline(end);
    ps_particle::SC_setZoomRamp({1, 1}, {0, 0}, end - 500, end);
    addTo(bottomAdd());
    p->speed = p->speed - d;
    return false;
  }
  p->callBack = nullptr;
  p->startZoomValue = {1, 1};
  p->finalZoomValue = {0, 0};
  p->ps_opt_zoom::startChangeAtMs = now() + 1000;
  p->ps_opt_zoom::finishChangeAtMs = now() + 1500;
  // Sparks are created without the zoom option, so it must be switched on for this ramp to count.
  // The ramp ends at the deadline, and the spark is gone at size zero.
  p->optSet |= PS_OPT_ZOOM;
  p->delete_or_callBack_atMs = now() + 1500;
  return false;
}

}  // namespace

// --- hits and pushes ------------------------------------------------------------------------------

void sc_st_generic::fx_MASTERHITSHERO() { SC_fx_masterHitsHero(cast(HE)); }

void sc_st_generic::SC_fx_masterHitsHero(go_cast* he) {
  if (!he) return;
  he->setDistanceJointFreq(3.3f);
  // Pushes left and down, as y grows downwards. The offset adds a turn of 2 * 220 + 3.5 * 110 =
  // 825, times G2P.
  kick(he, {-110, 220}, G2P * b2Vec2{2, 3.5f});
  const vecf2 src = he->getBodyPos() + vecf2{30, -70};
  for (int i = 0; i < 15; ++i) {
    next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_ROTATION, 7, rf(4, 10));
    ps_opt_damp::SC_nP_damp = 0.00053f;
    const int d = now() + 2000 + rnd(800);
    deadline(d);
    at(src + disc() * 10.0f);
    // Fading starts after 800 to 1399 ms and life ends after 2000 to 2799 ms, so a fade lasts at
    // least 601 ms.
    fadeOut(turbulent(0xff66ffff, 0.1f), now() + 800 + rnd(600), d);
    speed(dir() * rf(0.01f, 0.15f) + vecf2{0.08f, -0.14f});
    spin(0, rf(-0.01f, 0.01f));
    addTo(topAdd());
  }
}

void sc_st_generic::fx_HEROCOLLIDESMASK() {
  go_cast* he = cast(HE);
  go_cast* en = cast(EN);
  if (!he || !en) return;
  he->setDistanceJointFreq(2.2f);
  kick(he, {-22, 198}, G2P * b2Vec2{2, 0.1f});
  en->setDistanceJointFreq(2);
  // The exact opposite of the hero's impulse, so the pair gains no momentum overall. As the offset
  // is mirrored too, both bodies are turned in the same sense.
  kick(en, {22, -198}, G2P * b2Vec2{-2, -0.1f});
  for (int i = 0; i < 10; ++i) {
    // Each puff picks one of the two at random, so the ten are seldom shared out evenly.
    go_cast* c = lrand48() % 2 ? he : en;
    next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_ROTATION, 7, rf(4, 10));
    ps_opt_damp::SC_nP_damp = 0.00053f;
    const int d = now() + 2000 + rnd(800);
    deadline(d);
    at(c->getBodyPos() + vecf2{30, -70} + disc() * 10.0f);
    fadeOut(turbulent(0xff66ffff, 0.1f), now() + 800 + rnd(600), d);
    speed(dir() * rf(0.01f, 0.15f) + vecf2{0, -0.14f});
    spin(0, rf(-0.01f, 0.01f));
    addTo(topAdd());
  }
}

// --- smokes ----------------------------------------------------------------------------------------

namespace {
// The smoke that drifts from a character towards the hero.
void smoke(const vecf2& src, int lifeMs, int lifeRand, uint32_t colour, float turbulence, float speedX0,
           float speedX1) {
  for (int i = 0; i < 15; ++i) {
    // The half size is 1 so that the zoom below carries the real size, with width and height drawn
    // apart for uneven puffs.
    next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, 41, 1);
    ps_opt_damp::SC_nP_damp = 0.00053f;
    const int d = now() + lifeMs + rnd(lifeRand);
    deadline(d);
    at(src + disc() * 20.0f);
    fadeOut(turbulent(colour, turbulence), now() + 800 + rnd(600), d);
    // The sign of the speed range gives the direction: the enemy's smoke is passed negative values
    // and goes left, the master's positive ones and goes right.
    speed({rf(speedX0, speedX1), rf(-0.05f, 0.05f)});
    spin(0, rf(-0.01f, 0.01f));
    zoomToZeroAtEnd({rf(4, 10), rf(3, 7)}, d);
    addTo(topAdd());
  }
}
}  // namespace

void sc_st_generic::fx_MASKSMOKETOHERO() {
  if (cast(EN)) smoke(displayPos(EN) + vecf2{-30, 30}, 8000, 3000, 0x55ffffff, 0.7f, -0.15f, -0.05f);
}

void sc_st_generic::fx_MASTERSMOKETOHERO() {
  if (cast(MA)) smoke(displayPos(MA) + vecf2{40, 10}, 5500, 2000, 0x66ff6600, 0.5f, 0.08f, 0.15f);
}

void sc_st_generic::fx_MAGUESUPERSMOKE() {
  const int mague = smoker();
  if (!cast(mague)) return;
  const vecf2 src = displayPos(mague) + vecf2{-60, 0};
  for (int i = 0; i < 16; ++i) {
    next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_NOISE | PS_OPT_ROTATION | PS_OPT_ZOOM, 14, 1);
    ps_opt_damp::SC_nP_damp = 0.00053f;
    const int d = now() + 8000 + rnd(3000);
    deadline(d);
    fadeOut(turbulent(lrand48() % 2 ? 0x66ff55ff : 0x665555ff, 0.7f), now() + 800 + rnd(600), d);
    // The extra particle repeats the last one, faster.
    speed({i < 15 ? rf(-0.25f, -0.05f) : rf(-0.45f, -0.3f), rf(-0.05f, 0.05f)});
    zoomToZeroAtEnd({rf(10, 17), rf(10, 17)}, d);
    // Taken last because noise() sets the position from the source point; there is no at() in this
    // loop.
    noise(src + disc() * 20.0f, {10000, 10000}, {rf(20, 80), rf(20, 80)});
    addTo(topAdd());
  }
}

void sc_st_generic::fx_TWOMASKSSMOKETOSHE() {
  go_cast* en = cast(EN);
  go_cast* e2 = cast(E2);
  if (!en || !e2) return;
  go_cast* pushed = lrand48() % 2 ? en : e2;
  kick(pushed, 15.0f * b2Vec2{rf(-1, 1), rf(-1, 1)}, G2P * b2Vec2{rf(-5, 5), rf(-5, 5)});
  for (int side = 0; side < 2; ++side) {
    next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, 41, 1);
    ps_opt_damp::SC_nP_damp = 0.0015f;
    const int d = now() + 3500 + rnd(2000);
    deadline(d);
    ut_color c = side == 0 ? ut_color{255, 0, 0, 255} : ut_color{0, 255, 0, 255};
    // Adds 0 to 127 and caps at 255 before narrowing, so the byte can't wrap. Red, for example,
    // stays at 255 while its green and blue rise to at most 127.
    auto raise = [](uint8_t v) { return uint8_t(std::min(255, v + rnd(255) / 2)); };
    c = {raise(c.r), raise(c.g), raise(c.b), 255};
    fadeOut(c, now() + 800 + rnd(600), d);
    if (side == 0) {
      at(en->getDisplayPos() + vecf2{-30, 30} + disc() * 40.0f);
      speed({-rf(0.12f, 0.18f), rf(-0.05f, 0.05f)});
    } else {
      at(e2->getDisplayPos() + vecf2{30, 30} + disc() * 40.0f);
      speed({rf(0.12f, 0.18f), rf(-0.05f, 0.05f)});
    }
    zoomToZeroAtEnd({rf(6, 10), rf(6, 10)}, d);
    addTo(topAdd());
  }
}

void sc_st_generic::fx_SHESLEEPSLAW() {
  if (!cast(SH)) return;
  // Moves a channel by up to 51 either way and clamps it to a byte. From 100 the result lies
  // between 49 and 151.
  auto walk = [](uint8_t v) { return uint8_t(std::clamp(int(v + (rnd(512) - 255) * 0.2f), 0, 255)); };
  // The walked colour is kept in the scene, so the smoke's tint wanders from call to call. Only
  // green and blue move.
  sleepSmokeColor.g = walk(sleepSmokeColor.g);
  sleepSmokeColor.b = walk(sleepSmokeColor.b);
  const vecf2 src = displayPos(SH) + vecf2{50, -60};
  for (int i = 0; i < 3; ++i) {
    next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_NOISE | PS_OPT_ROTATION | PS_OPT_ZOOM, 18, 1);
    ps_opt_damp::SC_nP_damp = 0.00053f;
    const int d = now() + 3500 + rnd(2000);
    deadline(d);
    ut_color c = sleepSmokeColor;
    // Applied to a copy, so the scatter of single puffs does not pile up in the stored colour.
    c.addTurbulence(0.2f);
    fadeOut(c, now() + 800 + rnd(600), d);
    speed({rf(0.08f, 0.15f), rf(-0.03f, 0.03f)});
    zoomToZeroAtEnd({rf(10, 14), rf(10, 14)}, d);
    noise(src + disc() * 20.0f, {30000, 30000}, {rf(15, 40), rf(15, 40)});
    addTo(topAdd());
  }
}

// --- coins -----------------------------------------------------------------------------------------

namespace {
void coin(const vecf2& pos, float half, int life, const vecf2& v) {
  next(PS_OPT_SPEED | PS_OPT_DAMP, 0, half);
  ps_opt_damp::SC_nP_damp = 0.00073f;
  ps_opt_base::SC_nP_color = turbulent(0xff00ffff, 0.2f);
  // No ramp is used here: the coin keeps its size and colour and vanishes at once when its life is
  // over.
  deadline(now() + life);
  at(pos);
  speed(v);
  addTo(bottomBlend());
}
}  // namespace

void sc_st_generic::fx_SHEPAYS(int n) {
  // Pays on average once in n calls. With n of 1 or less, rnd() gives 0 and every call pays.
  if (!cast(SH) || rnd(n) != 0) return;
  coin(displayPos(SH) + vecf2{30, 40} + disc() * 15.0f, rf(6, 8), 1400 + rnd(150),
       {rf(0.1f, 0.12f), rf(-0.045f, -0.03f)});
}

void sc_st_generic::fx_maskHeroCoinExange(int giver, int receiver) {
  if (!cast(giver) || !cast(receiver)) return;
  // The side is judged by the bodies, and a tie counts as rightwards. It chooses which side of the
  // giver the coins leave from, and whether they sink to the left or rise to the right.
  const bool leftwards = bodyPos(giver).x > bodyPos(receiver).x;
  const vecf2 from = displayPos(giver) + (leftwards ? vecf2{-30, 40} : vecf2{30, 40});
  for (int i = 0; i < 2; ++i) {
    const vecf2 v = leftwards ? vecf2{-rf(0.1f, 0.12f), 0.06f} : vecf2{rf(0.1f, 0.12f), -0.04f};
    coin(from + vecf2{i == 0 ? 0.0f : 15.0f, i == 0 ? 0.0f : 3.0f}, 8, 1600, v);
  }
}

// --- sparkles --------------------------------------------------------------------------------------

void sc_st_generic::fx_MAGICRING() {
  // Called repeatedly, this lets out a sparkle about once in ten calls.
  if (!magicRing || rnd(10) != 0) return;
  next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_NOISE | PS_OPT_ROTATION | PS_OPT_ZOOM, 15, rf(3, 5));
  const int d = now() + 5500 + rnd(2800);
  deadline(d);
  const ut_color c = turbulent(0xffffff00, 0.4f);
  const int delay = now() + rnd(300);
  // Appears after a delay of up to 299 ms and is fully visible 200 ms later. There is no fade at
  // the end; the sparkle leaves by shrinking to nothing.
  ps_particle::SC_setColorRamp(transparent(c), c, delay, delay + 200);
  spin(0, rf(-0.003f, 0.003f));
  zoomToZeroAtEnd({1, 1}, d);
  noise(magicRing->dy.getPos() + vecf2{7, -30} + disc() * 30.0f,
        {uint32_t(5000 + rnd(15000)), uint32_t(5000 + rnd(15000))}, {rf(20, 45), rf(20, 45)});
  addTo(topAdd());
}

void sc_st_generic::fx_MASTERFINALMAGIC(bool lift) {
  if (!cast(MA) || rnd(5) != 0) return;
  // Drawn once and shared, so that the sparkle and its short flash below come from the same spot.
  const vecf2 src = bodyPos(MA) + vecf2{43, -94} + disc() * 10.0f;
  next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_NOISE | PS_OPT_ROTATION | PS_OPT_ZOOM, 16, rf(7, 11));
  // Lifted sparkles rise, and get 2000 ms more to do so: 5000 to 6499 ms instead of 3000 to 4499.
  const int d = now() + 3000 + rnd(1500) + (lift ? 2000 : 0);
  deadline(d);
  const ut_color c = turbulent(0xffff66ff, 0.4f);
  const int delay = now() + rnd(300);
  ps_particle::SC_setColorRamp(transparent(c), c, delay, delay + 200);
  speed(lift ? vecf2{0, -rf(0.04f, 0.06f)} : vecf2{0, 0});
  spin(0, rf(-0.003f, 0.003f));
  zoomToZeroAtEnd({1, 1}, d);
  noise(src, {uint32_t(10000 + rnd(10000)), uint32_t(10000 + rnd(10000))},
        lift ? vecf2{rf(20, 40), rf(20, 40)} : vecf2{rf(20, 70), rf(20, 70)});
  addTo(topAdd());
  // A second particle needs its own next(), or it would inherit the zoom, noise and spin of the
  // sparkle.
  next(PS_OPT_COLORRAMP, 0, rf(3, 5));
  deadline(now() + 200);
  at(src + disc() * 5.0f);
  fadeOut(turbulent(0xffffffff, 0.4f), now(), now() + 200);
  addTo(topAdd());
}

// --- the master's blow ----------------------------------------------------------------------------

void sc_st_generic::fx_MASTERBLOWSSHE() {
  if (!cast(MA)) return;
  next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_NOISE, 15, 16);
  speed({-0.2f, 0});
  ps_particle::SC_setColorRamp({255, 255, 255, 0}, {255, 255, 255, 255}, now(), now() + 500);
  ps_opt_base::SC_nP_callBack = blowCallback;
  // This is the first call of blowCallback, not the end of the blow. From then on the callback
  // moves the deadline along until the blow arrives.
  deadline(now() + 100);
  noise(bodyPos(MA) + vecf2{0, -40}, {100000, 100000}, {20, 20});
  addTo(topAdd());
}

void sc_st_generic::fx_MASTERBLOWSSHE_II(const vecf2& pos) {
  // All 2000 sparks are added in this one call and live up to 2999 ms, so calls close together add
  // up quickly.
  for (int i = 0; i < 2000; ++i) masterSpark(pos, 10000, 20000);
}

void sc_st_generic::fx_FINALBLOW(const vecf2& pos) {
  for (int i = 0; i < 12; ++i) {
    next(PS_OPT_COLORRAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, 39, 1);
    // Each ring outlives the one before by 100 ms, from 2600 to 3700 ms, so they go out one after
    // another although they were born together.
    const int d = now() + 2600 + 100 * i;
    deadline(d);
    at(pos + disc() * 20.0f);
    fadeOut(ut_color::fromPacked(0x44ffffff), now() + 1200, d);
    ps_particle::SC_setZoomRamp({20, 20}, {float(100 + rnd(100)), float(100 + rnd(100))}, now(), now() + 2600);
    const float a = rf(0.002f, 0.005f);
    // Neighbours turn in opposite directions, each from a random angle, so the overlapping
    // pictures don't move as one.
    spin(rf(-std::numbers::pi_v<float>, std::numbers::pi_v<float>), i % 2 == 0 ? -a : a);
    addTo(topAdd());
  }
}

void sc_st_generic::fx_UNITYSPLITTER() {
  next(PS_OPT_NOISE | PS_OPT_ZOOM, 22, 1);
  ps_opt_base::SC_nP_color = {255, 255, 255, 255};
  // Grows to 100 within 600 ms, well before the first split at 2200 ms, which starts from that
  // size.
  ps_particle::SC_setZoomRamp({0, 0}, {100, 100}, now(), now() + 600);
  ps_opt_base::SC_nP_callBack = splitterCallback;
  deadline(now() + 2200);
  noise({(G_drC->viewMinX + G_drC->viewMaxX) / 2, G_drC->gameH / 2}, {6000, 6000}, {20, 20});
  addTo(bottomAdd());
}

// --- rays, stars, rocket, fire, comets, rain ------------------------------------------------------------

void sc_st_generic::fx_SHEMASKRAYTOHERO() {
  if (!cast(EN) || !cast(HE)) return;
  // The scene owns the ray and holds one at a time. The check above comes first, so a call without
  // both characters leaves the old ray in place.
  delete ray;
  const ut_color c = ball_color::SC_COLOR_RAYBALL_RAY[rnd(ball_color::COLOR_COUNT)];
  ray = new ut_dr_ray(c, bodyPos(EN) + vecf2{-20, -15}, bodyPos(HE) + vecf2{10, -50}, 25);
}

void sc_st_generic::fx_SHEMASKRAYTOHERO_II(int t) {
  go_cast* en = cast(EN);
  go_cast* he = cast(HE);
  // Both kicks rely on kick() ignoring a missing character. The hero is shaken only once t is past
  // 500, and up to 25 times harder.
  kick(en, {rf(-1, 1), rf(-1, 1)}, G2P * b2Vec2{rf(-5, 5), rf(-5, 5)});
  if (t > 500) kick(he, 25.0f * b2Vec2{rf(-1, 1), rf(-1, 1)}, G2P * b2Vec2{rf(-5, 5), rf(-5, 5)});
}

void sc_st_generic::fx_STARS() {
  if (G_gaC->state != ga_controller::ST_RUNNING || rnd(6) != 0) return;
  static constexpr int UVS[] = {41, 5, 7, 9, 19};
  const float d = rf(3, 10);
  next(PS_OPT_SPEED | PS_OPT_ROTATION, UVS[rnd(5)], d);
  // Bigger stars fall faster, which gives depth: a half size of 3 gets at least 0.012, and one of
  // 10 at most 0.056.
  speed({0, 0.006f + d * rf(0.002f, 0.005f)});
  at({rf(G_drC->viewMinX, G_drC->viewMaxX), G_drC->viewMinY - 20});
  ps_opt_base::SC_nP_color = turbulent(0xffffddcc, 0.25f);
  spin(0, rf(-0.0015f, 0.0015f));
  ps_opt_base::SC_nP_callBack = starCallback;
  deadline(now() + 20 + rnd(300));
  // 6.5 is the middle of the size range, so about half of the stars, the big fast ones, go to the
  // upper container.
  addTo(d > 6.5f ? topAdd() : bottomAdd());
}

void sc_st_generic::fx_ROCKETEXHAUST() {
  if (!rocket) return;
  const vecf2 base = rocket->dy.getPos() + vecf2{0, 130};
  for (int round = 0; round < 2; ++round) {
    for (int k = 0; k < 3; ++k) {
      // Every round makes two particles from entries 50 to 53 and one from 25 to 28, so a call
      // adds six in all.
      next(PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, k < 2 ? 50 + rnd(4) : 25 + rnd(4), 1);
      ut_color c = turbulent(0xffffffff, 0.33f);
      c.a = uint8_t(20 + rnd(30));
      ps_opt_base::SC_nP_color = c;
      at(base + disc() * 20.0f);
      const int d = now() + 1000 + rnd(2000);
      deadline(d);
      speed(disc() * 0.04f + vecf2{0, k == 1 ? 0.105f : 0.095f});
      const float z = k < 2 ? 35.0f : 15.0f;
      ps_particle::SC_setZoomRamp({z, z}, {0, 0}, now() + 300 + rnd(800), d);
      const float a = rf(-0.002f, 0.002f);
      spin(rf(-std::numbers::pi_v<float>, std::numbers::pi_v<float>), k == 0 ? a : -a);
      addTo(bottomAdd());
    }
  }
}

void sc_st_generic::fx_MASKGUIFIRE() {
  goGui_dialog* box = chapter ? chapter->getPersonageDialogBox(EN) : nullptr;
  if (!box) return;
  const float left = box->getLeftPos(), w = box->getWidth(), edge = box->getTopPos();
  // The three flames keep margins of 10, 65 and 120 on both sides, so they crowd towards the
  // middle. The clamp stops a narrow box from giving a negative range: at a width of 200 the third
  // flame always sits at left + 120.
  const float xs[3] = {left + 10 + rf(0, std::max(0.0f, w - 20)), left + 65 + rf(0, std::max(0.0f, w - 130)),
                       left + 120 + rf(0, std::max(0.0f, w - 240))};
  for (int i = 0; i < 3; ++i) {
    next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, 25 + rnd(4), 1);
    const int d = now() + 2600 + rnd(500);
    deadline(d);
    at({xs[i], edge + 9 + rf(-3, 3)});
    speed(disc() * 0.02f + vecf2{0, i == 2 ? -0.055f : -0.025f});
    // The fade begins 101 ms after birth at the earliest, as the shortest life is 2600 ms and at
    // most 2499 ms are taken off.
    fadeOut({255, 255, 255, 255}, d - 2000 - rnd(500), d);
    ps_particle::SC_setZoomRamp({0, 0}, {rf(14, 23), rf(14, 23)}, now(), now() + 300 + rnd(450));
    spin(rf(-std::numbers::pi_v<float>, std::numbers::pi_v<float>), rf(-0.002f, 0.002f));
    addTo(i == 0 ? topAdd() : bottomAdd());
  }
}

void sc_st_generic::fx_STARFXSUPPORT() {
  for (int side = 0; side < 2; ++side) {
    next(PS_OPT_SPEED | PS_OPT_FORCE | PS_OPT_ROTATION, 55, 45);
    ps_opt_base::SC_nP_color = {255, 255, 255, 255};
    // The downward force works against the upward starting speed and bends each comet's path into
    // an arc.
    ps_opt_force::SC_nP_force = {0, 0.002f};
    if (side == 0) {
      at({G_drC->viewMinX - 30, 400});
      speed({0.3f, -0.28f});
      spin(0, 0.002f);
    } else {
      at({G_drC->viewMaxX + 30, 400});
      speed({-0.31f, -0.29f});
      spin(0, -0.002f);
    }
    ps_opt_base::SC_nP_callBack = cometCallback;
    // The first call comes after 30 ms, when the comet has already moved inwards from its starting
    // point outside the view.
    deadline(now() + 30);
    addTo(topAdd());
  }
}

void sc_st_generic::fx_MALONRAIN() {
  // The rain thickens by one drop per call every 600 ms: one at first, two from 600 ms, and the
  // full 32 from 18600 ms on. The clock moves only while this is called.
  const int n = std::min(rainClock / 600 + 1, 32);
  rainClock += G_gaC->frameMs;
  for (int i = 0; i < n; ++i) {
    next(PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, 0, 1);
    ps_opt_base::SC_nP_color = {255, 255, 255, uint8_t(30 + rnd(50))};
    deadline(now() + 1000);
    const vecf2 z{rf(1.1f, 1.6f), rf(30, 60)};
    // Equal ends hold the zoom fixed, which stretches the round entry into a thin streak 30 to 60
    // high.
    ps_particle::SC_setZoomRamp(z, z, now(), now() + 1);
    at({rf(G_drC->viewMinX, G_drC->viewMaxX), G_drC->viewMinY - 50 - rf(0, 100)});
    speed({0, rf(1.1f, 1.7f)});
    addTo(topAdd());
  }
}

}  // namespace qvt
