/*
 * Drives one projectile from launch to disappearance. The constructor books the hit on the mask's
 * shield or flask, and the body, picture and sound come with finishCreation(), at once or from
 * prePaint() after the delay. preDynamics() then pushes the ball away from the mask until it is
 * far enough off and homes in, until PostSolve() delivers the booked hit and ends the steering.
 * From then on prePaint() waits for the ball to leave the view or shrink away. A non-null body
 * marks a launched ball, and release() undoes the launch. The particle effects fill shared "next
 * particle" statics before each addParticle().
 */
#include "play/go_flyBall.h"

#include <box2d/box2d.h>

#include <cmath>
#include <cstdlib>

#include "framework/dy_controller.h"
#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/ps_controller.h"
#include "framework/sfx_sharedLoop.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "play/ball_color.h"
#include "play/ball_specs.h"
#include "play/ball_controller.h"
#include "play/ball_materials.h"
#include "play/go_ball.h"
#include "play/go_flask.h"
#include "play/go_mask.h"
#include "play/go_maskShield.h"
#include "play/ut_mask_eyes.h"
#include "render/dr_controller.h"
#include "render/dr_sprite.h"

namespace qvt {

namespace {

constexpr float G2P = dy_dynamic::SC_game2physicsFactor;
// The wait is counted from the hit. Shrinking then takes 0.001 of the zoom per ms, so going from 1
// to 0.05 lasts about 950 ms more.
constexpr int HIT_FADE_FROM_MS = 3000;
constexpr float LEAVE_VIEW_MARGIN = 50;
constexpr float CORE_HALF_SIZE = 26, GLOW_HALF_SIZE = 0.3f;
// The ball's own glowing core, tagged so that it ends with the ball.
constexpr int32_t CORE_MARKER = go_flyBall::GLOW_MARKER + 1;

// Launch, hit and particle times use this game clock, while seekStartMs holds simulated physics
// time. The two must not be compared.
int32_t nowMs() { return G_gaC->gameMs; }
float rand01() { return float(drand48()); }

// Takes the colour by value, so the shared colour tables passed in stay unchanged.
ut_color turbulent(ut_color c, float k) {
  c.addTurbulence(k);
  return c;
}

// Null without a particle controller; the effects then return or skip their particles.
ps_container* top() { return G_psC ? G_psC->topAdd : nullptr; }

// Next-particle settings shared by every effect below.
void next(int optSet, int uv, float half, const vecf2& pos, int32_t deadline) {
  // These statics feed the next addParticle(), so one particle must be finished before another is
  // begun. Each option named in optSet needs its own values set as well.
  ps_particle::SC_nP_optSet = optSet;
  ps_opt_base::SC_nP_uvType = uv;
  ps_opt_base::SC_nP_halfSize = half;
  ps_opt_base::SC_nP_position = pos;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = deadline;
}

}  // namespace

void go_flyBall::SC_init() {
  // Frees sounds left from an earlier call, so a repeated init does not leak them.
  SC_finish();
  sfxLaunch = new sfx_msPlayPlay("game/ball/good_launch.ogg", 100);
  sfxLaunch->volume = 200;
  sfxFlyLoop = new sfx_sharedLoop("game/ball/good_flyloop.ogg", 0.6f, true);
  sfxFlyLoop->volume = 150;
  sfxFlyLoop->mix = 0.3f;
}

void go_flyBall::SC_finish() {
  delete sfxLaunch;
  sfxLaunch = nullptr;
  delete sfxFlyLoop;
  sfxFlyLoop = nullptr;
}

go_flyBall::go_flyBall(ball_specs* k, const vecf2& start, go_mask* m, int delayMs)
    : launchMs(nowMs() + delayMs),
      mask(m),
      startPos(start),
      kind(k),
      color(k && k->color >= 0 && k->color < ball_color::COLOR_COUNT ? k->color : 0) {
  // Counted at construction, before the body exists, so balls still waiting for their delay are
  // included; the destructor takes the count back.
  SC_objectsCount += 1;
  go_maskShield* shield = go_maskShield::SC_currShield;
  if (shield && !shield->claimed) {
    // Either the shield or the flask is told, never both. aimedAtShield keeps that choice for
    // PostSolve(), because the shield's state may be different when the ball arrives.
    shield->preHit();
    aimedAtShield = true;
  } else if (go_flask::SC_currMaskFlask) {
    go_flask::SC_currMaskFlask->preHit();
  }
  activateCallback(GO_CB_PREPAINT);
  if (delayMs == 0) finishCreation();
}

go_flyBall::~go_flyBall() {
  release();
  if (G_drC) G_drC->deleteObject(sprite);
  SC_objectsCount -= 1;
}

dr_sprite* go_flyBall::SC_newBallSprite(dy_base& place, const ball_specs* kind) {
  const ball_materials* atlas = G_ballC ? G_ballC->materials : nullptr;
  const ut_dr_spriteCoords* frames = atlas && kind ? atlas->getUVCoords(kind->atlasIndex) : nullptr;
  // A non-null frames implies a non-null atlas, so the material test after it cannot read through
  // a null pointer.
  if (!frames || !atlas->flyBallMaterial) return nullptr;
  return new dr_sprite(place, 99, true, go_ball::SC_BMP_DRAW_SIZE, atlas->flyBallMaterial, frames);
}

void go_flyBall::SC_rollSprite(dr_sprite* s, int n) {
  // The frame count is a divisor below, so zero has to be turned away here. With 20 frames, n = 45
  // advances by 5.
  if (!s || !s->sheet || s->sheet->frameCount <= 0) return;
  s->counter.advanceFrames(*s->sheet, n % s->sheet->frameCount);
}

void go_flyBall::finishCreation() {
  // The body comes first: it gives dy its position, and the particles, picture and fly loop are
  // all tied to dy.
  createDynamicBody();
  activateCallback(GO_CB_PREDYNAMICS);
  sprite = SC_newBallSprite(dy, kind);
  if (sprite) go_ball::SC_pfx_blinkAndShadowStart(&dy, kind, 1, 0, 0);
  else pfx_core();
  pfx_startGlow();
  pfx_start();
  if (sfxLaunch) sfxLaunch->play_volRel_pitch_pan_from(255, 1, sfx_base::SC_getPanFromXScreenPos(startPos.x, 0.6f), 0);
  if (sfxFlyLoop) flyLoopId = sfxFlyLoop->try_addGenerator(500, 400, &dy);
}

void go_flyBall::createDynamicBody() {
  b2BodyDef bd;
  bd.type = b2_dynamicBody;
  bd.position = {startPos.x * G2P, startPos.y * G2P};
  bd.linearDamping = 0.01f;
  bd.angularDamping = 2.5f;
  // Stored as a go_base_dynamic pointer, so code reading it back must cast to exactly that type.
  bd.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<go_base_dynamic*>(this));
  body = G_dyC->CreateBody(&bd);
  b2CircleShape circle;
  circle.m_radius = RADIUS_M;
  b2FixtureDef fd;
  fd.shape = &circle;
  fd.friction = 0;
  fd.restitution = 1;
  // With density 0 the circle adds no mass of its own. Mass 5 and inertia 2 are set by hand below,
  // so changing the radius does not change how the ball answers to forces.
  fd.density = 0;
  fd.filter.categoryBits = 1;
  fd.filter.maskBits = 0xFFFF;
  body->CreateFixture(&fd);
  b2MassData md;
  md.mass = 5;
  md.I = 2;
  md.center = body->GetLocalCenter();
  body->SetMassData(&md);
  dy.body = body;
  for (int i = 0; i < 2; ++i) {
    // 16.16 fixed point: the upper half is the sine table index, the lower half the fraction. An
    // increment of 40000 to 70000 moves about 0.6 to 1.07 entries per ms, and each axis has its
    // own start and rate, so the wander does not repeat in step.
    noisePos[i] = int32_t(lrand48() % 8192) << 16;
    noiseIncr[i] = int32_t(40000 + rand01() * 30000);
  }
}

