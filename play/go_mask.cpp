/*
 * Hangs the enemy mask as a heavy body on two springy joints below an anchor, and lets hits,
 * attacks and scripted moves act on it. prePaint moves only the anchor along kineMover's path; the
 * joints drag the mask after it, so the mask swings instead of jumping. The newest mask is
 * SC_currMask, through which the drawing and rail hooks reach it. preDelete and the destructor
 * both go through release, which takes down the bodies, the eyes and those hooks.
 */
#include "play/go_mask.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "framework/dy_angularJoint.h"
#include "framework/dy_controller.h"
#include "framework/ga_controller.h"
#include "framework/ma_math.h"
#include "framework/sc_controller.h"
#include "framework/sfx_simple.h"
#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"
#include "platform/log.h"
#include "play/ball_specs.h"
#include "play/go_flask.h"
#include "play/go_maskShapes.h"
#include "play/go_mat_base.h"
#include "play/ut_anchoredBody.h"
#include "play/ut_mask_eyes.h"
#include "rails/go_railSwitch.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"

namespace qvt {

namespace {

constexpr float G2P = dy_dynamic::SC_game2physicsFactor;
constexpr int DRAW_LEVEL = 99, DRAW_LEVEL_LOADING = 301;
constexpr float START_RIGHT_OF_VIEW = 90, START_Y = 100;
constexpr vecf2 TUTORIAL_AREA{40, 40};
constexpr vecf2 HISCORES_POS{120, 90};
constexpr float LOADING_Y = 250;
// The mask body's own mass and inertia, whatever its outline.
constexpr float MASS = 5.0f, INERTIA = 2.3f;

int32_t nowMs() { return G_gaC ? G_gaC->gameMs : 0; }

// Gives -1 without a scene, which matches none of the modes tested here.
int currentSceneMode() {
  sc_base* s = G_scC ? G_scC->currentScene : nullptr;
  return s ? s->getSceneMode() : -1;
}

float panJitter() { return ma_randomFloat(-0.1f, 0.1f); }

}  // namespace

ut_mask_eyes* go_mask::SC_getCurrEyes() { return SC_currMask ? SC_currMask->eyes : nullptr; }

go_mask::go_mask(int mask_, int mode_) : mode(mode_), mask(mask_) {
  SC_currMask = this;
  // The hooks capture nothing and look up SC_currMask on each call, so a later mask can take over
  // without leaving a pointer to this one behind.
  G_drC->hooks.maskEyes = [] {
    if (SC_currMask) SC_currMask->paintEyesAsPArticles();
  };
  go_railSwitch::SC_underMaskAlpha = [](vecf2 pos) -> unsigned char {
    return SC_currMask ? SC_currMask->getBallUnderAlpha(pos) : 0;
  };
  // The spring controller holds these curves; the destructor hands them back. They are kept for
  // the mask's whole life because every trip home reuses them.
  auto makeCurve = [](float hz, float ratio) {
    ut_springFx_speedLimited* c = G_springFx->addSpringFxSpeedLimited();
    c->computeSteps(hz, ratio, 1.0f, ut_springFx::DEFAULT_MINDIST_BIG, ut_springFx::DEFAULT_MINSPEED_BIG, 0);
    c->maxSpeed = 1.0f;
    return c;
  };
  homeCurve = makeCurve(1.0f, 1.0f);
  areaCurve = makeCurve(2.0f, 3.0f);
  makePicture();

  // Only these two modes have a moving anchor and so need the paint callback. Both start beyond
  // the right edge of the view; a level mask springs home at once, while a tutorial mask stays
  // there until something moves it. Other modes stand still at a fixed place.
  if (mode == MODE_LEVEL || mode == MODE_TUTORIAL) {
    const vecf2 start{G_drC->viewMaxX + START_RIGHT_OF_VIEW, START_Y};
    if (mode == MODE_LEVEL) {
      kineMover.setPatrolArea_forceStep(getHome_patrolArea());
      kineMover.setBasePos(start);
      kineMover.springMoveToPos(getHome_basePos(), 1.0f, 0.95f, 0.0002f);
    } else {
      kineMover.setPatrolArea_forceStep(TUTORIAL_AREA);
      kineMover.setBasePos(start);
    }
    createDynamicBody(kineMover.getPos_physics());
    activateCallback(GO_CB_PREPAINT);
  } else {
    const vecf2 at = mode == MODE_LOADING ? vecf2{(G_drC->viewMinX + G_drC->viewMaxX) / 2, LOADING_Y} : HISCORES_POS;
    // Converted here because the fixed places are in game units, while kineMover above already
    // delivers physics units.
    createDynamicBody(at * G2P);
  }
}

go_mask::~go_mask() {
  release();
  if (G_drC) G_drC->deleteObject(picture);
  if (G_springFx) {
    G_springFx->removeSpringFx(homeCurve);
    G_springFx->removeSpringFx(areaCurve);
  }
  // Goes last, after the picture that draws with it.
  delete material;
}

void go_mask::makePicture() {
  // An unknown number is clamped and stored back, so later lookups in the mask tables stay in
  // range.
  const size_t m = size_t(std::clamp(mask, 0, MASK_COUNT - 1));
  if (m != size_t(mask)) eng::log("mask: no mask %d, showing mask 1", mask);
  mask = int(m);
  char path[64];
  std::snprintf(path, sizeof path, "%s%s", BMP_PATH, E_MASKS_BMPNAME[m]);
  const vecf2 size = vecf2{float(E_MASKS_BMPSIZE_X[m]), float(E_MASKS_BMPSIZE_Y[m])} * E_MASKS_BMPZOOM[m];
  // Only the loading mask gets a picture with a colour, which is what lets setAlpha fade it; the
  // cast there depends on this choice.
  if (mode == MODE_LOADING) {
    material = new dr_material(path, &dr_material::SC_GLPROGRAM__TEXTURE_COLOR, false);
    picture = new dr_bitmapColored(dyPicture, DRAW_LEVEL_LOADING, true, size, material, {0, 0}, {1, 1},
                                   ut_color{255, 255, 255, 255});
  } else {
    material = new dr_material(path, &dr_material::SC_GLPROGRAM__TEXTURE, false);
    picture = new dr_bitmap(dyPicture, DRAW_LEVEL, true, size, material, {0, 0}, {1, 1});
  }
}

void go_mask::createDynamicBody(const vecf2& at) {
  b2Body* body = ut_anchoredBody::create(this, at, 3.0f, 0.05f, dyKinematic);
  dyMask.body = body;
  // Picture and mask share one body; dyPicture differs only by the offset set below.
  dyPicture.body = body;

  // The outline is needed only while the body is built. Everything kept from it is worked out
  // before it is deleted at the end of this step.
  G_SHAPE = new go_maskShape;
  go_maskShapes::fill(mask, *G_SHAPE);
  const float zoom = E_MASKS_BMPZOOM[size_t(mask)];
  const float k = zoom * G2P;
  for (const ut_maskPoly& piece : go_maskShapes::physicsPieces(*G_SHAPE)) {
    b2Vec2 v[b2_maxPolygonVertices];
    // A Box2D polygon has a fixed maximum of vertices, so surplus points of a piece are cut to
    // keep the array from overflowing.
    const int n = int(std::min(piece.size(), size_t(b2_maxPolygonVertices)));
    for (int i = 0; i < n; ++i) v[i] = {piece[size_t(i)].x * k, piece[size_t(i)].y * k};
    b2PolygonShape shape;
    shape.Set(v, n);
    shape.m_radius = 0.01f;
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.friction = 0.1f;
    fd.restitution = 1.0f;
    // The pieces add no mass of their own; resetMassData gives the body its fixed mass and inertia
    // once all of them are attached.
    fd.density = 0.0f;
    fd.filter.categoryBits = 1;
    fd.filter.maskBits = 0xFFFF;
    fd.filter.groupIndex = 0;
    body->CreateFixture(&fd);
  }

  const size_t m = size_t(mask);
  const vecf2 cm = G_SHAPE->cm;
  // The body's origin is the outline's centre of mass, not the middle of the picture. For a
  // picture 200 wide with its centre of mass at 90, the picture sits 10 pixels, scaled by k, to
  // the right. The eyes are placed from the same origin.
  dyPicture.offset = vecf2{float(E_MASKS_BMPSIZE_X[m] / 2) - cm.x, float(E_MASKS_BMPSIZE_Y[m] / 2) - cm.y} * k;
  eyes = new ut_mask_eyes(this, (G_SHAPE->eyeL - cm) * k, (G_SHAPE->eyeR - cm) * k);
  delete G_SHAPE;
  G_SHAPE = nullptr;

  resetMassData();
  ut_anchoredBody::hang(dyKinematic.body, body, at, DIST_JOINT_MAXFREQ, ANG_JOINT_MAXFREQ, ANG_JOINT_DAMPING, distJoint,
                        angJoint);
  distJointHz = DIST_JOINT_MAXFREQ;
}

void go_mask::resetMassData() { ut_anchoredBody::setMass(dyMask.body, MASS, INERTIA); }

void go_mask::preDelete() {
  if (picture) picture->hide();
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  release();
}

// Runs in preDelete and again in the destructor, so every pointer is cleared. Box2D destroys
// joints along with their bodies, which is why the joint pointers are only dropped.
void go_mask::release() {
  delete eyes;
  eyes = nullptr;
  ut_anchoredBody::destroy(dyKinematic.body, dyMask.body);
  dyMask.body = dyPicture.body = dyKinematic.body = nullptr;
  distJoint = nullptr;
  angJoint = nullptr;
  // If a newer mask has already taken over, its hooks must stay.
  if (SC_currMask == this) {
    SC_currMask = nullptr;
    if (G_drC) G_drC->hooks.maskEyes = nullptr;
    go_railSwitch::SC_underMaskAlpha = nullptr;
  }
}

void go_mask::prePaint() {
  // After release there is no anchor left to move.
  if (!dyKinematic.body) return;
  kineMover.step(G_gaC->frameMs);
  const vecf2 p = kineMover.getPos_physics();
  dyKinematic.body->SetTransform({p.x, p.y}, 0.0f);
}

void go_mask::hit(const ball_specs* kind) {
  hit_sfx(kind);
  go_flask* flask = go_flask::SC_currMaskFlask;
  if (!flask) return;
  const float e = flask->targetEnergy;
  // Below SOFTEN_BELOW_ENERGY the joints loosen in proportion, so a weakened mask swings more:
  // half that energy gives frequencies midway between minimum and maximum. Negative energy counts
  // as zero. Without a flask the stiffness stays as it was.
  const float x = e <= SOFTEN_BELOW_ENERGY ? std::max(0.0f, e) / SOFTEN_BELOW_ENERGY : 1.0f;
  setJointFrequencies(DIST_JOINT_MINFREQ + (DIST_JOINT_MAXFREQ - DIST_JOINT_MINFREQ) * x,
                      ANG_JOINT_MINFREQ + (ANG_JOINT_MAXFREQ - ANG_JOINT_MINFREQ) * x);
}

void go_mask::setJointFrequencies(float distHz, float angHz) {
  if (distJoint) {
    ut_anchoredBody::setDistanceHz(distJoint, distHz);
    distJointHz = distHz;
  }
  if (angJoint) angJoint->SetFrequency(angHz);
}

// Plays one loud crunch and one loud bongo, with an even chance of a quieter second of each; both
// bongos share one delay of 0 to 99 ms. Sounds that aren't loaded are skipped. In a level it also
// counts hits that follow closely on each other.
void go_mask::hit_sfx(const ball_specs* kind) {
  const float pan = sfx_base::SC_getPanFromXScreenPos(dyMask.body ? dyMask.getX() : 0, 0.35f);
  if (sfx_simple* s = sfxCruchs[lrand48() % NUM_CRUNCHES]) s->play_volRel_pitch_pan_from(255, 1, pan + panJitter(), 0);
  if (lrand48() % 2)
    if (sfx_simple* s = sfxCruchs[lrand48() % NUM_CRUNCHES])
      s->play_volRel_pitch_pan_from(50 + int(lrand48() % 100), 1, pan + panJitter(), 0);
  const int d = int(lrand48() % 100);
  if (sfx_simple* s = sfxBongos[lrand48() % NUM_BONGOS]) s->playDelayed_volRel_pitch_pan_from(d, 255, 1, pan + panJitter(), 0);
  if (lrand48() % 2)
    if (sfx_simple* s = sfxBongos[lrand48() % NUM_BONGOS])
      s->playDelayed_volRel_pitch_pan_from(d, 100 + int(lrand48() % 155), 1, pan + panJitter(), 0);

  const int32_t now = nowMs();
  if (mode == MODE_LEVEL) {
    // The first hit of a chain counts as 0, so grunts start with the third hit. A rainbow ball
    // starts the chain over even when it comes quickly.
    if (now - lastHitMs > HIT_CHAIN_MS || (kind && kind->type == ball_specs::TYPE_RAINBOW)) consecutiveHits = 0;
    else consecutiveHits += 1;
    const int sceneMode = currentSceneMode();
    // The last test also protects the modulo in grunt from a zero count when no sounds are loaded.
    if (consecutiveHits >= 2 && (sceneMode == 3 || sceneMode == 0) && SFX_CURRMASK_USEDGRUNTS > 0) {
      auto grunt = [] { return sfxGrunts[lrand48() % SFX_CURRMASK_USEDGRUNTS]; };
      // Three random picks 15 ms apart blend into one fuller voice; the same grunt may come up
      // more than once.
      grunt()->playDelayed_volRel_pitch_pan_from(200, 255, 1, pan + panJitter(), 0);
      grunt()->playDelayed_volRel_pitch_pan_from(215, 150, 1, pan + panJitter(), 0);
      grunt()->playDelayed_volRel_pitch_pan_from(230, 255, 1, pan + panJitter(), 0);
    }
  }
  lastHitMs = now;
}

// A positive value is raised by SC_attackNormal_levelAdd and capped; zero or less asks for the
// random attack's level. Calls within the grace time, its last millisecond included, are dropped.
// The time is noted before attack_do, so an attack of level 0 also starts a new grace time.
void go_mask::attack(int a) {
  const int32_t now = nowMs();
  if (now <= lastAttackMs + SC_attackAttackGraceTimeMs) return;
  lastAttackMs = now;
  attack_do(a > 0 ? std::min(a + SC_attackNormal_levelAdd, SC_attackNormal_maxLevel) : SC_attackRandom_level);
}

void go_mask::attack_do(int level) {
  if (level == 0) return;
  // A negative SC_attackMaterial means the mask's own attack, while zero here means no attack.
  const int material = SC_attackMaterial >= 0 ? SC_attackMaterial : SC_getMaaskAttackId(mask);
  if (material != 0) go_mat_base::SC_attack(this, material, level);
}

// Says how strongly a ball at p is covered by the mask: fully within 60 units of its centre, not
// at all from 80 on. At 70 units the squared distance is 4900, so 1300 of 2800 is faded and the
// result is 137.
unsigned char go_mask::getBallUnderAlpha(const vecf2& p) const {
  if (!dyMask.body || currentSceneMode() != 3) return 0;
  const vecf2 c = dyMask.getPos_constFn();
  // More than 80 units to the left is out of reach whatever y is, so the distance needn't be
  // computed.
  if (p.x + 80 < c.x) return 0;
  const float d2 = (p - c).lengthSquared();
  if (d2 >= 6400) return 0;
  if (d2 <= 3600) return 255;
  return static_cast<unsigned char>(255 - int((d2 - 3600) / 2800 * 255));
}

void go_mask::setAlpha(unsigned char a) {
  if (mode == MODE_LOADING) static_cast<dr_bitmapColored*>(picture)->color.a = a;
  if (eyes) eyes->setAlpha(a);
}

void go_mask::paintEyesAsPArticles() {
  if (eyes) eyes->paint();
}

void go_mask::movingAroundSetJointsFreq(float distHz, float angHz) { setJointFrequencies(distHz, angHz); }

void go_mask::movingAroundSetReferenceAngle(float radians) {
  if (angJoint) angJoint->SetReferenceAngle(radians);
}

// Ends a scripted move by sending the anchor home and restoring the patrol area and the angular
// joint. The marker is cleared even for a deleted mask, before the check that skips the rest.
void go_mask::finishedBeingMovedAround_goBackHome() {
  beingMovedAround = 0;
  if (deleted || !dyMask.body) return;
  // The curve still holds state from its last trip, so it is reset before reuse. Its time scale
  // grows with the distance: 400 units give 0.2.
  homeCurve->resetAccumDelay();
  homeCurve->timeScale = 0.0005f * (getHome_basePos() - dyMask.getPos()).length();
  kineMover.springMoveToPos(getHome_basePos(), homeCurve);
  areaCurve->resetAccumDelay();
  areaCurve->timeScale = 0.1f;
  kineMover.springSetPatrolArea(getHome_patrolArea(), areaCurve);
  resetAngularJoint();
}

// Builds the angular joint anew at full stiffness, which undoes the frequency and reference angle
// set during a scripted move. The distance joint is left alone.
void go_mask::resetAngularJoint() {
  if (!dyMask.body) return;
  if (angJoint) G_dyC->DestroyJoint(angJoint);
  // Both angles are set to zero before the new joint measures them, so its rest position is
  // upright and the mask doesn't unwind turns it made earlier.
  dyMask.forceAngle(0);
  dyKinematic.forceAngle(0);
  b2AngularJointDef ad;
  ad.bodyA = dyKinematic.body;
  ad.bodyB = dyMask.body;
  ad.localAnchorA = dyKinematic.body->GetLocalPoint(dyMask.body->GetPosition());
  ad.localAnchorB = {0, 0};
  ad.referenceAngle = dyMask.body->GetAngle() - dyKinematic.body->GetAngle();
  ad.frequencyHz = ANG_JOINT_MAXFREQ;
  ad.dampingRatio = ANG_JOINT_DAMPING;
  angJoint = static_cast<b2AngularJoint*>(G_dyC->CreateJoint(&ad));
}

// The width is the space right of the playing field plus 30. For example, viewMaxX 900, gameW 700
// and ox 80 give 900 - 740 + 30 = 190.
vecf2 go_mask::getHome_patrolArea() const {
  return {G_drC->viewMaxX - (G_drC->gameW + 0.5f * G_drC->ox) + 30, 300};
}

// Keeps the patrol area's right edge 30 units inside the view: with that width of 190 the centre
// is at 900 - 95 - 30 = 775.
vecf2 go_mask::getHome_basePos() const { return {G_drC->viewMaxX - 0.5f * getHome_patrolArea().x - 30, 250}; }

void go_mask::SC_initSfx(int forMask) {
  // Frees the sounds of an earlier mask first, so switching masks doesn't leak them or leave its
  // grunts in the table.
  SC_finishSfx();
  char name[64];
  auto load = [&name](const char* pattern, int i, uint8_t volume) {
    // File numbers start at 1 while the arrays start at 0.
    std::snprintf(name, sizeof name, pattern, i + 1);
    auto* s = new sfx_simple(name);
    s->volume = volume;
    return s;
  };
  for (int i = 0; i < NUM_BONGOS; ++i) sfxBongos[i] = load("game/maskhit/bongo%d.ogg", i, 170);
  for (int i = 0; i < NUM_CRUNCHES; ++i) sfxCruchs[i] = load("game/maskhit/crunch%d.ogg", i, 240);
  const bool female = SC_getIsFemale(forMask);
  // The two voices have different numbers of grunts; random picks must stay below this count, as
  // the slots above it are empty.
  SFX_CURRMASK_USEDGRUNTS = female ? 6 : 7;
  for (int i = 0; i < SFX_CURRMASK_USEDGRUNTS; ++i)
    sfxGrunts[i] = load(female ? "game/maskhit/gruntf%d.ogg" : "game/maskhit/grunt%d.ogg", i, 240);
}

void go_mask::SC_finishSfx() {
  auto drop = [](sfx_simple*& s) {
    delete s;
    s = nullptr;
  };
  for (auto*& s : sfxBongos) drop(s);
  for (auto*& s : sfxCruchs) drop(s);
  for (auto*& s : sfxGrunts) drop(s);
  // With the count at zero, hit_sfx leaves out grunts, whose pointers it doesn't test.
  SFX_CURRMASK_USEDGRUNTS = 0;
}

}  // namespace qvt
