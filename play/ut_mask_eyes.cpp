/*
 * Hangs two eye bodies from the mask and draws six quads over them. A request stored by lookAt
 * takes effect in the next step, which paint runs before drawing: lookAt_do turns the look into a
 * target and a pupil size, the gaze eases toward that target, and the particles are placed in
 * screen pixels. The container then builds its quads, and these are converted to game units. The
 * order matters, because the conversion works in place on what the container has just built.
 */
#include "play/ut_mask_eyes.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "framework/dy_controller.h"
#include "framework/ga_controller.h"
#include "framework/go_base.h"
#include "framework/ps_container.h"
#include "play/go_mask.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_material_controller_md.h"

namespace qvt {

namespace {

constexpr float G2P = dy_dynamic::SC_game2physicsFactor;
constexpr int32_t NEVER = INT32_MAX;  // eye particles never expire
constexpr float EYE_RADIUS_M = 5 * G2P;
constexpr float PUPIL_SMALL = 6, PUPIL_BIG = 12.8f;
constexpr int FIXED_EASING_MS = 16;
constexpr float FULL_GAZE_DISTANCE = 500;  // game units, times the mask's move factor
// Particle order in the container.
enum { EYE_L = 0, EYE_R, PUPIL_L, PUPIL_R, HIGHLIGHT_L, HIGHLIGHT_R };

int32_t nowMs() { return G_gaC ? G_gaC->gameMs : 0; }
int32_t frameMs() { return G_gaC ? G_gaC->frameMs : 16; }

}  // namespace

// The bodies come before the particles, which are anchored to them. The draw controller, the
// physics controller and the mask's body must already exist.
ut_mask_eyes::ut_mask_eyes(go_mask* m, const vecf2& eyeL, const vecf2& eyeR)
    : mask(m),
      s(go_mask::E_MASKS_EYESZOOM[size_t(m->mask)] * G_drC->pixelsPerUnit),
      physicsScale(G_drC->pixelsPerUnitFor(PHYSICS_FRAME)),
      offsetL(eyeL),
      offsetR(eyeR),
      style(m->mask == go_mask::MASK_01 || m->mask == go_mask::MASK_07 ? 0 : 1) {
  createDynamicBody();
  char path[64];
  std::snprintf(path, sizeof path, "%s%s", go_mask::BMP_PATH, go_mask::E_MASKS_EYEBMPNAME[size_t(m->mask)]);
  material = new dr_material(path, &dr_material::SC_GLPROGRAM__MASKEYES, true);
  container = new ps_container(NUM_PARTICLES, 0);
  container->setUsesSecondTextureMaterial();
  addParticles();
}

ut_mask_eyes::~ut_mask_eyes() {
  container->finishAllParticles();
  if (G_dyC) {
    if (dyEyeL.body) G_dyC->DestroyBody(dyEyeL.body);
    if (dyEyeR.body) G_dyC->DestroyBody(dyEyeR.body);
  }
  delete material;
  delete container;
}

void ut_mask_eyes::createDynamicBody() {
  b2Body* maskBody = mask->getBody();
  const b2Vec2 m = maskBody->GetPosition();
  const float rope = go_mask::E_MASKS_ROPEJOINTLEN[size_t(mask->mask)];
  auto make = [&](dy_dynamic& dy, const vecf2& offset) {
    const b2Vec2 o{offset.x * physicsScale, offset.y * physicsScale};
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position = m + o;
    bd.linearDamping = 4.5f;
    bd.angularDamping = 0.0f;
    // The pointer is stored as a go_base_dynamic, so code reading it back must cast to that same
    // type; another base class may sit at another address.
    bd.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<go_base_dynamic*>(mask));
    b2Body* eye = G_dyC->CreateBody(&bd);
    b2CircleShape circle;
    circle.m_radius = EYE_RADIUS_M;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.friction = 0.1f;
    fd.restitution = 1.0f;
    // With zero density the shape adds no mass; the explicit mass data below sets it. That has to
    // happen before b2LinearStiffness, which computes the spring from the bodies' masses.
    fd.density = 0.0f;
    fd.filter.categoryBits = 1;
    fd.filter.maskBits = 0xFFFF;
    eye->CreateFixture(&fd);
    b2MassData md;
    md.mass = 0.3f;
    md.center = {0, 0};
    md.I = 2.3f;
    eye->SetMassData(&md);
    dy.body = eye;

    b2DistanceJointDef spring;
    spring.Initialize(eye, maskBody, eye->GetPosition(), eye->GetPosition());
    // Initialize sets the length and both limits to the anchors' distance, which would make the
    // joint rigid. Opening the limits lets the spring stretch, and the zero length pulls the eye
    // back to its hole.
    spring.length = 0;
    spring.minLength = 0;
    spring.maxLength = FLT_MAX;
    b2LinearStiffness(spring.stiffness, spring.damping, 3.0f, 0.0f, eye, maskBody);
    G_dyC->CreateJoint(&spring);

    // A rope: Box2D 2.4 builds it as a distance joint with only a maximum length.
    b2DistanceJointDef ropeDef;
    ropeDef.bodyA = maskBody;
    ropeDef.bodyB = eye;
    ropeDef.localAnchorA = o;
    ropeDef.localAnchorB = {0, 0};
    ropeDef.length = rope;
    ropeDef.minLength = 0;
    ropeDef.maxLength = rope;
    ropeDef.stiffness = 0;
    G_dyC->CreateJoint(&ropeDef);
  };
  make(dyEyeL, offsetL);
  make(dyEyeR, offsetR);
}