float go_flyBall::noise(int axis) const {
  return ut_fnTable::SC_get(ut_fnTable::SIN, (uint32_t(noisePos[axis]) >> 16) % UT_FNTABLE_SIZE);
}

void go_flyBall::advanceNoise(int stepMs) {
  // Added as unsigned because the position runs past the 32-bit range in time, and signed overflow
  // would be undefined. noise() also reads it as unsigned, so the index never becomes negative.
  for (int i = 0; i < 2; ++i) noisePos[i] = int32_t(uint32_t(noisePos[i]) + uint32_t(noiseIncr[i]) * uint32_t(stepMs));
}

bool go_flyBall::followCurrentMask() {
  // Refreshed before every use in a physics step or frame, since the mask may have been replaced
  // since the last one.
  mask = go_mask::SC_currMask;
  return mask != nullptr;
}

void go_flyBall::preDynamics() {
  b2Body* target = followCurrentMask() ? mask->getBody() : nullptr;
  if (!body || !target) return;
  const int stepMs = G_dyC->stepMs;
  const b2Vec2 d = target->GetPosition() - body->GetPosition();
  if (seekStartMs < 0) {
    // Drift phase: closer than 7 m the ball is pushed away with force 50 plus a wandering force,
    // which gives it room to swing round. Squared lengths are compared to save a root.
    if (d.LengthSquared() < DRIFT_AWAY_BELOW_M * DRIFT_AWAY_BELOW_M) {
      body->ApplyForceToCenter({noise(0) * 60, noise(1) * 60}, true);
      advanceNoise(stepMs);
      b2Vec2 away = -d;
      away.Normalize();
      body->ApplyForceToCenter(50 * away, true);
      return;
    }
    // Set once, at the first step outside the drift distance. Coming closer again does not bring
    // the drift back, otherwise the ball could never reach the mask.
    seekStartMs = G_dyC->simulatedMs;
  }
  const float a = body->GetAngle();
  // The force acts 1.5 m from the centre in the direction the body faces, so it turns the ball as
  // well as moving it.
  const b2Vec2 p = body->GetPosition() + 1.5f * b2Vec2(std::cos(a), std::sin(a));
  const float e = float(G_dyC->simulatedMs - seekStartMs);
  // Blends from wandering to homing. At 650 ms the ramp is 1 - 350 / 700 = 0.5, giving a wander
  // force of up to 30 per axis and a homing force of 165. Up to 300 ms it is pure wander, from
  // 1000 ms pure homing.
  const float ramp = e <= 300 ? 0 : e < 1000 ? 1 - (1000 - e) / 700 : 1;
  if (ramp < 1) {
    body->ApplyForce((60 * (1 - ramp)) * b2Vec2(noise(0), noise(1)), p, true);
    advanceNoise(stepMs);
  }
  if (ramp > 0) {
    b2Vec2 u = d;
    if (u.Length() >= 1.19e-7f) u.Normalize();
    b2Vec2 v = body->GetLinearVelocity();
    // The velocity counts by direction alone, cut to length 0.27 against the unit vector to the
    // mask. For purely sideways motion the push leans about 15 degrees against the drift, which
    // curbs circling round the mask.
    if (v.Length() > 0) v *= 0.27f / v.Length();
    b2Vec2 f = u - v;
    // Rescaled to a fixed strength, so distance and speed change the direction of the push but not
    // its size.
    if (f.Length() > 0) f *= 330 * ramp / f.Length();
    lastForce = {f.x, f.y};
    body->ApplyForce(f, p, true);
  }
}

