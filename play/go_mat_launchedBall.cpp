/*
 * Carries a ball picture from the mask to a special ball, for both the stone and the gas attack;
 * the stone flag chooses timings, sounds and particles. prePaint steps the modes, and the flyer's
 * position moves both the picture and its blink and shadow. The attack and the ball controller
 * meet through a random id: askForBall passes it on, and findBall looks for a ball that carries
 * it. From then on target is checked at the start of each call, before a mode uses it, and a lost
 * ball or the end of play leads to release.
 */
#include "play/go_mat_launchedBall.h"

#include <cstdlib>

#include "framework/gofx_springZoom.h"
#include "framework/ps_container.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "platform/log.h"
#include "play/ball_controller.h"
#include "play/ball_materials.h"
#include "play/ball_specs.h"
#include "play/go_gasingBall.h"
#include "play/go_mask.h"
#include "play/go_mat_stoneBall.h"
#include "play/go_stoneBall.h"
#include "play/ut_mask_eyes.h"
#include "render/dr_controller.h"
#include "render/dr_sprite.h"

namespace qvt {

namespace {

constexpr float BELOW_MASK = 40;
constexpr int STONE_DRAW_LEVEL = 110, GAS_DRAW_LEVEL = 100, SITTING_DRAW_LEVEL = 99;
constexpr int STONE_ZOOM_DELAY_MS = 500;
constexpr float STONE_ZOOM_SPEED = 0.0003f, GAS_ZOOM_SPEED = 0.0005f;
constexpr int STONE_WAIT_MS = 6000, GAS_WAIT_MS = 3000;
// A frame of 16 ms reels in by 0.16.
constexpr float REEL_M_PER_MS = 0.01f;
constexpr int END_PUFFS = 50;
const ut_color GAS_GREEN{68, 187, 0, 255};

float noiseAt(uint32_t phase) {
  // The top 18 bits of the phase choose the entry, and the mask wraps the index, which needs a
  // table size that is a power of two.
  return ut_fnTable::SC_get(ut_fnTable::NOISE, int((phase >> 14) & (UT_FNTABLE_SIZE - 1)));
}

void playAt(sfx_simple* s, float pan) {
  // Sounds are null before SC_init and after SC_finish, and are then skipped.
  if (s) s->play_volRel_pitch_pan_from(255, 1, pan, 0);
}

}  // namespace

void go_mat_stoneBall::SC_init() {
  SC_finish();
  sfx_start = new sfx_simple("game/mat/stone/mast_start.ogg");
  sfx_lauch = new sfx_simple("game/mat/stone/mast_launch.ogg");
  sfx_releaseClack = new sfx_simple("game/mat/stone/mast_clack.ogg");
  sfx_ballSmoke = new sfx_simple("game/mat/stone/mast_ballsmoke.ogg");
  for (sfx_simple* s : {sfx_start, sfx_lauch, sfx_releaseClack, sfx_ballSmoke}) s->volume = 230;
}

void go_mat_stoneBall::SC_finish() {
  // Addresses of the pointers are listed, so that the statics themselves become null and not just
  // copies of them.
  for (sfx_simple** s : {&sfx_start, &sfx_lauch, &sfx_releaseClack, &sfx_ballSmoke}) {
    delete *s;
    *s = nullptr;
  }
}

go_mat_launchedBall::go_mat_launchedBall(go_mask* m, bool isStone)
    : go_mat_base(m), modeMs(nowMs()), id(int32_t(lrand48())), phase{uint32_t(lrand48()), uint32_t(lrand48())},
      stone(isStone) {
  const vecf2 at = (maskIsAlive() ? mask->getPos() : vecf2{}) + vecf2{0, BELOW_MASK};
  flyer.create(maskIsAlive() ? mask : nullptr, at, 1.0f, 0.05f);
  const ball_specs* kind = ball_specs::SC_getBall(stone ? ball_specs::BALL_STONE : ball_specs::BALL_GAS);
  const ball_materials* atlas = G_ballC ? G_ballC->materials : nullptr;
  // Without a controller, an atlas or a known kind there is no picture; sprite stays null and the
  // attack runs on without it.
  const ut_dr_spriteCoords* frames = atlas && kind ? atlas->getUVCoords(kind->atlasIndex) : nullptr;
  // The atlas's plain-texture material: this picture carries no colours of its own.
  if (frames && atlas->flyBallMaterial) {
    sprite = new dr_sprite_t0anim_t1fixed(flyer.dy, stone ? STONE_DRAW_LEVEL : GAS_DRAW_LEVEL, true,
                                          go_ball::SC_BMP_DRAW_SIZE, atlas->flyBallMaterial, frames, {0, 0}, {1, 1});
    // Hidden by its size until the spring zoom of MODE_APPEAR lets it grow.
    sprite->setZoom(0);
  }
  if (stone) go_ball::SC_pfx_blinkAndShadowStart(&flyer.dy, nullptr, go_ball::SHADOW_BIG_A, go_ball::BLINK_FIRE_A, 0);
  else go_ball::SC_pfx_blinkAndShadowStart(&flyer.dy, nullptr, go_ball::SHADOW_NORMAL, go_ball::BLINK_FIRE_B, 0);
  activateCallback(GO_CB_PREPAINT);
}

go_mat_launchedBall::~go_mat_launchedBall() {
  // preDelete has already hidden the picture; the object itself goes here, provided the draw
  // controller still exists.
  if (G_drC) G_drC->deleteObject(sprite);
}

void go_mat_launchedBall::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  if (sprite) sprite->hide();
  // Ended by the same address the constructor started it with, and before the flyer is released.
  go_ball::SC_pfx_blinkAndShadowEnd(&flyer.dy);
  flyer.release();
  if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) eyes->stopLooking(this);
}

