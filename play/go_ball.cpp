/*
 * Runs one ball on the rails: it moves and rolls the ball, and handles its overlap with another
 * ball, its way through portals and its look under the mask. The constructor places the ball and
 * turns on the pre-paint callback; prePaint then works in a fixed order, because later steps read
 * the position, rail and picture frame that earlier ones set. Overlap and portal both crop the
 * main sprite, so they consult each other's state through portalCopyShown and overlapUsesCrop. An
 * overlap links two balls by plain pointers, which have to be cleared before either ball goes
 * away.
 */
#include "play/go_ball.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "framework/ga_controller.h"
#include "framework/gofx_springZoom.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/sc_base.h"
#include "framework/sc_controller.h"
#include "framework/sfx_loop.h"
#include "framework/sfx_simple.h"
#include "framework/ut_springFx.h"
#include "play/ball_controller.h"
#include "play/ball_materials.h"
#include "play/ball_specs.h"
#include "play/go_mask.h"
#include "play/ut_mask_eyes.h"
#include "rails/go_railPortal.h"
#include "rails/ut_railSpline.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_line.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

namespace {

// One turn of a ball picture per 32 pi units of travel, divided by its wraps.
constexpr float ROLL_DIST_PER_TURN = 32 * std::numbers::pi_v<float>;
constexpr float MIN_NEGATED_TANGENT_Y = 0.0001f;
constexpr float CROSSED_DIST_SQUARED = 2.0f;
constexpr float PORTAL_REACH = 26.0f;
constexpr int INTERF_LOOP_VOLUME = 150;
constexpr float PAN_FACTOR = 0.7f;
// How long the mask's eyes follow a new ball and a ball that starts to overlap another.
constexpr int NEW_BALL_LOOK_MS = 500, OVERLAP_LOOK_MS = 600, LOOK_SPREAD_MS = 2000;

int nowMs() { return G_gaC ? G_gaC->gameMs : 0; }
int frameMs() { return G_gaC ? G_gaC->frameMs : 16; }
// Also 0 when there is no scene; overlapFxMode accepts 0, so overlap effects are on then.
int sceneMode() {
  return G_scC && G_scC->currentScene ? G_scC->currentScene->getSceneMode() : 0;
}
// The scene modes in which overlaps glow and hum: play, and the modes of the film and tutorials.
bool overlapFxMode() {
  const int m = sceneMode();
  return m == 3 || m == 8 || m == 0;
}

const vecf2 FULL_SQUARE[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

}  // namespace

void go_ball::SC_init() {
  SC_finish();
  sfxGood = new sfx_simple("game/ball/good_hit.ogg");
  sfxGood->volume = 130;
  sfxBad = new sfx_simple("game/ball/bad_hit.ogg");
  sfxBad->volume = 150;
  sfxPlop = new sfx_simple("game/ball/ball_plop.ogg");
  sfxPlop->volume = 100;
  sfxGood10Hits = new sfx_simple("game/ball/ball_bonushits.ogg");
  sfxGood10Hits->volume = 200;
  sfxGraceNoHit = new sfx_simple("game/ball/gracenohit.ogg");
  sfxGraceNoHit->volume = 200;
  sfxInterfLoop = new sfx_loop("game/ball/ball_interfloop.ogg", true);
  sfxInterfLoop->volume = INTERF_LOOP_VOLUME;
}

void go_ball::SC_finish() {
  for (sfx_simple** s : {&sfxGood, &sfxBad, &sfxPlop, &sfxGood10Hits, &sfxGraceNoHit}) {
    delete *s;
    *s = nullptr;
  }
  delete sfxInterfLoop;
  sfxInterfLoop = nullptr;
}

void go_ball::SC_setHiSpeed_COLLISION_RADIUS() {
  // The two values must change together: the second is the squared diameter, here (2 * 10) * (2 *
  // 10) = 400.
  SC_COLLISION_RADIUS = 10.0f;
  SC_COLLISION_DIAMETER_SQUARED = 400.0f;
}

void go_ball::SC_reset_COLLISION_RADIUS() {
  SC_COLLISION_RADIUS = 3.0f;
  SC_COLLISION_DIAMETER_SQUARED = 36.0f;
}

go_ball::go_ball(int normalType_, ball_specs* specs_, float speed, ut_railSpline* rail_, float t_, bool springIn)
    : normalType(normalType_), createdAtMs(nowMs()), graceEndMs(createdAtMs + GRACE_MS), rail(rail_), t(t_),
      specs(specs_), desiredSpeed(speed), currentSpeed(speed), targetSpeed(speed) {
  // The rail and specs must not be null. Place and direction come first because the sprites and
  // the line are made from dy.
  dy.setPos(*rail->shape->getTCoords(t));
  faceTravel();
  makeSprites(springIn);
  overlapLine = new dr_line(OVERLAP_LINE_DRAW_LEVEL, false, ball_color::SC_COLOR_RAYBALL_RAY[colorIndex()], dy.getPos(),
                            dy.getPos(), DR_LWF_1, 2.0f, 1.0f, dr_line_basic::dr_LINES_MATERIAL_ADD);
  if (specs->type != ball_specs::TYPE_STONE && specs->type != ball_specs::TYPE_GASING && !isGhost())
    SC_pfx_blinkAndShadowStart(&dy, specs, SHADOW_NORMAL, BLINK_NORMAL, 500);
  // A ball may start on a rail with a portal; none is stored yet, so it counts as entering.
  changedRail();
  activateCallback(GO_CB_PREPAINT);
  // The mask glances at every new ball.
  eyesFollow(ut_mask_eyes::LOOK_FOLLOW_BASE_60, NEW_BALL_LOOK_MS + int(lrand48() % LOOK_SPREAD_MS));
}

void go_ball::makeSprites(bool springIn) {
  const ball_materials* m = G_ballC ? G_ballC->materials : nullptr;
  const ut_dr_spriteCoords* frames = m ? m->getUVCoords(specs->atlasIndex) : nullptr;
  if (!frames) return;  // no atlas (tests, benchmarks): the ball rolls unseen
  sprite = new dr_spriteInterp_t0anim_t1fixed_cropable(dy, DRAW_LEVEL, true, SC_BMP_DRAW_SIZE, m->spriteMaterial,
                                                       frames, {0, 0}, {1, 1});
  spriteOverlap = new dr_spriteInterp_t0anim_t1fixed_cropable(dy, DRAW_LEVEL, false, SC_BMP_DRAW_SIZE,
                                                              m->spriteMaterial, frames, {0, 0}, {1, 1});
  // This copy hangs on dyPortal, not dy, so it can be drawn at the other portal while the ball is
  // still at this one.
  spritePortal = new dr_spriteInterp_t0anim_t1fixed_cropable(dyPortal, DRAW_LEVEL, false, SC_BMP_DRAW_SIZE,
                                                             m->spriteMaterial, frames, {0, 0}, {1, 1});
  spriteOverlap->cropped = spritePortal->cropped = true;
  if (springIn && ut_springFx::SC_spr_freq20_damp03) {
    auto* fx = new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, sprite, false, 100, 0, 1,
                                                                     ut_springFx::SC_spr_freq20_damp03);
    fx->timeScale = 0.8f;
  }
}