void go_flyBall::PostSolve(b2Contact* contact, const b2ContactImpulse*, bool isFixtureA) {
  // Contacts during the drift and after the hit are ignored, as seekStartMs is negative in both.
  // The mask pointer is compared with the current one before use, because it may be out of date
  // since the last refresh.
  if (seekStartMs < 0 || !body || !mask || mask != go_mask::SC_currMask) return;
  b2Body* other = (isFixtureA ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
  if (other != mask->getBody()) return;
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  const b2Vec2 q = wm.points[0];
  // The manifold's normal points from fixture A to B, so the sign is chosen to throw the ball off
  // the mask. With mass 5 an impulse of 150 changes its speed by 30 m/s; the mask gets twice the
  // impulse the other way.
  const b2Vec2 impulse = (isFixtureA ? -150.0f : 150.0f) * wm.normal;
  body->ApplyLinearImpulse(impulse, q, true);
  // Without damping the ball keeps the random spin given below, up to 40 / 2 = 20 radians per
  // second either way.
  body->SetAngularDamping(0);
  body->SetAwake(true);
  body->ApplyAngularImpulse(rand01() * 80 - 40, true);
  other->ApplyLinearImpulse(-2.0f * impulse, q, true);

  // Ends the steering, and with it the trail, since prePaint() checks this callback's state. The
  // body stays, because Box2D does not allow destroying one inside a contact callback.
  deactivateCallback_safeRecall(GO_CB_PREDYNAMICS);
  lastForce = {0, 0};
  hitMs = nowMs();
  pfx_hit();
  pfx_endGlow();
  stopFlyLoop();
  // The ball that claimed the shield breaks it; the flask counted every other one at launch.
  if (aimedAtShield) {
    if (go_maskShield::SC_currShield) go_maskShield::SC_currShield->hit();
  } else if (go_flask::SC_currMaskFlask) {
    go_flask::SC_currMaskFlask->hit();
    // A ball that was aimed at the shield does not reach this call.
    mask->hit(kind);
  }
  if (sprite) go_ball::SC_pfx_blinkAndShadowSetZoomOut(&dy, HIT_FADE_FROM_MS, 999);
  // Makes the hit count once: later contacts with the mask fail the first test.
  seekStartMs = -1;
}

void go_flyBall::preSceneEnd() {
  G_goC->clearFromInsertersErasers(this);
  deleteAtFrameEnd();
}

void go_flyBall::stopFlyLoop() {
  // An id of -1 means no loop is running. Resetting it lets both the hit and release() call this.
  if (sfxFlyLoop && flyLoopId >= 0) sfxFlyLoop->removeGenerator_safeRecall(flyLoopId);
  flyLoopId = -1;
}

void go_flyBall::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  // This callback is switched on together with the body, so a ball that never launched has nothing
  // to switch off.
  if (body) deactivateCallback_safeRecall(GO_CB_PREDYNAMICS);
  release();
}