// The body sits at offset times physicsScale but is seen at offset times pixelsPerUnit. An offset
// of 0.2 m with scales 1 and 2 gives a shift of 0.2 x 1 / 0.025 = 8 game units.
vecf2 ut_mask_eyes::seenShift(bool right) const {
  return (right ? offsetR : offsetL) * ((G_drC->pixelsPerUnit - physicsScale) / G2P);
}

void ut_mask_eyes::addParticles() {
  struct spec {
    int uv, uv2;
    float half;
    bool visible;
    dy_dynamic* anchor;
  };
  const bool full = style == 0;
  // The order must match the enum and alternate left and right, as step picks the eye by odd or
  // even index. The pupils-only style keeps its unused quads at size 0 and alpha 0, so the indices
  // hold for both styles.
  const spec specs[NUM_PARTICLES] = {
      {43, 49, 16, full, &dyEyeL}, {44, 49, 16, full, &dyEyeR},
      {full ? 45 : 43, 47, PUPIL_START, true, &dyEyeL}, {full ? 45 : 46, 48, PUPIL_START, true, &dyEyeR},
      {46, 47, 16, full, &dyEyeL}, {46, 48, 16, full, &dyEyeR},
  };
  ps_particle::SC_nP_optSet = 0;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = NEVER;
  ps_opt_base::SC_nP_position = {0, 0};
  for (int i = 0; i < NUM_PARTICLES; ++i) {
    const spec& sp = specs[i];
    ps_opt_base::SC_nP_uvType = sp.uv;
    ps_opt_base::SC_nP_halfSize = sp.visible ? sp.half * s : 0;
    ps_opt_base::SC_nP_color = {255, 255, 255, uint8_t(sp.visible ? 255 : 0)};
    ps_opt_base::SC_nP_dy = sp.anchor;
    container->forceAddParticle_try();
    container->set_s_uv2(i, sp.uv2);
  }
  // These pointers go into the container's particle array, so nothing may be added later that
  // could move it.
  pupilL = &container->particles[PUPIL_L];
  pupilR = &container->particles[PUPIL_R];
}

