/*
 * Plays out a bad hit as a sequence of states stepped once per frame by prePaint: charge, let the
 * rays grow, wait for the flask or the charm's glow, fade the rays, then let the dead balls drift
 * until they are out of view or shrunk away. Two Box2D bodies, held in dyBall, carry the sprites
 * and particles throughout, so they are made first and destroyed after what hangs on them is
 * ended. Whether the ray goes to the flask or to the more-energy charm is settled in the
 * constructor and followed by the later steps.
 */
#include "play/go_rayBall.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdlib>

#include "framework/dy_controller.h"
#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/ps_controller.h"
#include "framework/sfx_loop.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "play/ball_color.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_charmFx.h"
#include "play/go_charmInGame.h"
#include "play/go_flask.h"
#include "play/go_flyBall.h"
#include "play/go_mask.h"
#include "play/ut_dr_ray.h"
#include "play/ut_mask_eyes.h"
#include "render/dr_controller.h"
#include "render/dr_sprite.h"

namespace qvt {

namespace {

constexpr float G2P = dy_dynamic::SC_game2physicsFactor;
constexpr float BALL_RADIUS_M = 0.5f;
constexpr float LEAVE_VIEW_MARGIN = 20;
// Counted from the ray's creation, not from the start of the drift; it also goes to the blink and
// shadow effects.
constexpr int FADE_FROM_MS = 3000;

int32_t nowMs() { return G_gaC->gameMs; }

int colorOf(const ball_specs* k) {
  // A missing kind or a colour out of range falls back to 0, so the result can index the colour
  // tables without further checks.
  return k && k->color >= 0 && k->color < ball_color::COLOR_COUNT ? k->color : 0;
}
ps_container* top() { return G_psC ? G_psC->topAdd : nullptr; }

}  // namespace

void go_rayBall::SC_initSfx() {
  // Frees an earlier set first, so a repeated call does not leak.
  SC_finishSfx();
  sfxHitSpark = new sfx_simple("game/ball/bad_spark.ogg");
  sfxRayLoop = new sfx_loop("game/ball/bad_rayflyloop.ogg", true);
  sfxRayLoop->volume = 120;
  sfxActionLoop = new sfx_loop("game/ball/bad_rayactionloop.ogg", true);
}

void go_rayBall::SC_finishSfx() {
  delete sfxHitSpark;
  delete sfxRayLoop;
  delete sfxActionLoop;
  // Cleared because the rays test these pointers before playing a sound.
  sfxHitSpark = nullptr;
  sfxRayLoop = nullptr;
  sfxActionLoop = nullptr;
}

go_rayBall::go_rayBall(ball_specs* first, ball_specs* second, const vecf2& a, const vecf2& b)
    : createdMs(nowMs()), startPos(a), kinds{first, second}, colors{colorOf(first), colorOf(second)} {
  SC_objectsCount += 1;
  // The bodies come first: the sprites and the force field are attached to dyBall.
  init_dynamics(a, b);
  init_makeBmp(first == second && a == b);
  pfx_forceFieldStart();
  if (sfxRayLoop) rayLoop = sfxRayLoop->start_volRel_pitch_pan(255, 1, sfx_base::SC_getPanFromXScreenPos(a.x, 0.6f));
  // The more-energy charm takes the level's first ray on its icon; the flask loses nothing.
  if (go_charmInGame* c = go_charmInGame::SC_active(go_charm::CHARM_MOREENERGY); c && c->moreEnergy_getShotsLeft() > 0) {
    // The shot is spent at launch, not on arrival, so another ray made meanwhile cannot claim it
    // too.
    c->moreEnergy_decShotsLeft();
    toCharm = true;
    charmPos = c->iconPos();
  } else if (go_flask::SC_currHeroFlask) {
    // Paired with flask.hit() when the ray arrives; a ray bound for the charm skips both.
    go_flask::SC_currHeroFlask->preHit();
  }
  activateCallback(GO_CB_PREPAINT);
}

go_rayBall::~go_rayBall() {
  // preDelete may have run this already; the cleared body pointers keep a second call from
  // destroying them again.
  release();
  for (dr_sprite* s : sprites)
    if (G_drC) G_drC->deleteObject(s);
  for (ut_dr_ray*& r : rays) {
    delete r;
    r = nullptr;
  }
  SC_objectsCount -= 1;
}

void go_rayBall::init_dynamics(const vecf2& a, const vecf2& b) {
  const vecf2 at[2] = {a, b};
  for (int i = 0; i < 2; ++i) {
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position = {at[i].x * G2P, at[i].y * G2P};
    // Stored as a go_base_dynamic pointer, so code that reads it back has to cast to that same
    // type.
    bd.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<go_base_dynamic*>(this));
    b2Body* body = G_dyC->CreateBody(&bd);
    b2CircleShape circle;
    circle.m_radius = BALL_RADIUS_M;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.friction = 0.2f;
    fd.restitution = 1;
    // The fixture adds no mass; SetMassData below gives the body mass 2 and rotational inertia 2.
    fd.density = 0;
    fd.filter.categoryBits = 1;
    fd.filter.maskBits = 0xFFFF;
    // Box2D applies a shared negative group across objects, so the bodies of different rays also
    // pass through each other until step_raysGrowing changes the group. Rays that went to the
    // charm keep it.
    fd.filter.groupIndex = -1;  // the two never collide with each other
    body->CreateFixture(&fd);
    b2MassData md;
    md.mass = 2;
    md.I = 2;
    md.center = body->GetLocalCenter();
    body->SetMassData(&md);
    dyBall[i].body = body;
  }
  b2DistanceJointDef jd;
  // Initialize takes the present distance as a fixed length. The lines below replace it with a
  // soft spring of 1 Hz and damping ratio 0.5, resting at 2 m; without the open minimum and
  // maximum the joint would be rigid. Two touching balls, with centres 1 m apart, are thus pushed
  // away from each other.
  jd.Initialize(dyBall[0].body, dyBall[1].body, dyBall[0].body->GetPosition(), dyBall[1].body->GetPosition());
  b2LinearStiffness(jd.stiffness, jd.damping, 1.0f, 0.5f, dyBall[0].body, dyBall[1].body);
  jd.length = 2.0f;
  jd.minLength = 0;
  jd.maxLength = FLT_MAX;
  spring = G_dyC->CreateJoint(&jd);
}