void go_mat_launchedBall::setMode(int m) {
  mode = m;
  modeMs = nowMs();
}

bool go_mat_launchedBall::targetAlive() const {
  // The controller is asked whether the ball exists before the pointer is followed, since target
  // is not owned and its ball may already be freed.
  return target && G_ballC && G_ballC->ballExists(target) && !target->deleted;
}

void go_mat_launchedBall::askForBall() {
  if (!G_ballC) return;
  if (stone) G_ballC->try_makeStoneBall(id, go_stoneBall::MODE_HIDDEN, 0);
  else G_ballC->try_makeGasingBall(id, go_gasingBall::MODE_HIDDEN, 0);
  ++tries;
}

go_ball* go_mat_launchedBall::findBall() {
  if (!G_ballC) return nullptr;
  for (go_ball* b : G_ballC->getBallsListBallType(stone ? ball_specs::TYPE_STONE : ball_specs::TYPE_GASING)) {
    // A ball marked deleted may still be listed, and must not become the target.
    if (b->deleted) continue;
    if (auto* s = dynamic_cast<go_stoneBall*>(b); s && s->materialId == id) return b;
    if (auto* g = dynamic_cast<go_gasingBall*>(b); g && g->materialId == id) return b;
  }
  return nullptr;
}

void go_mat_launchedBall::release() {
  // The attack ends even when there is no ball to let loose, so these two steps come before the
  // target check.
  deleteAtFrameEnd();
  setMode(MODE_DONE);
  if (!targetAlive()) return;
  flyer.moveAnchor(target->position());
  if (auto* s = dynamic_cast<go_stoneBall*>(target)) {
    // The special ball has been rolling hidden under the picture; now it must show itself, because
    // the picture goes away.
    s->unhide();
    s->pfx_end(END_PUFFS);
    playAt(go_mat_stoneBall::sfx_releaseClack, panAt(target->position().x, 0.6f));
  } else if (auto* g = dynamic_cast<go_gasingBall*>(target)) {
    g->unhide();
  }
}