go_ball::~go_ball() {
  SC_pfx_blinkAndShadowEnd(&dy);
  if (G_drC) {
    for (dr_base* d : std::initializer_list<dr_base*>{sprite, spriteOverlap, spritePortal, overlapLine})
      if (d) G_drC->deleteObject(d);
  }
}

// Must run before the destructor, which ends only the blink, the sprites and the line: the mask
// bitmap, the overlap loop, the partner's pointer to this ball and the pre-paint callback are
// released here.
void go_ball::preDelete() {
  if (G_ballC) {
    if (specs->type == ball_specs::TYPE_GASING) G_ballC->removeBall(this);
    else G_ballC->removeBallIfExists(this);
  }
  underMask_finish();
  intersecting_finish();
  portalCrossing_finish();
  eyesStop();
  if (G_psC) G_psC->topBlend->finishParticlesNomalTime(&dy);
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
}

int go_ball::colorIndex() const {
  return specs->color >= 0 && specs->color < ball_color::COLOR_COUNT ? specs->color : ball_color::COLOR_WHITE;
}

float go_ball::pan() const { return sfx_base::SC_getPanFromXScreenPos(dy.pos.x, PAN_FACTOR); }

// -- frame step ------------------------------------------------------------------------------

void go_ball::prePaint() {
  if (deleted) return;
  const float dt = float(frameMs());
  // 1. Ease towards the target, never past it.
  if (currentSpeed != targetSpeed) {
    const bool wasPositive = currentSpeed >= 0;
    // With speed 0.1, target 0.05, acceleration 0.001 and 16 ms frames, the step is 0.016: the
    // speed goes 0.084, 0.068, 0.052 and then stops at exactly 0.05.
    const float step = acceleration * dt;
    currentSpeed = currentSpeed < targetSpeed ? std::min(currentSpeed + step, targetSpeed)
                                              : std::max(currentSpeed - step, targetSpeed);
    // When the speed changes sign the ball rolls backwards instead of turning round: faceTravel
    // compares the sign with rollReversed, so flipping both keeps the way it faces.
    if ((currentSpeed >= 0) != wasPositive) rollReversed = !rollReversed;
  }
  // 2. One frame of push from a close neighbour on the same rail.
  if (separationPush != 0) {
    // The push scales the speed itself: a push of 1 turns 0.1 into 0.1035. It lasts one frame,
    // after which step 1 eases the speed back to its target.
    currentSpeed += separationPush * currentSpeed * 0.035f;
    separationPush = 0;
  }
  // 3. Move along the links.
  vecf2 pos;
  float newT = t;
  bool flipped = false;
  ut_railSpline* r = rail->advanceDist(pos, newT, flipped, dt * currentSpeed, t);
  t = newT;
  dy.setPos(pos);
  if (r != rail) {
    rail = r;
    // The new rail runs the other way, so all three speeds change sign to keep the ball moving the
    // same way on screen.
    if (flipped) {
      desiredSpeed = -desiredSpeed;
      currentSpeed = -currentSpeed;
      targetSpeed = -targetSpeed;
    }
    changedRail();
  }
  // 4. Face the way of travel and roll.
  faceTravel();
  if (sprite) {
    // A ball with 25 frames and 5 wraps plays 125 frames in about 100.5 units, so a move of 1.6
    // units advances it by about 2 frames.
    const float turn = std::abs(currentSpeed * dt) * float(specs->frames * specs->wraps) / ROLL_DIST_PER_TURN;
    sprite->advanceFrameF(rollReversed ? -turn : turn);
  }
  // 5. Overlap look.
  if (overlapBall) {
    if (spriteOverlap && sprite) spriteOverlap->frameF = sprite->frameF;
    // False means the balls have parted and intersecting_finish has cleared overlapBall, which the
    // line needs.
    if (intersecting_computeBmpsCoords()) {
      intersecting_showIntersectingLine();
      if (overlapFxMode()) pfx_intersecting();
    }
  }
  // 6. Portal.
  if (portal) portalCrossing_step();
  // 7. Under the mask.
  if (go_mask::SC_currMask) {
    const unsigned char a = go_mask::SC_currMask->getBallUnderAlpha(dy.getPos());
    if (a) {
      if (!underMaskBmp) underMask_start();
      // Tested again because underMask_start makes no bitmap while the material is missing.
      if (underMaskBmp) underMaskBmp->color.a = a;
    } else if (underMaskBmp) {
      underMask_finish();
    }
  }
  // 8. Trail while playing.
  if (sceneMode() == 3) pfx_move(15);
}