void go_flyBall::release() {
  // Both preDelete() and the destructor come here. The null body makes the second call, or one for
  // a ball that never launched, do nothing.
  if (!body) return;
  if (sprite) sprite->hide();
  go_ball::SC_pfx_blinkAndShadowEnd(&dy);
  if (top()) top()->finishParticles(&dy);
  if (G_dyC) G_dyC->DestroyBody(body);
  body = nullptr;
  dy.body = nullptr;
  stopFlyLoop();
  if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) eyes->stopLooking(this);
}

void go_flyBall::prePaint() {
  // Tested before the launch delay, so a waiting ball goes too when the flask or the mask is gone.
  if (!go_flask::SC_currMaskFlask || !followCurrentMask()) {
    deleteAtFrameEnd();
    return;
  }
  if (!body) {
    if (nowMs() < launchMs) return;
    finishCreation();
  }
  // Rolls by drawn frames, not by elapsed time.
  if (sprite && kind) SC_rollSprite(sprite, 2 * kind->wraps);
  if (hitMs >= 0) {
    const vecf2 p = dy.getPos();
    // The margin of 50 exceeds the ball's radius of 26, so it is wholly out of sight when removed.
    // This applies after the hit; a homing ball may leave the view and return.
    if (p.x < G_drC->viewMinX - LEAVE_VIEW_MARGIN || p.x > G_drC->viewMaxX + LEAVE_VIEW_MARGIN ||
        p.y < G_drC->viewMinY - LEAVE_VIEW_MARGIN || p.y > G_drC->viewMaxY + LEAVE_VIEW_MARGIN) {
      deleteAtFrameEnd();
      return;
    }
    if (nowMs() - hitMs >= HIT_FADE_FROM_MS) {
      zoom -= 0.001f * float(G_gaC->frameMs);
      if (zoom <= 0.05f) {
        deleteAtFrameEnd();
        return;
      }
      if (sprite) sprite->setZoom(zoom);
      else if (top())
        for (ps_particle_base* c = top()->it_dy_msId_getFirstParticle(&dy, CORE_MARKER); c;
             c = top()->it_dy_msId_getNextParticle())
          c->halfSize = CORE_HALF_SIZE * zoom;
    }
  }
  if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) {
    ut_mask_eyes::SC_nL_dyPhysics = &dy;
    // The same owner is passed to stopLooking() in release(), which ends this gaze.
    ut_mask_eyes::SC_nL_dyOwner = this;
    eyes->lookAt(ut_mask_eyes::LOOK_FOLLOW_PHYS);
  }
  if (getCallbackState(GO_CB_PREDYNAMICS)) pfx_seek();
}

// ---- particles ----