void go_rayBall::init_makeBmp(bool sameBall) {
  // For a single ball given twice the second body still exists but has no sprite, so sprites[1]
  // stays null. A stone leaves its entry null as well, and users of the array must check.
  for (int i = 0; i < (sameBall ? 1 : 2); ++i) {
    if (kinds[i] && kinds[i]->type == ball_specs::TYPE_STONE) continue;
    sprites[i] = go_flyBall::SC_newBallSprite(dyBall[i], kinds[i]);
    if (!sprites[i]) continue;
    go_ball::SC_pfx_blinkAndShadowStart(&dyBall[i], kinds[i], 2, 0, 0);
    go_ball::SC_pfx_blinkAndShadowSetZoomOut(&dyBall[i], FADE_FROM_MS, 999);
  }
}

void go_rayBall::release() {
  for (int i = 0; i < 2; ++i) {
    // Sprites are only hidden here; the destructor deletes them.
    if (sprites[i]) sprites[i]->hide();
    if (dyBall[i].body) go_ball::SC_pfx_blinkAndShadowEnd(&dyBall[i]);
  }
  // Particles and effects refer to dyBall, so they are ended while the bodies still exist.
  if (top())
    for (dy_dynamic& d : dyBall) top()->finishParticles(&d);
  sfx_base::SC_stop(rayLoop);
  sfx_base::SC_stop(actionLoop);
  if (G_dyC)
    for (dy_dynamic& d : dyBall)
      if (d.body) G_dyC->DestroyBody(d.body);  // the spring goes with them
  for (dy_dynamic& d : dyBall) d.body = nullptr;
  spring = nullptr;
}

void go_rayBall::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  release();
}

void go_rayBall::preSceneEnd() {
  G_goC->clearFromInsertersErasers(this);
  deleteAtFrameEnd();
}

void go_rayBall::look(int priority, const vecf2& at) {
  if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) {
    ut_mask_eyes::SC_nL_pos = at;
    eyes->lookAt(priority);
  }
}