void go_ball::faceTravel() {
  vecf2 tan = *rail->shape->getNormalizedTangent(t);
  const bool forward = (currentSpeed > 0) != rollReversed;
  if (!forward) {
    // A nearly level tangent gets a fixed small y before the sign change, so (1, 0) becomes (-1,
    // -0.0001) and y is neither zero nor a tiny value of either sign.
    if (std::abs(tan.y) < MIN_NEGATED_TANGENT_Y) tan.y = MIN_NEGATED_TANGENT_Y;
    tan = {-tan.x, -tan.y};
  }
  dy.setOrient(tan.y, tan.x);
}

// -- speeds and looks --------------------------------------------------------------------------

void go_ball::forceInstantSpeed(float v) { desiredSpeed = currentSpeed = targetSpeed = v; }

// v is signed along the new rail's own direction. dy is moved here but turned only by faceTravel
// in the next prePaint.
void go_ball::forceInstantRailChange(ut_railSpline* r, float newT, float v) {
  rail = r;
  t = newT;
  forceInstantSpeed(v);
  dy.setPos(*rail->shape->getTCoords(t));
  changedRail();
}

void go_ball::hideBmp() {
  if (sprite) sprite->hide();
}

void go_ball::showBmp() {
  if (sprite) sprite->show();
}