void ut_mask_eyes::lookAt(int l) {
  const bool always = l == LOOK_POS_PHYS_ALWAYS || l == LOOK_POS_GAME_NOW;
  switch (l) {
    case LOOK_POS_PHYS_ALWAYS: case LOOK_FOLLOW_PHYS: case LOOK_POS_PHYS_15: case LOOK_POS_GAME_20:
    case LOOK_POS_GAME_30: case LOOK_POS_PHYS_35: case LOOK_FOLLOW_BASE_40: case LOOK_POS_GAME_TIMED:
    case LOOK_FOLLOW_BASE_60: case LOOK_POS_GAME_NOW: break;
    default: return;
  }
  // An equal priority loses too: during a look of 40 a request of 20 is taken, and a second 20
  // before the next step is ignored. The two exceptions replace anything, but LOOK_POS_GAME_NOW is
  // stored as 200, so a later request of 60 still displaces it.
  if (!always && look <= l) return;
  look = l;
  targetOwner = nullptr;
  targetBase = nullptr;
  targetPhysics = nullptr;
  switch (l) {
    case LOOK_POS_PHYS_ALWAYS: case LOOK_POS_PHYS_15: case LOOK_POS_PHYS_35: target = SC_nL_pos; break;
    case LOOK_POS_GAME_20: case LOOK_POS_GAME_30: case LOOK_POS_GAME_NOW: target = SC_nL_pos * G2P; break;
    case LOOK_FOLLOW_PHYS:
      targetPhysics = SC_nL_dyPhysics;
      // The followed object is read through a raw pointer at each step, so its owner must call
      // stopLooking before it goes away.
      targetOwner = SC_nL_dyOwner;
      if (targetPhysics) target = targetPhysics->getPos_physics();
      break;
    case LOOK_FOLLOW_BASE_40: case LOOK_FOLLOW_BASE_60:
      targetBase = SC_nL_dyBase;
      targetOwner = SC_nL_dyOwner;
      lookUntilMs = nowMs() + SC_nL_ms;
      if (targetBase) target = targetBase->getPos() * G2P;
      break;
    case LOOK_POS_GAME_TIMED:
      target = SC_nL_pos * G2P;
      lookUntilMs = nowMs() + SC_nL_ms;
      break;
    default: break;
  }
}

void ut_mask_eyes::stopLooking(go_base* owner) {
  // A null owner is refused, since it would match the null targetOwner of a look at a plain
  // position and cancel it.
  if (owner && owner == targetOwner) {
    look = LOOK_IDLE;
    targetOwner = nullptr;
    targetBase = nullptr;
    targetPhysics = nullptr;
  }
}

void ut_mask_eyes::setAlpha(uint8_t a) {
  // The eyeballs and highlights fade ahead of the pupils: 200 gives 156, and from 113 down they
  // are invisible.
  const uint8_t others = uint8_t(std::max(0.0f, float(a) - float(255 - a) * 0.8f));
  for (int i = 0; i < container->count; ++i) {
    ps_particle_base& p = container->particles[i];
    const bool isPupil = i == PUPIL_L || i == PUPIL_R;
    if (!isPupil && p.halfSize == 0) continue;  // the hidden quads of the pupils-only style
    p.color = {255, 255, 255, isPupil ? a : others};
    container->set_s_color(i, p.color);
  }
}

// The pupil size the look asks for; the easing step (ms) is returned.
int ut_mask_eyes::lookAt_do() {
  int t = frameMs();
  float c = PUPIL_START;
  const int32_t now = nowMs();
  switch (look) {
    case LOOK_POS_PHYS_ALWAYS: case LOOK_POS_PHYS_15: case LOOK_POS_GAME_30:
      c = PUPIL_SMALL;
      // Going idle here ends the look after one frame. The target stays for the rest of this step;
      // the next idle step clears it, and the gaze returns to the centre.
      look = LOOK_IDLE;
      break;
    case LOOK_FOLLOW_PHYS:
      if (targetPhysics) target = targetPhysics->getPos_physics();
      c = PUPIL_BIG;
      break;
    case LOOK_FOLLOW_BASE_40: case LOOK_FOLLOW_BASE_60:
      if (now < lookUntilMs && targetBase) target = targetBase->getPos() * G2P;
      else look = LOOK_IDLE;
      break;
    case LOOK_POS_GAME_20: case LOOK_POS_PHYS_35: look = LOOK_IDLE; break;
    case LOOK_POS_GAME_TIMED:
      if (now >= lookUntilMs) look = LOOK_IDLE;
      break;
    case LOOK_POS_GAME_NOW:
      look = LOOK_IDLE;
      t = FIXED_EASING_MS;
      break;
    default: target = {0, 0}; break;  // idle
  }
  if (pupil != c) {
    float speed = float(t) * s * 0.01f;
    // The return to the normal size has its own pace: with s = 2 and 16 ms the pupil changes by
    // 0.32 toward the small or big size, but by 0.064 on the way back.
    if (c == PUPIL_START) speed *= s * 0.1f;
    pupil = std::fabs(c - pupil) <= speed ? c : pupil + std::copysign(speed, c - pupil);
  }
  return t;
}