void go_rayBall::prePaint() {
  go_flask* flask = go_flask::SC_currHeroFlask;
  // The steps below use the flask without checking, so the ray ends as soon as there is none, even
  // when it is bound for the charm.
  if (!flask) {
    state = ST_DELETED;
    deleteAtFrameEnd();
    return;
  }
  for (int i = 0; i < 2; ++i)
    if (sprites[i] && sprites[i]->sheet && sprites[i]->sheet->frameCount > 2)
      go_flyBall::SC_rollSprite(sprites[i], (i == 0 ? 2 : -2) * kinds[i]->wraps);
  // Animated before the switch, so the steps see this frame's tip and state. The entries are null
  // while charging.
  for (ut_dr_ray* r : rays)
    if (r) r->animateRay(false);
  switch (state) {
    case ST_CHARGING: step_charging(); break;
    case ST_RAYS_GROWING: step_raysGrowing(*flask); break;
    case ST_WAIT_FLASK: step_waitFlask(*flask); break;
    case ST_RAYS_FADING:
      if (rays[0]->state == ut_dr_ray::ST_FADED && rays[1]->state == ut_dr_ray::ST_FADED) {
        sfx_base::SC_stop(rayLoop);
        sfx_base::SC_stop(actionLoop);
        state = ST_DRIFTING;
      }
      break;
    case ST_DRIFTING: step_drifting(); break;
    default: break;
  }
}

void go_rayBall::step_charging() {
  look(ut_mask_eyes::LOOK_POS_GAME_20, startPos);
  sfx_base::SC_setPan(rayLoop, sfx_base::SC_getPanFromXScreenPos(startPos.x, 0.6f));
  if (nowMs() - createdMs < CHARGE_MS) return;
  // The flask's target point is read when the charge ends, while the charm's was noted at
  // creation.
  const vecf2 target = toCharm ? charmPos : go_flask::SC_currHeroFlask->getRayTargetPos();
  for (int i = 0; i < 2; ++i)
    rays[i] = new ut_dr_ray(ball_color::SC_COLOR_RAYBALL_RAY[colors[i]], startPos, target, RAY_MS_PER_POINT);
  state = ST_RAYS_GROWING;
}

void go_rayBall::step_raysGrowing(go_flask& flask) {
  look(ut_mask_eyes::LOOK_POS_GAME_20, rays[0]->tip);
  sfx_base::SC_setPan(rayLoop, sfx_base::SC_getPanFromXScreenPos(rays[0]->tip.x, 0.6f));
  // The first ray alone decides the arrival; the second is not waited for.
  if (rays[0]->state == ut_dr_ray::ST_GROWING) return;
  if (toCharm) {
    charmGlow = new go_charmFx_moreEnergy();
    reachedMs = nowMs();
    state = ST_WAIT_FLASK;
    return;
  }
  // Noted before hit() changes the flask, so that step_waitFlask can measure this hit's drop from
  // the earlier level.
  flaskTargetEnergy = flask.targetEnergy;
  lastShownEnergy = flask.shownEnergy;
  flask.hit();
  // Only the first body gets the kick; the spring passes the motion on to the second. push() needs
  // this motion, since it speeds up bodies that already move.
  dyBall[0].body->ApplyLinearImpulseToCenter(45 * b2Vec2(ut_fnTable::SC_getRandomRadial_step().x,
                                                        ut_fnTable::SC_getRandomRadial_step().y), true);
  for (dy_dynamic& d : dyBall)
    for (b2Fixture* f = d.body->GetFixtureList(); f; f = f->GetNext()) {
      b2Filter filter = f->GetFilterData();
      filter.groupIndex = 1;  // the dead balls now knock into each other
      f->SetFilterData(filter);
    }
  if (sfxHitSpark) sfxHitSpark->play_pan(0.35f);
  if (sfxActionLoop) actionLoop = sfxActionLoop->start_pan(0.35f);
  state = ST_WAIT_FLASK;
}