void go_ball::setPaintSzRelative(float f) {
  for (dr_bitmap_base* s : std::initializer_list<dr_bitmap_base*>{sprite, spriteOverlap, spritePortal})
    if (s) s->setDrawSize(SC_BMP_DRAW_SIZE * f);
}

// Rainbow and fire go with every colour; stone and gasing go with none, and a ghost not even with
// its own kind.
bool go_ball::compatibleWithColor(int ballId) const {
  if (specs->type == ball_specs::TYPE_RAINBOW || specs->type == ball_specs::TYPE_FIRE) return true;
  if (specs->type != ball_specs::TYPE_NORMAL) return false;
  return specs->id == ballId && normalType != NT_GHOST;
}

bool go_ball::forcesBallGeneratorSpecs() const {
  return specs->type == ball_specs::TYPE_NORMAL &&
         (normalType == NT_GOODBOMB || normalType == NT_UNSTABLE || normalType == NT_GASED);
}

// An unstable ball is a colour kind whose specs type is normal, so normalType has to be asked; the
// overload below gets the requested type directly.
bool go_ball::SC_getCountsAsBallInBallGenerator(const go_ball* b) {
  return b->specs->type != ball_specs::TYPE_STONE && b->specs->type != ball_specs::TYPE_GASING &&
         b->normalType != NT_UNSTABLE;
}

bool go_ball::SC_getCountsAsBallInBallGenerator(int requestedType) {
  return requestedType != ball_specs::TYPE_STONE && requestedType != ball_specs::TYPE_UNSTABLE &&
         requestedType != ball_specs::TYPE_GASING;
}

vecf2 go_ball::velocity() const { return *rail->shape->getNormalizedTangent(t) * currentSpeed; }

bool go_ball::SC_levelInPlay() { return sceneMode() == 3; }

void go_ball::eyesFollow(int look, int ms) {
  ut_mask_eyes* eyes = go_mask::SC_getCurrEyes();
  if (!eyes) return;
  // lookAt takes only the kind of look, so the rest is put into these static fields first. With
  // the owner set, eyesStop can name the ball whose look should end.
  ut_mask_eyes::SC_nL_dyOwner = this;
  ut_mask_eyes::SC_nL_dyBase = &dy;
  ut_mask_eyes::SC_nL_ms = ms;
  eyes->lookAt(look);
}

void go_ball::eyesLookAtMe(int ms) {
  ut_mask_eyes* eyes = go_mask::SC_getCurrEyes();
  if (!eyes) return;
  ut_mask_eyes::SC_nL_pos = dy.getPos();
  ut_mask_eyes::SC_nL_ms = ms;
  eyes->lookAt(ut_mask_eyes::LOOK_POS_GAME_TIMED);
}

void go_ball::eyesStop() {
  if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) eyes->stopLooking(this);
}

void go_ball::SC_backShock(float strength, int riseMs, int holdMs, int fallMs) {
  if (dr_backBmp* back = G_drC ? G_drC->getBackBmp() : nullptr) back->effect_shock(strength, 0, riseMs, holdMs, fallMs);
}

void go_ball::moveSpriteTo(dy_base& d) {
  if (sprite) sprite = sprite->recreateWithNewDy__dr_spriteInterp_t0anim_t1fixed_cropable(d);
}

// -- sounds ------------------------------------------------------------------------------------

void go_ball::sfx_start() {
  if (sfxPlop) sfxPlop->play_pan(pan());
}

void go_ball::sfx_good(int k) {
  if (sfxGood) sfxGood->playDelayed_volRel_pitch_pan_from(500, 255, 0.6f + 0.045f * float(k), pan(), 0);
}

void go_ball::sfx_bonus(int n) {
  if (!sfxGood10Hits) return;
  // At most five sounds, 700 ms apart: the fifth comes after 1000 + 700 * 4 = 3800 ms.
  for (int i = 0; i < std::min(n, 5); ++i) sfxGood10Hits->playDelayed_pan(1000 + 700 * i, pan());
}

void go_ball::sfx_bad() {
  if (sfxBad) sfxBad->play_pan(pan());
}

void go_ball::sfx_graceTime_NoBadHit() {
  const int now = nowMs();
  // Ignores calls within 499 ms of the last accepted one, so a burst of calls gives one sound.
  if (sfxGaceLastPlayedAtMs >= now - 499) return;
  sfxGaceLastPlayedAtMs = now;
  if (!sfxGraceNoHit) return;
  for (int i = 0; i < 5; ++i) sfxGraceNoHit->playDelayed_volRel_pitch_pan_from(100 * i, 255 - 30 * i, 1, pan(), 0);
}