void go_flyBall::pfx_core() {
  ps_container* c = top();
  if (!c) return;
  // The marker stands in the deadline field, so far ahead that it does not run out in play, and
  // doubles as the key by which the particle is found again. The position is relative to dy.
  next(0, 21, CORE_HALF_SIZE, {0, 0}, CORE_MARKER);
  ps_opt_base::SC_nP_color = ball_color::SC_COLOR_NORMAL[color];
  ps_opt_base::SC_nP_dy = &dy;
  c->addParticle();
}

void go_flyBall::pfx_startGlow() {
  ps_container* c = top();
  if (!c) return;
  const int32_t now = nowMs();
  next(PS_OPT_ZOOM, 22, GLOW_HALF_SIZE, {0, 0}, GLOW_MARKER);
  ps_opt_base::SC_nP_color = ball_color::SC_COLOR_FLYBALL_GLOW[color];
  ps_opt_base::SC_nP_dy = &dy;
  ps_particle::SC_setZoomRamp({1, 1}, {200, 200}, now, now + 1000);
  c->addParticle();
}

void go_flyBall::pfx_endGlow() {
  ps_container* c = top();
  if (!c) return;
  const int32_t now = nowMs();
  for (ps_particle_base* p = c->it_dy_msId_getFirstParticle(&dy, GLOW_MARKER); p; p = c->it_dy_msId_getNextParticle()) {
    // The running glow is turned round instead of replaced: it shrinks from 60 units back to 0.3
    // in 400 ms. What is left goes with finishParticles() in release().
    p->optSet |= PS_OPT_ZOOM;
    p->startZoomValue = {200, 200};
    p->finalZoomValue = {1, 1};
    p->ps_opt_zoom::startChangeAtMs = now;
    p->ps_opt_zoom::finishChangeAtMs = now + 400;
  }
}

void go_flyBall::pfx_start() {
  const int32_t now = nowMs();
  const vecf2 at = startPos;
  for (int i = 0; i < 40; ++i) {
    // Direction, speed, spin and end are drawn once per round and shared by both particles, so the
    // black one, 3 units larger, stays under its coloured partner.
    const vecf2 dir = ut_fnTable::SC_getRandomRadial_step();
    const vecf2 speed = dir * (0.18f + 0.09f * rand01());
    const float spin = (0.005f + 0.01f * rand01()) * (i % 2 ? -1.0f : 1.0f);
    const int32_t end = now + 2000 + int32_t(lrand48() % 1500);
    auto add = [&](ps_container* c, int uv, float half, ut_color colour) {
      if (!c) return;
      next(PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, uv, half, at, end);
      ps_opt_base::SC_nP_color = colour;
      ps_opt_speed::SC_nP_speed = speed;
      ps_opt_damp::SC_nP_damp = 0.0006f;
      ps_opt_rotation::SC_nP_currAngle = 0;
      ps_opt_rotation::SC_nP_angularSpeed = spin;
      ps_opt_rotation::SC_nP_angularDamp = 0.0001f;
      // Full size until the last 1300 ms, then shrinking to nothing exactly at the deadline.
      ps_particle::SC_setZoomRamp({1, 1}, {0, 0}, end - 1300, end);
      c->addParticle();
    };
    ut_color colour = turbulent(ball_color::SC_COLOR_NORMAL[color], 0.33f);
    colour.a = 170;
    add(top(), 7, 16, colour);
    add(G_psC ? G_psC->topBlend : nullptr, 8, 19, {0, 0, 0, 255});
  }
  ps_container* c = top();
  if (!c) return;
  for (int i = 0; i < 4; ++i) {
    // Four bursts start growing together at 50 ms but end at 300, 440, 580 and 720 ms, so they
    // spread at different speeds. Fading starts at 250 ms for all of them.
    next(PS_OPT_ZOOM | PS_OPT_COLORRAMP, 5, 1, at, now + 300 + 140 * i);
    const ut_color ray = ball_color::SC_COLOR_RAYBALL_RAY[color];
    ut_color faded = ray;
    faded.a = 0;
    ps_particle::SC_setColorRamp(ray, faded, now + 250, now + 300 + 140 * i);
    ps_particle::SC_setZoomRamp({0, 1}, {200, 200}, now + 50, now + 300 + 140 * i);
    c->addParticle();
  }
}