void go_mat_launchedBall::prePaint() {
  // Queued for deletion in the frame it was made, it still gets this one call: nothing to do.
  if (deleted) return;
  // A null target only means that no ball has been found yet, so it does not count as lost. As the
  // switch follows, the release happens in this same call; MODE_DONE is left out so that it
  // happens once.
  if (mode != MODE_DONE && (!inPlay() || (target && !targetAlive()))) setMode(MODE_RELEASE);
  const float dt = float(frameMs());
  switch (mode) {
    case MODE_APPEAR:
      if (sprite) {
        const int delay = stone ? STONE_ZOOM_DELAY_MS : 0;
        // Registered under this object, which is how MODE_REEL removes it later.
        new gofx_bmpSpringZoom(this, sprite, false, delay, 0, 1, 1.0f, 1.0f, 1.0f, stone ? STONE_ZOOM_SPEED : GAS_ZOOM_SPEED,
                               ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED);
      }
      if (stone) playAt(go_mat_stoneBall::sfx_start, maskIsAlive() ? panAt(mask->getPos().x, 0.5f) : 0);
      setMode(MODE_WAIT);
      break;
    case MODE_WAIT:
      if (!stone) pfx_step(3, 1);
      if (inMode() >= (stone ? STONE_WAIT_MS : GAS_WAIT_MS)) {
        askForBall();
        setMode(MODE_LAUNCH);
      }
      break;
    case MODE_LAUNCH:
      vibrate(10000, 0.02f);
      if (!stone) pfx_step(3, 1);
      // Searched in each frame, so the ball is picked up as soon as it is listed, whatever the
      // pace of the requests.
      if ((target = findBall())) {
        flyer.attachTo(target->position(), 2.0f, 1.0f);
        if (stone) playAt(go_mat_stoneBall::sfx_lauch, panAt(flyer.getPos().x, 0.6f));
        // MODE_WAIT made the first request, so tries is 1 and the second follows after 1000 ms.
        // The request at 20000 ms raises tries to 21, above MAX_TRIES, and the attack cancels and
        // gives up.
        setMode(MODE_REEL);
      } else if (inMode() >= tries * TRY_EVERY_MS) {
        askForBall();
        if (tries > MAX_TRIES) {
          if (G_ballC && stone) G_ballC->cancelNextStoneBall();
          else if (G_ballC) G_ballC->cancelNextGasingBall();
          eng::log("mask attack %s: its ball never came", stone ? "stoneBall" : "gasBall");
          setMode(MODE_RELEASE);
        }
      }
      break;
    case MODE_REEL:
      vibrate(20000, 0.2f);
      if (!stone) pfx_step(1, 5);
      // The anchor follows the rolling ball, so the picture is reeled towards where the ball is
      // now.
      flyer.moveAnchor(target->position());
      eyesOn(flyer.getPos_physics(), ut_mask_eyes::LOOK_POS_PHYS_35);
      if (flyer.reel(dt * REEL_M_PER_MS)) {
        // Sitting on the ball, the picture goes under the mask with it.
        if (gofx_base::SC_gofxC) gofx_base::SC_gofxC->deleteGofxFromGo(this);
        if (sprite) {
          // The spring may have been removed before it settled, so the full size is set by hand.
          sprite->setZoom(1);
          // The call returns the sprite to use from here on; the draw level of 99 lies below both
          // flying levels.
          sprite = sprite->recreateWithNewDrawLevel__dr_sprite_t0anim_t1fixed(SITTING_DRAW_LEVEL);
        }
        if (stone) playAt(go_mat_stoneBall::sfx_ballSmoke, panAt(target->position().x, 0.6f));
        setMode(MODE_SIT);
      }
      break;
    case MODE_SIT:
      flyer.moveAnchor(target->position());
      eyesOn(flyer.getPos_physics(), ut_mask_eyes::LOOK_POS_PHYS_35);
      if (auto* s = dynamic_cast<go_stoneBall*>(target)) s->pfx_effect(1);
      else pfx_step(1, 1);
      if (inMode() >= SIT_MS) setMode(MODE_RELEASE);
      break;
    case MODE_RELEASE: release(); break;
    default: break;
  }
  // Done after the switch, because MODE_REEL may have replaced the sprite.
  if (sprite && sprite->sheet) sprite->counter.advanceFrame(*sprite->sheet);
}

void go_mat_launchedBall::vibrate(uint32_t rate, float strength) {
  flyer.push({noiseAt(phase[0]) * strength, noiseAt(phase[1]) * strength});
  // Stepping by frame time keeps the shake's speed independent of the frame rate: 10000 over 16 ms
  // is 160000, or nearly 10 table entries. The two phases start at random, so x and y shake
  // differently.
  for (uint32_t& p : phase) p += rate * uint32_t(frameMs());
}

void go_mat_launchedBall::pfx_step(int oneIn, int n) {
  ps_container* top = topAdd();
  if (!top || !flyer.body || rnd(oneIn) != 0) return;
  // Picked once per call, so the puffs of one burst start at the same point and spread by their
  // speeds.
  const vecf2 from = flyer.getPos() + ut_fnTable::SC_getRandomRadialArea_step() * 5;
  const int32_t now = nowMs();
  for (int i = 0; i < n; ++i) {
    const int32_t death = now + 2600 + rnd(800);
    const ut_color c = turbulent(GAS_GREEN, 0.35f);
    ut_color clear = c, seen = c;
    clear.a = 0;
    seen.a = uint8_t(50 + rnd(60));
    nextParticle(PS_OPT_SPEED | PS_OPT_COLORRAMP | PS_OPT_ZOOM | PS_OPT_ROTATION, 29 + rnd(4), 1, from, death, clear);
    ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadialArea_step() * 0.02f;
    ps_particle::SC_setColorRamp(clear, seen, now, now + 200);
    // The puff goes by shrinking to nothing, as its alpha stays at the seen value after the first
    // 200 ms.
    ps_particle::SC_setZoomRamp({35, 35}, {0, 0}, death - 600 - rnd(800), death);
    ps_opt_rotation::SC_nP_currAngle = r01() * 6.2831853f;
    ps_opt_rotation::SC_nP_angularSpeed = -0.001f + 0.002f * r01();
    ps_opt_rotation::SC_nP_angularDamp = 0;
    top->addParticle();
  }
}

}  // namespace qvt