// -- overlap look ------------------------------------------------------------------------------

bool go_ball::intersecting_start(go_ball* other) {
  if (deleted || other->deleted) return false;
  overlapCrossed = false;
  // Links only this side; the other ball needs its own call to point back.
  overlapBall = other;
  if (sprite) sprite->cropped = true;
  // One loop per overlapping pair, started by the first of the two, sounding or not.
  if (!other->interfLoopStarted && sfxInterfLoop) {
    // Starts silent; intersecting_computeBmpsCoords raises the volume as the balls close in.
    interfChannel = sfxInterfLoop->start_volRel_pitch_pan(0, 1, pan());
    interfLoopStarted = true;
  }
  eyesFollow(ut_mask_eyes::LOOK_FOLLOW_BASE_60, OVERLAP_LOOK_MS + int(lrand48() % LOOK_SPREAD_MS));
  return true;
}

bool go_ball::intersecting_computeBmpsCoords() {
  const vecf2 rel = overlapBall->dy.getPos() - dy.getPos();
  const float d2 = rel.lengthSquared();
  if (d2 > SC_INTERSECTION_DIAMETER_SQUARED) {
    intersecting_finish();
    return false;
  }
  // Fires once per overlap, when the centres first come within about 1.41 units. A partner that
  // points back is marked and given its effect here too, so its own step doesn't repeat it.
  if (!overlapCrossed && d2 < CROSSED_DIST_SQUARED) {
    overlapCrossed = true;
    pfx_intersectingCross(true);
    if (overlapBall->overlapBall == this && !overlapBall->overlapCrossed) {
      overlapBall->overlapCrossed = true;
      overlapBall->pfx_intersectingCross(true);
    }
  }
  const float d = std::sqrt(d2);
  if (interfChannel) {
    // The volume grows from 0 at a full diameter apart to 150 with the centres together, and the
    // clamp keeps it within a byte. In other modes the loop runs on at 0.
    const float v = overlapFxMode() ? (SC_INTERSECTION_DIAMETER - d) / SC_INTERSECTION_DIAMETER * INTERF_LOOP_VOLUME : 0;
    sfx_base::SC_setVolume(interfChannel, uint8_t(std::clamp(v, 0.0f, 255.0f)));
  }
  intersecting_computeIps(d);
  return true;
}

void go_ball::intersecting_computeIps(float d) {
  // While the portal copy is shown, the crop belongs to the portal.
  if (!sprite || portalCopyShown) return;
  // The other centre in the picture's own square (fractions 0..1, this centre at 0.5, 0.5).
  const vecf2 rel = overlapBall->dy.getPos() - dy.getPos();
  const float s = dy.getSin(), c = dy.getCos();
  // Turns the offset into the picture's own axes, since crop corners are fractions of the
  // unrotated picture.
  vecf2 n{rel.x * c + rel.y * s, -rel.x * s + rel.y * c};
  // Centres on top of each other have no direction, so one is picked instead of dividing by zero.
  if (d < 1e-4f) n = {1, 0};
  else n = n * (1.0f / d);
  // Keep the part of the square on this side of the chord: dot(p - centre, n) <= h.
  const float h = d / 2 / SC_BMP_DRAW_SIZE.x;
  // Negative on this ball's side of the chord. For a picture 52 wide and centres 26 apart, h is 26
  // / 2 / 52 = 0.25, so with n = (1, 0) the cut lies at x = 0.75.
  auto side = [&](const vecf2& p) { return (p.x - 0.5f) * n.x + (p.y - 0.5f) * n.y - h; };
  vecf2 poly[5];
  int count = 0;
  // Clips the square edge by edge: a corner on the kept side stays, and an edge that changes side
  // adds its crossing point. With the cut at x = 0.75, the edge from (0, 1) to (1, 1) has sides
  // -0.75 and 0.25 and is cut 0.75 along; the result is (0, 0), (0, 1), (0.75, 1), (0.75, 0).
  for (int k = 0; k < 4 && count < 5; ++k) {
    const vecf2& a = FULL_SQUARE[k];
    const vecf2& b = FULL_SQUARE[(k + 1) % 4];
    const float sa = side(a), sb = side(b);
    if (sa <= 0) poly[count++] = a;
    if ((sa <= 0) != (sb <= 0) && count < 5) poly[count++] = a + (b - a) * (sa / (sa - sb));
  }
  overlapCrop[0] = n.x;
  overlapCrop[1] = n.y;
  overlapCrop[2] = h;
  overlapCrop[3] = float(count);
  if (count == 5) {
    // The chord cuts a corner: the picture shows four corners of the pentagon, the copy the rest.
    setCrop(sprite, poly);
    // The first four corners and this triangle share the edge from poly[3] to poly[0], so together
    // they fill the pentagon. A crop takes four corners, hence the doubled poly[0].
    const vecf2 rest[4] = {poly[3], poly[4], poly[0], poly[0]};
    if (spriteOverlap) {
      setCrop(spriteOverlap, rest);
      spriteOverlap->show();
    }
  } else if (count == 4) {
    setCrop(sprite, poly);
    if (spriteOverlap) spriteOverlap->hide();
  }
}

