/*
 * Draws the effects that play at the corner icon of a level's charm, either as a pair of turning
 * glow bitmaps or as particles sent to a custom container. Game events only record times, colours
 * and counters in an effect; its prePaint reads them on later frames and does the drawing.
 * Material, container and spring curves belong to a charmFxShared per class, built for the first
 * user and freed with the last. A particle is made in a fixed order: resetNext, then the static
 * fields of the next particle, then addParticle.
 */
#include "play/go_charmFx.h"

#include <algorithm>

#include "framework/gofx_delayedDelete.h"
#include "framework/gofx_springZoom.h"
#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"
#include "play/ball_color.h"
#include "play/ball_controller.h"
#include "play/ball_pfx.h"
#include "play/go_charmInGame.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"

namespace qvt {

using namespace ball_pfx;

namespace {

constexpr int GLOW_LEVEL = 110;
constexpr int RUNNING = ga_controller::ST_RUNNING;

ut_color jitter(ut_color c, float t) {
  c.addTurbulence(t);
  return c;
}

// A star that fades in, lives and then fades out over fadeMs at its deadline's callback.
int SC_fadeMs = 300;
// Runs when a star's first deadline comes. It starts a ramp from the star's present colour to zero
// alpha and moves the deadline to the ramp's end; with the callback cleared, that second deadline
// doesn't start another fade.
bool fadeOut(ps_particle_base* p) {
  const int t = now();
  p->startColor = p->color;
  p->colorDelta = p->color;
  p->colorDelta.setColorToDiference(withAlpha(p->color, 0));
  p->ps_opt_colorRamp::startChangeAtMs = t;
  p->ps_opt_colorRamp::finishChangeAtMs = t + SC_fadeMs;
  p->optSet |= PS_OPT_COLORRAMP;
  p->delete_or_callBack_atMs = t + SC_fadeMs;
  p->callBack = nullptr;
  return true;
}

// Callers fill this with a braced list, which C++ evaluates from left to right, so the order of
// the fields is also the order in which the random numbers are drawn.
struct star {
  vecf2 pos;
  float halfSize;
  int lifeMs, fadeMs;
  ut_color colour;
  int fadeInMs;
  float angle, spin;
  float noise;
  vecf2 speed{};     // units per ms; none by default
  float damping = 0;
};

// lifeMs ends where the fade begins, so a star with a life of 2000 ms and a fade of 1500 ms is
// gone 3500 ms after it was emitted. A null container is accepted and emits nothing.
void emitStar(ps_container* into, const star& s) {
  if (!into) return;
  const int t = now();
  const bool moves = s.speed.x != 0 || s.speed.y != 0;
  // The option bits must agree with the fields set below: speed, damping and noise are switched on
  // only for the stars that use them.
  resetNext(PS_OPT_COLORRAMP | PS_OPT_ROTATION | (s.noise > 0 ? PS_OPT_NOISE : 0) |
                (moves ? PS_OPT_SPEED : 0) | (s.damping > 0 ? PS_OPT_DAMP : 0),
            t + s.lifeMs, 63 + randMs(9), s.halfSize, s.pos);
  ps_particle::SC_setColorRamp(withAlpha(s.colour, 0), s.colour, t, t + s.fadeInMs);
  if (moves) ps_opt_speed::SC_nP_speed = s.speed;
  if (s.damping > 0) ps_opt_damp::SC_nP_damp = s.damping;
  setSpin(s.angle, s.spin);
  if (s.noise > 0) setNoise(5000, s.noise);
  SC_fadeMs = s.fadeMs;
  ps_opt_base::SC_nP_callBack = fadeOut;
  into->addParticle();
}

// Has to give the same point as cornerPos in go_charmInGame.cpp, or the effects would drift off
// the icon. Without a draw controller the raw offset is used.
vecf2 iconPosition() {
  const vecf2 d = go_charmInGame::SC_POS_BL;
  return G_drC ? G_drC->getPosFromCorner(d, dr_controller::e_cornerPos(go_charmInGame::SC_POS_CORNER)) : d;
}

// The second glow takes the same picture flipped vertically, so the pair doesn't look like one
// image drawn twice. Without a material glowBodies and both glow pointers stay null, which the
// other methods check for. The body array belongs to the effect; fx only borrows it for
// screenResized.
void makeGlows(go_charmFx_base& fx, dy_base* body, dr_bitmap** glow, float size) {
  if (!fx.shared.material) return;
  fx.glowBodies = body;
  for (int k = 0; k < 2; ++k) {
    body[k].setPos(fx.iconPos);
    glow[k] = new dr_bitmap(body[k], GLOW_LEVEL, true, {size, size}, fx.shared.material, k ? vecf2{0, 1} : vecf2{0, 0},
                            k ? vecf2{1, 0} : vecf2{1, 1});
  }
}

void deleteGlows(dr_bitmap** glow) {
  for (int k = 0; k < 2; ++k) {
    if (glow[k] && G_drC) G_drC->deleteObject(glow[k]);
    glow[k] = nullptr;
  }
}

void turnGlows(dy_base* body, float radPerMs) {
  const float a = radPerMs * float(frameMs());
  body[0].setOrient(body[0].getOrient() + a);
  body[1].setOrient(body[1].getOrient() - a);
}

}  // namespace

// -- shared resources ------------------------------------------------------------------------

void charmFxShared::initClass() {
  // The class counts as one user however often this is called. That hold keeps the resources
  // loaded while no effect object is alive.
  if (classHeld) return;
  classHeld = true;
  acquire();
}

void charmFxShared::finishClass() {
  if (!classHeld) return;
  classHeld = false;
  release();
}

void charmFxShared::acquire() {
  // Only the step from zero users to one builds anything; later users share the result.
  if (users++ > 0) return;
  // With no picture or no draw controller, the particle system's own additive material is
  // borrowed. ownsMaterial stays false then, so release won't delete it.
  if (picture && G_drC) {
    material = new dr_material(picture, vertexColour ? &dr_material::SC_GLPROGRAM__TEXTURE_COLOR_BLENDADD
                                                      : &dr_material::SC_GLPROGRAM__TEXTURE_BLENDADD,
                               false);
    ownsMaterial = true;
  } else {
    material = ps_controller::SC_BASIC_MATERIAL_ADD;
  }
  // The container is made with the material, so the material has to be chosen first.
  if (customCapacity > 0 && G_psC) custom = G_psC->enableTopCustom(material, customCapacity, 0);
  if (inHz > 0 && G_springFx) {
    in = G_springFx->addSpringFxSpeedLimited();
    in->computeSteps(inHz, inDamp, 1, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
    out = G_springFx->addSpringFxSpeedLimited();
    out->computeSteps(outHz, outDamp, 1, ut_springFx::DEFAULT_MINDIST_BIG, ut_springFx::DEFAULT_MINSPEED_BIG, 0);
    in->maxSpeed = out->maxSpeed = speedLimit;
  }
}

void charmFxShared::release() {
  // Surplus calls are ignored, so the count can't go below zero.
  if (users <= 0 || --users > 0) return;
  // Another container may have taken the top place since; that one must be left running. The
  // container also has to end before the material it was made with is deleted.
  if (custom && G_psC && G_psC->topCustom == custom) G_psC->finishTopCustom();
  custom = nullptr;
  for (ut_springFx_speedLimited** c : {&in, &out}) {
    if (*c && G_springFx) G_springFx->removeSpringFx(*c);
    *c = nullptr;
  }
  if (ownsMaterial) delete material;
  material = nullptr;
  ownsMaterial = false;
}

// The first two classes have spring curves and no container; the others have a container and no
// curves. A class without a container gets null from custom(), and one without curves has null in
// and out.
charmFxShared go_charmFx_moreEnergy::SC_res{"img/charmfx/chfx_me_glow.png", false, 0, 1.5f, 0.7f, 0.5f, 1.3f, -1};
charmFxShared go_charmFx_spMoreTime::SC_res{"img/charmfx/chfx_sl_glow.png", false, 0, 1, 1, 1, 1, 0.0005f};
charmFxShared go_charmFx_moreSp::SC_res{"img/charmfx/chfx_se_glow.png", true, 30, 0, 0, 0, 0, -1};
charmFxShared go_charmFx_noMaskAttack::SC_res{nullptr, true, 100, 0, 0, 0, 0, -1};
charmFxShared go_charmFx_slowBalls::SC_res{"img/charmfx/chfx_sg_glow.png", true, 100, 0, 0, 0, 0, -1};
charmFxShared go_charmFx_slowGenerator::SC_res{"img/charmfx/chfx_sb_smoke.png", true, 100, 0, 0, 0, 0, -1};
charmFxShared go_charmFx_moreOf1color::SC_res{"img/charmfx/chfx_cm_glow.png", true, 100, 0, 0, 0, 0, -1};
charmFxShared go_charmFx_1colorMorePower::SC_res{"img/charmfx/chfx_cp_stars.png", true, 100, 0, 0, 0, 0, -1};
charmFxShared go_charmFx_moreScore::SC_res{"img/charmfx/chfx_ms_glow.png", true, 10, 0, 0, 0, 0, -1};

// The resources are acquired before any derived constructor body runs, so those bodies can use
// shared.material and the curves at once.
go_charmFx_base::go_charmFx_base(charmFxShared& s) : shared(s), createdMs(now()), iconPos(iconPosition()) {
  shared.acquire();
  activateCallback(GO_CB_PREPAINT);
}

// Derived destructors run first, so the glows are deleted before the material they use can be
// released.
go_charmFx_base::~go_charmFx_base() { shared.release(); }

void go_charmFx_base::screenResized() {
  iconPos = iconPosition();
  if (glowBodies)
    for (int k = 0; k < 2; ++k) glowBodies[k].setPos(iconPos);
}

// Returns null as soon as another container takes the top place, so callers ask again on every
// frame and don't keep the pointer.
ps_container* go_charmFx_base::custom() const {
  return G_psC && shared.custom && G_psC->topCustom == shared.custom ? shared.custom : nullptr;
}

// -- more energy -----------------------------------------------------------------------------

go_charmFx_moreEnergy::go_charmFx_moreEnergy() : go_charmFx_base(SC_res) {
  makeGlows(*this, body, glow, 250);
  for (dr_bitmap* g : glow)
    if (g && shared.in) new gofx_bmpSpringZoom(this, g, false, 0, 0, 1, shared.in);
  // State 1 is running, 2 means an end was requested, and 3 means the closing springs and the
  // delayed delete have been started.
  state = 1;
}

go_charmFx_moreEnergy::~go_charmFx_moreEnergy() { deleteGlows(glow); }

void go_charmFx_moreEnergy::gameLevel_playFinished() {
  if (state != 3) finish();
}

// Only leaves a request, which the next prePaint carries out. From state 2 on, further calls
// change nothing, so the closing springs are started once.
void go_charmFx_moreEnergy::finish() {
  if (state >= 2) return;
  state = 2;
}

void go_charmFx_moreEnergy::prePaint() {
  if (deleted) return;
  turnGlows(body, 0.0015f);
  if (state != 2) return;
  const int outMs = shared.out ? shared.out->getDuration() : 0;
  for (dr_bitmap* g : glow)
    if (g && shared.out) new gofx_bmpSpringZoom(this, g, false, 1600, g->zoom, 0, shared.out);
  // The same 1600 ms given to the springs is added to the length of the out curve, so the glows
  // have shrunk before the object goes. They keep turning in the meantime.
  new gofx_delayedDelete(this, outMs + 1600);
  state = 3;
}

// -- special balls live longer -----------------------------------------------------------------

go_charmFx_spMoreTime::go_charmFx_spMoreTime() : go_charmFx_base(SC_res) {
  makeGlows(*this, body, glow, 150);
  for (dr_bitmap* g : glow)
    if (g) g->setZoom(0);
}

go_charmFx_spMoreTime::~go_charmFx_spMoreTime() { deleteGlows(glow); }

// Meant to be asked repeatedly. It only leaves the settled states 0 and 1; if the last such ball
// vanishes while state is 2, prePaint still moves to 1 and the next call here starts the hiding.
bool go_charmFx_spMoreTime::checkIfAnySpBall() {
  const bool any = G_ballC && G_ballC->try_getFireOrGoodBombBall();
  if (any && state == 0) state = 2;
  if (!any && state == 1) state = 3;
  return any;
}

void go_charmFx_spMoreTime::prePaint() {
  if (deleted) return;
  if (state == 2 || state == 3) {
    ut_springFx_speedLimited* curve = state == 2 ? shared.in : shared.out;
    for (dr_bitmap* g : glow) {
      if (!g || !curve) continue;
      // Both glows use the one shared curve, so its accumulated delay is cleared before each
      // spring is created.
      curve->resetAccumDelay();
      new gofx_bmpSpringZoom(this, g, false, 0, state == 2 ? 0.0f : 1.0f, state == 2 ? 1.0f : 0.0f, curve);
    }
    state = state == 2 ? 1 : 0;
  } else if (state == 1) {
    turnGlows(body, 0.00015f);
  }
}

// -- the bonus ball's burst ---------------------------------------------------------------------

go_charmFx_moreSp::go_charmFx_moreSp() : go_charmFx_base(SC_res), nextEmitMs(now()) {}

void go_charmFx_moreSp::prePaint() {
  if (deleted || !custom()) return;
  const int t = now();
  auto emit = [&](int life, float spin) {
    resetNext(PS_OPT_COLORRAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, t + life, 62, 1, iconPos);
    ps_particle::SC_setColorRamp({255, 255, 255, 255}, {255, 255, 255, 0}, t + 100, t + life);
    setZoom(20, 550, t, t + life);
    setSpin(rand01() * 6.2832f, (rand01() * 2 - 1) * spin);
    custom()->addParticle();
  };
  // After PREFXMS a last burst of ten is sent and painting stops. The 1200 ms before deletion
  // outlast both the burst and the particles sent earlier, which live about 1100 ms at the
  // longest.
  if (t > createdMs + PREFXMS) {
    for (int i = 0; i < 10; ++i) emit(400 + randMs(400), 0.002f);
    deactivateCallback_safeRecall(GO_CB_PREPAINT);
    new gofx_delayedDelete(this, 1200);
    return;
  }
  // The due time moves on by a fixed 80 ms, so after a slow frame the following frames catch up
  // with one particle each. That makes about 19 particles in 1500 ms.
  if (t >= nextEmitMs) {
    emit(600 + randMs(500), 0.001f);
    nextEmitMs += 80;
  }
}

// -- no mask attack ----------------------------------------------------------------------------

go_charmFx_noMaskAttack::go_charmFx_noMaskAttack() : go_charmFx_base(SC_res) {}

// A new hit restarts the series with its own colours. The 20 pulses come 110 ms apart, so the last
// one is due 2090 ms after the hit.
void go_charmFx_noMaskAttack::ballsBadHit(int a, int b) {
  pulsesLeft = 20;
  nextPulseMs = now();
  colours[0] = a;
  colours[1] = b;
}

void go_charmFx_noMaskAttack::prePaint() {
  const int t = now();
  if (deleted || pulsesLeft <= 0 || t < nextPulseMs || !custom()) return;
  nextPulseMs += 110;
  // An even count picks the second ball's colour, so the series starts with b at 20 and goes on
  // with a at 19.
  const ut_color c = ball_color::SC_COLOR_RAYBALL_FORCEFIELD[colours[pulsesLeft % 2 ? 0 : 1]];
  --pulsesLeft;
  resetNext(PS_OPT_COLORRAMP | PS_OPT_ZOOM, t + 700, 21, 1, iconPos);
  ps_particle::SC_setColorRamp(c, withAlpha(c, 0), t + 150, t + 700);
  setZoom(5, 100 + rand01() * 30, t, t + 700);
  custom()->addParticle();
}

// -- slow balls, slow generator, more of one colour ----------------------------------------------

namespace {
// The share of frames that emit: high right after a new ball, falling every 300 ms.
bool emitsAfterNewBall(int lastBallMs, int oneInBase) {
  // With a base of 3 the chance per frame is 1 in 3 at first, 1 in 8 after 1500 ms and 1 in 12 at
  // 3000 ms. The base must be at least 1, or the first frames would divide by zero.
  const int since = now() - lastBallMs;
  if (since > 3000) return false;
  return lrand48() % (oneInBase + std::min(9, since / 300)) == 0;
}
}  // namespace

go_charmFx_slowBalls::go_charmFx_slowBalls() : go_charmFx_base(SC_res) {}

void go_charmFx_slowBalls::addedBall(int colour) {
  lastBallMs = now();
  lastColour = colour;
  angle = rand01() * 6.2832f;
}

void go_charmFx_slowBalls::prePaint() {
  // The angle advances even on frames that emit nothing. It moves at about the stars' own spin, so
  // new stars line up roughly with those already turning.
  angle += 0.002f * float(frameMs());
  if (deleted || !emitsAfterNewBall(lastBallMs, 3)) return;
  emitStar(custom(), {iconPos, 45 + rand01() * 4.5f, 2000 + randMs(1000), 300,
                           withAlpha(jitter(ball_color::SC_COLOR_NORMAL[lastColour], 0.3f), 68), 300,
                           angle + rand01() * 0.1f, 0.002f + rand01() * 0.0004f, 10});
}

go_charmFx_slowGenerator::go_charmFx_slowGenerator() : go_charmFx_base(SC_res) {}

void go_charmFx_slowGenerator::addedBall(int colour) {
  lastBallMs = now();
  lastColour = colour;
}

void go_charmFx_slowGenerator::prePaint() {
  if (deleted || !custom() || !emitsAfterNewBall(lastBallMs, 1)) return;
  const int t = now();
  const int death = t + 2000 + randMs(1000);
  resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, death, 63 + randMs(9), 1, iconPos);
  const ut_color c = withAlpha(jitter(ball_color::SC_COLOR_NORMAL[lastColour], 0.3f), 119);
  // The whole ramp is set at birth, so no fade callback is needed. The shortest life is 2000 ms
  // and the fade starts at most about 1400 ms before death, which leaves some 600 ms at full
  // colour.
  ps_particle::SC_setColorRamp(c, withAlpha(c, 0), death - 700 - randMs(700), death);
  setZoom(2, 50, t, t + 600 + randMs(600));
  ps_opt_speed::SC_nP_speed = {(rand01() * 2 - 1) * 0.015f, -0.04f + rand01() * 0.05f};
  setSpin(rand01() * 6.2832f, (rand01() * 2 - 1) * 0.0003f);
  custom()->addParticle();
}

go_charmFx_moreOf1color::go_charmFx_moreOf1color(int colour) : go_charmFx_base(SC_res), chosenColour(colour) {}

void go_charmFx_moreOf1color::addedBall(int colour) {
  lastBallMs = now();
  lastColour = colour;
  angle = rand01() * 6.2832f;
}

void go_charmFx_moreOf1color::prePaint() {
  // One frame in 15 emits on average, about four stars a second at 60 frames per second, whether
  // or not balls are being added.
  if (deleted || lrand48() % 15 != 0) return;
  emitStar(custom(), {iconPos, 30 + rand01() * 15, 2000 + randMs(1000), 1500,
                           withAlpha(jitter(ball_color::SC_COLOR_NORMAL[chosenColour], 0.5f), 136), 1000,
                           rand01() * 6.2832f, (rand01() * 2 - 1) * 0.0003f, 10});
}

// -- one colour, more power ---------------------------------------------------------------------

go_charmFx_1colorMorePower::go_charmFx_1colorMorePower(int colour)
    : go_charmFx_base(SC_res), chosenColour(colour), effectColour(colour) {}

bool go_charmFx_1colorMorePower::ballsMatched(int typeA, int colourA, int typeB, int colourB) {
  lastMatchMs = now();
  super = false;
  // A colour is taken only from a ball of type 0, the first ball before the second. If neither is
  // of that type, the chosen colour is shown.
  effectColour = typeA == 0 ? colourA : typeB == 0 ? colourB : chosenColour;
  if (typeA != 0 || colourA != chosenColour || typeB != 0 || colourB != colourA) return false;
  super = true;
  // The count is tested before it is raised, so the first qualifying match already earns the
  // extra; with a step of 2, so do the third and the fifth. Other matches don't advance the count.
  const bool extra = matches % go_charmInGame::SC_ONEBALLMOREPOWER_ONEINEVERY == 0;
  ++matches;
  return extra;
}

void go_charmFx_1colorMorePower::prePaint() {
  if (deleted || !custom() || now() > lastMatchMs + 2000) return;
  const ut_color c = jitter(ball_color::SC_COLOR_NORMAL[effectColour], 0.5f);
  // A match of two chosen-colour balls emits on each painted frame for two seconds, but only while
  // the game runs. Other matches emit on about one frame in ten.
  if (super) {
    if (!G_gaC || G_gaC->state != RUNNING) return;
    // The star drifts out along its own random offset from the icon (one disc point for both, so
    // the effect takes no more numbers from the shared sequences than it always did).
    const vecf2 d = disc();
    emitStar(custom(), {iconPos + d * 25, 35 + rand01() * 17.5f, 2000 + randMs(1000), 1500, c, 1000,
                        rand01() * 6.2832f, (rand01() * 2 - 1) * 0.0005f, 20, d * 0.3f, 0.0025f});
  } else if (lrand48() % 10 == 0) {
    emitStar(custom(), {iconPos + disc() * 5, 35 + rand01() * 17.5f, 2000 + randMs(1000), 1500,
                             withAlpha(c, 153), 1000, rand01() * 6.2832f, (rand01() * 2 - 1) * 0.0002f, 10});
  }
}

// -- more score ----------------------------------------------------------------------------------

go_charmFx_moreScore::go_charmFx_moreScore() : go_charmFx_base(SC_res) {}

void go_charmFx_moreScore::scored(int score, int popUps) {
  pulsesLeft = popUps;
  nextPulseMs = now();
  lastScore = score;
}

void go_charmFx_moreScore::prePaint() {
  const int t = now();
  if (deleted || pulsesLeft <= 0 || t < nextPulseMs || !custom()) return;
  nextPulseMs += 350;
  --pulsesLeft;
  // Size grows with the score up to a cap: 1000 points give 100, 3000 give 150, and 5000 or more
  // give 200.
  const float s = std::min(200.0f, 100 + float(lastScore - 1000) * 0.025f);
  const float spin = (rand01() * 2 - 1) * 0.0005f;
  // Each pulse is a pair, the second at half size and spinning the other way. Pulses are 350 ms
  // apart and live 1000 ms, so up to three pairs overlap, which fits the container's 10 places.
  for (int k = 0; k < 2; ++k) {
    resetNext(PS_OPT_COLORRAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, t + 1000, 62, 1, iconPos);
    ps_particle::SC_setColorRamp({255, 255, 255, 170}, {255, 255, 255, 0}, t + 450, t + 1000);
    setZoom(5, k ? s / 2 : s, t, t + 1000);
    setSpin(rand01() * 6.2832f, k ? -spin : spin);
    custom()->addParticle();
  }
}

}  // namespace qvt
