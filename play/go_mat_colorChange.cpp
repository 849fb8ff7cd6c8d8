/*
 * Runs one recolouring glow from its appearance at the mask to the swap of a ball. Each frame
 * first checks that play goes on and that the target still exists, then advances the mode, and
 * last moves the three bitmaps to the flyer and sheds particles. The flyer carries the position,
 * and the bitmaps, particles and the mask's gaze all follow it. A lost target sends the glow back
 * to searching, while the end of play makes it fade from whatever mode it is in. Every path ends
 * in a queued deletion, with the bitmaps hidden first and freed in the destructor.
 */
#include "play/go_mat_colorChange.h"

#include <algorithm>

#include "framework/ps_container.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "play/ball_controller.h"
#include "play/go_ball.h"
#include "play/go_mask.h"
#include "play/ut_mask_eyes.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"

namespace qvt {

namespace {

constexpr int DRAW_LEVEL = 110;
constexpr int APPEAR_MS = 5000, HOLD_MS = 799;
// Per ms: the glow needs 2000 ms to grow from 0 to 130, and about 1120 ms to shrink from 130 to
// the 35 at which the ball is swapped.
constexpr float GROW_PER_MS = 0.065f, SHRINK_PER_MS = 0.085f;
constexpr float REEL_M_PER_MS = 0.015f, PUSH = 0.05f;
constexpr float SMALL_GAZE_BELOW = 60;
const ut_color WHITE{255, 255, 255, 255};
const ut_color SEARCH{255, 170, 170, 255};

// The phase is a fixed-point table position: the shift drops the fraction and the mask wraps the
// index, which needs a power-of-two table size. A smaller shift runs through the table faster.
float noiseAt(uint32_t phase, int shift) {
  return ut_fnTable::SC_get(ut_fnTable::NOISE, int((phase >> shift) & (UT_FNTABLE_SIZE - 1)));
}

}  // namespace

const ut_color go_mat_colorChange::SC_a_glow_colors[NUM_GLOWS] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};

void go_mat_colorChange::SC_init() {
  SC_finish();
  SC_material = new dr_material("img/mask/mat/matcc_pfxGlow.png", &dr_material::SC_GLPROGRAM__TEXTURE_COLOR_BLENDADD, false);
  sfx_start = new sfx_msPlayPlay("game/mat/colorchange/startfx.ogg", 200);
  sfx_lock1 = new sfx_simple("game/mat/colorchange/biglock.ogg");
  sfx_lock2 = new sfx_simple("game/mat/colorchange/blipblip.ogg");
  sfx_do = new sfx_simple("game/mat/colorchange/dochange.ogg");
  // The cast gives the list a single element type, as sfx_start is of another class.
  for (sfx_simple* s : {static_cast<sfx_simple*>(sfx_start), sfx_lock1, sfx_lock2, sfx_do}) s->volume = 200;
}

void go_mat_colorChange::SC_finish() {
  delete SC_material;
  SC_material = nullptr;
  delete sfx_start;
  sfx_start = nullptr;
  for (sfx_simple** s : {&sfx_lock1, &sfx_lock2, &sfx_do}) {
    delete *s;
    *s = nullptr;
  }
}

// The start is set back by up to 1999 ms, so the glows of one attack begin to search at different
// times, 3 to 5 s after they were made.
go_mat_colorChange::go_mat_colorChange(go_mask* m)
    : go_mat_base(m), modeMs(nowMs()), startMs(nowMs() - rnd(2000)) {
  const vecf2 at = maskIsAlive() ? mask->getPos() : vecf2{};
  flyer.create(maskIsAlive() ? mask : nullptr, at, 1.0f, 0.05f);
  for (int i = 0; i < NUM_GLOWS; ++i) {
    glow& g = glows[i];
    g.place.setPos(at);
    g.phase = uint32_t(rnd(8192)) << 16;
    // Without the material the bitmaps stay null, which is why their later uses test for it. The
    // logic runs on regardless.
    if (SC_material)
      g.bmp = new dr_bitmapColored(g.place, DRAW_LEVEL, true, {1, 1}, SC_material, {0, 0}, {1, 1}, SC_a_glow_colors[i]);
    if (g.bmp) g.bmp->setZoom(0);
  }
  if (sfx_start) sfx_start->play_volRel_pitch_pan_from(255, 1, panAt(at.x, 0.5f), 0);
  activateCallback(GO_CB_PREPAINT);
}