void go_ball::setCrop(dr_spriteInterp_t0anim_t1fixed_cropable* s, const vecf2* corners) {
  for (int k = 0; k < 4; ++k) s->crop[k] = corners[k];
  s->cropped = true;
}

void go_ball::intersecting_showIntersectingLine() {
  const vecf2 rel = overlapBall->dy.getPos() - dy.getPos();
  const float d = rel.length();
  if (d > 51 || d < 1e-4f) {
    overlapLine->hide();
    return;
  }
  const float h = d / 2;
  // Half the chord's length by Pythagoras: with a radius of 26 and centres 20 apart, h is 10 and c
  // is sqrt(676 - 100) = 24.
  const float c = std::sqrt(SC_INTERSECTION_RADIUS * SC_INTERSECTION_RADIUS - h * h);
  const vecf2 u = rel * (1.0f / d);
  const vecf2 n{-u.y, u.x};
  const vecf2 m = dy.getPos() + u * h;
  overlapLine->p0 = m + n * c;
  overlapLine->p1 = m - n * c;
  overlapLine->reExtrude = true;
  ut_color col = ball_color::SC_COLOR_FLYBALL_GLOW[colorIndex()];
  // Full strength up to 26.5 units apart, then fading: 120 at 40 and 10 at 51.
  col.a = uint8_t(std::min(255.0f, (52 - d) * 10));
  overlapLine->color = col;
  overlapLine->show();
}

void go_ball::intersecting_finish() {
  if (spriteOverlap) spriteOverlap->hide();
  if (overlapLine) overlapLine->hide();
  if (sprite && !portalCopyShown) sprite->cropped = false;
  if (interfChannel) sfx_base::SC_stop(interfChannel);
  interfChannel = {};
  interfLoopStarted = false;
  go_ball* other = overlapBall;
  // Cleared before the partner is called, so that the partner's own finish finds this pointer null
  // and doesn't call back.
  overlapBall = nullptr;
  if (other && other->overlapBall) other->intersecting_finish();
}

// -- portals -----------------------------------------------------------------------------------

void go_ball::changedRail() {
  if (rail->portalAtBegin || rail->portalAtEnd) enteredRailWithPortal();
  else if (portal) portalCrossing_finish();
}

void go_ball::enteredRailWithPortal() {
  if (deleted) return;
  // Time to cover the portal's reach: 26 units at 0.1 per ms take 260 ms. A standing ball gets 0
  // instead of a division by zero.
  const int zoomMs = currentSpeed != 0 ? int(std::abs(PORTAL_REACH / currentSpeed)) : 0;
  // No stored portal means the ball is coming up to one; if one was already stored, it has passed
  // through and is on its way out.
  if (!portal) {
    portalEntering = true;
  } else {
    portalEntering = false;
    SC_pfx_blinkAndShadowSetZoomIn(&dy, 0, zoomMs);
  }
  portal = rail->portalAtBegin ? rail->portalAtBegin : rail->portalAtEnd;
}