void go_flyBall::pfx_seek() {
  ps_container* c = top();
  if (!c || !body) return;
  const b2Vec2 v = body->GetLinearVelocity();
  // Below 0.1 m/s there is no useful direction for a trail, and the division by the speed below
  // needs it above zero.
  if (v.LengthSquared() < 0.01f) return;
  // Length 26 is the ball's radius, which shifts the particles from the centre towards its
  // trailing side.
  const vecf2 w = vecf2{v.x, v.y} * (26 / v.Length());
  const vecf2 pos = dy.getPos();
  const int32_t now = nowMs();
  for (int i = 0; i < 7; ++i) {
    vecf2 at = pos + ut_fnTable::SC_getRandomRadial_step() * 5;
    at.x -= w.x + rand01() * 0.15f * lastForce.x;
    at.y -= rand01() * (w.y + 0.15f * lastForce.y);
    const int32_t end = now + 350 + int32_t(lrand48() % 200);
    next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, 16, 1, at, end);
    // Blown against the steering force like exhaust: at the full 330 that is 0.726. During the
    // drift and the first 300 ms of seeking lastForce is zero, leaving just the random scatter.
    ps_opt_speed::SC_nP_speed = lastForce * -0.0022f + ut_fnTable::SC_getRandomRadial_step() * 0.08f;
    ps_opt_rotation::SC_nP_currAngle = rand01() * 6.2831853f;
    ps_opt_rotation::SC_nP_angularSpeed = rand01() * 0.1f - 0.05f;
    ps_opt_rotation::SC_nP_angularDamp = 0;
    ps_particle::SC_setColorRamp(turbulent(ball_color::SC_COLOR_FLYBALL_EXP_A[color], 0.33f),
                                 ball_color::SC_COLOR_FLYBALL_EXP_B[color], now, end);
    ps_particle::SC_setZoomRamp({15, 15}, {0, 0}, now, end);
    c->addParticle();
  }
}

void go_flyBall::pfx_hit() {
  ps_container* c = top();
  if (!c || !body) return;
  const vecf2 pos = dy.getPos();
  const int32_t now = nowMs();
  for (int i = 0; i < 5; ++i) {
    // Each flash lasts 200 ms and starts 20 ms after the one before; the fifth runs from 80 to 280
    // ms.
    const int32_t end = now + 200 + 20 * i;
    next(PS_OPT_ZOOM | PS_OPT_COLORRAMP, 21, 1, pos + ut_fnTable::SC_getRandomRadial_step() * 40, end);
    ps_particle::SC_setColorRamp({255, 255, 255, 255}, {255, 255, 255, 0}, end - 200, end);
    ps_particle::SC_setZoomRamp({1, 1}, {250, 250}, end - 200, end);
    c->addParticle();
  }
  for (int i = 0; i < 15; ++i) {
    const float angle = rand01() * 6.2831853f;
    const int32_t end = now + 200 + int32_t(lrand48() % 150);
    next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ROTATION | PS_OPT_ZOOM, 12, 1,
         pos + ut_fnTable::SC_getRandomRadial_step() * 20, end);
    ps_opt_speed::SC_nP_speed = vecf2{std::cos(angle), std::sin(angle)} * 1.3f;
    // The angle equals the flight direction and does not turn, so each streak, stretched to 150 by
    // 3, points along its path.
    ps_opt_rotation::SC_nP_currAngle = angle;
    ps_opt_rotation::SC_nP_angularSpeed = 0;
    ps_opt_rotation::SC_nP_angularDamp = 0;
    ps_particle::SC_setColorRamp({255, 255, 255, 255}, {255, 255, 255, 0}, now, end);
    ps_particle::SC_setZoomRamp({1, 2}, {150, 3}, now, end);
    c->addParticle();
  }
  for (int i = 0; i < 100; ++i) {
    const int32_t end = now + 300 + int32_t(lrand48() % 200);
    next(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ZOOM, 15, 1, pos + ut_fnTable::SC_getRandomRadial_step() * 30, end);
    ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadial_step() * 0.6f;
    ps_particle::SC_setColorRamp(turbulent(ball_color::SC_COLOR_FLYBALL_EXP_A[color], 0.3f),
                                 turbulent(ball_color::SC_COLOR_FLYBALL_EXP_B[color], 0.4f), now + 150, end);
    ps_particle::SC_setZoomRamp({15, 15}, {0, 0}, now, end);
    c->addParticle();
  }
}

}  // namespace qvt