void ut_mask_eyes::step() {
  for (int i = 0; i < container->count; ++i) container->particles[i].position = {0, 0};
  // Read before lookAt_do, which already resets one-frame looks to idle; read afterwards, they
  // would move the gaze at the slow idle pace.
  const bool idleBefore = look == LOOK_IDLE;
  const int t = lookAt_do();
  pupilL->halfSize = pupilR->halfSize = s * pupil;

  vecf2 desired;
  if (std::fabs(target.x) + std::fabs(target.y) > 1) {
    const size_t m = size_t(mask->mask);
    const float k = go_mask::E_MASKS_EYESMOVEFACTOR[m];
    const vecf2 d = (target - mask->getPos_physics()) * dy_dynamic::SC_physics2gameFactor;
    const float dist = d.length();
    const float full = s * 9 * k;
    // The gaze length grows linearly with distance: with s and k both 1 it is 2.2 pixels close by,
    // 5.6 at 250 game units and 9 from 500 on.
    const float len = dist >= k * FULL_GAZE_DISTANCE ? full : s * 2.2f * k + (full - s * 2.2f * k) * dist / (k * FULL_GAZE_DISTANCE);
    if (dist > 0) desired = d * (len / dist);
    desired.y *= go_mask::E_MASKS_EYESYFACTOR[m];
  }
  float maxMove = s * 0.04f * float(t);
  if (idleBefore) maxMove *= 0.12f;
  const vecf2 toGo = desired - gaze;
  const float dl = toGo.length();
  // The first branch also covers a distance of zero, so the division never sees it.
  gaze = dl <= maxMove ? desired : gaze + toGo * (maxMove / dl);
  pupilL->position = pupilR->position = gaze;
  setPupilWindows(gaze.x, gaze.y);

  const float ppu = G_drC->pixelsPerUnit;
  const vecf2 mp = mask->getPos();
  // Added to an eye body's position, this scales the mask's position to pixels but leaves the
  // eye's distance from the mask unscaled. With the view at 0, 2 pixels per unit and the mask at
  // 300, an eye body at 308 lands on pixel 608, which becomes 304 in game units.
  const vecf2 toScreen{-G_drC->viewMinX * ppu - mp.x * (1 - ppu), -G_drC->viewMinY * ppu - mp.y * (1 - ppu)};
  for (int i = 0; i < container->count; ++i) container->particles[i].position += toScreen + seenShift(i % 2 == 1);
  container->step(nowMs(), frameMs());
  pixelsToGameUnits();
}

void ut_mask_eyes::setPupilWindows(float gx, float gy) {
  // The gaze moves the texture window by 0.9 of its own shift, and dividing by s makes that
  // independent of the eye scale. A pupil of 9 gives a half width of about 0.07.
  const float a = pupil / 128, f = 0.9f / (128 * s);
  const float h = style == 1 ? 0.25f : 0.75f;
  auto window = [&](int quad, float u) {
    const vecf2 p0{u - a + f * gx, 0.75f - a + f * gy}, p1{u + a + f * gx, 0.75f + a + f * gy};
    vecf2* q = &container->uv2[size_t(quad) * 4];
    q[0] = {p0.x, p0.y};
    q[1] = {p0.x, p1.y};
    q[2] = {p1.x, p1.y};
    q[3] = {p1.x, p0.y};
  };
  window(PUPIL_L, h);
  window(PUPIL_R, 0.75f);
}

void ut_mask_eyes::pixelsToGameUnits() {
  const float inv = 1.0f / G_drC->pixelsPerUnit;
  for (int i = 0; i < container->count * 4; ++i) {
    dr_vertexPos& v = container->positions[size_t(i)];
    v.x = G_drC->viewMinX + v.x * inv;
    v.y = G_drC->viewMinY + v.y * inv;
  }
}

vecf2 ut_mask_eyes::getEyePos(bool right) const {
  const vecf2 mp = mask->getPos();
  const vecf2 seen = (right ? dyEyeR : dyEyeL).getPos_constFn() + seenShift(right);
  return mp + (seen - mp) * (1.0f / G_drC->pixelsPerUnit);
}

void ut_mask_eyes::paint() {
  // The easing happens here, so calling step as well in the same frame would advance the eyes
  // twice.
  step();
  G_drC->getMaterialController()->setActiveMaterial(material);
  container->paint();
}

}  // namespace qvt