void go_ball::portalCrossing_step() {
  const float a = (portal->place.getPos() - dy.getPos()).length();
  if (a >= PORTAL_REACH) {
    if (portalCopyShown) {
      portalCopyShown = false;
      if (spritePortal) spritePortal->hide();
      if (sprite && !overlapUsesCrop()) sprite->cropped = false;
    }
    return;
  }
  if (!portalCopyShown) {
    portalCopyShown = true;
    if (spritePortal) spritePortal->show();
    if (sprite) sprite->cropped = true;
    SC_pfx_blinkAndShadowSetZoomOut(&dy, 0, currentSpeed != 0 ? int(std::abs(PORTAL_REACH / currentSpeed)) : 0);
  }
  portalCrossing_cropBmps(a / PORTAL_REACH);
  // The copy stands at the other portal, as far out along its rail as the ball is from this one.
  const go_railPortal* other = portal->otherPortal;
  if (!other || !other->adjacentRail) return;
  ut_railSpline* r = other->adjacentRail;
  float tt = other->atBegin ? 0.0f : 1.0f;
  float left = a;
  vecf2 p = *r->shape->getTCoords(tt);
  // Walks the rail from the portal's end in steps of 0.1 in t, adding up straight pieces. With 15
  // units to go and pieces of 10, it takes one whole piece and half of the next. It stops early at
  // the rail's far end or on a piece without length.
  while (left > 0) {
    const float next = other->atBegin ? std::min(1.0f, tt + 0.1f) : std::max(0.0f, tt - 0.1f);
    const vecf2 q = *r->shape->getTCoords(next);
    const float chord = (q - p).length();
    if (chord <= 0 || next == tt) break;
    if (chord >= left) {
      p = p + (q - p) * (left / chord);
      break;
    }
    left -= chord;
    p = q;
    tt = next;
  }
  dyPortal.setPos(p);
  vecf2 tan = *r->shape->getNormalizedTangent(tt);
  const bool ownAtBegin = portal == rail->portalAtBegin;
  // A ball moving forward into a portal at its rail's end, with the other portal at a rail's
  // beginning, keeps the tangent, so the copy heads out. If both portals sit at beginnings, or
  // both at ends, the rails run opposite ways and the tangent is turned.
  const bool negate = (currentSpeed > 0) == (ownAtBegin == other->atBegin);
  if (negate) tan = {-tan.x, -tan.y};
  dyPortal.setOrient(tan.y, tan.x);
  if (spritePortal && sprite) spritePortal->frameF = sprite->frameF;
}

// x is 1 at the edge of the portal's reach and 0 at its centre. Entering with x = 0.5 gives h =
// 0.25: the ball keeps 0 to 0.75 of its picture and the copy shows 0.75 to 1, so the strips add up
// to one whole ball. On the way out the ball has the right-hand part instead.
void go_ball::portalCrossing_cropBmps(float x) {
  const float h = x / 2;
  auto strip = [](float u0, float u1, vecf2* out) {
    out[0] = {u0, 0};
    out[1] = {u0, 1};
    out[2] = {u1, 1};
    out[3] = {u1, 0};
  };
  vecf2 copy[4], main[4];
  if (portalEntering) {
    strip(h + 0.5f, 1, copy);
    strip(0, h + 0.5f, main);
  } else {
    strip(0, 0.5f - h, copy);
    strip(0.5f - h, 1, main);
  }
  if (spritePortal) setCrop(spritePortal, copy);
  if (sprite && !overlapUsesCrop()) setCrop(sprite, main);
}

void go_ball::portalCrossing_finish() {
  if (spritePortal) spritePortal->hide();
  // Reads portalCopyShown before it is reset, so the crop is lifted only if a crossing was being
  // shown.
  if (sprite && portalCopyShown && !overlapUsesCrop()) sprite->cropped = false;
  portalCopyShown = false;
  // With null here, the next rail that has a portal counts as an entry.
  portal = nullptr;
}

// -- under the mask ----------------------------------------------------------------------------

void go_ball::underMask_start() {
  if (underMaskBmp || !dr_controller::SC_mat_particlesBlend) return;
  vecf2 uv0, uv1;
  ps_container_base::SC_fillP0P1fromUVType(102, uv0, uv1);
  underMaskBmp = new dr_bitmapColored(dy, UNDER_MASK_DRAW_LEVEL, true, SC_BMP_DRAW_SIZE * 1.1f,
                                      dr_controller::SC_mat_particlesBlend, uv0, uv1,
                                      ball_color::SC_COLOR_NORMAL[colorIndex()]);
}

void go_ball::underMask_finish() {
  if (!underMaskBmp) return;
  if (G_drC) G_drC->deleteObject(underMaskBmp);
  underMaskBmp = nullptr;
}

}  // namespace qvt
