/*
 * Shows a coloured ball as a wobbling, see-through copy and later puts a plain ball in its place.
 * The base ball keeps rolling on dy with its own sprites zoomed to nothing, while ghostBody
 * carries the visible sprite around that position and shadowBody stays exactly on it. prePaint
 * fades the ghost in by age; after startRevertToNormalBall it fades the other way and then calls
 * revertToNormalBall.
 */
#include "play/go_ghostBall.h"

#include <algorithm>

#include "framework/ga_controller.h"
#include "play/ball_controller.h"
#include "play/ball_materials.h"
#include "play/ball_pfx.h"
#include "play/ball_specs.h"
#include "render/dr_controller.h"
#include "render/dr_sprite.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

using namespace ball_pfx;

go_ghostBall::go_ghostBall(ball_specs* colour, float speed, ut_railSpline* rail, float t, float frame)
    : go_ball(NT_GHOST, colour, speed, rail, t, false) {
  phase[0] = uint32_t(lrand48() % 8192) << 16;
  phase[1] = uint32_t(lrand48() % 8192) << 16;
  if (sprite) sprite->setFrameF(frame);
  go_ghostBall_ii();
  pfx_do();
}

go_ghostBall::~go_ghostBall() {
  if (ghostSprite && G_drC) G_drC->deleteObject(ghostSprite);
}

void go_ghostBall::go_ghostBall_ii() {
  // The base sprites are made invisible but kept, because prePaint still reads the frame of sprite
  // to roll the ghost picture.
  for (dr_bitmap_base* s : std::initializer_list<dr_bitmap_base*>{sprite, spriteOverlap, spritePortal})
    if (s) s->setZoom(0);
  ghostBody.setPos(dy.getPos());
  shadowBody.setPos(dy.getPos());
  const ball_materials* m = G_ballC ? G_ballC->materials : nullptr;
  // Without the controller, its materials or frames for this colour, ghostSprite stays null, which
  // is why later uses test it.
  if (const ut_dr_spriteCoords* frames = m ? m->getUVCoords(specs->atlasIndex) : nullptr)
    ghostSprite = new dr_sprite_colored(ghostBody, DRAW_LEVEL, true, SC_BMP_DRAW_SIZE, m->spriteMaterial, frames,
                                        {255, 255, 255, 255});
  SC_pfx_blinkAndShadowStart(&ghostBody, specs, SHADOW_FORCEFIELD, BLINK_NORMAL, 3500);
  SC_pfx_blinkAndShadowStart(&shadowBody, specs, SHADOW_NORMAL, BLINK_NORMAL, 0);
  // The plain shadow fades out while the force field one stays; startRevertToNormalBall swaps them
  // back.
  SC_pfx_blinkAndShadowSetAlphaRamp_to(&shadowBody, 0, 0, 2000);
}

void go_ghostBall::preDelete() {
  go_ball::preDelete();
  SC_pfx_blinkAndShadowEnd(&ghostBody);
  SC_pfx_blinkAndShadowEnd(&shadowBody);
  if (ghostSprite && G_drC) G_drC->deleteObject(ghostSprite);
  // Cleared so that the destructor, which also deletes a remaining sprite, doesn't delete it
  // twice.
  ghostSprite = nullptr;
}

void go_ghostBall::startRevertToNormalBall() {
  revertStartMs = now();
  SC_pfx_blinkAndShadowSetAlphaRamp_to(&ghostBody, 0, 0, REVERT_MS);
  SC_pfx_blinkAndShadowStart(&shadowBody, specs, SHADOW_NORMAL, BLINK_NORMAL, 3500);
  pfx_do();
}

// Does nothing while the level or the game isn't running. The ghost then stays, and prePaint tries
// again on its next call.
void go_ghostBall::revertToNormalBall() {
  if (!SC_levelInPlay() || !G_gaC || G_gaC->state != ga_controller::ST_RUNNING || !G_ballC) return;
  deleteAtFrameEnd();
  if (go_ball* b = G_ballC->addBall(rail, t, currentSpeed, specs, false)) b->graceEndMs = 0;
}

void go_ghostBall::setGhostLook(float wobble, float alpha) {
  amplitude = wobble;
  if (ghostSprite) ghostSprite->color.a = uint8_t(std::clamp(alpha, 0.0f, 255.0f));
}

void go_ghostBall::prePaint() {
  if (deleted) return;
  go_ball::prePaint();
  if (deleted) return;
  if (ghostSprite && sprite) ghostSprite->counter.frame = int(sprite->frameF);
  ghostBody.setOrient(dy.getSin(), dy.getCos());
  shadowBody.setPos(dy.getPos());
  fxBody_vibrate();
  const int t = now();
  if (revertStartMs < 0) {
    const int age = t - createdAtMs;
    // The 100 ms beyond FADE_IN_MS leave room for a frame after the fade's end to set the exact
    // final look, with f held at 1. Halfway, at 1750 ms, the wobble is 7.5 and the alpha 204.
    if (age <= 3600) {
      const float f = std::min(1.0f, float(age) / FADE_IN_MS);
      setGhostLook(WOBBLE * f, 255 * (1 - f) + GHOST_ALPHA * f);
    }
    return;
  }
  const float g = float(t - revertStartMs) / REVERT_MS;
  if (g > 1) {
    revertToNormalBall();
    pfx_do();
  } else {
    setGhostLook(WOBBLE * (1 - g), 255 * g + GHOST_ALPHA * (1 - g));
  }
}

void go_ghostBall::fxBody_vibrate() {
  // Unsigned, so the phases may wrap without harm to the arithmetic. A 16 ms frame adds 80000,
  // which after the shift by 14 is nearly 5 table entries.
  const uint32_t step = 5000u * uint32_t(frameMs());
  phase[0] += step;
  phase[1] += step;
  // The two phases start at separate random places, so x and y don't swing together along one
  // line.
  const vecf2 wobble{ut_fnTable::SC_get(ut_fnTable::NOISE, int((phase[0] >> 14) % UT_FNTABLE_SIZE)),
                     ut_fnTable::SC_get(ut_fnTable::NOISE, int((phase[1] >> 14) % UT_FNTABLE_SIZE))};
  ghostBody.setPos(dy.getPos() + wobble * amplitude);
}

void go_ghostBall::pfx_do() {
  if (!G_psC) return;
  const int t = now();
  const ut_color c = ball_color::SC_COLOR_RAYBALL_RAY[colorIndex()];
  for (int k = 0; k < 2; ++k) {
    resetNext(PS_OPT_COLORRAMP | PS_OPT_ROTATION | PS_OPT_ZOOM, t + 2500, 24, 1, dy.pos);
    ps_particle::SC_setColorRamp(c, withAlpha(c, 0), t + 400, t + 2500);
    setSpin(rand01() * 6.2832f, (rand01() * 2 - 1) * 0.001f);
    // The two particles stretch along opposite axes, one wide and one tall, and so form a cross.
    ps_particle::SC_setZoomRamp({20, 20}, k ? vecf2{120, 200} : vecf2{200, 120}, t, t + 2500);
    G_psC->topAdd->addParticle();
  }
}

}  // namespace qvt