void go_rayBall::step_waitFlask(go_flask& flask) {
  look(ut_mask_eyes::LOOK_POS_GAME_30, rays[0]->tip);
  if (toCharm) {
    if (nowMs() - reachedMs < CHARM_GLOW_MS) return;
    if (charmGlow) charmGlow->finish();
    charmGlow = nullptr;
    push();
    return;
  }
  const float shown = flask.shownEnergy;
  // Done when the shown level stands still between two frames or has sunk by one hit. With a
  // target of 60 before the hit and 20 per hit, that is at 40 or below, so later hits cannot
  // prolong the wait.
  const bool settled = shown == lastShownEnergy || shown <= flaskTargetEnergy - flask.energyPerHit;
  lastShownEnergy = shown;
  if (settled) push();
}

void go_rayBall::push() {
  for (ut_dr_ray* r : rays) r->state = ut_dr_ray::ST_FADING;
  // The marker picks out the force field; blink and shadow stay with the drifting balls.
  if (top())
    for (dy_dynamic& d : dyBall) top()->finishParticles(&d, FORCEFIELD_MARKER);
  for (dy_dynamic& d : dyBall) {
    b2Vec2 v = d.body->GetLinearVelocity();
    // Adds an impulse of length 8 along the motion, which is 4 m/s at mass 2: a velocity of (3, 4)
    // has length 5 and grows to 9. A resting body has no direction and would divide by zero, so it
    // is left alone.
    if (v.Length() > 0) d.body->ApplyLinearImpulseToCenter((8 / v.Length()) * v, true);
  }
  state = ST_RAYS_FADING;
}

void go_rayBall::step_drifting() {
  bool allOut = true;
  for (dy_dynamic& d : dyBall) {
    const vecf2 p = d.getPos();
    const bool out = p.x < G_drC->viewMinX - LEAVE_VIEW_MARGIN || p.x > G_drC->viewMaxX + LEAVE_VIEW_MARGIN ||
                     p.y < G_drC->viewMinY - LEAVE_VIEW_MARGIN || p.y > G_drC->viewMaxY + LEAVE_VIEW_MARGIN;
    // Both bodies must be outside; one still in view keeps the pair alive.
    allOut = allOut && out;
  }
  if (!allOut && nowMs() - createdMs >= FADE_FROM_MS) {
    // Loses 0.001 per millisecond, so going from 1 to the 0.05 limit takes about 950 ms. A long
    // frame can take it below zero, hence the clamp when it is applied.
    zoom -= 0.001f * float(G_gaC->frameMs);
    for (dr_sprite* s : sprites)
      if (s) s->setZoom(std::max(zoom, 0.0f));
  }
  if (allOut || zoom <= 0.05f) {
    state = ST_DELETED;
    deleteAtFrameEnd();
  }
}

void go_rayBall::pfx_forceFieldStart() {
  ps_container* c = top();
  if (!c) return;
  const int32_t now = nowMs();
  for (int i = 0; i < 2; ++i) {
    ps_particle::SC_nP_optSet = 0;
    ps_opt_base::SC_nP_uvType = 6;
    ps_opt_base::SC_nP_halfSize = 30;
    ps_opt_base::SC_nP_position = {0, 0};
    ps_opt_base::SC_nP_color = ball_color::SC_COLOR_RAYBALL_FORCEFIELD[colors[i]];
    // In place of an end time: the field stays until push() or release() ends it.
    ps_opt_base::SC_nP_delete_or_callBack_atMs = FORCEFIELD_MARKER;
    ps_opt_base::SC_nP_dy = &dyBall[i];
    c->addParticle();
  }
  for (int i = 0; i < 80; ++i) {
    // Each spark lives 2000 to 2999 ms and fades over its last 500.
    const int32_t end = now + 2000 + int32_t(lrand48() % 1000);
    ps_particle::SC_nP_optSet = PS_OPT_SPEED | PS_OPT_COLORRAMP;
    ps_opt_base::SC_nP_uvType = 15;
    ps_opt_base::SC_nP_halfSize = float(1 + lrand48() % 4);
    ps_opt_base::SC_nP_position = startPos + ut_fnTable::SC_getRandomRadialArea_step() * 20;
    ps_opt_base::SC_nP_delete_or_callBack_atMs = end;
    ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadial_step() * 0.03f;
    const ut_color normal = ball_color::SC_COLOR_NORMAL[colors[i % 2]];
    ut_color faded = normal;
    faded.a = 0;
    ps_particle::SC_setColorRamp(normal, faded, end - 500, end);
    c->addParticle();
  }
}

}  // namespace qvt