go_mat_colorChange::~go_mat_colorChange() {
  for (glow& g : glows)
    if (G_drC) G_drC->deleteObject(g.bmp);
}

void go_mat_colorChange::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  flyer.release();
  for (glow& g : glows)
    if (g.bmp) g.bmp->hide();
  if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) eyes->stopLooking(this);
}

void go_mat_colorChange::setMode(int m) {
  mode = m;
  modeMs = nowMs();
}

bool go_mat_colorChange::targetAlive() const {
  // The controller is asked about the pointer before it is read through, since the ball may
  // already have been deleted.
  return target && G_ballC && G_ballC->ballExists(target) && !target->deleted;
}

void go_mat_colorChange::forgetTarget() {
  flyer.detach();
  target = nullptr;
}

void go_mat_colorChange::watch(int priority) {
  ut_mask_eyes* eyes = go_mask::SC_getCurrEyes();
  if (!eyes || !flyer.body) return;
  ut_mask_eyes::SC_nL_pos = flyer.getPos_physics();
  eyes->lookAt(priority);
}

void go_mat_colorChange::prePaint() {
  const float dt = float(frameMs());
  // The test on the mode keeps modeMs from being reset in each frame of the fade.
  if (!inPlay()) {
    // This check is what lets the lock, reel and hold modes use target without testing it: when
    // they run, the ball has just been found alive.
    if (mode != MODE_FADE) setMode(MODE_FADE);
  } else if (target && !targetAlive() && mode != MODE_FADE) {
    // Someone else took the ball: look for another one, the glow flying free meanwhile.
    forgetTarget();
    glowSize = GLOW_FULL;
    setMode(MODE_SEARCH);
  }
  ut_color c = WHITE;
  switch (mode) {
    case MODE_APPEAR:
      glowSize = std::min(GLOW_FULL, glowSize + dt * GROW_PER_MS);
      if (nowMs() > startMs + APPEAR_MS) setMode(MODE_SEARCH);
      break;
    case MODE_SEARCH:
      c = SEARCH;
      // May find no ball; the search then repeats next frame.
      if (G_ballC) target = G_ballC->try_getRandomNormalBall_collisionFree(3);
      if (target) setMode(MODE_LOCK);
      break;
    case MODE_LOCK:
      c = SEARCH;
      flyer.attachTo(target->position(), 1.5f, 0.4f);
      if (sfx_lock1) sfx_lock1->play();
      setMode(MODE_REEL);
      break;
    case MODE_REEL:
      // The ball keeps rolling, so the anchor has to be moved to it every frame.
      flyer.moveAnchor(target->position());
      watch(ut_mask_eyes::LOOK_POS_PHYS_35);
      if (flyer.reel(dt * REEL_M_PER_MS)) {
        if (sfx_lock2) sfx_lock2->play_volRel_pitch_pan_from(255, 1, panAt(target->position().x, 0.5f), 0);
        lockedMs = nowMs();
        setMode(MODE_HOLD);
      }
      break;
    case MODE_HOLD:
      flyer.moveAnchor(target->position());
      watch(ut_mask_eyes::LOOK_POS_PHYS_35);
      if (nowMs() - lockedMs > HOLD_MS) setMode(MODE_SHRINK);
      break;
    case MODE_SHRINK:
      if (target) flyer.moveAnchor(target->position());
      glowSize -= dt * SHRINK_PER_MS;
      watch(glowSize < SMALL_GAZE_BELOW ? ut_mask_eyes::LOOK_POS_PHYS_15 : ut_mask_eyes::LOOK_POS_PHYS_35);
      if (glowSize < GLOW_RECOLOUR) {
        glowSize = GLOW_RECOLOUR;
        // Read before the swap, because do_colorChange clears target and the sound still needs the
        // ball's place.
        const float x = target ? target->position().x : flyer.getPos().x;
        do_colorChange();
        if (sfx_do) sfx_do->play_volRel_pitch_pan_from(255, 1, panAt(x, 0.5f), 0);
        deleteAtFrameEnd();
      }
      break;
    case MODE_FADE:
      glowSize -= dt * SHRINK_PER_MS;
      if (glowSize < 0) {
        glowSize = 0;
        deleteAtFrameEnd();
      }
      break;
    default: break;
  }
  step_glows();
  // The mode is read after the switch, so the frame that locks on already counts as reeling: 12
  // particles instead of 6.
  pfx_step(c, mode <= MODE_LOCK ? 2 : 4);
}

void go_mat_colorChange::step_glows() {
  const vecf2 at = flyer.getPos();
  const int dt = frameMs();
  for (glow& g : glows) {
    g.place.setPos(at);
    g.angle += noiseAt(g.phase, 16) * 0.25f;
    g.place.setOrient(g.angle);
    // With a frame of 16 ms the phase grows by 160000, about 2.4 table entries at shift 16 and 9.8
    // at shift 14, so the push changes four times as fast as the turning.
    g.phase += uint32_t(dt) * 10000u;
    if (g.bmp) g.bmp->setZoom(std::max(0.0f, glowSize));
  }
  // Phases of two different glows drive x and y, so the drift is not bound to a diagonal. The push
  // comes after the bitmaps were placed and shows from the next frame.
  flyer.push({noiseAt(glows[0].phase, 14) * PUSH, noiseAt(glows[1].phase, 14) * PUSH});
}

void go_mat_colorChange::pfx_step(ut_color c, int d) {
  ps_container* top = topAdd();
  if (!top || !flyer.body) return;
  const vecf2 at = flyer.getPos();
  const int32_t now = nowMs();
  for (int i = 0; i < 3 * d; ++i) {
    const vecf2 u = ut_fnTable::SC_getRandomRadial_step();
    const int32_t death = now + 850 + rnd(1500);
    nextParticle(PS_OPT_SPEED | PS_OPT_COLORRAMP | PS_OPT_ZOOM, 16, 1, at + u * (glowSize / 2), death, c);
    ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadialArea_step() * 0.08f;
    ut_color end = c;
    end.a = 0;
    // The fade starts at most 220 ms from now and the zoom at most 599 ms, both before the
    // earliest death at 850 ms, so neither ramp can have a negative length.
    ps_particle::SC_setColorRamp(turbulent(c, 0.4f), end, now + 20 * i, death);
    ps_particle::SC_setZoomRamp({6, 6}, {0, 0}, now + rnd(600), death);
    top->addParticle();
  }
}

void go_mat_colorChange::do_colorChange() {
  if (!targetAlive() || G_ballC->normalSpecs.empty()) return;
  std::vector<ball_specs*>& kinds = G_ballC->normalSpecs;
  size_t k = size_t(rnd(int(kinds.size())));
  // Steps on to the next kind when the ball's own was drawn: with four kinds, an own index of 3
  // becomes 0. With a single kind the ball gets the same one again.
  if (kinds[k] == target->specs) k = (k + 1) % kinds.size();
  go_ball* old = target;
  // Cleared before the old ball is queued for deletion; otherwise a later step would take it for a
  // lost target and go back to searching.
  target = nullptr;
  // The new ball inherits rail, place and speed, so it carries on where the old one was.
  takeOver(old, G_ballC->addBall(old->rail, old->t, old->currentSpeed, kinds[k], false));
}

}  // namespace qvt
